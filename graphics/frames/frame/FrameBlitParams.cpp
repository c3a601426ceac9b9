/*
 * Expresses a plain blit as a transformed one that only moves and tints the source.
 */
#include "graphics/frames/frame/FrameBlitParams.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"

void MakeFrameBlitParams(CBlitXParams& params, CFrame& source, const CRect& sourceRect, const CRect& destinationRect,
                         const CBlitType& blitType)
{
    params.m_Frame = &source;
    // Only the top-left corners count, so sizes never scale: source left -8 and destination left
    // 100 give x 108.
    params.m_X = static_cast<float>(destinationRect.m_Left - sourceRect.m_Left);
    params.m_Y = static_cast<float>(destinationRect.m_Top - sourceRect.m_Top);
    params.m_Angle = 0.0f;
    params.m_ScaleX = 1.0f;
    params.m_ScaleY = 1.0f;
    params.m_PivotX = 0.0f;
    params.m_PivotY = 0.0f;
    params.m_Flags = 0;
    params.m_Visible = 1;
    // Compared by address, so another blit type's level is ignored and it draws at 255.
    const int32_t alpha = &blitType == &GetBlitTrans() ? blitType.GetLevel() : 255;
    params.m_Color.Set(255, 255, 255, alpha);
}

CFrame* AsBitmapFrame(const CFrameInterface& source)
{
    return dynamic_cast<CFrame*>(const_cast<CFrameInterface*>(&source));
}
