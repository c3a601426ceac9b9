#pragma once

#include <cstdint>

// What the start-up status lines are drawn on: the game window, straight, outside any frame of the game. The window
// back end serves it; its font is a small proportional one.
class CStartupStatusSurface {
public:
    virtual ~CStartupStatusSurface() = default;
    // The extent of the text in pixels.
    virtual void MeasureText(const char* text, int& width, int& height) = 0;
    virtual void FillBlack(int x, int y, int width, int height) = 0;
    virtual void DrawText(int x, int y, const char* text) = 0;
    // Puts what was drawn on the screen at once: start-up holds the main thread between lines.
    virtual void Flush() = 0;
};

// Progress lines written over the game window while resources, archives and frames load, for the developers (the
// "Enable Loading Messages" option). Pieces of text run on along a line and wrap at the area's right edge; when the
// lines reach the bottom the area is cleared and starts again under a line telling how to leave.
class CStartupStatusText {
public:
    // Enables the lines over an area of the game window, in pixels.
    void SetArea(int width, int height);
    // The surface to draw on (not owned; null for none). Without one nothing is drawn.
    void SetSurface(CStartupStatusSurface* surface) { m_Surface = surface; }

    // Draws one piece of text `advance` pixels after the previous one, and ends the line after it when asked.
    // Answers the text's width, or 0 when nothing was drawn.
    int Show(const char* text, bool endOfLine, int advance);

private:
    void NewLine(int height);
    void ClearArea();

    CStartupStatusSurface* m_Surface = nullptr;
    uint8_t m_Enabled = 0;
    int32_t m_AreaWidth = 0;
    int32_t m_AreaHeight = 0;
    int32_t m_LineTop = 1;
    int32_t m_PenX = 1;
    int32_t m_LeftIndent = 0;
};

CStartupStatusText& GetStartupStatusText();
