/*
 * Builds the convenience drawing calls on the virtual primitives that each concrete surface
 * supplies. Coordinates are packed into rectangles or points and passed on, so clipping and pixel
 * access stay with the surface. The class record is made on demand and kept in a function-local
 * static.
 */
#include "graphics/frames/frame/FrameInterface.h"

#include "graphics/frames/frame/Rect.h"

// Registered without a parent record, so the signatures of the frame classes carry no share of the root's.
// Written out because the class is abstract and has no registry parent, which the class macros do not combine.
CClassInfo* CFrameInterface::SGetClassInfo()
{
    static CClassInfo* s_ClassInfo = nullptr;
    return s_ClassInfo ? s_ClassInfo
                       : MakeClassInfo<CFrameInterface, true>(&s_ClassInfo, "CFrameInterface", 2.0f, nullptr, nullptr);
}

bool CFrameInterface::BlitAt(const CFrameInterface& source, int32_t x, int32_t y, CBlitType& blitType)
{
    // The source rectangle is relative to its hot spot, so shifting it by (x, y) lands the hot
    // spot there: columns -8 to 24 drawn at x 100 span 92 to 124.
    CRect sourceRect;
    source.GetRect(sourceRect);
    CRect destinationRect = sourceRect;
    destinationRect.Offset(x, y);
    return Blit(source, sourceRect, destinationRect, blitType);
}

void CFrameInterface::DrawRectOutline(const CRect& rect, const CColor& color)
{
    // Right and bottom are exclusive, so the last column and row lie one less: a rectangle 0, 0,
    // 10, 5 is outlined through column 9 and row 4.
    const int32_t right = rect.m_Right - 1;
    const int32_t bottom = rect.m_Bottom - 1;
    DrawLine(rect.m_Left, rect.m_Top, right, rect.m_Top, color);
    DrawLine(rect.m_Left, bottom, right, bottom, color);
    DrawLine(rect.m_Left, rect.m_Top, rect.m_Left, bottom, color);
    DrawLine(right, rect.m_Top, right, bottom, color);
}

void CFrameInterface::DrawRectOutlineCoords(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                            const CColor& color)
{
    DrawRectOutline(CRect{left, top, right, bottom}, color);
}

void CFrameInterface::FillRectCoords(int32_t left, int32_t top, int32_t right, int32_t bottom, const CColor& color)
{
    FillRect(CRect{left, top, right, bottom}, color);
}

void CFrameInterface::RemapRectCoords(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                      const CPaletteRemap& remap)
{
    // Equal edges pass, so an empty rectangle still reaches RemapRect.
    if (right >= left && bottom >= top)
        RemapRect(CRect{left, top, right, bottom}, remap);
}

void CFrameInterface::DrawLineFloatPoints(const CFloatPoint& a, const CFloatPoint& b, const uint32_t* colorWord,
                                          float width)
{
    DrawLineFloat(a.m_X, a.m_Y, b.m_X, b.m_Y, colorWord, width);
}
