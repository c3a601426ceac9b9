/*
 * Scrolls the credits upward by the clock, so the pace does not depend on how often frames are
 * drawn. Each draw turns the time since the start into a distance, stacks the lines from that
 * height downward and draws those in view through a proxy that fades them near the edges. When the
 * last line has left the top, the start time is set again and the scroll repeats.
 */
#include "game/progression/credits/CreditsScroller.h"

#include "core/strings/JString.h"
#include "core/timing/Timing.h"
#include "object/libraries/GeneralObjectArray.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "text/fonts/Font.h"
#include "game/progression/credits/CreditLine.h"
#include "game/progression/credits/CreditsData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kLineGap = 2;
constexpr int32_t kUnderlineDrop = 4;
constexpr int32_t kUnderlineShade = 156;

// The credits object, or null when the content names none of that class.
CCreditsData* FindCreditsData(const char* name)
{
    CObjectArrayTemplate<CObject>& objects = *GetGeneralObjectArray();
    const int32_t index = objects.Find(name, -1);
    CObject* const found = index >= 0 ? objects.GetAt(index) : nullptr;
    return found && found->IsKindOf(CCreditsData::SGetClassInfo()) ? static_cast<CCreditsData*>(found) : nullptr;
}

// Lines fade over the top and bottom eighths of the frame.
float LineOpacity(int32_t y, int32_t height, int32_t frameHeight)
{
    // In a frame 800 high the band is 100. A line at y 25 gets 0.25, and one 40 high at y 720 ends
    // at 760 and gets 0.4.
    const float band = static_cast<float>(frameHeight) / 8.0f;
    float alpha = 1.0f;
    if (static_cast<float>(y) < band)
        alpha = static_cast<float>(y) / band;
    else if (static_cast<float>(y + height) > 7.0f * band)
        alpha = 1.0f - (static_cast<float>(y + height) - 7.0f * band) / band;
    // A line partly outside the frame gives a value below 0, such as -0.1 for y -10 with a band of
    // 100.
    return std::clamp(alpha, 0.0f, 1.0f);
}

void DrawTextLine(CFrameInterface& frame, CFont& font, const CJString& text, int32_t centre, int32_t y)
{
    const char* const chars = text.GetText();
    const char* const tilde = std::strchr(chars, '~');
    // A tilde in first place does not split the line, as nothing would stand to its left.
    if (tilde && tilde != chars) {
        font.DrawText(frame, centre, y, CJString(chars).Left(static_cast<int32_t>(tilde - chars)), JustifyRight);
        font.DrawText(frame, centre, y, tilde, JustifyLeft);
        return;
    }
    // The mark is left out of both the drawn and the measured text, so the underline fits what is
    // shown. Empty text has only its terminator here and falls through to the plain draw.
    if (chars[0] == '_' || chars[0] == '+') {
        const char* const shown = chars + 1;
        font.DrawText(frame, centre, y, shown, JustifyCenter);
        const int32_t width = font.GetTextWidth(shown);
        CColor line;
        if (chars[0] == '_')
            line.Set(kUnderlineShade, 0, 0, 255);
        else
            line.Set(0, kUnderlineShade, 0, 255);
        const int32_t underlineY = y + font.GetLineHeight() + kUnderlineDrop;
        frame.FillRectCoords(centre - width / 2, underlineY, centre + width / 2 + 1, underlineY + 1, line);
        return;
    }
    font.DrawText(frame, centre, y, text, JustifyCenter);
}

} // namespace

CCreditsScroller::CCreditsScroller(CFont* font, const char* generalObjectName)
    : m_Data(FindCreditsData(generalObjectName)), m_Font(font)
{
    // The speed has to be set before Reset, which divides by it.
    SetSpeed(20.0f);
    Reset();
}

void CCreditsScroller::SetSpeed(float pixelsPerSecond)
{
    // Kept as pixels per clock tick: at 1000 ticks a second, 20 becomes 0.02.
    m_Speed = pixelsPerSecond / static_cast<float>(GetTimeFrequency());
}

void CCreditsScroller::Reset()
{
    m_StartTime = static_cast<double>(GetTimeMs64());
    // Moves the start back so the first line is already in view: a height of 20 at speed 0.02
    // takes off 1000 ms, which puts its top 20 pixels above the bottom edge.
    if (m_Data && m_Data->m_Lines.GetCount() > 0 && m_Data->m_Lines[0])
        m_StartTime -= static_cast<double>(m_Data->m_Lines[0]->GetHeight(m_Font)) / m_Speed;
}

void CCreditsScroller::Draw(CFrameInterface& frame)
{
    if (!m_Data || !m_Font)
        return;
    const int32_t frameHeight = frame.GetHeight();
    const int32_t centre = frame.GetWidth() / 2;
    const auto offset = static_cast<int32_t>(
        std::lround(static_cast<double>(m_Speed) * (static_cast<double>(GetTimeMs64()) - m_StartTime)));
    int32_t y = frameHeight - offset;
    for (int32_t i = 0; i < m_Data->m_Lines.GetCount(); ++i) {
        CCreditLine* const line = m_Data->m_Lines[i];
        if (!line)
            continue;
        const int32_t height = line->GetHeight(m_Font);
        if (y <= frameHeight && y + height >= 0) {
            COpacityProxyFrame faded(&frame, LineOpacity(y, height, frameHeight));
            if (CSequence* const image = line->GetImage()) {
                CRect bounds;
                image->GetBounds(bounds);
                // Subtracting the bounds' own origin places the visible picture and not its
                // anchor: with left -10 and width 40, it draws at centre - 10 and its left edge
                // lands at centre - 20.
                image->DrawFrame(faded, 0, centre - bounds.GetWidth() / 2 - bounds.m_Left, y - bounds.m_Top);
            } else {
                DrawTextLine(faded, *m_Font, line->GetText(), centre, y);
            }
        }
        // Lines out of view still advance y, or those after them would jump.
        y += height + kLineGap;
    }
    // The bottom of the last line has passed the top edge: round again.
    if (y - kLineGap < 0)
        Reset();
}
