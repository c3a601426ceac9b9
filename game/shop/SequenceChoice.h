#pragma once

#include <cstdint>

class CListProperty;

// A listed choice of a sequence of the game's sequence list for the shop's content, where index 0 stands for none:
// the looks of items, workers and tiles that a file may leave unset.
CListProperty* NewShopSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);
