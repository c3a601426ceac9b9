#include "ui/controls/JResize.h"

#include "core/input/MouseButton.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "ui/JFrameWindow.h"

#include <algorithm>

namespace {

// A fraction slash, which the toolkit's fonts draw as a diagonal grip.
constexpr uint32_t kGripCharacter = 8260;
constexpr int32_t kCanResizeCursor = 11;
constexpr int32_t kResizingCursor = 12;

CJString GripText()
{
    const unsigned short text[2] = {static_cast<unsigned short>(kGripCharacter), 0};
    return CJString(text);
}

// Where the grip's glyph draws, from a pen at (0, 0): its advance is a hair's width, while its stroke leans left of
// the pen and stands below the line's top.
CRect GripInk(CFont& font)
{
    const CFrame* const glyph = font.GetGlyphFrame(kGripCharacter);
    if (!glyph)
        return CRect{};
    CRect ink;
    glyph->GetContentBounds(ink);
    return CRect{ink.m_Left + glyph->GetLeft(), ink.m_Top + glyph->GetTop(), ink.m_Right + glyph->GetLeft(),
                 ink.m_Bottom + glyph->GetTop()};
}

} // namespace

CJResize::CJResize(CJWindow* parent) : CJWindow(parent)
{
    // As large as the grip draws, so that all of it shows and all of it can be grabbed.
    if (CFont* const font = GetFont()) {
        const CRect ink = GripInk(*font);
        const int32_t side = std::max({font->GetCharAdvance(kGripCharacter), ink.GetWidth(), ink.GetHeight()});
        SetSize(side, side);
    }
}

CJResize::~CJResize() = default;

void CJResize::Draw(CFrameInterface* frame)
{
    if (CFont* const font = GetFont()) {
        const CRect ink = GripInk(*font);
        font->DrawText(*frame, GetWidth() - ink.m_Right, GetHeight() - ink.m_Bottom, GripText());
    }
    CJWindow::Draw(frame);
}

bool CJResize::OnMouse(const CPoint&, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    // The press is taken too (its movement is zero): only a window that takes the press captures the drag.
    if (!(buttons & MouseBitLeft))
        return false;
    cursor = kResizingCursor;
    if (auto* const frameWindow = dynamic_cast<CJFrameWindow*>(GetParent()))
        frameWindow->ResizeByEdges(CJFrameWindow::EdgeRight | CJFrameWindow::EdgeBottom, delta);
    return true;
}

int32_t CJResize::GetCursor(const CPoint&) const
{
    return kCanResizeCursor;
}
