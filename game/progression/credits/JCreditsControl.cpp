/*
 * Shows the credits in a window of fixed size. The constructor makes the scroller with the
 * window's font; each draw lays down the bevel and background when framed, then hands the scroller
 * a proxy frame limited to the client area.
 */
#include "game/progression/credits/JCreditsControl.h"

#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "ui/themes/Bevel.h"
#include "game/progression/credits/CreditsScroller.h"

namespace {

constexpr int32_t kCreditsWidth = 900, kCreditsHeight = 550;
constexpr int32_t kCreditsInset = 2;

const CJString& CreditsControlText()
{
    static const CJString text("~CJCreditsControl");
    return text;
}

} // namespace

CJCreditsControl::CJCreditsControl(CJWindow* parent, bool framed, const char* generalObjectName)
    : CJWindow(parent, CreditsControlText()), m_Framed(framed)
{
    m_Scroller = std::make_unique<CCreditsScroller>(GetFont(), generalObjectName);
    // In pixels per millisecond, the scroller's own unit, this is 0.03.
    m_Scroller->SetSpeed(30.0f);
    SetSize(kCreditsWidth, kCreditsHeight);
}

// Defined here, where the scroller's type is complete, as the unique_ptr needs that to delete it.
CJCreditsControl::~CJCreditsControl() = default;

void CJCreditsControl::Draw(CFrameInterface* frame)
{
    if (!frame)
        return;
    // The frame draws in the control's own coordinates.
    if (m_Framed)
        DrawBevel(GetFont(), *frame, CRect{0, 0, GetWidth(), GetHeight()}, false, BevelAllSides, false);
    CRect client;
    if (!GetChildArea(kCreditsInset, kCreditsInset, client) || client.GetWidth() <= 0 || client.GetHeight() <= 0)
        return;
    if (m_Framed)
        frame->FillRect(client, GetBackgroundColor());
    COffsetClippedProxyFrame clipped(frame);
    // With this shift the scroller draws from 0, 0 and its lines still stay off the bevel.
    clipped.SetOffset(client.m_Left, client.m_Top);
    clipped.SetClipRect(CRect{0, 0, client.GetWidth(), client.GetHeight()});
    m_Scroller->Draw(clipped);
}
