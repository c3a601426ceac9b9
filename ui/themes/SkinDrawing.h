#pragma once

#include <cstdint>

class CColor;
class CFrame;
class CFrameInterface;
struct CRect;

// The drawing steps that the skins and borders share.

// The frame a "frame choice" of a skin names: the first frame of that entry of the default frame list, or null for
// none (-1) and for an index the list does not hold.
CFrame* GetSkinFrame(int32_t index);

// The texture repeated over the area, blended by its alpha; the tiles are laid from (originX, originY), so pieces of
// one surface tiled apart still meet without a seam.
void TileTexture(CFrameInterface& frame, const CFrame& texture, const CRect& area, int32_t originX, int32_t originY);

// The piece of the image (pixel coordinates of the image) repeated over the area from its upper-left corner, the
// last tiles cut at the area's end, blended by its alpha. Nothing for an empty piece or area.
void TileImagePiece(CFrameInterface& frame, const CFrame& image, const CRect& piece, const CRect& area);

// A filled rectangle, nothing for an empty one (the frame's fill would turn a reversed rectangle round and draw it).
void FillSkinRect(CFrameInterface& frame, const CRect& rect, const CColor& color);

// The image's whole picture with its upper-left pixel at (x, y), blended by its alpha.
void DrawImageAtCorner(CFrameInterface& frame, const CFrame& image, int32_t x, int32_t y);
