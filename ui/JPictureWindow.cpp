/*
 * Draws a borrowed picture at a fixed offset and then calls CJWindow::Draw directly, so the Draw
 * of the frame and menu classes between is passed over.
 */
#include "ui/JPictureWindow.h"

#include "core/strings/JString.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"

CJPictureWindow::CJPictureWindow(CJWindow* parent, CFrame* picture, int32_t x, int32_t y)
    : CMenuWindow(parent, CJString("CJPictureWindow")), m_Picture(picture), m_PictureX(x), m_PictureY(y)
{
    SetMovable(false);
    if (m_Picture)
        SetSize(m_Picture->GetWidth(), m_Picture->GetHeight());
    // The width also becomes the shared default that CJWindow::Construct gives to windows made
    // later.
    SetBevelWidth(2);
}

void CJPictureWindow::Draw(CFrameInterface* frame)
{
    if (m_Picture && frame)
        frame->BlitAt(*m_Picture, m_PictureX, m_PictureY, GetBlitTrans());
    CJWindow::Draw(frame);
}

bool CJPictureWindow::OnMouse(const CPoint&, const CPoint&, uint32_t, int32_t&)
{
    return false;
}
