#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CFont;
class CFrame;
class CFrameOverlayOptions;
class CSequence;
class CTextSubstitutionList;
class CVirtualArray;

// What overlays look up by the indices their layout files store, and how they read the texts they test. An index
// that names no entry finds nothing, and the overlay then draws nothing.

// Frame 0 of the sequence list's entry (the default frame list's entry of that index).
CFrame* FindOverlayImage(int32_t index);
CSequence* FindOverlaySequence(int32_t index);
// 0 is none.
CFont* FindOverlayFont(int32_t index);
// The layout list's entry; a layout that cannot be read ends the program, as the list is fatal on errors.
CFrameOverlayOptions* FindOverlayLayout(int32_t index);

// The file-name part of the list's entry name, for descriptions; empty for an index the list does not hold.
CJString DescribeListEntry(const CVirtualArray& list, int32_t index);

// The text with the substitutions applied (none when null).
CJString SubstituteOverlayText(const CJString& text, const CTextSubstitutionList* substitutions);
// The gauges' reading of a number: the substituted text with every character but "0123456789." dropped, read as a
// float (an empty text reads 0; the reading stops at a second dot).
float ReadOverlayNumber(const CJString& text, const CTextSubstitutionList* substitutions);

// Whether the game's level editor window is open (pictures are then drawn without transforms).
bool IsLevelEditorOpenForOverlays();
