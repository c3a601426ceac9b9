#include "game/shop/floor/FloorDrawing.h"

#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/sprites/SequenceById.h"

void DrawSequenceAt(CFrameInterface& frame, int32_t sequenceId, float x, float y)
{
    if (CSequence* const sequence = sequenceId > 0 ? FindSequenceById(sequenceId) : nullptr)
        sequence->DrawAtTime(frame, RoundFloatToInt(x), RoundFloatToInt(y), 1.0f);
}
