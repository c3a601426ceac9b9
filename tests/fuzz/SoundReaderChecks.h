#pragma once

#include <cstddef>
#include <cstdint>

class CSoundReader;

// Opens the reader over the bytes (a file in memory) and reads its samples as the game does: whole into a sound's
// buffer, in the two pieces of a streamed sound's ring buffer, and again from a place sought in the middle. A
// reader that opens must give a valid format and never deliver more than the size it gives.
void ReadSoundAsTheGameDoes(CSoundReader& reader, const uint8_t* data, size_t size);
