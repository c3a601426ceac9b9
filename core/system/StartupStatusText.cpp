/*
 * Lays out start-up messages on a surface with a pen position and a line top that persist between
 * calls. Show does nothing until SetArea has enabled it and a surface is set; it wraps or clears
 * first, then draws and flushes.
 */
#include "core/system/StartupStatusText.h"

#include "core/settings/TinkerOptions.h"

namespace {

const char* const kExitHint = "*** Press Alt-F4 to exit ***";

} // namespace

void CStartupStatusText::SetArea(int width, int height)
{
    m_Enabled = 1;
    m_AreaWidth = width;
    m_AreaHeight = height;
}

void CStartupStatusText::NewLine(int height)
{
    m_LineTop += height;
    m_PenX = 1;
}

// The lines start again at the top, under the hint, since start-up can take long enough to fill the screen.
void CStartupStatusText::ClearArea()
{
    m_Surface->FillBlack(0, 0, m_AreaWidth, m_AreaHeight);
    m_LineTop = 1;
    m_PenX = 1;
    int width = 0;
    int height = 0;
    m_Surface->MeasureText(kExitHint, width, height);
    m_Surface->FillBlack(1, 1, width, height);
    m_Surface->DrawText(1, 1, kExitHint);
    m_LineTop += height;
}

int CStartupStatusText::Show(const char* text, bool endOfLine, int advance)
{
    if (!m_Enabled || !GetEnableLoadingMessages() || !m_Surface || !text)
        return 0;
    int width = 0;
    int height = 0;
    m_Surface->MeasureText(text, width, height);
    // With the pen at 90, no indent and an area 100 wide, a text of 20 starts a new line.
    if (m_PenX + m_LeftIndent + width > m_AreaWidth)
        NewLine(height);
    // Checked after wrapping, because the wrap itself may have pushed the line past the bottom.
    if (m_LineTop + height > m_AreaHeight)
        ClearArea();
    m_PenX += advance;
    m_Surface->FillBlack(m_PenX + m_LeftIndent, m_LineTop, width, height);
    m_Surface->DrawText(m_PenX + m_LeftIndent, m_LineTop, text);
    m_PenX += width;
    if (endOfLine)
        NewLine(height);
    m_Surface->Flush();
    return width;
}

CStartupStatusText& GetStartupStatusText()
{
    static CStartupStatusText statusText;
    return statusText;
}
