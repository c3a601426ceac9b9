#pragma once

#include "core/localisation/LocalizedString.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"

#include <cstdint>

class CFont;
class CFrameInterface;

// A localizable, substituted text laid out in a box: the text of every screen and HUD. It wraps to the box's width
// with the font's paragraph rules (justification, margins of first and folded lines, bullets), may centre
// vertically, and a box with a height either cuts the text at its bottom or, with "Scale Text To Fit Box", scales it
// down until it fits.
class CFrameOverlayTextOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayTextOverlay)

public:
    CFrameOverlayTextOverlay();
    ~CFrameOverlayTextOverlay() override;

    void GetDescription(CJString& out, const char* remove) override;
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;

    // The largest of six bisection steps between 0.0001 and 1 at which the text, rewrapped to the width over the
    // scale, fits the box's height once scaled; 0.0001 when none does.
    float FindFitScale(const CJString& text, CFont& font);
    // The width a paragraph's first line has in the box: the box's width less the first line's margins. A line stays
    // one line while its text is narrower than this.
    int32_t GetFirstLineWidth() const;

    // An index into the font list; 0 takes the layout's "Text Font".
    int32_t m_Font = 0;
    // The top left of the box.
    CRect::CPoint m_HotSpot;
    uint32_t m_Width = 350;
    // 0: no height, the text runs on.
    uint32_t m_Height = 0;
    bool m_ScaleToFit = false;
    uint32_t m_LineSpacing = 2;
    int32_t m_Justification = 0;
    CLocalizedString m_Text;
    bool m_CenterVertically = false;
    uint32_t m_InitialLeftMargin = 0;
    uint32_t m_InitialRightMargin = 0;
    uint32_t m_FoldedLeftMargin = 0;
    uint32_t m_FoldedRightMargin = 0;
    uint32_t m_BulletMargin = 0;

private:
    // The block's height and widest line at a wrapping width, with the overlay's layout values.
    int32_t GetBlockHeight(CFont& font, const CJString& text, int32_t width);
    int32_t GetBlockWidth(CFont& font, const CJString& text, int32_t width);
    void DrawBlock(CFont& font, CFrameInterface& target, int32_t x, int32_t y, const CJString& text, int32_t width);
    void DrawGuides(CFont& font, CFrameInterface& target);
};
