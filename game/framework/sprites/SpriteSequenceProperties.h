#pragma once

class CSequence;

// Two values a sequence carries for the sprites that show it, as dynamic properties that content may insert:
// "Image/Editor Only" (the image is drawn only while the level editor is open) and "Image/Y-Sort" (how far above
// its position a sprite sorts, in pixels). Each registers on first use; RegisterSpriteSequenceProperties registers
// both before any content is read.
void RegisterSpriteSequenceProperties();
bool IsSequenceEditorOnly(const CSequence& sequence);
float GetSequenceYSort(const CSequence& sequence);
