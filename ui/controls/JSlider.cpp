/*
 * Turns pointer, wheel and key input into an index between 0 and one less than the position count,
 * and draws a track and a knob from that index. The input paths all end in SetValue, so clamping
 * and telling the parent happen in one place. The knob's rectangle is not stored but worked out
 * from the window's width, the font's line height and the index, so drawing, cursor choice and the
 * focus frame agree on it. OnMouse does the reverse sum of GetKnobRect, so both must use the same
 * knob width. Images change what is drawn, while the knob's rectangle still follows the font.
 */
#include "ui/controls/JSlider.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/fonts/Font.h"
#include "ui/DimmedDrawingScope.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/Bevel.h"
#include "ui/themes/SkinDrawing.h"
#include "ui/WindowDrawingTarget.h"

#include <algorithm>

namespace {

constexpr int32_t kSetXCursor = 2;
constexpr int32_t kCanMoveXCursor = 7;
constexpr int32_t kMovingXCursor = 8;

// Halves the alphas of the four bevel shading colours while it lives.
class CFadedBevels {
public:
    // The colours belong to the shared defaults, so they are saved whole before being halved, and
    // any drawing code that reads the defaults during this object's life sees the faded ones.
    explicit CFadedBevels(bool faded) : m_Faded(faded)
    {
        if (!m_Faded)
            return;
        CJWindowDefaults& d = GetJWindowDefaults();
        m_Saved[0] = d.m_BevelLight;
        m_Saved[1] = d.m_BevelLighter;
        m_Saved[2] = d.m_BevelShadow;
        m_Saved[3] = d.m_BevelDarkShadow;
        for (CColor* color : {&d.m_BevelLight, &d.m_BevelLighter, &d.m_BevelShadow, &d.m_BevelDarkShadow})
            color->Set(color->m_Red, color->m_Green, color->m_Blue, color->m_Alpha / 2);
    }
    ~CFadedBevels()
    {
        if (!m_Faded)
            return;
        CJWindowDefaults& d = GetJWindowDefaults();
        d.m_BevelLight = m_Saved[0];
        d.m_BevelLighter = m_Saved[1];
        d.m_BevelShadow = m_Saved[2];
        d.m_BevelDarkShadow = m_Saved[3];
    }
    // A copy's destructor would write the saved colours back a second time, perhaps over newer
    // ones.
    CFadedBevels(const CFadedBevels&) = delete;
    CFadedBevels& operator=(const CFadedBevels&) = delete;

private:
    bool m_Faded;
    CColor m_Saved[4];
};

} // namespace

CJSlider::CJSlider(CJWindow* parent, int32_t positions, int32_t keyStep)
    : CJWindow(parent), m_Positions(positions), m_KeyStep(keyStep)
{
    // Rounds to the nearest twentieth: 100 positions give 110 / 20 = 5. With 5 positions the
    // division gives 0, which is raised to 1 so the arrow keys still move the knob.
    if (m_KeyStep == 0)
        m_KeyStep = std::max((positions + 10) / 20, 1);
    SetTabStop(true);
    SetOutlined(true);
    if (CFont* const font = GetFont()) {
        const int32_t unit4 = GetUnit() * 4;
        const CJString& caption = GetText();
        const int32_t width = font->GetStringWidth(caption.IsEmpty() ? CJString("XXXXXXXXXXXX") : caption);
        // The extra height is exactly the two insets GetTrackRect takes off (twice unit * 2 + 1),
        // which leaves a track one text line high.
        SetSize(width + unit4 + 2, font->GetLineHeight() + unit4 + 2);
    }
}

CJSlider::~CJSlider() = default;

int32_t CJSlider::GetLineHeight() const
{
    CFont* const font = const_cast<CJSlider*>(this)->GetFont();
    return font ? font->GetLineHeight() : 0;
}

CRect CJSlider::GetTrackRect() const
{
    const int32_t inset = GetUnit() * 2 + 1;
    return CRect{0, inset, GetWidth(), GetHeight() - inset};
}

CRect CJSlider::GetKnobRect() const
{
    const int32_t knobWidth = GetLineHeight() + 1;
    int32_t left = 0;
    // Fewer than two positions would make the divisor 0 or negative, so the knob then stays at the
    // left end.
    if (m_Positions >= 2) {
        const int32_t n1 = m_Positions - 1;
        // Adding half the divisor rounds to the nearest pixel. With 100 pixels of travel, 10
        // positions and value 5 this is (500 + 4) / 9 = 56.
        left = ((GetWidth() - knobWidth) * m_Value + n1 / 2) / n1;
    }
    const CRect track = GetTrackRect();
    return CRect{left, track.m_Top, left + knobWidth, track.m_Bottom};
}

void CJSlider::SetValue(int32_t value, bool quiet)
{
    // The inner maximum keeps the upper bound from falling below 0 when there are no positions,
    // since std::clamp needs ordered bounds.
    value = std::clamp(value, 0, std::max(m_Positions - 1, 0));
    // A drag that stays within one position ends here, so the parent hears only of real changes.
    if (value == m_Value)
        return;
    m_Value = value;
    if (!quiet)
        NotifyParent(ChildChanged);
}

int32_t CJSlider::GetValue()
{
    return m_Value;
}

bool CJSlider::IsDimmed() const
{
    return m_Dimmed;
}

void CJSlider::SizeToImages()
{
    // Without a track image the current size is the starting point, so a knob image can make the
    // slider taller but not shorter.
    int32_t width = m_TrackFrame ? m_TrackFrame->GetWidth() : GetWidth();
    int32_t height = m_TrackFrame ? m_TrackFrame->GetHeight() : GetHeight();
    if (m_KnobFrame)
        height = std::max(height, m_KnobFrame->GetHeight());
    SetSize(width, height);
}

void CJSlider::SetKnobFrame(CFrame* frame)
{
    m_KnobFrame = frame;
    SizeToImages();
}

void CJSlider::SetTrackFrame(CFrame* frame)
{
    m_TrackFrame = frame;
    SizeToImages();
}

bool CJSlider::OnMouse(const CPoint& point, const CPoint&, uint32_t buttons, int32_t& cursor)
{
    if (!(buttons & MouseBitLeft))
        return false;
    cursor = kMovingXCursor;
    const int32_t knobWidth = GetLineHeight() + 1;
    const int32_t travel = GetWidth() - knobWidth;
    int32_t value = 0;
    // A slider no wider than its knob has nowhere to move it.
    if (travel > 0 && m_Positions >= 2) {
        // The point is in screen coordinates, hence the slider's screen left is taken off. Half
        // the knob's width comes off too, so the knob is centred under the pointer.
        const int32_t x = point.m_X - knobWidth / 2 - GetScreenRect().m_Left;
        // Rounds to the nearest position: with 100 pixels of travel, 5 positions and x = 60 this
        // is (240 + 50) / 100 = 2. A pointer beyond either end gives a value out of range, which
        // SetValue clamps.
        value = (x * (m_Positions - 1) + travel / 2) / travel;
    }
    SetValue(value, false);
    return true;
}

bool CJSlider::OnKey(int32_t key)
{
    // The base class has first claim on the key; the slider moves only if it declines.
    if (CJWindow::OnKey(key))
        return true;
    const int32_t last = std::max(m_Positions - 1, 0);
    switch (key) {
    case TypedHome: SetValue(0, false); return true;
    case TypedArrowLeft: SetValue(m_KeyStep >= m_Value ? 0 : m_Value - m_KeyStep, false); return true;
    case TypedArrowRight: SetValue(std::min(m_Value + m_KeyStep, last), false); return true;
    case TypedEnd: SetValue(last, false); return true;
    default: return false;
    }
}

bool CJSlider::OnMouseWheel(int32_t notches, const CPoint& point)
{
    if (!IsAimedAtByWheel(point))
        return false;
    // Only the sign of the notches counts: one wheel event moves one key step, by the same path as
    // an arrow key.
    return OnKey(notches > 0 ? TypedArrowRight : TypedArrowLeft);
}

int32_t CJSlider::GetCursor(const CPoint& point) const
{
    const CRect knob = GetKnobRect();
    // The knob lies inside the slider's bounds, so it has to be tested before them.
    if (knob.Contains(point))
        return kCanMoveXCursor;
    if (CRect{0, 0, GetWidth(), GetHeight()}.Contains(point))
        return kSetXCursor;
    return CJWindow::GetCursor(point);
}

void CJSlider::Draw(CFrameInterface* frame)
{
    const bool dimmed = !IsEnabled() || IsDimmed();
    // Both scopes are named locals so that they last until Draw returns and cover track and knob
    // alike. The groove colours below are read from the defaults while they are faded.
    const CDimmedDrawingScope dimming(dimmed);
    const CFadedBevels faded(dimmed);
    CFont* const font = GetFont();
    const CRect track = GetTrackRect();
    if (m_TrackFrame) {
        DrawImageAtCorner(*frame, *m_TrackFrame, 0,
                          track.m_Top + (track.GetHeight() - m_TrackFrame->GetHeight()) / 2);
    } else {
        DrawBevel(font, *frame, track, false, BevelAllSides, true);
        const int32_t unit = GetUnit();
        const int32_t middle = GetHeight() / 2;
        const CJWindowDefaults& defaults = GetJWindowDefaults();
        FillSkinRect(*frame, CRect{unit, middle, GetWidth() - unit + 1, middle + 1}, defaults.m_BevelShadow);
        FillSkinRect(*frame, CRect{unit, middle + 1, GetWidth() - unit + 1, middle + 2}, defaults.m_BevelLight);
    }
    const CRect knob = GetKnobRect();
    if (m_KnobFrame) {
        COffsetClippedProxyFrame* const clip = FindOffsetClip(frame);
        const CRect savedClip = clip ? clip->GetClipRect() : CRect{};
        if (clip) {
            CRect widened = knob;
            // An image larger than the knob's rectangle needs a wider clip. The + 1 rounds up: a
            // 20 pixel image on an 11 pixel knob gets (20 - 11 + 1) / 2 = 5 more on each side.
            widened.Inflate(std::max(0, (m_KnobFrame->GetWidth() - knob.GetWidth() + 1) / 2),
                            std::max(0, (m_KnobFrame->GetHeight() - knob.GetHeight() + 1) / 2));
            CRect clipped;
            // Intersecting with the old clip means the new one can never reach outside it; with no
            // overlap the old clip stays in force.
            if (clipped.Intersect(widened, savedClip))
                clip->SetClipRect(clipped);
        }
        DrawImageAtCorner(*frame, *m_KnobFrame, knob.m_Left + (knob.GetWidth() - m_KnobFrame->GetWidth()) / 2,
                          knob.m_Top + (knob.GetHeight() - m_KnobFrame->GetHeight()) / 2);
        if (clip)
            clip->SetClipRect(savedClip);
    } else {
        // The groove runs beneath the knob, so an opaque slider tiles its background there first
        // to cover it.
        if (!IsTransparent()) {
            if (const CFrame* const texture = GetBackgroundTexture())
                TileTexture(*frame, *texture, knob, 0, 0);
        }
        DrawBevel(font, *frame, knob, true, BevelAllSides, true);
    }
}

void CJSlider::DrawFocusFrame(CFrameInterface* frame, const CColor& color)
{
    if (m_TrackFrame)
        return;
    CRect knob = GetKnobRect();
    // The knob's rectangle is in the slider's own coordinates, while this frame is drawn in those
    // of GetRect, so it is moved by the slider's origin.
    knob.Offset(GetRect().m_Left, GetRect().m_Top);
    frame->DrawRectOutlineCoords(knob.m_Left - 1, knob.m_Top - 1, knob.m_Right + 1, knob.m_Bottom + 1, color);
}
