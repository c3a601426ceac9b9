/*
 * Runs one input of limited size through a fresh wave reader and the shared reading routine.
 */
#include "FuzzTargets.h"

#include "SoundReaderChecks.h"

#include "sound/WaveSoundReader.h"

int FuzzWaveSound(const uint8_t* data, size_t size)
{
    if (size > kWaveSoundLargestInput)
        return 0;
    CWaveSoundReader reader;
    ReadSoundAsTheGameDoes(reader, data, size);
    return 0;
}
