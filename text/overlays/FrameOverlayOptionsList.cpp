/*
 * Names the browser item factory for layouts and keeps the one list that callers share.
 */
#include "text/overlays/FrameOverlayOptionsList.h"

#include "text/overlays/FrameOverlayBrowserItem.h"

CBrowserItemFactory CFrameOverlayOptionsList::GetBrowserItemFactory() const
{
    return &CreateFrameOverlayBrowserItem;
}

CFrameOverlayOptionsList& GetFrameOverlayOptionsList()
{
    static CFrameOverlayOptionsList list;
    return list;
}
