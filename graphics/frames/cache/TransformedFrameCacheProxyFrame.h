#pragma once

#include "graphics/frames/proxies/ProxyFrame.h"

// Draws each turned, scaled or tinted frame as a plain drawing of a prepared copy from its frame's transformed-frame
// cache, at the whole pixel nearest its position. Everything else passes unchanged.
class CTransformedFrameCacheProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(CTransformedFrameCacheProxyFrame)

public:
    CTransformedFrameCacheProxyFrame() { ConstructMembers(); }
    ~CTransformedFrameCacheProxyFrame() override { DestroyMembers(); }

    bool Render(CRenderableObject& renderable) override;
};
