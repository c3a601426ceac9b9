/*
 * Keeps picture filters as a linked chain in which each node owns the next, and runs them in turn
 * over a frame. Add turns a request number into a node and Insert files it by kind, so the running
 * order follows the kinds and not the order of the calls. The node these are called on acts as the
 * head: Insert, Remove and Find consider only what follows it. Once the chain is locked, nodes can
 * be neither added nor removed.
 */
#include "graphics/frames/filters/FrameFilter.h"

#include "graphics/frames/filters/FilterBlackBias.h"
#include "graphics/frames/filters/FilterCenterHotSpot.h"
#include "graphics/frames/filters/FilterChangeBitDepth.h"
#include "graphics/frames/filters/FilterCreateBestPalette.h"
#include "graphics/frames/filters/FilterCropColor0.h"
#include "graphics/frames/filters/FilterRemoveBlackBlending.h"
#include "graphics/frames/filters/FilterRemoveDeadAlpha.h"
#include "graphics/frames/filters/FilterRLEColor0.h"
#include "graphics/frames/filters/FilterZeroAlphaOnBlack.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <utility>

namespace {

// The dead-alpha limit is stored as a fraction of full opacity: 0.019607844 x 255, truncated, is 5.
constexpr float kDeadAlphaFraction = 0.019607844f;
constexpr int32_t kBlackThreshold = 15;

std::unique_ptr<CFrameFilter> MakeRunLengthNode(int32_t mode)
{
    return std::make_unique<CFilterRLEColor0>(mode);
}

// The blocks a frame holds, their size and their depth: where a chain of filters leaves them all as they were,
// nothing was narrowed in place and there is nothing to give back.
struct SStorageShape {
    // Compared as addresses only, so a filter that just changes pixel values in place does not
    // count as a change.
    const uint8_t* planes[5];
    int32_t width;
    int32_t height;
    uint32_t flags;

    explicit SStorageShape(const CFrame& frame)
        : planes{frame.GetPixels(), frame.GetPlane1(), frame.GetPlane2(), frame.GetPlane3(), frame.GetPlane4()},
          width(frame.GetWidth()), height(frame.GetHeight()), flags(frame.GetFlags())
    {
    }

    bool operator==(const SStorageShape&) const = default;
};

} // namespace

CFrameFilter::CFrameFilter(int32_t kind) : m_Kind(kind) {}

CFrameFilter::~CFrameFilter() = default;

std::unique_ptr<CFrameFilter> CFrameFilter::CreateNew() const
{
    return std::make_unique<CFrameFilter>(m_Kind);
}

bool CFrameFilter::Apply(CFrame&, const CRect&)
{
    return true;
}

// True when the requested filter went in; an unknown request, a locked chain or a kind already
// present gives false.
bool CFrameFilter::Add(int32_t request)
{
    if (m_Locked)
        return false;
    std::unique_ptr<CFrameFilter> node;
    switch (request) {
    case 2:
        node = std::make_unique<CFilterCenterHotSpot>();
        break;
    case 3:
        node = std::make_unique<CFilterRemoveDeadAlpha>(static_cast<int32_t>(kDeadAlphaFraction * 255.0f));
        break;
    case 4:
        // Only black bias decides the answer: the result of request 7 is ignored, so an unblending
        // filter already in the chain does no harm.
        if (!Insert(std::make_unique<CFilterBlackBias>()))
            return false;
        // Black bias leaves colours blended against black; only palette output has no use for straight colours.
        if (GetOutputBitDepth() != 8)
            Add(7);
        return true;
    case 5:
        node = std::make_unique<CFilterZeroAlphaOnBlack>(kBlackThreshold);
        break;
    case 6:
        node = std::make_unique<CFilterCropColor0>();
        break;
    case 7:
        node = std::make_unique<CFilterRemoveBlackBlending>();
        break;
    case 8:
        // The mode is settled here from the output depth at this moment, so a target depth or
        // conversion set later does not alter it.
        node = MakeRunLengthNode(GetOutputBitDepth() == 8 ? 0 : 1);
        break;
    case 9:
        node = MakeRunLengthNode(1);
        break;
    case 10:
        node = std::make_unique<CFilterCreateBestPalette>();
        break;
    case 11:
        node = std::make_unique<CFilterChangeBitDepth>(false, GetDefaultBitDepth());
        break;
    case kRequestDitheredBitDepth:
        node = std::make_unique<CFilterChangeBitDepth>(true, GetDefaultBitDepth());
        break;
    default:
        return false;
    }
    return node && Insert(std::move(node));
}

bool CFrameFilter::Insert(std::unique_ptr<CFrameFilter> node)
{
    if (m_Locked || !node || Has(node->m_Kind))
        return false;
    // Stops at the last node whose kind is not above the new one: between kinds 2 and 5, a new 3
    // goes after the 2.
    CFrameFilter* before = this;
    while (before->m_Next && before->m_Next->m_Kind <= node->m_Kind)
        before = before->m_Next.get();
    // A new node takes over the head's target depth, so nodes added after SetTargetBitDepth agree
    // with the rest.
    node->m_TargetBitDepth = m_TargetBitDepth;
    // The tail must move into the new node first; linking the node before that would destroy the
    // rest of the chain.
    node->m_Next = std::move(before->m_Next);
    before->m_Next = std::move(node);
    return true;
}

bool CFrameFilter::Remove(int32_t kind)
{
    if (m_Locked)
        return false;
    // Keeps the predecessor at hand, since that is the node whose link changes; the head itself
    // cannot be removed.
    for (CFrameFilter* before = this; before->m_Next; before = before->m_Next.get()) {
        if (before->m_Next->m_Kind == kind) {
            // Unlinked first, so deleting it leaves the rest of the chain alone.
            std::unique_ptr<CFrameFilter> removed = std::move(before->m_Next);
            before->m_Next = std::move(removed->m_Next);
            return true;
        }
    }
    return false;
}

CFrameFilter* CFrameFilter::Find(int32_t kind) const
{
    for (CFrameFilter* node = m_Next.get(); node; node = node->m_Next.get()) {
        if (node->m_Kind == kind)
            return node;
    }
    return nullptr;
}

int32_t CFrameFilter::GetTargetBitDepth() const
{
    // Zero or less means no depth was set, and the default applies.
    return m_TargetBitDepth > 0 ? m_TargetBitDepth : GetDefaultBitDepth();
}

void CFrameFilter::SetTargetBitDepth(int32_t depth)
{
    for (CFrameFilter* node = this; node; node = node->m_Next.get())
        node->m_TargetBitDepth = depth;
}

int32_t CFrameFilter::GetOutputBitDepth() const
{
    // Starts at this node, so a filter in mid-chain sees the depth of the first conversion from
    // itself onwards, or the target depth if none follows.
    for (const CFrameFilter* node = this; node; node = node->m_Next.get()) {
        if (const auto* const conversion = dynamic_cast<const CFilterChangeBitDepth*>(node))
            return conversion->GetDepth() > 0 ? conversion->GetDepth() : GetTargetBitDepth();
    }
    return GetTargetBitDepth();
}

void CFrameFilter::CopyInto(CFrameFilter& other) const
{
    // The head is not copied. Kinds the other chain already has are refused by Insert, so its own
    // settings win, and the copies take its target depth.
    for (const CFrameFilter* node = m_Next.get(); node; node = node->m_Next.get())
        other.Insert(node->CreateNew());
}

bool CFrameFilter::ApplyAll(CFrame& frame)
{
    // Taken once, before any filter runs, so each one gets the original size even after a crop has
    // made the frame smaller.
    const CRect rect{0, 0, frame.GetWidth(), frame.GetHeight()};
    bool result = true;
    const SStorageShape before(frame);
    for (CFrameFilter* node = this; node; node = node->m_Next.get())
        result = node->Apply(frame, rect) && result;
    // A shrinking reallocation may copy the whole picture (the sanitizers' allocator always does): it is made only
    // where a filter changed the storage.
    if (!(SStorageShape(frame) == before))
        frame.CompactStorage();
    return result;
}
