#pragma once

#include <cstdint>

class CListProperty;

// A listed property choosing an entry of the game's sequence list; with no default name it holds the first.
CListProperty* NewSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);
