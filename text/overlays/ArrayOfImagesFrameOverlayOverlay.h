#pragma once

#include "core/strings/JString.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One of a list of animated sequences chosen by a substituted number, fading into the next by its fractional part,
// as the array of still pictures does.
class CArrayOfImagesFrameOverlayOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CArrayOfImagesFrameOverlayOverlay)

public:
    CArrayOfImagesFrameOverlayOverlay();
    ~CArrayOfImagesFrameOverlayOverlay() override;

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // Indices into the sequence list.
    CPropertyArray<int32_t> m_SequenceIndexArray;
    CJString m_Index;
    CRect::CPoint m_Position;
};
