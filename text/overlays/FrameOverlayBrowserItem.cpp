/*
 * Keeps a small off-screen picture of a layout and shows it in the browser. Rebuild composes the
 * picture, Update calls it again whenever the countdown runs out, and Draw and GetBounds work from
 * the finished m_Preview without touching the layout.
 */
#include "text/overlays/FrameOverlayBrowserItem.h"

#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"

CFrameOverlayBrowserItem::CFrameOverlayBrowserItem(CVirtualTree* tree, int32_t data)
    : CImageBrowserItemBridge(tree, data)
{
    Rebuild();
}

CFrameOverlayBrowserItem::~CFrameOverlayBrowserItem() = default;

void CFrameOverlayBrowserItem::Rebuild()
{
    // Dropped first, so an early return below leaves no preview rather than an outdated one.
    m_Preview.reset();
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    CFrameOverlayOptions* const layout = layouts.GetAt(GetData());
    if (!layout)
        return;
    int32_t pictureIndex = layout->m_PreviewFrame;
    // A stored 0 counts as no choice and starts the search by the layout's name.
    if (pictureIndex == 0) {
        pictureIndex = GetDefaultFrameList().Find(layouts.GetItemName(GetData()), -1);
        if (pictureIndex < 0)
            pictureIndex = 0;
    }
    const CFrame* const picture = GetFirstFrameOfSequence(pictureIndex);
    if (!picture)
        return;
    CRect rect;
    picture->GetRect(rect);
    auto preview = std::make_unique<CFrame>();
    if (!preview->Create(rect.GetWidth(), rect.GetHeight(), GetDefaultBitDepth()))
        return;
    // Subtracting the rectangle's corner brings the picture to the new frame's origin: one
    // starting at -20, -10 is drawn at 20, 10. The layout must follow, or the picture would cover
    // it.
    preview->BlitAt(*picture, -rect.m_Left, -rect.m_Top, GetBlitNormal());
    layout->DrawAt(*preview, nullptr, true, nullptr);
    m_Preview = std::move(preview);
}

void CFrameOverlayBrowserItem::Update(float seconds)
{
    m_Countdown -= seconds;
    if (m_Countdown > 0.0f)
        return;
    // Starts over from the full interval and drops any overshoot, so a long pause causes one
    // rebuild, not several. With steps of 0.1 the fourth call rebuilds.
    m_Countdown = kRefreshSeconds;
    Rebuild();
}

void CFrameOverlayBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (m_Preview)
        destination.BlitAt(*m_Preview, point.m_X, point.m_Y, GetBlitNormal());
}

void CFrameOverlayBrowserItem::GetBounds(CRect& bounds)
{
    if (m_Preview)
        m_Preview->GetRect(bounds);
    else
        bounds = CRect();
}

CImageBrowserItemBridge* CreateFrameOverlayBrowserItem(CVirtualTree* tree, int32_t data)
{
    return new CFrameOverlayBrowserItem(tree, data);
}
