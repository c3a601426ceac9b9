/*
 * Paints a colour that lives elsewhere and turns a left press into a command.
 */
#include "editor/colours/ColorSpot.h"

#include "core/strings/JString.h"
#include "object/commands/Command.h"
#include "graphics/frames/frame/FrameInterface.h"

namespace {

constexpr int32_t kSpotCursor = 4;

} // namespace

CColorSpot::CColorSpot(CJWindow* parent, const CColor& color, CCommand* command)
    : CJWindow(parent, CJString("Color Spot")), m_Color(color), m_Command(command)
{
    SetSize(kSize, kSize);
}

CColorSpot::~CColorSpot() = default;

void CColorSpot::Draw(CFrameInterface* frame)
{
    // The fill goes first, so that whatever the base window draws lies over the colour.
    frame->FillRect(CRect{0, 0, GetClientWidth(), GetClientHeight()}, m_Color);
    CJWindow::Draw(frame);
}

bool CColorSpot::OnMouseDown(int32_t button, const CPoint& point)
{
    // Without a command a left press is handled like the other buttons and goes to the base
    // window.
    if (button == 0 && m_Command) {
        m_Command->Execute();
        return true;
    }
    return CJWindow::OnMouseDown(button, point);
}

int32_t CColorSpot::GetCursor(const CPoint&) const
{
    return kSpotCursor;
}
