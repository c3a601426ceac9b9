/*
 * Keeps drawn copies of a source frame so that a repeated transform need not be computed again.
 * Get finds or attaches the cache on the source, and GetOrBuild then either returns a matching
 * copy or has BuildTransformedFrame draw one and Add store it. The array order is the record of
 * use: hits and new copies go to the back, and Purge drops from the front. m_MemoryUsed has to
 * follow each change of the array, since Purge relies on it alone to judge the budget.
 */
#include "graphics/frames/cache/TransformedFrameCache.h"

#include "core/timing/PerformanceMonitor.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/cache/FrameCacheProperty.h"
#include "graphics/frames/frame/Frame.h"

#include <algorithm>
#include <utility>

namespace {

// Set when the cache class is registered. The array is resized through this property, so
// registration must come before the first Add.
const CPropertyArrayProperty* g_ChannelsProperty = nullptr;

void RegisterTransformedFrameCache(CClassInfo* classInfo)
{
    auto* const channels = new CPropertyArrayProperty(
        "Channels/Channels", TATTERLY_MEMBER(CTransformedFrameCache, m_Cache), "m_Cache", true,
        new CPObjectProperty("Channels/Channel", 0, sizeof(CTransformedFrame*), CTransformedFrame::SGetClassInfo(),
                             kPropertyListed, nullptr, nullptr),
        kPropertyListed);
    classInfo->AddProperty(channels);
    g_ChannelsProperty = channels;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTransformedFrame, CObject, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CTransformedFrameCache, CObject, 1.0f, &RegisterTransformedFrameCache)

namespace {

// Shown nowhere, hence no name.
const CPObjectProperty& GetTransformedFrameCacheProperty()
{
    static const CPObjectProperty* const property = MakeFrameCacheProperty("", CTransformedFrameCache::SGetClassInfo());
    return *property;
}

// Makes the dynamic property during static initialisation instead of at the first GetCache.
const bool g_TransformedFrameCacheRegistered = (GetTransformedFrameCacheProperty(), true);

// These values index the table in GetMonitor, so both must keep the same order.
enum EMonitor { kMonitorGet, kMonitorAdd, kMonitorHit, kMonitorMiss, kMonitorPurge };

CPerformanceMonitor& GetMonitor(EMonitor which)
{
    static CPerformanceMonitor monitors[] = {
        {"TransformedFrameCache_Get", 0, 0.0f},   {"TransformedFrameCache_Add", 0, 0.0f},
        {"TransformedFrameCache_HIT", 0, 0.0f},   {"TransformedFrameCache_MISS", 0, 0.0f},
        {"TransformedFrameCache_Purge", 0, 0.0f},
    };
    return monitors[which];
}

bool SameRect(const CFRect& a, const CFRect& b)
{
    return a.m_Left == b.m_Left && a.m_Top == b.m_Top && a.m_Right == b.m_Right && a.m_Bottom == b.m_Bottom;
}

} // namespace

CTransformedFrame::CTransformedFrame()
{
    ConstructMembers();
}

CTransformedFrame::CTransformedFrame(const CBlitXParams& params, std::unique_ptr<CFrame> frame)
    : m_Params(params), m_Frame(std::move(frame))
{
    ConstructMembers();
}

CTransformedFrame::~CTransformedFrame()
{
    DestroyMembers();
}

// The pivot and the part of the source are compared too: copies made for another pivot or part are other pictures.
bool CTransformedFrame::Matches(const CBlitXParams& params) const
{
    // Floats are compared exactly, so the slightest change of angle or scale asks for another
    // copy. Position and clipping are not compared although BuildTransformedFrame draws with them;
    // callers therefore pass a neutral position and no clipping, as the proxy frame does.
    return m_Params.m_Angle == params.m_Angle && m_Params.m_ScaleX == params.m_ScaleX &&
           m_Params.m_ScaleY == params.m_ScaleY && m_Params.m_Color.GetWord() == params.m_Color.GetWord() &&
           m_Params.m_Flags == params.m_Flags && m_Params.m_PivotX == params.m_PivotX &&
           m_Params.m_PivotY == params.m_PivotY && SameRect(m_Params.m_SubRect, params.m_SubRect);
}

int64_t CTransformedFrame::GetMemorySize() const
{
    if (!m_Frame)
        return 0;
    // Widened before multiplying so that large frames do not overflow 32 bits. Add and Purge both
    // use this figure, so a kept frame must not change its size or depth, or m_MemoryUsed would
    // drift.
    return static_cast<int64_t>(m_Frame->GetWidth()) * m_Frame->GetHeight() * m_Frame->GetBytesPerPixel();
}

CTransformedFrameCache* CTransformedFrameCache::GetCache(CFrame& source)
{
    const CPObjectProperty& property = GetTransformedFrameCacheProperty();
    if (CObject* const attached = property.GetDynamicValue(&source)) {
        return attached->IsKindOf(CTransformedFrameCache::SGetClassInfo())
                   ? static_cast<CTransformedFrameCache*>(attached)
                   : nullptr;
    }
    auto* const made = new CTransformedFrameCache;
    property.SetDynamicObject(&source, made);
    return made;
}

CFrame* CTransformedFrameCache::Get(CFrame& source, const CBlitXParams& params)
{
    CPerformanceMonitorScope scope(GetMonitor(kMonitorGet));
    CTransformedFrameCache* const cache = GetCache(source);
    return cache ? cache->GetOrBuild(source, params) : nullptr;
}

const CTransformedFrame* CTransformedFrameCache::Find(const CBlitXParams& params) const
{
    for (int32_t i = 0; i < m_Cache.GetCount(); ++i)
        if (m_Cache[i]->Matches(params))
            return m_Cache[i];
    return nullptr;
}

CFrame* CTransformedFrameCache::GetOrBuild(CFrame& source, const CBlitXParams& params)
{
    CTransformedFrame** const begin = m_Cache.m_Items;
    CTransformedFrame** const end = begin + m_Cache.GetCount();
    const CTransformedFrame* const match = Find(params);
    // Find gives the element but not its slot, which the rotation needs.
    CTransformedFrame** const found = std::find(begin, end, match);
    if (match && found != end) {
        CPerformanceMonitorScope scope(GetMonitor(kMonitorHit));
        // The copy just used moves to the back, so the front holds the least recently used. The elements are plain
        // pointers, so they move without the property.
        std::rotate(found, found + 1, end);
        // With copies A, B, C, D and a hit on B the order is now A, C, D, B, so the match is in
        // the last slot.
        return end[-1]->GetFrame();
    }
    CPerformanceMonitorScope scope(GetMonitor(kMonitorMiss));
    // The whole budget is the limit for one copy, so a drawing that could never fit is refused
    // before its pixels are allocated.
    std::unique_ptr<CFrame> frame = BuildTransformedFrame(source, params, m_MemoryBudget);
    return frame ? Add(std::move(frame), params) : nullptr;
}

CFrame* CTransformedFrameCache::Add(std::unique_ptr<CFrame> frame, const CBlitXParams& params)
{
    CPerformanceMonitorScope scope(GetMonitor(kMonitorAdd));
    const int32_t index = m_Cache.GetCount();
    g_ChannelsProperty->SetCount(this, index + 1);
    // If the array did not grow there is no slot to fill; the frame is then freed with its
    // unique_ptr.
    if (m_Cache.GetCount() != index + 1)
        return nullptr;
    m_Cache[index] = new CTransformedFrame(params, std::move(frame));
    m_MemoryUsed += m_Cache[index]->GetMemorySize();
    Purge();
    // Purge may have shifted the elements, so `index` can be out of date here. The new copy is
    // still the last one, because Purge always leaves at least one element.
    return m_Cache[m_Cache.GetCount() - 1]->GetFrame();
}

void CTransformedFrameCache::SetMemoryBudget(int64_t bytes)
{
    m_MemoryBudget = bytes;
    // A smaller budget takes effect at once, though the newest copy stays even when it is larger
    // than the new budget.
    Purge();
}

void CTransformedFrameCache::Purge()
{
    int32_t dropped = 0;
    // Copies are only counted here and removed together afterwards. With a budget of 16 MB and
    // three copies of 6 MB, the total of 18 MB drops to 12 MB after one, and the loop stops.
    while (m_MemoryUsed > m_MemoryBudget && m_Cache.GetCount() - dropped > 1) {
        m_MemoryUsed -= m_Cache[dropped]->GetMemorySize();
        ++dropped;
    }
    if (dropped == 0)
        return;
    CPerformanceMonitorScope scope(GetMonitor(kMonitorPurge));
    // Removing elements at the front deletes their copies.
    g_ChannelsProperty->SetCount(this, m_Cache.GetCount() - dropped, 0);
}

std::unique_ptr<CFrame> BuildTransformedFrame(CFrame& source, const CBlitXParams& params, int64_t largestBytes)
{
    // Works on its own copy, so the caller's frame, visibility, flags and drawn bounds stay as
    // they were.
    CBlitXParams drawing(params);
    drawing.m_Frame = &source;
    auto frame = std::make_unique<CFrame>();
    // Drawn invisibly the transformed blit only measures what it would cover.
    drawing.m_Visible = 0;
    CFrame::BlitX(*frame, drawing);
    drawing.m_Visible = 1;
    const CRect bounds = drawing.m_DrawnBounds;
    // Four bytes a pixel, multiplied in 64 bits. Under the default budget of 16,777,216 bytes a
    // 2048 x 2048 drawing just fits, while 2049 x 2048 is refused.
    if (!bounds.IsEmpty() && int64_t{bounds.GetWidth()} * bounds.GetHeight() * 4 > largestBytes)
        return nullptr;
    // The copies are drawn with their alpha and anti-aliased edges, which only 32-bit pixels keep.
    if (bounds.IsEmpty() || frame->Create(bounds.GetWidth(), bounds.GetHeight(), 32) == 0) {
        // A frame that cannot have even one pixel is handed back empty and draws nothing.
        (void)frame->Create(1, 1, 32);
        return frame;
    }
    // Must precede the second blit: that one uses the same position as the measuring one, and the
    // corner offset is what brings the measured bounds onto the new frame's pixels.
    frame->SetCornerOffset(bounds.m_Left, bounds.m_Top);
    // High quality, and keeping the new frame's transparency where the drawing does not cover it.
    drawing.m_Flags |= CBlitXParams::HighQuality;
    drawing.m_Flags |= CRenderableObject::RespectDestinationAlpha;
    CFrame::BlitX(*frame, drawing);
    return frame;
}
