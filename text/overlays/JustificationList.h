#pragma once

#include <cstdint>

class CCodeTableList;
class CListProperty;

// The choices "Justify Left" (0), "Justify Center" (1) and "Justify Right" (2), shared by every justification of the
// layouts; the codes are the font's justification arguments.
CCodeTableList& GetJustificationList();

// A justification member (int32) chosen from that list by name; `defaultName` is one of the three names.
CListProperty* NewJustificationProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                        const char* defaultName);
