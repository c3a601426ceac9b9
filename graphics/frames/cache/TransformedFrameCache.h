#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/BlitXParams.h"

#include <cstdint>
#include <memory>

class CFrame;

// One prepared copy: the parameters it was made for and the transformed frame, whose hot spot is where the
// parameters' pivot lands.
class CTransformedFrame : public CObject {
    TATTERLY_DECLARE_CLASS(CTransformedFrame)

public:
    CTransformedFrame();
    CTransformedFrame(const CBlitXParams& params, std::unique_ptr<CFrame> frame);
    ~CTransformedFrame() override;
    CTransformedFrame(const CTransformedFrame&) = delete;
    CTransformedFrame& operator=(const CTransformedFrame&) = delete;

    // Whether the copy shows the same drawing: angle, scales, tint, flags, pivot and part of the source.
    bool Matches(const CBlitXParams& params) const;
    CFrame* GetFrame() const { return m_Frame.get(); }
    const CBlitXParams& GetParams() const { return m_Params; }
    // The bytes the copy holds.
    int64_t GetMemorySize() const;

private:
    CBlitXParams m_Params;
    std::unique_ptr<CFrame> m_Frame;
};

// The prepared transformed copies of one source frame, hung on it as a hidden dynamic value and deleted with it.
// Drawings that repeat a transform reuse the copy and draw it with a plain blit. The copies together stay within a
// memory budget: when a new one passes it, the least recently used ones go first (never the newest).
class CTransformedFrameCache : public CObject {
    TATTERLY_DECLARE_CLASS(CTransformedFrameCache)

public:
    static constexpr int64_t kDefaultMemoryBudget = 16 * 1024 * 1024;

    CTransformedFrameCache() { ConstructMembers(); }
    ~CTransformedFrameCache() override { DestroyMembers(); }
    CTransformedFrameCache(const CTransformedFrameCache&) = delete;
    CTransformedFrameCache& operator=(const CTransformedFrameCache&) = delete;

    // The source's copy for the parameters, made on the first request; owned by the source's cache. Null when the
    // copy would pass the budget by itself: such drawings are drawn directly.
    static CFrame* Get(CFrame& source, const CBlitXParams& params);
    // The source's cache, attached on first use; null when the frame carries another kind of value in its place.
    static CTransformedFrameCache* GetCache(CFrame& source);

    CFrame* GetOrBuild(CFrame& source, const CBlitXParams& params);
    // The copy for the parameters when one is kept, without building one or counting it as used.
    const CTransformedFrame* Find(const CBlitXParams& params) const;
    // Takes the frame; drops the least recently used copies while the budget is passed.
    CFrame* Add(std::unique_ptr<CFrame> frame, const CBlitXParams& params);

    void SetMemoryBudget(int64_t bytes);
    int64_t GetMemoryBudget() const { return m_MemoryBudget; }
    int64_t GetMemoryUsed() const { return m_MemoryUsed; }
    int32_t GetCount() const { return m_Cache.GetCount(); }

    // The copies, least recently used first, owned through the "Channels" property.
    CPropertyArray<CTransformedFrame*> m_Cache;

private:
    void Purge();

    int64_t m_MemoryBudget = kDefaultMemoryBudget;
    int64_t m_MemoryUsed = 0;
};

// A new frame of the parameters' drawing of the source: the parameters drawn at their position into a 32-bit frame
// of the bounds they cover, with the hot spot where the position lies. A drawing that covers nothing gives a 1 x 1
// transparent frame; one that would take more than `largestBytes` gives none.
std::unique_ptr<CFrame> BuildTransformedFrame(CFrame& source, const CBlitXParams& params,
                                              int64_t largestBytes = CTransformedFrameCache::kDefaultMemoryBudget);
