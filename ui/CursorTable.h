#pragma once

#include <cstdint>

class CObjectFileArray;
class CSequence;

// The cursor images windows choose from (GetCursor answers an index), filled by name at start and never emptied.
// Entries 15, 17, 19 and 21 have no image of their own.
constexpr int32_t kCursorCount = 23;

// The entry, or entry 0 (the arrow) when the entry is empty or out of range.
CSequence* GetCursorFrame(int32_t index);
// Stores the entry (an index out of range changes nothing).
void SetCursorFrame(int32_t index, CSequence* sequence);
// Looks the name up in the list (the sequences behind the default frame list when null) and stores what it finds,
// null when the list has no such name.
void LoadCursorFrame(int32_t index, const char* name, CObjectFileArray* list = nullptr);
// Fills every named entry from the default frame list.
void LoadCursorFrames();
// Empties every entry: the sequences they name go with the libraries at the game's end.
void ClearCursorFrames();
// Makes the entry's image (GetCursorFrame) the mouse's cursor image when it is another one.
void ApplyCursorImage(int32_t index);
