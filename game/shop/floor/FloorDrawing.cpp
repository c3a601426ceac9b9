/*
 * Draws the shop floor's sequences and the editor's spot marks into a frame the caller supplies.
 */
#include "game/shop/floor/FloorDrawing.h"

#include "graphics/blit/shapes/CircleRenderer.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/sprites/SequenceById.h"

void DrawSequenceAt(CFrameInterface& frame, int32_t sequenceId, float x, float y)
{
    // The index is tested before the lookup, so 0 or a negative index never reaches the sequence
    // list.
    if (CSequence* const sequence = sequenceId > 0 ? FindSequenceById(sequenceId) : nullptr)
        sequence->DrawAtTime(frame, RoundFloatToInt(x), RoundFloatToInt(y), 1.0f);
}

void DrawEditorSpot(CFrameInterface& frame, float x, float y, uint8_t red, uint8_t green, uint8_t blue)
{
    CColor colour;
    colour.Set(red, green, blue, 255);
    CCircleRenderer circle(x, y, 10.0f, colour, 1.0f);
    frame.Render(circle);
}
