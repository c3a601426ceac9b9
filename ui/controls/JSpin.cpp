/*
 * Joins a text edit and two arrow buttons into a field whose number can be typed or stepped. The
 * edit's text is the only store of the value: Step parses it, adds the delta, applies the range
 * and writes it back. Arrow keys and the wheel are handed to the buttons, whose reports reach Step
 * through OnChildCommand, while a right-button drag calls Step directly. After a step the command
 * runs before the parent is told. Both constructors call Build, which creates the children the
 * other methods use without testing for null.
 */
#include "ui/controls/JSpin.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "core/strings/FloatText.h"
#include "object/commands/Command.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/ToolkitSounds.h"

namespace {

constexpr int32_t kMovingYCursor = 10;

CJString Glyph(uint32_t code)
{
    // The cast keeps 16 bits, so the code must fit in one unit; the second element ends the
    // string.
    const unsigned short text[2] = {static_cast<unsigned short>(code), 0};
    return CJString(text);
}

// An up or down button of the spin. Its triangle sits low in the font's line, partly below the baseline, so centring
// the line would push the triangle past the button's foot into its neighbour: the triangle's drawn pixels are
// centred instead.
class CSpinArrowButton final : public CJButton {
public:
    CSpinArrowButton(CJWindow* parent, uint32_t code) : CJButton(parent, Glyph(code)), m_Code(code) {}

    void DrawCaption(CFrameInterface* frame, int32_t x, int32_t y, EJustification align) override
    {
        CFont* const font = GetFont();
        const CFrame* const glyph = font ? font->GetGlyphFrame(m_Code) : nullptr;
        const CRect& ink = InkOf(glyph);
        // A missing font also gives a null glyph, so the font is known to exist inside this block.
        // A glyph without drawn pixels keeps the y it was given.
        if (glyph && ink.m_Bottom > ink.m_Top) {
            // What the skin added to the line's centred top (a pressed button's push) stays.
            const int32_t push = y - (GetHeight() - font->GetLineHeight()) / 2;
            // With a button 12 high, ink rows 3 to 9, a glyph top of 4 and a push of 1, y is 3 - 3
            // - 4 + 1 = -3. The ink then starts at -3 + 4 + 3 = 4, which is the centred 3 plus the
            // push.
            y = (GetHeight() - ink.GetHeight()) / 2 - ink.m_Top - glyph->GetTop() + push;
        }
        CJButton::DrawCaption(frame, x, y, align);
    }

private:
    // The glyph's drawn pixels, found by scanning them: once per glyph, which is new when the font or its size
    // changes (its size is compared too, in case a new glyph takes a freed one's place).
    const CRect& InkOf(const CFrame* glyph)
    {
        // The remembered glyph may already be freed, so only its address and the stored sizes are
        // compared; it is never dereferenced.
        const bool same = glyph == m_InkGlyph && (!glyph || (glyph->GetWidth() == m_InkGlyphWidth &&
                                                              glyph->GetHeight() == m_InkGlyphHeight));
        if (!same) {
            m_Ink = CRect();
            if (glyph) {
                glyph->GetContentBounds(m_Ink);
                m_InkGlyphWidth = glyph->GetWidth();
                m_InkGlyphHeight = glyph->GetHeight();
            }
            m_InkGlyph = glyph;
        }
        return m_Ink;
    }

    uint32_t m_Code;
    const CFrame* m_InkGlyph = nullptr;
    int32_t m_InkGlyphWidth = 0;
    int32_t m_InkGlyphHeight = 0;
    CRect m_Ink;
};

} // namespace

CJSpin::CJSpin(CJWindow* parent) : CJWindow(parent)
{
    Build(CJString("19999"));
}

CJSpin::CJSpin(CJWindow* parent, const CJString& name, const CJString& sizingText) : CJWindow(parent, name)
{
    Build(sizingText);
}

CJSpin::~CJSpin() = default;

void CJSpin::Build(const CJString& sizingText)
{
    SetTabStop(true);
    SetOutlined(true);
    SetMargin(0);
    m_Edit = new CJEdit(this);
    // The spin itself is the tab stop. Its edit and buttons are left out, so tabbing stops at the
    // field once.
    m_Edit->SetTabStop(false);
    m_Edit->SetOutlined(false);
    m_Edit->m_NumbersOnly = true;
    if (CFont* const font = m_Edit->GetFont())
        m_Edit->SetWidth(font->GetStringWidth(sizingText) + 4);
    AddChild(m_Edit, PlaceTopLeft, nullptr, 0, 0, LayoutPixelOffsets);
    const int32_t height = GetHeight();
    m_UpButton = new CSpinArrowButton(this, 9650);
    m_DownButton = new CSpinArrowButton(this, 9660);
    for (CJButton* button : {m_UpButton, m_DownButton}) {
        button->SetTabStop(false);
        button->SetOutlined(false);
        button->SetRepeatWhileHeld(true);
        // For a height of 20 each button is 15 wide and 11 high; the rounding makes the pair one
        // or two pixels taller than that height.
        button->SetSize(height * 3 / 4, (height + 2) / 2);
    }
    // The order of these calls matters, as each placement refers to the child added before: up
    // goes beside the edit, down goes under up.
    AddChild(m_UpButton, PlaceRightOfPrevious, nullptr, 0, 0, LayoutPixelOffsets);
    AddChild(m_DownButton, PlaceBelowPrevious, nullptr, 0, 0, LayoutPixelOffsets);
}

void CJSpin::SetCommand(CCommand* command)
{
    // The spin owns the command from here on. Replacing it destroys the old one at once, so a
    // command must not do this from its own Execute.
    m_Command.reset(command);
}

void CJSpin::SetToolTip(const CJString& text, int32_t kind)
{
    m_ToolTip = text;
    m_ToolTipKind = kind;
}

void CJSpin::Step(float delta)
{
    float value = StepShownNumber(m_Edit->GetText(), delta);
    // One non-zero end is enough to make a range. With 0 to 10, stepping 9.5 by 1 gives 10.5,
    // which plays the sound and becomes 10.
    if (m_Minimum != 0.0f || m_Maximum != 0.0f) {
        if (value < m_Minimum) {
            PlayToolkitSound(kPlayerErrorSound);
            value = m_Minimum;
        } else if (value > m_Maximum) {
            PlayToolkitSound(kPlayerErrorSound);
            value = m_Maximum;
        }
    }
    m_Edit->SetTextFloat(value);
    // Runs even when the value was held at an end and the number did not change.
    if (m_Command)
        m_Command->Execute();
    NotifyParent(ChildChanged);
}

int32_t CJSpin::OnChildCommand(CJWindow* child, int32_t code)
{
    // Testing the child first keeps a null child from matching a button pointer that is itself
    // still null.
    if (child && child == m_UpButton) {
        Step(m_Step);
        return code;
    }
    if (child && child == m_DownButton) {
        Step(-m_Step);
        return code;
    }
    if (child && child == m_Edit) {
        // Typed text is passed on as it stands; the range is applied in Step.
        if (code == ChildChanged && m_Command)
            m_Command->Execute();
        return NotifyParent(code);
    }
    return CJWindow::OnChildCommand(child, code);
}

bool CJSpin::OnKey(int32_t key)
{
    if (key == TypedArrowUp)
        return m_UpButton->OnHotKey();
    if (key == TypedArrowDown)
        return m_DownButton->OnHotKey();
    return CJWindow::OnKey(key);
}

bool CJSpin::OnMouseWheel(int32_t notches, const CPoint& point)
{
    if (!IsAimedAtByWheel(point))
        return false;
    // One event presses one button once, however many notches it carries.
    return (notches > 0 ? m_UpButton : m_DownButton)->OnHotKey();
}

bool CJSpin::OnMouse(const CPoint&, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    if (!(buttons & MouseBitRight))
        return false;
    cursor = kMovingYCursor;
    // Each pixel counts as one step, and y grows downwards: moving up 3 pixels gives a delta of -3
    // and so adds three steps.
    if (delta.m_Y != 0)
        Step(-m_Step * static_cast<float>(delta.m_Y));
    return true;
}

void CJSpin::BringChildToFront(CJWindow*)
{
    CJWindow::BringChildToFront(m_Edit);
}

void CJSpin::SetText(const CJString& text)
{
    m_Edit->SetText(text);
}

const char* CJSpin::GetTextCStr() const
{
    return m_Edit->GetTextCStr();
}

const CJString& CJSpin::GetText() const
{
    return m_Edit->GetText();
}

bool CJSpin::OnHover(const CPoint& point)
{
    if (m_ToolTip.IsEmpty())
        return CJWindow::OnHover(point);
    ShowToolTipWithRun(m_ToolTipKind, -1, m_ToolTip, -1, -1, 1);
    return true;
}
