/*
 * Builds a captioned menu entry that sizes itself to its text, holds a sub-menu and paints its
 * highlight, caption and arrow in that order.
 */
#include "ui/menus/JTextMenuItem.h"

#include "graphics/frames/frame/FrameInterface.h"
#include "text/fonts/Font.h"
#include "ui/JWindowDefaults.h"
#include "ui/menus/JPullDownMenu.h"

namespace {

// A right-pointing triangle.
constexpr unsigned short kSubMenuArrow = 9658;

} // namespace

CJTextMenuItem::CJTextMenuItem(CJWindow* menu, const CJString& caption, CCommand* command, int32_t keyCode)
    : CJMenuItem(menu)
{
    SetTabStop(true);
    SetMovesWhenDisabled(true);
    SetCommand(command);
    SetText(caption);
    // The key's name is appended to the caption, so the text must be set first.
    if (keyCode != 0)
        AddHotKeyToText(keyCode);
}

void CJTextMenuItem::SetText(const CJString& text)
{
    CJMenuItem::SetText(text);
    CFont* const font = GetFont();
    if (!font)
        return;
    // One bevel on each side: a 60 pixel caption with bevel 3 makes the item 66 wide.
    const int32_t bevels = 2 * GetBevelWidth();
    SetSize(font->GetMaxLineWidth(GetText()) + bevels, font->GetCapitalHeight() + bevels);
}

void CJTextMenuItem::SetSubMenu(CJPullDownMenu* menu, bool arrow)
{
    // Setting the held menu again must not destroy it, as it stays in use.
    if (m_SubMenu && m_SubMenu != menu)
        m_SubMenu->Destroy();
    if (m_OpenSubMenu == menu)
        m_OpenSubMenu = nullptr;
    m_SubMenu = menu;
    m_SubMenuArrow = arrow;
}

void CJTextMenuItem::Draw(CFrameInterface* frame)
{
    const int32_t bevel = GetBevelWidth();
    // The fill goes first, or it would cover the caption.
    if (IsActive() && m_Hovered)
        frame->FillRect(CRect{0, 0, GetWidth(), GetHeight()}, GetJWindowDefaults().m_BevelShadow);
    DrawCaption(frame, bevel, bevel, JustifyLeft);
    if (m_SubMenuArrow)
        if (CFont* const font = GetFont()) {
            const unsigned short arrow[2] = {kSubMenuArrow, 0};
            font->DrawText(*frame, GetWidth() - bevel, bevel, CJString(arrow), JustifyRight);
        }
    CJMenuItem::Draw(frame);
}
