#include "FuzzTargets.h"

#include "MissingContentScan.h"
#include "ObjectTextRoundTrip.h"

#include "graphics/frames/frame/Frame.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "text/overlays/FrameOverlayOptions.h"

#include <cstdlib>
#include <memory>

int FuzzLayoutFile(const uint8_t* data, size_t size)
{
    // Overlays whose defaults name content the fuzz process lacks are passed by, as in the object text target.
    if (size > kLayoutFileLargestInput || MayReachMissingContent(data, size))
        return 0;
    std::unique_ptr<CObject> read(ReadObjectFromMemory(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size)));
    // Other classes are the object text target's.
    if (!read || !read->IsKindOf(CFrameOverlayOptions::SGetClassInfo()))
        return 0;
    auto& layout = static_cast<CFrameOverlayOptions&>(*read);
    RequireTextReadsBack(layout);

    CFrame target;
    if (target.Create(64, 48, 32) == 0)
        std::abort();
    const CRect::CPoint mouse{20, 10};
    layout.DrawAt(target, nullptr, false, nullptr);
    layout.DrawAt(target, nullptr, true, &mouse);
    CRect::CPoint offset{0, 0};
    for (const char* name : {"Menu", "Button", "Marker", ""})
        layout.FindOverlay(name, nullptr, &offset);
    layout.FindPositionMarker("Marker");
    return 0;
}
