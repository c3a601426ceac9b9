#pragma once

#include <cstdint>

class CBlitType;
class CFrameInterface;
struct CRect;

// Frame kernels whose source is a run-length frame and whose destination is plain. The 8-bit kinds draw their five
// planes (0, 4, 3, 2, 1) at strengths picked by the blit type's plane selector; the translucent kinds draw plane 0,
// then plane 4 with the alpha bytes of plane 3, at the blit type's opacity.
void BlitRunBanded8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                       const CRect& destinationRect, const CBlitType& blitType);
void BlitRunBanded8To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                        const CRect& destinationRect, const CBlitType& blitType);
// The plain form blends pixel by pixel, the four-pixel form in groups of four (their pictures differ slightly).
void BlitRun16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType);
void BlitRun16To16Quad(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                       const CRect& destinationRect, const CBlitType& blitType);
// The same picture at every opacity.
void BlitRun16To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType);
void BlitRun24To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType);
// As 24 into 24, each pixel landing in 4 bytes; the destination's alpha grows by the weight each pixel was drawn
// with (w: the alpha or level the colour was blended by), a' = a + (255 - a) * w / 255, rounded.
void BlitRun24To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                   const CRect& destinationRect, const CBlitType& blitType);
// Every pixel of both planes written opaque, converted from 5-6-5; the alpha bytes and the opacity are not read.
void BlitRun16To24Opaque(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                         const CRect& destinationRect, const CBlitType& blitType);

// The five planes of an 8-bit banded frame in drawing order, each with the strength (0 strongest) it is drawn at
// for a plane selector; strengths beyond 4 are not drawn.
inline constexpr int32_t kBandedPlaneOrder[5] = {0, 4, 3, 2, 1};
