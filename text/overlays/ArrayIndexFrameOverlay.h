#pragma once

#include "core/strings/JString.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One of a list of child overlays, chosen by a substituted whole number; an index outside the list shows nothing.
class CArrayIndexFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CArrayIndexFrameOverlay)

public:
    CArrayIndexFrameOverlay();
    ~CArrayIndexFrameOverlay() override;

    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;
    // Searches the chosen child; itself on a match of its own identifier when that finds nothing.
    CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                              CRect::CPoint* offset) override;

    // The child the index chooses with these substitutions (may be none).
    CFrameOverlay* Choose(const CTextSubstitutionList* substitutions);

    CJString m_Index;
    CFrameOverlayArray m_pOverlayArray;
};
