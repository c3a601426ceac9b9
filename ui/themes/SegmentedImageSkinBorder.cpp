/*
 * Draws a border by cutting an image into nine pieces and tiling each over its share of the
 * rectangle. DrawBack and DrawFront differ only in which image index they use; both go through
 * DrawSegmented, which clips to what the parent shows, grows the rectangle by the overhangs and
 * works out the cuts. The registered properties reach the image indices, border sizes and
 * overhangs by member offset, and their integer defaults repeat the member initialisers, so the
 * two must change together.
 */
#include "ui/themes/SegmentedImageSkinBorder.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "ui/JWindow.h"
#include "ui/themes/OptionalListProperty.h"
#include "ui/themes/SkinDrawing.h"

#include <optional>

namespace {

void AddInt(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size, int32_t defaultValue)
{
    classInfo->AddProperty(new CIntProperty(name, offset, size, kPropertyListed, defaultValue, nullptr, 0, 0));
}

void RegisterSegmentedImageSkinBorderProperties(CClassInfo* classInfo)
{
    using C = CSegmentedImageSkinBorder;
    classInfo->AddProperty(new COptionalListProperty("Background Image To Segment",
                                                     TATTERLY_MEMBER(C, m_BackgroundImageToSegment),
                                                     &GetDefaultFrameList(), kPropertyListed));
    classInfo->AddProperty(new COptionalListProperty("Overlay Image To Segment",
                                                     TATTERLY_MEMBER(C, m_OverlayImageToSegment),
                                                     &GetDefaultFrameList(), kPropertyListed));
    AddInt(classInfo, "Left Border Width", TATTERLY_MEMBER(C, m_LeftBorderWidth), 20);
    AddInt(classInfo, "Right Border Width", TATTERLY_MEMBER(C, m_RightBorderWidth), 20);
    AddInt(classInfo, "Top Border Height", TATTERLY_MEMBER(C, m_TopBorderHeight), 20);
    AddInt(classInfo, "Bottom Border Height", TATTERLY_MEMBER(C, m_BottomBorderHeight), 20);
    AddInt(classInfo, "Left Overhang", TATTERLY_MEMBER(C, m_LeftOverhang), 0);
    AddInt(classInfo, "Right Overhang", TATTERLY_MEMBER(C, m_RightOverhang), 0);
    AddInt(classInfo, "Top Overhang", TATTERLY_MEMBER(C, m_TopOverhang), 0);
    AddInt(classInfo, "Bottom Overhang", TATTERLY_MEMBER(C, m_BottomOverhang), 0);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSegmentedImageSkinBorder, CSkinBorder, 1.0f, &RegisterSegmentedImageSkinBorderProperties)

CSegmentedImageSkinBorder::CSegmentedImageSkinBorder()
{
    ConstructMembers();
}

CSegmentedImageSkinBorder::~CSegmentedImageSkinBorder()
{
    DestroyMembers();
}

void CSegmentedImageSkinBorder::DrawBack(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme*)
{
    // An unset index, or one outside the frame list, gives null and nothing is drawn. The texture
    // and colour inherited from CSkinBorder play no part here.
    if (const CFrame* const image = GetSkinFrame(m_BackgroundImageToSegment))
        DrawSegmented(*image, window, frame, rect);
}

void CSegmentedImageSkinBorder::DrawFront(CJWindow* window, CFrameInterface& frame, const CRect& rect, CSkinTheme*,
                                          bool)
{
    if (const CFrame* const image = GetSkinFrame(m_OverlayImageToSegment))
        DrawSegmented(*image, window, frame, rect);
}

void CSegmentedImageSkinBorder::DrawSegmented(const CFrame& image, CJWindow* window, CFrameInterface& frame,
                                              const CRect& rect)
{
    // The overhangs may reach beyond the window; they stay within what its parent shows. The window draws in its
    // content coordinates, so the parent's screen clip is moved by the window's screen origin and scroll.
    std::optional<CClippedProxyFrame> clipped;
    // Without a window or a parent there is no clip to apply, and the pieces go straight to the
    // caller's frame.
    CFrameInterface* target = &frame;
    if (CJWindow* const parent = window ? window->GetParent() : nullptr) {
        CRect visible = parent->GetScreenClipRect();
        // For a window at screen (100, 50) with a vertical scroll of 10, a parent clip of 80..400
        // by 40..300 becomes -20..300 by 0..260, which leaves room for 20 pixels of left overhang.
        visible.Offset(window->GetScrollX() - window->GetScreenRect().m_Left,
                       window->GetScrollY() - window->GetScreenRect().m_Top);
        // The proxy lives in the optional declared outside this block, so target still points at a
        // live object in the loop below.
        clipped.emplace(&frame);
        clipped->SetClipRect(visible);
        target = &*clipped;
    }

    const int32_t iw = image.GetWidth();
    const int32_t ih = image.GetHeight();
    const int32_t l = m_LeftBorderWidth;
    const int32_t r = m_RightBorderWidth;
    const int32_t t = m_TopBorderHeight;
    const int32_t b = m_BottomBorderHeight;
    const CRect area{rect.m_Left - m_LeftOverhang, rect.m_Top - m_TopOverhang, rect.m_Right + m_RightOverhang,
                     rect.m_Bottom + m_BottomOverhang};
    // Columns and rows of the target: outer edge, inner edge after the first border, inner edge before the last.
    const int32_t x0 = area.m_Left;
    // For a rectangle spanning 0..100 with side borders of 20 and side overhangs of 5, the area is
    // -5..105, x1 is 15 and x2 is 85. An image 64 wide has the middle piece 20..44, whose 24
    // pixels cover the 70 between as 24, 24 and a cut 22.
    const int32_t x1 = area.m_Left + l;
    // In an area spanning 0..30 with the same borders, x1 is 20 and x2 is 10: the middle is
    // reversed and skipped, and the two corners overlap over 10..20.
    const int32_t x2 = area.m_Right - r;
    const int32_t x3 = area.m_Right;
    const int32_t y0 = area.m_Top;
    const int32_t y1 = area.m_Top + t;
    const int32_t y2 = area.m_Bottom - b;
    const int32_t y3 = area.m_Bottom;
    struct Piece {
        CRect source;
        CRect target;
    } const pieces[] = {
        {{0, 0, l, t}, {x0, y0, x1, y1}},
        {{iw - r, 0, iw, t}, {x2, y0, x3, y1}},
        {{0, ih - b, l, ih}, {x0, y2, x1, y3}},
        {{iw - r, ih - b, iw, ih}, {x2, y2, x3, y3}},
        {{l, 0, iw - r, t}, {x1, y0, x2, y1}},
        {{l, ih - b, iw - r, ih}, {x1, y2, x2, y3}},
        {{0, t, l, ih - b}, {x0, y1, x1, y2}},
        {{iw - r, t, iw, ih - b}, {x2, y1, x3, y2}},
        {{l, t, iw - r, ih - b}, {x1, y1, x2, y2}},
    };
    // The order matters only where pieces overlap: corners go left before right and top before
    // bottom, so the later one is blended over the earlier. A corner's target is as large as its
    // source and takes a single tile.
    for (const Piece& piece : pieces)
        TileImagePiece(*target, image, piece.source, piece.target);
}
