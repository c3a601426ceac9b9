#include "graphics/frames/effects/FrameEffectBlur.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/shapes/BlurRenderer.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <algorithm>

namespace {

void RegisterFrameEffectBlurProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CUintProperty("Blur Size", "pixels", TATTERLY_MEMBER(CFrameEffectBlur, m_BlurSize),
                                             kPropertyListed, 2, nullptr, 0, 0));
}

// Rectangles stay inside the 32-bit range whatever size a file asks for.
int32_t GrowBy(int32_t edge, int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(edge + amount, INT32_MIN, INT32_MAX));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectBlur, CFrameEffectBlit, 1.0f, &RegisterFrameEffectBlurProperties)

CRect& CFrameEffectBlur::GetOutputRect(CRect& out, const CRect& in)
{
    const int64_t size = m_BlurSize;
    const CRect grown{GrowBy(in.m_Left, -size), GrowBy(in.m_Top, -size), GrowBy(in.m_Right, size),
                      GrowBy(in.m_Bottom, size)};
    return CFrameEffectBlit::GetOutputRect(out, grown);
}

void CFrameEffectBlur::Apply(CFrame& source, CFrameInterface& destination)
{
    // The blur reads the neighbours of every pixel, so the source is laid into a copy of the destination first: the
    // glow then spreads into the space the output rectangle kept for it.
    CFrame scratch;
    scratch.CopyFrame(destination);
    scratch.BlitAt(source, 0, 0, GetBlitNormal());
    CBlurRenderer blur(static_cast<float>(m_BlurSize), CRenderableObject::RespectDestinationAlpha);
    scratch.Render(blur);
    DrawEffectPiece(destination, scratch, m_Offset[0], m_Offset[1], m_BlitColor);
}
