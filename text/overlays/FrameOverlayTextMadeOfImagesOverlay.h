#pragma once

#include "core/localisation/LocalizedString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One line of capital letters spelled with one picture per letter, for decorative titles. The pictures are
// consecutive entries of the default frame list starting at the picture of an A; letters that do not fit the width
// move closer, down to overlapping.
class CFrameOverlayTextMadeOfImagesOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayTextMadeOfImagesOverlay)

public:
    CFrameOverlayTextMadeOfImagesOverlay();
    ~CFrameOverlayTextMadeOfImagesOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    // Ignores the record's transform.
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // An index into the default frame list: the picture of an A, the other letters following it.
    int32_t m_LetterA = 0;
    // Pixels between letters; shrinks, even below 0, while the line is wider than the box.
    int32_t m_Spacing = 2;
    CRect::CPoint m_HotSpot;
    uint32_t m_Width = 350;
    int32_t m_Justification = 0;
    CLocalizedString m_Text;
};
