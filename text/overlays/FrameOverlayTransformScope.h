#pragma once

#include "graphics/frames/frame/FrameInterface.h"

#include <memory>

class COffsetRotateScaleProxyFrame;
class COpacityProxyFrame;
struct CFrameOverlayDrawParams;

// Puts the draw record's offset, scale, rotation and opacity in front of a leaf overlay's target for as long as
// the scope lives, and puts the target back when it ends. A record that is the identity changes nothing, so
// untransformed drawing stays a plain blit. The proxy turns about and scales from the centre the kind chooses (the
// middle of its box or its position), then adds the offset.
class CFrameOverlayTransformScope {
public:
    // How the opacity is applied: as the transform's drawing colour (texts, buttons), or through a fading proxy
    // behind the transform (images, sequences, pictures).
    enum class EOpacity { kAsColor, kThroughFade };

    // With `enabled` false the record is left alone: kinds that skip transforms (in the editor) say so here.
    CFrameOverlayTransformScope(CFrameOverlayDrawParams& params, const CFrameInterface::CFloatPoint& center,
                                EOpacity opacity, bool enabled = true);
    ~CFrameOverlayTransformScope();
    CFrameOverlayTransformScope(const CFrameOverlayTransformScope&) = delete;
    CFrameOverlayTransformScope& operator=(const CFrameOverlayTransformScope&) = delete;

    bool IsTransforming() const { return m_Transform != nullptr; }

private:
    CFrameOverlayDrawParams& m_Params;
    CFrameInterface* m_PreviousTarget;
    std::unique_ptr<COpacityProxyFrame> m_Fade;
    std::unique_ptr<COffsetRotateScaleProxyFrame> m_Transform;
};
