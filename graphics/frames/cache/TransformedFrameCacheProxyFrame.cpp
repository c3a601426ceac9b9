#include "graphics/frames/cache/TransformedFrameCacheProxyFrame.h"

#include "graphics/frames/cache/TransformedFrameCache.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"

TATTERLY_IMPLEMENT_CLASS(CTransformedFrameCacheProxyFrame, CProxyFrame, 1.0f, nullptr)

bool CTransformedFrameCacheProxyFrame::Render(CRenderableObject& renderable)
{
    auto* const params = dynamic_cast<CBlitXParams*>(&renderable);
    if (!m_Target || !params || !params->m_Frame)
        return CProxyFrame::Render(renderable);
    CBlitXParams copy(*params);
    const float x = copy.m_X;
    const float y = copy.m_Y;
    if (copy.m_Angle != 0.0f || copy.m_ScaleX != 1.0f || copy.m_ScaleY != 1.0f || !copy.IsTintWhite()) {
        copy.m_X = 0.0f;
        copy.m_Y = 0.0f;
        copy.m_Clipped = 0;
        CFrame* const prepared = CTransformedFrameCache::Get(*params->m_Frame, copy);
        // A copy too large to keep: the request is drawn as it is.
        if (!prepared)
            return CProxyFrame::Render(renderable);
        copy.m_Clipped = params->m_Clipped;
        copy.m_Angle = 0.0f;
        copy.m_ScaleX = 1.0f;
        copy.m_ScaleY = 1.0f;
        copy.m_Color.SetRGBACurrentPalette(255, 255, 255, 255);
        copy.m_Frame = prepared;
        // The copy already shows the flips, the tint, the pivot and the part of the source; applying them again would
        // unflip or move the drawing. Its hot spot is where the pivot lands. An additive drawing stays additive: the
        // copy holds the tinted colours, which still have to be added to the target.
        copy.m_Flags &= ~static_cast<uint32_t>(CRenderableObject::FlipHorizontal | CRenderableObject::FlipVertical);
        copy.m_PivotX = 0.0f;
        copy.m_PivotY = 0.0f;
        copy.m_SubRect = CFRect{};
    }
    copy.m_X = static_cast<float>(RoundFloatToInt(x));
    copy.m_Y = static_cast<float>(RoundFloatToInt(y));
    const bool drawn = CProxyFrame::Render(copy);
    params->m_DrawnBounds = copy.m_DrawnBounds;
    return drawn;
}
