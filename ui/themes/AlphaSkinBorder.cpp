/*
 * Paints a window frame from pictures in two passes and registers the settings those passes read.
 * The back pass shapes each corner texture over a tiled background in a scratch picture, then
 * fills the remaining inset area in three bands. The front pass lays edges, then corners, then
 * decals and the title plate. Both look their pictures up afresh at each call, and a missing
 * picture counts as zero wide and zero high, so its neighbours need no special case.
 */
#include "ui/themes/AlphaSkinBorder.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "ui/themes/OptionalListProperty.h"
#include "ui/themes/SkinDrawing.h"

#include <algorithm>

namespace {

// TATTERLY_MEMBER fills both the offset and the size argument, which is why the calls seem to pass
// one argument fewer.
void AddFrame(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size)
{
    classInfo->AddProperty(new COptionalListProperty(name, offset, size, &GetDefaultFrameList(), kPropertyListed));
}

void AddPixels(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size)
{
    // The default of 0 matches the fields' initialisers in the header; keep the two equal.
    classInfo->AddProperty(new CIntProperty(name, "Pixels", offset, size, kPropertyListed, 0, nullptr, 0, 0));
}

void RegisterAlphaSkinBorderProperties(CClassInfo* classInfo)
{
    using C = CAlphaSkinBorder;
    AddFrame(classInfo, "Texture/Top Left Alpha", TATTERLY_MEMBER(C, m_TopLeftAlpha));
    AddFrame(classInfo, "Texture/Top Right Alpha", TATTERLY_MEMBER(C, m_TopRightAlpha));
    AddFrame(classInfo, "Texture/Bottom Left Alpha", TATTERLY_MEMBER(C, m_BottomLeftAlpha));
    AddFrame(classInfo, "Texture/Bottom Right Alpha", TATTERLY_MEMBER(C, m_BottomRightAlpha));
    AddPixels(classInfo, "Texture/Left Side Offset", TATTERLY_MEMBER(C, m_LeftSideOffset));
    AddPixels(classInfo, "Texture/Top Side Offset", TATTERLY_MEMBER(C, m_TopSideOffset));
    AddPixels(classInfo, "Texture/Right Side Offset", TATTERLY_MEMBER(C, m_RightSideOffset));
    AddPixels(classInfo, "Texture/Bottom Side Offset", TATTERLY_MEMBER(C, m_BottomSideOffset));
    AddFrame(classInfo, "Frame/Top Left Highlight", TATTERLY_MEMBER(C, m_TopLeftHighlight));
    AddFrame(classInfo, "Frame/Top Center Highlight", TATTERLY_MEMBER(C, m_TopCenterHighlight));
    AddFrame(classInfo, "Frame/Top Right Highlight", TATTERLY_MEMBER(C, m_TopRightHighlight));
    AddFrame(classInfo, "Frame/Center Left Highlight", TATTERLY_MEMBER(C, m_CenterLeftHighlight));
    AddFrame(classInfo, "Frame/Center Right Highlight", TATTERLY_MEMBER(C, m_CenterRightHighlight));
    AddFrame(classInfo, "Frame/Bottom Left Highlight", TATTERLY_MEMBER(C, m_BottomLeftHighlight));
    AddFrame(classInfo, "Frame/Bottom Center Highlight", TATTERLY_MEMBER(C, m_BottomCenterHighlight));
    AddFrame(classInfo, "Frame/Bottom Right Highlight", TATTERLY_MEMBER(C, m_BottomRightHighlight));
    classInfo->AddProperty(new CBoolProperty("Frame/Overlap Corners", TATTERLY_MEMBER(C, m_OverlapCorners),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CIntProperty("Frame/Top Overlap Ammount", TATTERLY_MEMBER(C, m_TopOverlapAmount),
                                            kPropertyListed, 0, nullptr, 0, 0));
    AddFrame(classInfo, "Frame/Special Top Right Highlight", TATTERLY_MEMBER(C, m_SpecialTopRightHighlight));
    AddFrame(classInfo, "Decals/Top Center Decal", TATTERLY_MEMBER(C, m_TopCenterDecal));
    AddFrame(classInfo, "Title Plate", TATTERLY_MEMBER(C, m_TitlePlate));
    AddFrame(classInfo, "Decals/Bottom Center Decal", TATTERLY_MEMBER(C, m_BottomCenterDecal));
    AddFrame(classInfo, "Decals/Left Center Decal", TATTERLY_MEMBER(C, m_LeftCenterDecal));
    AddFrame(classInfo, "Decals/Right Center Decal", TATTERLY_MEMBER(C, m_RightCenterDecal));
}

int32_t WidthOf(const CFrame* frame)
{
    return frame ? frame->GetWidth() : 0;
}

int32_t HeightOf(const CFrame* frame)
{
    return frame ? frame->GetHeight() : 0;
}

void TileAlong(CFrameInterface& frame, const CFrame* image, const CRect& area)
{
    if (image)
        TileImagePiece(frame, *image, CRect{0, 0, image->GetWidth(), image->GetHeight()}, area);
}

void DrawAt(CFrameInterface& frame, const CFrame* image, int32_t x, int32_t y)
{
    if (image)
        DrawImageAtCorner(frame, *image, x, y);
}

// The corner texture over the background tiled under it, the two cut to the corner texture's alpha: transparent
// parts of the corner take the background away, which is how a corner is rounded.
void DrawCorner(CFrameInterface& frame, const CFrame& corner, const CFrame* background, int32_t x, int32_t y,
                int32_t originX, int32_t originY)
{
    const int32_t width = corner.GetWidth();
    const int32_t height = corner.GetHeight();
    CFrame piece;
    // An empty picture, or a scratch frame that cannot be made, drops this corner only; the bands
    // leave its square out all the same.
    if (width <= 0 || height <= 0 || piece.Create(width, height, 32) == 0)
        return;
    piece.Clear();
    // The pattern's origin is the rectangle's corner in scratch coordinates. With l = 10 and a
    // right corner at x = 90 it is 10 - 90 = -80, so the tiles line up with those of the bands,
    // which start from l and t.
    if (background)
        TileTexture(piece, *background, CRect{0, 0, width, height}, originX - x, originY - y);
    DrawImageAtCorner(piece, corner, 0, 0);
    // The cut comes after both draws, since it must scale the alpha of the combined picture, not
    // of one layer.
    for (int32_t row = 0; row < height; ++row) {
        // Row offsets count pixels, so 4 bytes each turn them into an address; going through them
        // keeps the loop independent of the order in which rows are stored.
        uint8_t* pixel = piece.GetPixels() + static_cast<intptr_t>(piece.GetRowOffsets()[row]) * 4;
        for (int32_t column = 0; column < width; ++column, pixel += 4) {
            CColor shape;
            // The corner is read from its own left and top, the scratch frame from its first
            // column. A pixel the corner cannot give counts as transparent and is cut away.
            if (!corner.GetPixelColor(corner.GetLeft() + column, corner.GetTop() + row, shape))
                shape.m_Alpha = 0;
            // Alpha is scaled by the corner's, 255 meaning unchanged: 200 under a shape alpha of
            // 128 gives 25600 / 255 = 100, and a shape alpha of 0 removes the pixel.
            pixel[3] = static_cast<uint8_t>(pixel[3] * shape.m_Alpha / 255);
        }
    }
    DrawImageAtCorner(frame, piece, x, y);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAlphaSkinBorder, CSkinBorder, 1.0f, &RegisterAlphaSkinBorderProperties)

CAlphaSkinBorder::CAlphaSkinBorder()
{
    ConstructMembers();
}

CAlphaSkinBorder::~CAlphaSkinBorder()
{
    DestroyMembers();
}

void CAlphaSkinBorder::DrawBack(CJWindow*, CFrameInterface& frame, const CRect& rect, CSkinTheme*)
{
    const CFrame* const background = GetSkinFrame(m_BackgroundTexture);
    const CFrame* const topLeft = GetSkinFrame(m_TopLeftAlpha);
    const CFrame* const topRight = GetSkinFrame(m_TopRightAlpha);
    const CFrame* const bottomLeft = GetSkinFrame(m_BottomLeftAlpha);
    const CFrame* const bottomRight = GetSkinFrame(m_BottomRightAlpha);
    const int32_t l = rect.m_Left;
    const int32_t t = rect.m_Top;
    const int32_t r = rect.m_Right;
    const int32_t b = rect.m_Bottom;
    const struct Corner {
        const CFrame* texture;
        int32_t x;
        int32_t y;
    } corners[] = {
        {topLeft, l, t},
        {topRight, r - WidthOf(topRight), t},
        {bottomLeft, l, b - HeightOf(bottomLeft)},
        {bottomRight, r - WidthOf(bottomRight), b - HeightOf(bottomRight)},
    };
    for (const Corner& corner : corners)
        if (corner.texture)
            DrawCorner(frame, *corner.texture, background, corner.x, corner.y, l, t);
    // Corners come first because they are drawn even without a background; the bands have nothing
    // to tile then.
    if (!background)
        return;
    // The rest of the inset rectangle in three bands, leaving out the corner squares drawn above.
    const CRect inner{l + m_LeftSideOffset, t + m_TopSideOffset, r - m_RightSideOffset, b - m_BottomSideOffset};
    // The top band ends where the taller of the two top corners ends, but never below the inset.
    // With t = 0 and corners 20 and 30 high it ends at 30.
    const int32_t topBand = std::min(std::max(t + HeightOf(topLeft), t + HeightOf(topRight)), inner.m_Bottom);
    // The bottom band starts at the taller bottom corner, but not above the top band's end, so the
    // bands cannot overlap on a short rectangle. At b = 100 with corners 10 and 25 high it starts
    // at 75; at b = 40 with 30 pixel corners all round, 10 is raised to 30.
    const int32_t bottomBand =
        std::max(std::min(b - HeightOf(bottomLeft), b - HeightOf(bottomRight)), std::max(topBand, inner.m_Top));
    // Only the middle band spans the full inset width; the outer two stop short of the corner
    // pictures, whose cut-away parts would otherwise show background again.
    const CRect bands[] = {
        {std::max(inner.m_Left, l + WidthOf(topLeft)), inner.m_Top, std::min(inner.m_Right, r - WidthOf(topRight)),
         topBand},
        {inner.m_Left, std::max(topBand, inner.m_Top), inner.m_Right, bottomBand},
        {std::max(inner.m_Left, l + WidthOf(bottomLeft)), bottomBand,
         std::min(inner.m_Right, r - WidthOf(bottomRight)), inner.m_Bottom},
    };
    for (const CRect& band : bands)
        TileTexture(frame, *background, band, l, t);
}

void CAlphaSkinBorder::DrawFront(CJWindow*, CFrameInterface& frame, const CRect& rect, CSkinTheme*,
                                 bool hasCloseButton)
{
    const CFrame* const topLeft = GetSkinFrame(m_TopLeftHighlight);
    // The special corner replaces the ordinary one only when there is a close button and the
    // picture is set. It is chosen before the edges are measured, as the top and right edges end
    // at this corner.
    const CFrame* const special = hasCloseButton ? GetSkinFrame(m_SpecialTopRightHighlight) : nullptr;
    const CFrame* const topRight = special ? special : GetSkinFrame(m_TopRightHighlight);
    const CFrame* const bottomLeft = GetSkinFrame(m_BottomLeftHighlight);
    const CFrame* const bottomRight = GetSkinFrame(m_BottomRightHighlight);
    const CFrame* const top = GetSkinFrame(m_TopCenterHighlight);
    const CFrame* const bottom = GetSkinFrame(m_BottomCenterHighlight);
    const CFrame* const left = GetSkinFrame(m_CenterLeftHighlight);
    const CFrame* const right = GetSkinFrame(m_CenterRightHighlight);
    const int32_t l = rect.m_Left;
    const int32_t t = rect.m_Top;
    const int32_t r = rect.m_Right;
    const int32_t b = rect.m_Bottom;

    const bool full = m_OverlapCorners;
    // The overlap counts only when edges do not run full length. With l = 0, r = 200, corners 16
    // wide and an overlap of 4, the top edge runs from 12 to 188.
    const int32_t topFrom = full ? l : l + WidthOf(topLeft) - m_TopOverlapAmount;
    const int32_t topTo = full ? r : r - WidthOf(topRight) + m_TopOverlapAmount;
    TileAlong(frame, top, CRect{topFrom, t, topTo, t + HeightOf(top)});
    TileAlong(frame, bottom,
              CRect{full ? l : l + WidthOf(bottomLeft), b - HeightOf(bottom), full ? r : r - WidthOf(bottomRight), b});
    TileAlong(frame, left,
              CRect{l, full ? t : t + HeightOf(topLeft), l + WidthOf(left), full ? b : b - HeightOf(bottomLeft)});
    TileAlong(frame, right,
              CRect{r - WidthOf(right), full ? t : t + HeightOf(topRight), r, full ? b : b - HeightOf(bottomRight)});

    DrawAt(frame, topLeft, l, t);
    DrawAt(frame, topRight, r - WidthOf(topRight), t);
    DrawAt(frame, bottomLeft, l, b - HeightOf(bottomLeft));
    DrawAt(frame, bottomRight, r - WidthOf(bottomRight), b - HeightOf(bottomRight));

    const int32_t middleX = l + (r - l) / 2;
    const int32_t middleY = t + (b - t) / 2;
    const CFrame* const topDecal = GetSkinFrame(m_TopCenterDecal);
    const CFrame* const bottomDecal = GetSkinFrame(m_BottomCenterDecal);
    const CFrame* const leftDecal = GetSkinFrame(m_LeftCenterDecal);
    const CFrame* const rightDecal = GetSkinFrame(m_RightCenterDecal);
    const CFrame* const plate = GetSkinFrame(m_TitlePlate);
    // A top decal 7 high starts at t - 3: 3 rows outside, 4 inside. The bottom one starts at b - 4
    // for the same split.
    DrawAt(frame, topDecal, middleX - WidthOf(topDecal) / 2, t - HeightOf(topDecal) / 2);
    // Mirrored on the far edges, so that a decal of odd size has its extra pixel inside the rectangle on all sides.
    DrawAt(frame, bottomDecal, middleX - WidthOf(bottomDecal) / 2,
           b - (HeightOf(bottomDecal) - HeightOf(bottomDecal) / 2));
    DrawAt(frame, leftDecal, l - WidthOf(leftDecal) / 2, middleY - HeightOf(leftDecal) / 2);
    DrawAt(frame, rightDecal, r - (WidthOf(rightDecal) - WidthOf(rightDecal) / 2), middleY - HeightOf(rightDecal) / 2);
    // The plate keeps its top on t with no half-height shift, and drawn last it covers the top
    // decal where they meet.
    DrawAt(frame, plate, middleX - WidthOf(plate) / 2, t);
}
