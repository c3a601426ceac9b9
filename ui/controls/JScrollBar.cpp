/*
 * Keeps a position within a range, shows it as a thumb on a track, and turns presses, drags and
 * wheel turns into new positions. User input goes through SetScrollValue, which clamps the
 * position, rebuilds the thumb and, unless quiet, notifies the parent and scrolls m_Target.
 * SyncWithTarget works the other way and takes range and position from a window. Drawing and hit
 * testing read the stored rectangles, so a change of size must be followed by Layout and a change
 * of range or position by UpdateThumb.
 */
#include "ui/controls/JScrollBar.h"

#include "core/input/MouseButton.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/fonts/Font.h"
#include "ui/themes/Bevel.h"
#include "ui/themes/SkinDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kDefaultLength = 415;
// Keeps the thumb large enough to grab however long the content is.
constexpr int32_t kMinimumThumb = 9;
// One notch moves 12 line steps, which is 120 units with the step of 10 that SyncWithTarget sets.
constexpr int32_t kWheelLines = 12;
// How much the thumb is lit over its face.
constexpr int32_t kThumbLightAlpha = 64;
constexpr uint32_t kUpTriangle = 9650;
constexpr uint32_t kDownTriangle = 9660;
constexpr uint32_t kLeftTriangle = 9668;
constexpr uint32_t kRightTriangle = 9658;

// Cursor entries by part, vertical then horizontal. The arrow entries hold no image, so the plain mouse cursor shows.
constexpr int32_t kThumbCursor[2] = {9, 7};
constexpr int32_t kDraggingCursor[2] = {10, 8};
constexpr int32_t kPageBeforeCursor[2] = {16, 20};
constexpr int32_t kPageAfterCursor[2] = {18, 22};
constexpr int32_t kFirstArrowCursor[2] = {15, 19};
constexpr int32_t kSecondArrowCursor[2] = {17, 21};

} // namespace

// The bar becomes a child of the very window it scrolls, which is the case SetRect treats as
// attached.
CJScrollBar* CJScrollBar::CreateFor(CJWindow& target, bool vertical)
{
    auto* const bar = new CJScrollBar(&target, vertical ? 1 : 0);
    bar->m_Target = &target;
    return bar;
}

// The range goes first because the value is clamped to it. The value is set quietly, so neither
// the parent nor the target hears of it.
void CJScrollBar::SetContentRange(int32_t maximum, int32_t value)
{
    if (GetMinimum() != 0.0f || GetMaximum() != static_cast<float>(maximum))
        SetRange(0.0f, static_cast<float>(maximum));
    SetScrollValue(static_cast<float>(value), true);
}

CJScrollBar::CJScrollBar(CJWindow* parent, int32_t orientation) : CJWindow(parent), m_Orientation(orientation)
{
    const int32_t thickness = GetUnit() * 8;
    if (IsVertical())
        SetSize(thickness, kDefaultLength);
    else
        SetSize(kDefaultLength, thickness);
}

CJScrollBar::~CJScrollBar() = default;

void CJScrollBar::SetRect(const CRect& rect)
{
    CJWindow* const parent = GetParent();
    // A bar that scrolls its own parent stays on the parent's visible client area, whatever the parent shows.
    const bool attached = m_Target && m_Target == parent;
    CRect placed = rect;
    // For an attached bar only the thickness of the given rectangle counts. The parent's scroll is
    // added so that the bar stays put while the content moves: a parent 200 wide, scrolled by 50,
    // places a bar 16 wide at 50 + 200 - 16 = 234.
    if (attached) {
        // Against the right (bottom) edge of what the parent shows, along its client area.
        const int32_t scrollX = parent->GetScrollX();
        const int32_t scrollY = parent->GetScrollY();
        if (IsVertical()) {
            const int32_t x = scrollX + parent->GetWidth() - rect.GetWidth();
            const int32_t top = scrollY + parent->GetTopInset();
            placed = CRect{x, top, x + rect.GetWidth(), top + parent->GetClientHeight()};
        } else {
            const int32_t y = scrollY + parent->GetHeight() - rect.GetHeight();
            const int32_t left = scrollX + parent->GetLeftInset();
            placed = CRect{left, y, left + parent->GetClientWidth(), y + rect.GetHeight()};
        }
    }
    const int32_t oldLength = IsVertical() ? GetHeight() : GetWidth();
    CJWindow::SetRect(placed);
    Layout();
    const int32_t newLength = IsVertical() ? GetHeight() : GetWidth();
    // A new length means a new visible span, so the range is worked out again; a bar that merely
    // follows the scroll skips this.
    if (attached && newLength != oldLength)
        SyncWithTarget(m_Target);
}

void CJScrollBar::SetSize(int32_t w, int32_t h)
{
    CJWindow::SetSize(w, h);
    Layout();
}

// The arrows are squares as wide as the bar is thick, and the track is what lies between them: a
// vertical bar of 16 by 200 has arrows at 0 to 16 and 184 to 200 and a track from 16 to 184.
void CJScrollBar::Layout()
{
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    const int32_t t = IsVertical() ? w : h;
    m_FirstArrow = CRect{0, 0, t, t};
    m_SecondArrow = CRect{w - t, h - t, w, h};
    m_Track = IsVertical() ? CRect{0, t, w, h - t} : CRect{t, 0, w - t, h};
    UpdateThumb();
}

void CJScrollBar::UpdateThumb()
{
    // The thumb starts as the whole track and stays so when there is nothing to scroll.
    m_Thumb = m_Track;
    const float range = m_Maximum - m_Minimum;
    // Show is called only when the visibility has to change.
    if (m_AutoHide && (range >= 1.0f) != IsVisible())
        Show(range >= 1.0f, false);
    // A range of 0, or the negative range of content smaller than its window, has nothing to scroll.
    if (range <= 0.0f) {
        m_PixelsPerUnit = 0.0f;
        return;
    }
    const int32_t trackStart = IsVertical() ? m_Track.m_Top : m_Track.m_Left;
    const int32_t length = IsVertical() ? m_Track.GetHeight() : m_Track.GetWidth();
    const float l = static_cast<float>(length);
    // The thumb takes the share of the track that the visible part has of the content. A track of
    // 168 with a range of 168 gives 168 * 168 / 336 = 84, and the 84 pixels left over make 0.5
    // pixels per unit. With a range of 10000 the result would be 2, so the minimum of 9 applies.
    const int32_t thumbLength = std::max(static_cast<int32_t>(l * l / (range + l)), kMinimumThumb);
    m_PixelsPerUnit = static_cast<float>(length - thumbLength) / range;
    const int32_t start = trackStart + static_cast<int32_t>(m_PixelsPerUnit * (m_Position - m_Minimum));
    if (IsVertical()) {
        m_Thumb.m_Top = start;
        m_Thumb.m_Bottom = start + thumbLength;
    } else {
        m_Thumb.m_Left = start;
        m_Thumb.m_Right = start + thumbLength;
    }
}

void CJScrollBar::SetRange(float minimum, float maximum)
{
    m_Minimum = minimum;
    m_Maximum = maximum;
    UpdateThumb();
    m_Position = std::clamp(m_Position, m_Minimum, std::max(m_Minimum, m_Maximum));
}

void CJScrollBar::SetScrollValue(float value, bool quiet)
{
    if (value == m_Position)
        return;
    // The upper bound is raised to the minimum when the range is negative, since std::clamp is
    // undefined with its bounds reversed.
    m_Position = std::clamp(value, m_Minimum, std::max(m_Minimum, m_Maximum));
    UpdateThumb();
    if (quiet)
        return;
    // The parent is notified before the target scrolls, so code that runs from here still finds
    // the target's old scroll.
    NotifyParent(ChildChanged);
    if (m_Target) {
        const int32_t offset = static_cast<int32_t>(value);
        if (IsVertical())
            m_Target->SetScrollY(offset);
        else
            m_Target->SetScrollX(offset);
    }
}

void CJScrollBar::SyncWithTarget(CJWindow* window)
{
    const bool vertical = IsVertical();
    const int32_t visible = vertical ? window->GetClientHeight() : window->GetClientWidth();
    const int32_t content = vertical ? window->GetContentHeight() : window->GetContentWidth();
    const int32_t size = vertical ? window->GetHeight() : window->GetWidth();
    // Content that has shrunk would leave empty space below it, so the window is pulled back:
    // content of 500 with 200 visible and a scroll of 400 goes to 300.
    if (vertical && content != 0 && content < window->GetScrollY() + visible)
        window->SetScrollY(content - visible);
    // Content that fits empties the range and returns the position to 0; the parent is told only
    // if the position was something else.
    if (size >= content) {
        const bool moved = m_Position != 0.0f;
        SetRange(0.0f, 0.0f);
        m_Position = 0.0f;
        UpdateThumb();
        if (moved)
            NotifyParent(ChildChanged);
    } else {
        SetRange(0.0f, static_cast<float>(content - visible));
        const float position = static_cast<float>(vertical ? window->GetScrollY() : window->GetScrollX());
        if (vertical) {
            // Quiet, because the position has just been read from the window and must not be sent
            // back to it.
            SetScrollValue(position, true);
        } else {
            m_Position = position;
            UpdateThumb();
        }
    }
    m_LineStep = 10.0f;
    // A page is what the window shows at once.
    m_PageStep = static_cast<float>(visible);
}

// The thumb is tested before the track because it lies on it. With nothing to scroll the thumb
// fills the track, so a press there never pages.
int32_t CJScrollBar::PartAt(const CPoint& point) const
{
    if (m_FirstArrow.Contains(point))
        return PartFirstArrow;
    if (m_SecondArrow.Contains(point))
        return PartSecondArrow;
    if (m_Thumb.Contains(point))
        return PartThumb;
    if (!m_Track.Contains(point))
        return PartNone;
    const int32_t thumbStart = IsVertical() ? m_Thumb.m_Top : m_Thumb.m_Left;
    return Along(point) < thumbStart ? PartTrackBefore : PartTrackAfter;
}

bool CJScrollBar::OnMouseDown(int32_t button, const CPoint& point)
{
    // Other buttons are taken without any effect.
    if (button != MouseButtonLeft)
        return true;
    const int32_t part = PartAt(ToContentPoint(point));
    switch (part) {
    case PartFirstArrow: SetScrollValue(m_Position - m_LineStep, false); break;
    case PartSecondArrow: SetScrollValue(m_Position + m_LineStep, false); break;
    case PartTrackBefore: SetScrollValue(m_Position - m_PageStep, false); break;
    case PartTrackAfter: SetScrollValue(m_Position + m_PageStep, false); break;
    default: break;
    }
    if (part != PartNone)
        m_PressedPart = part;
    // Holding an arrow or the track keeps scrolling: each repeat is this press again where the pointer is.
    if (part != PartNone && part != PartThumb)
        RequestMouseRepeat(0, 0);
    return true;
}

bool CJScrollBar::OnMouseUp(int32_t button, const CPoint&)
{
    // Only the release of a press that began on one of the bar's parts is taken.
    if (button != MouseButtonLeft || m_PressedPart == PartNone)
        return false;
    m_PressedPart = PartNone;
    return true;
}

bool CJScrollBar::OnMouseMove(const CPoint&, const CPoint& delta, int32_t& cursor)
{
    if (m_PressedPart != PartThumb)
        return false;
    cursor = kDraggingCursor[IsVertical() ? 0 : 1];
    // Pixels are divided back into units: at 0.5 pixels per unit, a drag of 10 pixels moves 20
    // units. The test avoids a division by zero when there is nothing to scroll, and the movement
    // is still taken.
    if (m_PixelsPerUnit > 0.0f)
        SetScrollValue(m_Position + static_cast<float>(Along(delta)) / m_PixelsPerUnit, false);
    return true;
}

bool CJScrollBar::OnMouseWheel(int32_t notches, const CPoint& point)
{
    NoteWheelScrolled(point);
    // Positive notches scroll back towards the minimum.
    SetScrollValue(m_Position - m_LineStep * static_cast<float>(notches * kWheelLines), false);
    return true;
}

int32_t CJScrollBar::GetCursor(const CPoint& point) const
{
    const int32_t axis = IsVertical() ? 0 : 1;
    switch (PartAt(point)) {
    case PartThumb: return kThumbCursor[axis];
    case PartTrackBefore: return kPageBeforeCursor[axis];
    case PartTrackAfter: return kPageAfterCursor[axis];
    case PartFirstArrow: return kFirstArrowCursor[axis];
    case PartSecondArrow: return kSecondArrowCursor[axis];
    default: return CJWindow::GetCursor(point);
    }
}

void CJScrollBar::DrawFace(CFrameInterface* frame, const CRect& rect, bool pressed, uint32_t glyph)
{
    if (!IsTransparent()) {
        if (const CFrame* const texture = GetBackgroundTexture()) {
            // A bar over another window's content lines its texture up with its own position.
            const bool alignsToSelf = m_Target && m_Target != GetParent();
            // A pressed face shifts its texture by one pixel, and its glyph below by the same, so
            // that it seems to sink.
            const int32_t originX = (pressed ? 1 : 0) + (alignsToSelf ? -GetRect().m_Left : 0);
            const int32_t originY = (pressed ? 1 : 0) + (alignsToSelf ? -GetRect().m_Top : 0);
            TileTexture(*frame, *texture, rect, originX, originY);
        }
    }
    DrawBevel(GetFont(), *frame, rect, !pressed, BevelAllSides, false);
    CFont* const font = GetFont();
    if (!glyph || !font)
        return;
    const unsigned short text[2] = {static_cast<unsigned short>(glyph), 0};
    const int32_t shift = pressed ? 1 : 0;
    font->DrawText(*frame, (rect.m_Left + rect.m_Right) / 2 + shift, rect.m_Top + 2 + shift, CJString(text),
                   JustifyCenter);
}

void CJScrollBar::DrawTrack(CFrameInterface* frame)
{
    // The shade is laid over the face and darkens its bevel too, so the bevel is drawn again on
    // top.
    DrawFace(frame, m_Track, false, 0);
    CColor shade;
    shade.Set(0, 0, 0, 128);
    FillSkinRect(*frame, m_Track, shade);
    DrawBevel(GetFont(), *frame, m_Track, false, BevelAllSides, false);
}

void CJScrollBar::DrawFirstArrow(CFrameInterface* frame)
{
    DrawFace(frame, m_FirstArrow, m_PressedPart == PartFirstArrow,
             IsVertical() ? kUpTriangle : kLeftTriangle);
}

void CJScrollBar::DrawSecondArrow(CFrameInterface* frame)
{
    DrawFace(frame, m_SecondArrow, m_PressedPart == PartSecondArrow,
             IsVertical() ? kDownTriangle : kRightTriangle);
}

void CJScrollBar::DrawThumb(CFrameInterface* frame)
{
    DrawFace(frame, m_Thumb, false, 0);
    // The face alone is the window's own texture: over a window of that texture the thumb would vanish into it, and
    // the dark track left beside it would pass for the thumb, running backwards. Lit and strongly raised, the thumb
    // stands out from both.
    CColor light;
    light.Set(255, 255, 255, kThumbLightAlpha);
    FillSkinRect(*frame, m_Thumb, light);
    // Drawn after the light, which would otherwise cover it.
    DrawBevel(GetFont(), *frame, m_Thumb, true, BevelAllSides, true);
}

void CJScrollBar::Draw(CFrameInterface* frame)
{
    // The track goes first because the thumb lies on it.
    DrawTrack(frame);
    DrawFirstArrow(frame);
    DrawSecondArrow(frame);
    DrawThumb(frame);
    CJWindow::Draw(frame);
}
