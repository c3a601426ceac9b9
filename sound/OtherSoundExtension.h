#pragma once

class CJString;

// The name with ".wav" and ".ogg" swapped, so a sound converted to the other format is still found under its old
// name; an empty text when the name ends in neither.
CJString OtherSoundExtension(const char* name);
