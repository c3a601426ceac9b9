#pragma once

#include <cstdint>

class CJString;

// Shows the tutorial of that index of the "Tutorial" library as a pop-up sprite and records it in the current
// player's history. Index 0, or an index the library does not have, shows nothing. With skipIfShownBefore a
// tutorial in the history is not shown again (unless Shift is held). A micro-game tutorial goes on the "UI" layer
// of the running micro-game's playfield when there is one; every other pop-up on the "Effects" layer of the
// current playfield. The tutorial's "Script/Message To Send" is sent once it is up.
void ShowTutorial(int32_t index, bool skipIfShownBefore, bool isMicroGameTutorial);

// Sends a message of that type: to the current level's control-message handler first, then on the current
// playfield. An empty name sends nothing.
void SendTutorialMessage(const CJString& typeName);
