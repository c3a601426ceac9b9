/*
 * Runs size-limited input through the raw sound reader under the shared sound checks.
 */
#include "FuzzTargets.h"

#include "SoundReaderChecks.h"

#include "sound/RawSoundReader.h"

int FuzzRawSound(const uint8_t* data, size_t size)
{
    if (size > kRawSoundLargestInput)
        return 0;
    CRawSoundReader reader;
    ReadSoundAsTheGameDoes(reader, data, size);
    return 0;
}
