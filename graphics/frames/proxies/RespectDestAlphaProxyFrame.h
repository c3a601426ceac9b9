#pragma once

#include "graphics/frames/proxies/ProxyFrame.h"

// Draws everything so that the destination's alpha is kept: renderables get the flag, and frame blits become
// transformed blits that carry it.
class CRespectDestAlphaProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(CRespectDestAlphaProxyFrame)

public:
    CRespectDestAlphaProxyFrame() { ConstructMembers(); }
    explicit CRespectDestAlphaProxyFrame(CFrameInterface* target) : CProxyFrame(target) { ConstructMembers(); }
    ~CRespectDestAlphaProxyFrame() override { DestroyMembers(); }

    // The source rectangle only places the frame: the whole source is drawn, clipped to the proxy's rectangle.
    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
};
