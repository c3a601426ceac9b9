#include "ui/themes/SkinDrawing.h"

#include "graphics/blit/BlitNormalWrap.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/DefaultFrameList.h"

CFrame* GetSkinFrame(int32_t index)
{
    // The list answers its first entry for an index it does not hold, which would draw an unrelated picture.
    if (index < 0 || static_cast<uint32_t>(index) >= GetDefaultFrameList().GetCount())
        return nullptr;
    return GetFirstFrameOfSequence(index);
}

void TileTexture(CFrameInterface& frame, const CFrame& texture, const CRect& area, int32_t originX, int32_t originY)
{
    if (area.IsEmpty() || texture.GetWidth() <= 0 || texture.GetHeight() <= 0)
        return;
    // The wrapping blit reads the source rectangle's corner as the texture point that lands on the area's corner.
    CRect phase;
    texture.GetRect(phase);
    phase.Offset(area.m_Left - originX, area.m_Top - originY);
    frame.Blit(texture, phase, area, GetBlitNormalWrapAny());
}

void TileImagePiece(CFrameInterface& frame, const CFrame& image, const CRect& piece, const CRect& area)
{
    const int32_t pieceWidth = piece.GetWidth();
    const int32_t pieceHeight = piece.GetHeight();
    if (pieceWidth <= 0 || pieceHeight <= 0 || area.IsEmpty())
        return;
    for (int32_t y = area.m_Top; y < area.m_Bottom; y += pieceHeight) {
        for (int32_t x = area.m_Left; x < area.m_Right; x += pieceWidth) {
            const int32_t width = area.m_Right - x < pieceWidth ? area.m_Right - x : pieceWidth;
            const int32_t height = area.m_Bottom - y < pieceHeight ? area.m_Bottom - y : pieceHeight;
            // The blit takes the source in the image's hot-spot coordinates.
            CRect from{piece.m_Left, piece.m_Top, piece.m_Left + width, piece.m_Top + height};
            from.Offset(image.GetLeft(), image.GetTop());
            frame.Blit(image, from, CRect{x, y, x + width, y + height}, GetBlitTrans());
        }
    }
}

void DrawImageAtCorner(CFrameInterface& frame, const CFrame& image, int32_t x, int32_t y)
{
    TileImagePiece(frame, image, CRect{0, 0, image.GetWidth(), image.GetHeight()},
                   CRect{x, y, x + image.GetWidth(), y + image.GetHeight()});
}

void FillSkinRect(CFrameInterface& frame, const CRect& rect, const CColor& color)
{
    if (!rect.IsEmpty())
        frame.FillRect(rect, color);
}
