#pragma once

#include <cstdint>

class CListProperty;

// A listed choice of a sequence of the game's sequence list, where index 0 stands for none.
CListProperty* NewSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);
// A listed choice of a layout of the layout library, where index 0 stands for none.
CListProperty* NewLayoutChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);
