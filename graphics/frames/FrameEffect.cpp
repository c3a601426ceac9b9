/*
 * Runs an effect into a new frame sized by the effect itself, and offers a helper that draws one
 * tinted piece of a source.
 */
#include "graphics/frames/FrameEffect.h"

#include "graphics/frames/BlitXParams.h"
#include "graphics/frames/Frame.h"
#include "graphics/frames/Rect.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameEffect, CObject, 1.0f, nullptr)

CFrame* CFrameEffect::ApplyToNewFrame(CFrame& source)
{
    CRect bounds;
    source.GetContentBounds(bounds);
    CRect out;
    GetOutputRect(out, bounds);
    // A source with nothing visible still gets a frame with pixels, so callers never meet an empty one.
    if (out.m_Left >= out.m_Right) {
        // Widening by one on both sides turns an empty span at 5 into 4 to 6.
        --out.m_Left;
        ++out.m_Right;
    }
    if (out.m_Top >= out.m_Bottom) {
        --out.m_Top;
        ++out.m_Bottom;
    }
    // The caller receives the raw pointer and owns the frame.
    auto* const frame = new CFrame;
    frame->Create(out.GetWidth(), out.GetHeight(), 32);
    frame->Clear();
    // With the source at 100 and out.m_Left at -3, the corner is 97.
    frame->SetCornerOffset(source.GetLeft() + out.m_Left, source.GetTop() + out.m_Top);
    Apply(source, *frame);
    return frame;
}

void DrawEffectPiece(CFrameInterface& destination, CFrame& source, float x, float y, const CColor& color)
{
    CBlitXParams params(&source, x, y, 0.0f, 1.0f, 1.0f, color, CRenderableObject::RespectDestinationAlpha, 0.0f,
                        0.0f, true);
    destination.Render(params);
}
