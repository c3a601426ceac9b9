#pragma once

#include "core/system/StartupStatusText.h"

// The start-up status lines on the screen: written with the built-in status font straight into the device's back
// buffer, outside the game's drawing, and shown at once. One pixel of the status area is one pixel of the back
// buffer (the font is made for that size and would smear if scaled); when the back buffer is smaller than the area,
// what falls off it is not drawn.
class CScreenStatusSurface final : public CStartupStatusSurface {
public:
    void MeasureText(const char* text, int& width, int& height) override;
    void FillBlack(int x, int y, int width, int height) override;
    // Writes the text's whole box: the text over black, which is what the status lines fill the box with first.
    void DrawText(int x, int y, const char* text) override;
    void Flush() override;
};

CScreenStatusSurface& GetScreenStatusSurface();
