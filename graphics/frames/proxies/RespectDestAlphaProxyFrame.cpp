/*
 * Forces the destination-alpha flag onto what is drawn through it. Bitmap sources are rebuilt as
 * CBlitXParams and rendered, while sources that AsBitmapFrame turns down go on as ordinary blits
 * without the flag.
 */
#include "graphics/frames/proxies/RespectDestAlphaProxyFrame.h"

#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/FrameBlitParams.h"

TATTERLY_IMPLEMENT_CLASS(CRespectDestAlphaProxyFrame, CProxyFrame, 0.0f, nullptr)

bool CRespectDestAlphaProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect,
                                       const CRect& destinationRect, CBlitType& blitType)
{
    CFrame* const frame = AsBitmapFrame(source);
    if (!frame)
        return CProxyFrame::Blit(source, sourceRect, destinationRect, blitType);
    CBlitXParams params;
    MakeFrameBlitParams(params, *frame, sourceRect, destinationRect, blitType);
    // Assigned, not or-ed, so it replaces whatever flags the parameters held.
    params.m_Flags = CRenderableObject::RespectDestinationAlpha;
    params.m_Clipped = 1;
    GetRect(params.m_Clip);
    return CProxyFrame::Render(params);
}

bool CRespectDestAlphaProxyFrame::Render(CRenderableObject& renderable)
{
    // The caller's own object is changed, so the whole word is put back; clearing just the bit
    // would lose it from a renderable that already had it.
    const uint32_t oldFlags = renderable.m_Flags;
    renderable.m_Flags |= CRenderableObject::RespectDestinationAlpha;
    const bool drawn = CProxyFrame::Render(renderable);
    renderable.m_Flags = oldFlags;
    return drawn;
}
