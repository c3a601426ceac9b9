/*
 * Hosts a single browser item in a window and passes updates, drawing and presses on to it.
 * SetItem measures the item once and sizes the window from that, and GetItemOrigin then gives the
 * one origin that both Draw and OnMouseDown use, so presses match what is seen. An item whose
 * bounds change later keeps the old measure until SetItem is called again.
 */
#include "editor/browsers/WindowedBrowsableImage.h"

#include "core/input/MouseButton.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"

namespace {

// Items without usable bounds answer bounds at or below this.
constexpr int32_t kUnusableBound = -9998;
constexpr int32_t kFallbackSize = 300;

} // namespace

CWindowedBrowsableImage::CWindowedBrowsableImage(CJWindow* parent)
    : CJWindow(parent, CJString("~CWindowedBrowsableImage"))
{
}

CWindowedBrowsableImage::~CWindowedBrowsableImage() = default;

void CWindowedBrowsableImage::SetItem(CImageBrowserItemBridge* item)
{
    m_Item.reset(item);
    m_ItemBounds = CRect{};
    if (m_Item)
        m_Item->GetBounds(m_ItemBounds);
    m_BoundsUsable = m_Item && m_ItemBounds.m_Right >= kUnusableBound && m_ItemBounds.m_Bottom >= kUnusableBound;
    if (m_BoundsUsable) {
        SetSize(m_ItemBounds.GetWidth(), m_ItemBounds.GetHeight());
        // Moves the item's top left bound to the window's corner: a left bound of -50 gives an
        // offset of 50.
        m_ItemOffset = CPoint{-m_ItemBounds.m_Left, -m_ItemBounds.m_Top};
    } else {
        SetSize(kFallbackSize, kFallbackSize);
        m_ItemOffset = CPoint{kFallbackSize / 2, kFallbackSize / 2};
    }
}

CJWindow::CPoint CWindowedBrowsableImage::GetItemOrigin() const
{
    CPoint origin = m_ItemOffset;
    // Centring applies only to usable bounds with extent; the fallback keeps the item at the middle of its window.
    if (m_BoundsUsable && m_ItemBounds.GetHeight() > 0) {
        // In a window 400 wide, an item 300 wide moves 50 to the right. Just after SetItem the
        // sizes agree and nothing is added.
        if (m_CentreHorizontally)
            origin.m_X += (GetWidth() - m_ItemBounds.GetWidth()) / 2;
        if (m_CentreVertically)
            origin.m_Y += (GetHeight() - m_ItemBounds.GetHeight()) / 2;
    }
    return origin;
}

bool CWindowedBrowsableImage::Update(float dt)
{
    if (m_Item)
        m_Item->Update(dt);
    return CJWindow::Update(dt);
}

void CWindowedBrowsableImage::Draw(CFrameInterface* frame)
{
    if (m_Item)
        m_Item->Draw(*frame, GetItemOrigin());
    CJWindow::Draw(frame);
}

bool CWindowedBrowsableImage::OnMouseDown(int32_t button, const CPoint& point)
{
    const bool taken = CJWindow::OnMouseDown(button, point);
    const CPoint local = ToContentPoint(point);
    const CPoint origin = GetItemOrigin();
    // The item gets the point relative to its own origin, and true for a button other than the
    // left. When it uses the press, the parent is not told.
    if (m_Item && m_Item->OnPress(button != MouseButtonLeft, CPoint{local.m_X - origin.m_X, local.m_Y - origin.m_Y}))
        return true;
    if (button == MouseButtonLeft && m_NotifyParentOnPress) {
        NotifyParent(ChildActivated);
        return true;
    }
    return taken;
}
