#pragma once

#include "core/strings/JString.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

// One of two child overlays, chosen by a substituted text: an empty text or exactly "0" shows the one for empty,
// any other the one for not empty (a "new" badge shown only while a count is not 0).
class CConditionalFrameOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CConditionalFrameOverlay)

public:
    CConditionalFrameOverlay();
    ~CConditionalFrameOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;
    // Searches the chosen child only, and answers for it even when it finds nothing; itself only when that child is
    // missing.
    CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                              CRect::CPoint* offset) override;

    // The child the condition chooses with these substitutions (may be none).
    CFrameOverlay* Choose(const CTextSubstitutionList* substitutions) const;

    CFrameOverlay* m_WhenEmpty = nullptr;
    CFrameOverlay* m_WhenNotEmpty = nullptr;
    CJString m_Condition;
};
