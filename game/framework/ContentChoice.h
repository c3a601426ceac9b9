#pragma once

#include <cstdint>

class CListProperty;
class CVirtualArray;

// A listed choice of an entry of a content library, where entry 0 stands for none: without a default name, a new
// object holds none.
CListProperty* NewChoiceOfNone(const char* displayName, int32_t memberOffset, int32_t valueSize, CVirtualArray* list,
                               const char* defaultName = nullptr);
// A listed choice of a sequence of the game's sequence list, where index 0 stands for none.
CListProperty* NewSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);
// A listed choice of a layout of the layout library, where index 0 stands for none.
CListProperty* NewLayoutChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);
