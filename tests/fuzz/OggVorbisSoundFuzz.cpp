/*
 * Runs size-limited input through the Ogg reader under the shared sound checks, which abort on a
 * violation.
 */
#include "FuzzTargets.h"

#include "SoundReaderChecks.h"

#include "sound/OggSoundReader.h"

int FuzzOggVorbisSound(const uint8_t* data, size_t size)
{
    if (size > kOggVorbisSoundLargestInput)
        return 0;
    COggSoundReader reader;
    ReadSoundAsTheGameDoes(reader, data, size);
    return 0;
}
