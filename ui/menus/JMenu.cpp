/*
 * Gives menus their drawing, keyboard handling, sub-menu placement and closing. An open sub-menu
 * and the item it came from point at each other through m_Owner and m_OpenSubMenu; Close undoes
 * that link and returns the menu to the item. CloseChain repeats this upwards, from menu to owner
 * item to that item's menu, until a menu has no owner or refuses.
 */
#include "ui/menus/JMenu.h"

#include "core/input/TypedKey.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/menus/JMenuItem.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/themes/Bevel.h"
#include "ui/themes/SkinDrawing.h"

namespace {

// Pixels between a menu's edge and its first item.
constexpr uint8_t kMenuMargin = 2;

} // namespace

CJMenu::CJMenu(CJWindow* parent) : CJSolidWindow(parent)
{
    SetBevelPixels(0);
    SetHorizontalSpacing(0);
    SetVerticalSpacing(0);
    SetMargin(kMenuMargin);
}

CJMenu::~CJMenu()
{
    // The counterpart of the item's destructor, which clears m_Owner: whichever goes first, the
    // other is not left with a dangling pointer.
    if (m_Owner && m_Owner->m_OpenSubMenu == this)
        m_Owner->m_OpenSubMenu = nullptr;
}

CJMenuItem* CJMenu::GetActiveItem() const
{
    return dynamic_cast<CJMenuItem*>(GetFrontChild());
}

void CJMenu::Draw(CFrameInterface* frame)
{
    const CRect whole{0, 0, GetWidth(), GetHeight()};
    if (!IsTransparent())
        if (const CFrame* const texture = GetBackgroundTexture())
            TileTexture(*frame, *texture, whole, 0, 0);
    DrawBevel(GetFont(), *frame, whole, true, BevelAllSides, false);
    CJSolidWindow::Draw(frame);
}

bool CJMenu::Close()
{
    // Only pull-down menus are opened from items.
    auto* const pullDown = dynamic_cast<CJPullDownMenu*>(this);
    if (!m_Owner || !pullDown)
        return CJSolidWindow::Close();
    // The item holds its menu again, ready for the next opening.
    CJMenuItem* const owner = m_Owner;
    // The item may have been given another sub-menu while this one was open. That one is
    // destroyed, because the assignment below would lose the only pointer the item has to it.
    if (owner->m_SubMenu && owner->m_SubMenu != pullDown)
        owner->m_SubMenu->Destroy();
    owner->m_SubMenu = pullDown;
    if (owner->m_OpenSubMenu == this)
        owner->m_OpenSubMenu = nullptr;
    // Taken out of the tree but not deleted, since the item now holds it.
    if (CJWindow* const parent = GetParent())
        parent->RemoveChild(this);
    m_Owner = nullptr;
    return true;
}

bool CJMenu::OnKey(int32_t key)
{
    if (key == TypedReturn)
        if (CJMenuItem* const item = GetActiveItem()) {
            item->OpenOrExecute();
            return true;
        }
    return CJSolidWindow::OnKey(key);
}

void CJMenu::SetActive(bool active)
{
    if (active)
        UpdateCommandState();
    CJSolidWindow::SetActive(active);
}

void CJMenu::AddSubMenuAt(CJWindow& window, CJPullDownMenu& subMenu, const CPoint& screenPoint)
{
    const CPoint point = window.ToContentPoint(screenPoint);
    // The insets are taken off because the offsets are passed relative to them: a content x of 50
    // with a left inset of 2 is passed as 48.
    window.AddChildOnTop(&subMenu, PlaceAtOffsets, nullptr, point.m_X - window.GetLeftInset(),
                         point.m_Y - window.GetTopInset(), LayoutPixelOffsets | LayoutKeepInsideParent);
}

void CJMenu::PlaceSubMenu(CJMenuItem* item, CJPullDownMenu* subMenu)
{
    CJWindow* const parent = GetParent();
    if (!parent || !item || !subMenu)
        return;
    const CJWindow* const root = GetTopParent();
    const CRect& itemRect = item->GetScreenRect();
    CPoint at{itemRect.m_Right, itemRect.m_Top};
    // Flips to the left of this menu when the right side is too narrow. With a root 200 wide, an
    // item ending at 180, this menu 80 wide and a sub-menu of 60, 240 exceeds 200, so x becomes
    // 180 - 80 - 60 = 40. A negative result is dropped, leaving the fit to LayoutKeepInsideParent.
    if (at.m_X + subMenu->GetWidth() > root->GetWidth()) {
        const int32_t left = itemRect.m_Right - GetWidth() - subMenu->GetWidth();
        if (left >= 0)
            at.m_X = left;
    }
    // Likewise upwards, lining up the bottoms of sub-menu and item.
    if (at.m_Y + subMenu->GetHeight() > root->GetHeight()) {
        const int32_t top = itemRect.m_Bottom - subMenu->GetHeight();
        if (top >= 0)
            at.m_Y = top;
    }
    AddSubMenuAt(*parent, *subMenu, at);
}

void CJMenu::AddItem(CJMenuItem* item)
{
    AddChild(item);
}

bool CJMenu::CloseChain()
{
    // A menu that is in no window is not open, so there is nothing to close.
    if (!GetParent())
        return false;
    // Read first: closing a menu without an owner deletes it.
    CJMenuItem* const owner = m_Owner;
    if (!Close())
        return false;
    return owner ? owner->CloseMenus() : true;
}

void CJMenu::HideMenu() {}
