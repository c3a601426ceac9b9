#pragma once

class CFrameInterface;
class CTutorial;

// Draws the tutorial's arrows and, over them, its pop-up layout (its own "Pop Up Layout", else that of "Tutorial
// Display Options") with the tutorial's text, worded for the customer it speaks of (GetTutorialMessage), as
// "%s[Message]" and the level's period as "%s[Decade]". `seconds` is the layout's animation time (0 for a still preview). An arrow with a sprite to point at
// follows that sprite of the current playfield, offset by its point; when no such sprite exists the point alone is
// used.
void DrawTutorial(CTutorial& tutorial, CFrameInterface& frame, float seconds);
