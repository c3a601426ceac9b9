#pragma once

#include "ui/themes/SkinBorder.h"

#include <cstdint>

// A border built from pictures: a tiled background whose corners are shaped by corner textures, highlight pieces
// around the edge, and decals. Pieces of the frame that are not set are left out.
//
// Placement: the corner textures and the corner highlights sit inside the rectangle's corners. The background fills
// the rectangle inset by the side offsets, except the corner squares: there it is tiled under the corner texture,
// and the two are cut to the corner texture's alpha. The edge highlights run between the corner highlights; with
// "Frame/Overlap Corners" they run along the whole side, and "Frame/Top Overlap Ammount" lengthens the top edge by
// that much under each top corner. Corners are drawn after the edges, so they lie over them. Decals are centred on
// the middle of their edge, half in and half out (an odd pixel inside); the title plate is centred across the top,
// its top on the rectangle's top.
class CAlphaSkinBorder : public CSkinBorder {
    TATTERLY_DECLARE_CLASS(CAlphaSkinBorder)

public:
    CAlphaSkinBorder();
    ~CAlphaSkinBorder() override;

    void DrawBack(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme) override;
    void DrawFront(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme* theme,
                   bool hasCloseButton) override;

    // Entries of the default frame list, -1 for none.
    int32_t m_TopLeftAlpha = -1;
    int32_t m_TopRightAlpha = -1;
    int32_t m_BottomLeftAlpha = -1;
    int32_t m_BottomRightAlpha = -1;
    int32_t m_LeftSideOffset = 0;
    int32_t m_TopSideOffset = 0;
    int32_t m_RightSideOffset = 0;
    int32_t m_BottomSideOffset = 0;
    int32_t m_TopLeftHighlight = -1;
    int32_t m_TopCenterHighlight = -1;
    int32_t m_TopRightHighlight = -1;
    int32_t m_CenterLeftHighlight = -1;
    int32_t m_CenterRightHighlight = -1;
    int32_t m_BottomLeftHighlight = -1;
    int32_t m_BottomCenterHighlight = -1;
    int32_t m_BottomRightHighlight = -1;
    bool m_OverlapCorners = false;
    int32_t m_TopOverlapAmount = 0;
    int32_t m_SpecialTopRightHighlight = -1;
    int32_t m_TopCenterDecal = -1;
    int32_t m_TitlePlate = -1;
    int32_t m_BottomCenterDecal = -1;
    int32_t m_LeftCenterDecal = -1;
    int32_t m_RightCenterDecal = -1;
};
