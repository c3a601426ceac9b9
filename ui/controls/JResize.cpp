#include "ui/controls/JResize.h"

#include "core/input/MouseButton.h"
#include "text/fonts/Font.h"
#include "ui/JFrameWindow.h"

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

} // namespace

CJResize::CJResize(CJWindow* parent) : CJWindow(parent)
{
    if (CFont* const font = GetFont()) {
        const int32_t side = font->GetCharAdvance(kGripCharacter);
        SetSize(side, side);
    }
}

CJResize::~CJResize() = default;

void CJResize::Draw(CFrameInterface* frame)
{
    if (CFont* const font = GetFont())
        font->DrawText(*frame, 0, 0, GripText());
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

int32_t CJResize::GetCursor(const CPoint&)
{
    return kCanResizeCursor;
}
