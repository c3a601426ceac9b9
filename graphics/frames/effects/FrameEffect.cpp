#include "graphics/frames/effects/FrameEffect.h"

#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <algorithm>
#include <cstdint>

namespace {

// Beyond any frame's side, so Create refuses it.
constexpr int64_t kLargestSide = 65536;

int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameEffect, CObject, 1.0f, nullptr)

CFrame* CFrameEffect::ApplyToNewFrame(CFrame& source)
{
    CRect bounds;
    source.GetContentBounds(bounds);
    CRect out;
    GetOutputRect(out, bounds);
    // Edges are widened in 64 bits: effects read from files may push them to the ends of the 32-bit range.
    int64_t left = out.m_Left;
    int64_t top = out.m_Top;
    int64_t right = out.m_Right;
    int64_t bottom = out.m_Bottom;
    // A source with nothing visible still gets a frame with pixels, so callers never meet an empty one.
    if (left >= right) {
        --left;
        ++right;
    }
    if (top >= bottom) {
        --top;
        ++bottom;
    }
    // One too large for a frame leaves the new frame without pixels, which the effect then draws nothing into.
    auto* const frame = new CFrame;
    (void)frame->Create(static_cast<int32_t>(std::min<int64_t>(right - left, kLargestSide)),
                  static_cast<int32_t>(std::min<int64_t>(bottom - top, kLargestSide)), 32);
    frame->Clear();
    frame->SetCornerOffset(ClampToInt32(source.GetLeft() + left), ClampToInt32(source.GetTop() + top));
    Apply(source, *frame);
    return frame;
}

void DrawEffectPiece(CFrameInterface& destination, CFrame& source, float x, float y, const CColor& color)
{
    CBlitXParams params(&source, x, y, 0.0f, 1.0f, 1.0f, color, CRenderableObject::RespectDestinationAlpha, 0.0f,
                        0.0f, true);
    destination.Render(params);
}
