#pragma once

#include "core/memory/SmallBlockPool.h"

#include <cstdint>
#include <memory>

class CFrame;
struct CRect;

// Node kinds of a load-filter chain. Loaders and stored load options use these numbers.
enum : int32_t {
    kFilterPlain = 0,
    kFilterCenterHotSpot = 2,
    kFilterRemoveDeadAlpha = 3,
    kFilterBlackBias = 4,
    kFilterZeroAlphaOnBlack = 5,
    kFilterCropColor0 = 6,
    kFilterRemoveBlackBlending = 7,
    kFilterRLEColor0 = 8,
    kFilterCreateBestPalette = 10,
    kFilterChangeBitDepth = 11,
};
// The request code of CFrameFilter::Add for a dithered change of bit depth (a node of kind kFilterChangeBitDepth).
constexpr int32_t kRequestDitheredBitDepth = 12;

// A chain of load filters that a frame passes through after it is decoded. Each node is also a chain head; the
// nodes after a head are sorted by kind, and a kind occurs at most once. A node owns the rest of the chain.
class CFrameFilter : public CPooledClassBase {
public:
    explicit CFrameFilter(int32_t kind = kFilterPlain);
    virtual ~CFrameFilter();
    CFrameFilter(const CFrameFilter&) = delete;
    CFrameFilter& operator=(const CFrameFilter&) = delete;

    // A fresh node of the same kind and parameter, without a chain.
    virtual std::unique_ptr<CFrameFilter> CreateNew() const;
    // The rectangle is (0, 0, width, height) of the frame as it was before any filter of the chain ran.
    [[nodiscard]] virtual bool Apply(CFrame& frame, const CRect& rect);

    // Request codes 2 to 12 (9 and 12 are the second modes of kinds 8 and 11). False when the chain is locked, the
    // code's kind is there already, or the code is unknown; the chain is then unchanged.
    bool Add(int32_t request);
    // Links the node before the first node of a larger kind. A refused node (locked chain, kind present) is deleted.
    bool Insert(std::unique_ptr<CFrameFilter> node);
    // Deletes the node of that kind alone; false when locked or absent.
    bool Remove(int32_t kind);
    bool Has(int32_t kind) const { return Find(kind) != nullptr; }
    CFrameFilter* Find(int32_t kind) const;

    // The node's own target depth when positive, else the depth new frames get.
    int32_t GetTargetBitDepth() const;
    // Sets the target depth of this node and every node after it; nodes inserted later take the head's. Filters
    // ask their own node, so the whole chain works to one depth.
    void SetTargetBitDepth(int32_t depth);
    // The depth the chain leaves a frame at: that of its first bit-depth conversion after this node, else the
    // target depth.
    int32_t GetOutputBitDepth() const;
    // A copy of each node after this one goes into the other chain; kinds already there are kept.
    void CopyInto(CFrameFilter& other) const;
    // Every node runs, in order, even after one fails; true when all succeeded. The frame's blocks are then shrunk
    // to the sizes they use.
    [[nodiscard]] bool ApplyAll(CFrame& frame);

    int32_t GetKind() const { return m_Kind; }
    CFrameFilter* GetNext() const { return m_Next.get(); }
    bool IsLocked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

private:
    std::unique_ptr<CFrameFilter> m_Next;
    int32_t m_Kind;
    int32_t m_TargetBitDepth = -1;
    bool m_Locked = false;
};
