#pragma once

#include <cstddef>
#include <cstdint>

// Replays the seed corpus of a fuzz target (the files of the folder, tests/fuzz/corpus/<name>): each seed, every
// prefix of it, and each seed with one byte turned over, the damage a file on the disk most often shows; a seed named
// "nasty_..." whole, and cut and turned over at its start and its middle only. Every run must answer 0.
void ReplayFuzzCorpus(const char* name, int (*target)(const uint8_t* data, size_t size));
