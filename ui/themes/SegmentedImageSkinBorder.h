#pragma once

#include "ui/themes/SkinBorder.h"

#include <cstdint>

class CFrame;

// A nine-slice border: an image cut by four border widths into corners, edges and a centre, laid over the
// rectangle grown by the overhangs. Corners keep their size; edges and the centre are tiled.
class CSegmentedImageSkinBorder : public CSkinBorder {
    TATTERLY_DECLARE_CLASS(CSegmentedImageSkinBorder)

public:
    CSegmentedImageSkinBorder();
    ~CSegmentedImageSkinBorder() override;

    // The background image.
    void DrawBack(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme) override;
    // The overlay image.
    void DrawFront(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme,
                   bool hasCloseButton) override;
    // Each piece is drawn only when both its sizes are positive, so a rectangle narrower than the two side borders
    // keeps its corners and loses the parts between them.
    virtual void DrawSegmented(const CFrame& image, CJWindow* window, CFrameInterface& frame, const CRect& rect);

    int32_t m_BackgroundImageToSegment = -1;
    int32_t m_OverlayImageToSegment = -1;
    int32_t m_LeftBorderWidth = 20;
    int32_t m_RightBorderWidth = 20;
    int32_t m_TopBorderHeight = 20;
    int32_t m_BottomBorderHeight = 20;
    int32_t m_LeftOverhang = 0;
    int32_t m_RightOverhang = 0;
    int32_t m_TopOverhang = 0;
    int32_t m_BottomOverhang = 0;
};
