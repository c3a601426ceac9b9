#pragma once

#include <cstdint>

class CSequence;

// The sequence of an id of the global sequence list, as sprites and scripts choose sequences: null for 0 (none) and
// for an id the list does not know.
CSequence* FindSequenceById(int32_t id);
