#pragma once

#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

class CFrameOverlayOptions;

// Another layout file drawn at a position, so that parts shared by several screens are authored once. A layout
// that would reach itself again through nested layouts is drawn and searched no further.
class CNestedFooFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CNestedFooFrameOverlay)

public:
    CNestedFooFrameOverlay();
    ~CNestedFooFrameOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Draws the layout with the record, moved by the position; the outer layout's record is as it was afterwards.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;
    // Searches the layout with the position added to the offset; takes it off again when nothing is found there.
    CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                              CRect::CPoint* offset) override;

    // The layout to draw, or null when there is none or it is already being drawn or searched (a cycle).
    CFrameOverlayOptions* GetEnterableLayout() const;

    CRect::CPoint m_Position;
    // An index into the layout list.
    int32_t m_Layout = 0;
};
