#pragma once

#include "core/strings/JString.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One of a list of still pictures chosen by a substituted number, fading into the next by its fractional part: 0
// shows nothing, 1 the first, 1.5 the first with the second half over it, the count or more the last.
class CArrayOfFramesFrameOverlayOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CArrayOfFramesFrameOverlayOverlay)

public:
    CArrayOfFramesFrameOverlayOverlay();
    ~CArrayOfFramesFrameOverlayOverlay() override;

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // Indices into the default frame list.
    CPropertyArray<int32_t> m_FrameIndexArray;
    CJString m_Index;
    CRect::CPoint m_Position;
};
