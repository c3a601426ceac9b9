/*
 * Describes the border's colours and texture margin as listed properties and draws it in two
 * passes. The back pass fills the inside, and the front pass lays the edge lines over whatever was
 * drawn in between. Both work only from the rectangle and the border's own fields; the window and
 * theme passed in are not used.
 */
#include "ui/themes/ClassicSkinBorder.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/themes/SkinDrawing.h"

namespace {

void AddColor(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size, int32_t grey, int32_t alpha)
{
    // The one grey serves as red, green and blue, so the defaults registered below are pure white
    // or pure black and get their softness from alpha.
    auto* const color = new CColorProperty(name, offset, size, kPropertyListed, grey, grey, grey, alpha);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
}

void RegisterClassicSkinBorderProperties(CClassInfo* classInfo)
{
    AddColor(classInfo, "Top Outer Color", TATTERLY_MEMBER(CClassicSkinBorder, m_TopOuterColor), 255, 24);
    AddColor(classInfo, "Top Inner Color", TATTERLY_MEMBER(CClassicSkinBorder, m_TopInnerColor), 255, 24);
    AddColor(classInfo, "Bottom Inner Color", TATTERLY_MEMBER(CClassicSkinBorder, m_BottomInnerColor), 0, 128);
    AddColor(classInfo, "Bottom Outer Color", TATTERLY_MEMBER(CClassicSkinBorder, m_BottomOuterColor), 0, 128);
    classInfo->AddProperty(new CIntProperty("Texture Margin", "Pixels",
                                            TATTERLY_MEMBER(CClassicSkinBorder, m_TextureMargin), kPropertyListed, 0,
                                            nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CClassicSkinBorder, CSkinBorder, 1.0f, &RegisterClassicSkinBorderProperties)

CClassicSkinBorder::CClassicSkinBorder()
{
    ConstructMembers();
    // The same values as the property defaults registered above; change both together, or a new
    // border will differ from its declared defaults.
    m_TopOuterColor.SetRGBA(255, 255, 255, 24);
    m_TopInnerColor.SetRGBA(255, 255, 255, 24);
    m_BottomInnerColor.SetRGBA(0, 0, 0, 128);
    m_BottomOuterColor.SetRGBA(0, 0, 0, 128);
}

CClassicSkinBorder::~CClassicSkinBorder()
{
    DestroyMembers();
}

void CClassicSkinBorder::DrawBack(CJWindow*, CFrameInterface& frame, const CRect& rect, CSkinTheme*)
{
    CRect area = rect;
    // A negative inflation shrinks: a margin of 3 turns 0, 0, 100, 40 into 3, 3, 97, 37. A margin
    // of 20 would leave that rectangle no height, and nothing is drawn.
    area.Inflate(-m_TextureMargin, -m_TextureMargin);
    if (area.IsEmpty())
        return;
    // Tiling starts at the corner of the inset area, so the pattern moves with the margin.
    if (const CFrame* const texture = GetSkinFrame(m_BackgroundTexture))
        TileTexture(frame, *texture, area, area.m_Left, area.m_Top);
    else
        frame.FillRect(area, m_BackgroundColor);
}

void CClassicSkinBorder::DrawFront(CJWindow*, CFrameInterface& frame, const CRect& rect, CSkinTheme*, bool)
{
    const int32_t l = rect.m_Left;
    const int32_t t = rect.m_Top;
    const int32_t r = rect.m_Right;
    const int32_t b = rect.m_Bottom;
    // Right and bottom are exclusive. For 0, 0, 100, 40 the outer light lines take row 0 and
    // column 0 in full, the dark ones column 99 over rows 1 to 38 and row 39 from column 1. The
    // light lines so own the top-right and bottom-left corners, and the dark lines do not blend
    // over them.
    FillSkinRect(frame, CRect{l, t, r, t + 1}, m_TopOuterColor);
    FillSkinRect(frame, CRect{l, t, l + 1, b}, m_TopOuterColor);
    FillSkinRect(frame, CRect{r - 1, t + 1, r, b - 1}, m_BottomOuterColor);
    FillSkinRect(frame, CRect{l + 1, b - 1, r, b}, m_BottomOuterColor);
    // The same pattern one pixel further in: for 0, 0, 100, 40 the light lines lie on row 1 and
    // column 1, the dark ones on column 98 and row 38.
    FillSkinRect(frame, CRect{l + 1, t + 1, r - 1, t + 2}, m_TopInnerColor);
    FillSkinRect(frame, CRect{l + 1, t + 1, l + 2, b - 1}, m_TopInnerColor);
    FillSkinRect(frame, CRect{r - 2, t + 2, r - 1, b - 2}, m_BottomInnerColor);
    FillSkinRect(frame, CRect{l + 2, b - 2, r - 1, b - 1}, m_BottomInnerColor);
}
