/*
 * Keeps a blit type's kernels in a list searched by the depths and run-length flags of the two
 * frames, and remembers the last answer. Adding a kernel does not clear that memory, so kernels
 * have to be registered before their pair is first looked up. It also derives the level and plane
 * selector from the opacity; reading from a file takes the same path, so the three values stay in
 * step.
 */
#include "graphics/blit/BlitType.h"

#include "core/files/File.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <cmath>
#include <cstring>

// The destructor is pure virtual but still needs this body, because each derived destructor calls
// it.
CBlitType::~CBlitType() = default;

BlitFunction CBlitType::FindBlitFunction(const CFrameInterface& source, const CFrameInterface& destination)
{
    // Bits 1 to 3 (run-length kinds) and 5 to 8 (depths) of each frame identify the pair of formats.
    const uint32_t key = ((source.GetFlags() & 0x1EE) << 16) + (destination.GetFlags() & 0x1EE);
    // A key of 0 matches the initial cache, whose answer is null.
    if (key == m_CacheKey)
        return m_CachedFunction;
    m_CachedFunction = FindBlitFunctionByKey(source.GetBitDepth(), source.GetFlags() & 0xE, destination.GetBitDepth(),
                                             destination.GetFlags() & 0xE);
    m_CacheKey = key;
    return m_CachedFunction;
}

// At most one entry can match, since AddBlitFunction never stores the same four keys twice.
BlitFunction CBlitType::FindBlitFunctionByKey(int32_t sourceDepth, uint32_t sourceFlags, int32_t destinationDepth,
                                              uint32_t destinationFlags) const
{
    for (uint32_t i = 0; i < m_Functions.GetCount(); ++i) {
        const CBlitFuncInfo& info = m_Functions[i];
        if (info.m_SourceDepth == sourceDepth && info.m_SourceFlags == sourceFlags &&
            info.m_DestinationDepth == destinationDepth && info.m_DestinationFlags == destinationFlags)
            return info.m_Function;
    }
    return nullptr;
}

void CBlitType::AddBlitFunction(int32_t sourceDepth, uint32_t sourceFlags, int32_t destinationDepth,
                                uint32_t destinationFlags, BlitFunction function)
{
    for (uint32_t i = 0; i < m_Functions.GetCount(); ++i) {
        CBlitFuncInfo& info = m_Functions[i];
        if (info.m_SourceDepth == sourceDepth && info.m_SourceFlags == sourceFlags &&
            info.m_DestinationDepth == destinationDepth && info.m_DestinationFlags == destinationFlags) {
            info.m_Function = function;
            return;
        }
    }
    m_Functions.Add(CBlitFuncInfo{sourceDepth, sourceFlags, destinationDepth, destinationFlags, function});
}

void CBlitType::SetOpacity(float opacity)
{
    // NaN has to be caught first: fmax would drop it in favour of 0 and make the drawing invisible
    // instead of opaque.
    if (std::isnan(opacity))
        opacity = 1.0f;
    opacity = std::fmin(std::fmax(opacity, 0.0f), 1.0f);
    m_Opacity = opacity;
    // The product is taken in double and narrowed to float before rounding, ties to even: 0.3 gives 76, not 77.
    const auto scaled = static_cast<float>(static_cast<double>(opacity) * 255.0);
    m_Level = static_cast<int32_t>(std::lrintf(scaled));
    // The same formula as the selector table in InitBlitTables: level 128 gives 5 - (768 >> 8) =
    // 2.
    m_PlaneSelector = 5 - ((6 * m_Level) >> 8);
}

bool CBlitType::WriteOpacity(CFile& file) const
{
    return file.Write(&m_Opacity, 4) == 4;
}

bool CBlitType::ReadOpacity(CFile& file)
{
    float opacity = 0.0f;
    if (file.Read(&opacity, 4) != 4)
        return false;
    SetOpacity(opacity);
    return true;
}
