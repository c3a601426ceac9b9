#pragma once

#include "core/lists/List.h"
#include "graphics/frames/colours/Palette.h"

#include <cstdint>

class CBlitType;
class CFile;
class CFrameInterface;
struct CRect;

// A frame kernel draws the whole blit. Both rectangles are in their frame's pixel coordinates, clipped so that they
// lie inside their frames, and of equal size except for the scaling and tiling blit types.
using BlitFunction = void (*)(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                              const CRect& destinationRect, const CBlitType& blitType);

// One registration: the kernel for a pair of formats. Flags are the frames' flags masked with 0xE (the run-length
// kinds).
struct CBlitFuncInfo {
    int32_t m_SourceDepth = 0;
    uint32_t m_SourceFlags = 0;
    int32_t m_DestinationDepth = 0;
    uint32_t m_DestinationFlags = 0;
    BlitFunction m_Function = nullptr;
};

// A named drawing mode: one process-wide instance per kind, holding its kernels by pair of formats, an opacity with
// the level and plane selector derived from it, an 8-bit palette and a one-entry lookup cache.
class CBlitType {
public:
    CBlitType() = default;
    virtual ~CBlitType() = 0;
    CBlitType(const CBlitType&) = delete;
    CBlitType& operator=(const CBlitType&) = delete;

    // The kernel for the two frames' formats, or null. The last pair asked for is remembered, null answers too.
    virtual BlitFunction FindBlitFunction(const CFrameInterface& source, const CFrameInterface& destination);
    virtual CPalette* GetPalette() { return &m_Palette; }
    // The opacity as the 4 bytes of the float.
    [[nodiscard]] virtual bool WriteOpacity(CFile& file) const;
    // False, with the opacity unchanged, when 4 bytes cannot be read.
    [[nodiscard]] virtual bool ReadOpacity(CFile& file);
    // False for the scaling and tiling blit types, whose source rectangle may differ in size from the destination's.
    virtual bool KeepsSourceSize() const { return true; }
    // True for the scaling blit type: a clipped destination cuts the source in proportion.
    virtual bool ScalesSource() const { return false; }

    // The first registration whose four keys all match, or null.
    BlitFunction FindBlitFunctionByKey(int32_t sourceDepth, uint32_t sourceFlags, int32_t destinationDepth,
                                       uint32_t destinationFlags) const;
    // Replaces the kernel of a registration with the same keys, else appends one.
    void AddBlitFunction(int32_t sourceDepth, uint32_t sourceFlags, int32_t destinationDepth,
                         uint32_t destinationFlags, BlitFunction function);

    // An opacity outside 0..1 is clamped, and NaN taken as 1, before it becomes the level: the level indexes tables.
    void SetOpacity(float opacity);
    float GetOpacity() const { return m_Opacity; }
    // Kernels take their opacity path whenever the opacity is not exactly 1.
    bool IsFullyOpaque() const { return m_Opacity == 1.0f; }
    // 0..255: the opacity times 255, rounded to the nearest with ties to even.
    int32_t GetLevel() const { return m_Level; }
    // 0..5 from the level: 0 for 214..255 up to 5 for 0..42.
    int32_t GetPlaneSelector() const { return m_PlaneSelector; }
    const CPalette& GetPaletteRecord() const { return m_Palette; }

private:
    CPalette m_Palette;
    CList<CBlitFuncInfo> m_Functions;
    float m_Opacity = 1.0f;
    int32_t m_PlaneSelector = 0;
    int32_t m_Level = 255;
    uint32_t m_CacheKey = 0;
    BlitFunction m_CachedFunction = nullptr;
};
