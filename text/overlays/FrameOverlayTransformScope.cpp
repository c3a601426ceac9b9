/*
 * Redirects a draw record's target through fade and transform proxies for as long as the scope
 * lives, and puts the earlier target back when it ends. Nested scopes on one record must therefore
 * end in reverse order.
 */
#include "text/overlays/FrameOverlayTransformScope.h"

#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"

CFrameOverlayTransformScope::CFrameOverlayTransformScope(CFrameOverlayDrawParams& params,
                                                         const CFrameInterface::CFloatPoint& center,
                                                         EOpacity opacity, bool enabled)
    : m_Params(params), m_PreviousTarget(params.m_pTarget)
{
    if (!enabled || params.IsIdentity())
        return;
    CFrameInterface* target = params.m_pTarget;
    const bool faded = params.m_Opacity < 1.0f;
    if (opacity == EOpacity::kThroughFade) {
        if (faded) {
            m_Fade = std::make_unique<COpacityProxyFrame>(target, params.m_Opacity);
            params.m_pTarget = m_Fade.get();
        }
        // A fade alone keeps plain blits plain: an identity transform would turn them into transformed blits, which
        // draw through other kernels than the sequence's own blit type.
        if (!params.HasGeometry())
            return;
        // With a fade in place, the transform draws into the fade, and the fade into the original
        // target.
        target = params.m_pTarget;
    }
    m_Transform = std::make_unique<COffsetRotateScaleProxyFrame>();
    m_Transform->SetTarget(target);
    m_Transform->SetCenter(center);
    m_Transform->SetScaleXY(params.m_Scale);
    m_Transform->SetRotation(params.m_Rotation);
    m_Transform->SetOffset(params.m_Offset);
    // With kThroughFade the fade proxy already applies the opacity; setting it here too would turn
    // 0.5 into 0.25.
    if (faded && opacity == EOpacity::kAsColor)
        m_Transform->SetOpacity(params.m_Opacity);
    params.m_pTarget = m_Transform.get();
}

CFrameOverlayTransformScope::~CFrameOverlayTransformScope()
{
    // Runs before the proxies are destroyed, so the record is not left pointing at one.
    m_Params.m_pTarget = m_PreviousTarget;
}
