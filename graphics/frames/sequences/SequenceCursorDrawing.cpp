/*
 * Draws the software cursor and measures its frame through one shared service object that holds no
 * state of its own. Drawing and measuring pick the frame by the same helper, so both follow the
 * same choice between clock and fixed index. The cursor's sequence is dereferenced unchecked and
 * must be set.
 */
#include "graphics/frames/sequences/SequenceCursorDrawing.h"

#include "core/input/CursorDrawing.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"

namespace {

class CSequenceCursorDrawing final : public CCursorDrawingService {
public:
    int32_t GetFrameCount(const CSequence& sequence) override { return sequence.GetCount(); }

    void DrawFrame(CFrameInterface& target, const CCursorDrawing& cursor) override
    {
        // The shadow goes first so that the cursor's frame covers it. The blit object is shared,
        // so its opacity is put back for its other users.
        if (cursor.m_Shadow) {
            CBlitTrans& trans = GetBlitTrans();
            const float opacity = trans.GetOpacity();
            trans.SetOpacity(cursor.m_ShadowOpacity);
            target.BlitAt(*cursor.m_Shadow, cursor.m_X, cursor.m_Y, trans);
            trans.SetOpacity(opacity);
        }
        CSequence& sequence = *cursor.m_Sequence;
        if (const CFrame* const frame = FrameOf(sequence, cursor))
            target.BlitAt(*frame, cursor.m_X, cursor.m_Y, GetBlitTypeFromIndex(sequence));
    }

    bool GetFrameBounds(const CCursorDrawing& cursor, CRect& bounds) override
    {
        const CFrame* const frame = FrameOf(*cursor.m_Sequence, cursor);
        if (!frame)
            return false;
        // The rectangle covers the frame alone, not the shadow; without a frame the bounds stay
        // untouched.
        frame->GetRect(bounds);
        bounds.Offset(cursor.m_X, cursor.m_Y);
        return true;
    }

private:
    static const CFrame* FrameOf(CSequence& sequence, const CCursorDrawing& cursor)
    {
        return cursor.m_AnimateByTime ? sequence.GetFrameAtTime(1.0f) : sequence.GetFrame(cursor.m_FrameIndex);
    }
};

} // namespace

CCursorDrawingService& GetSequenceCursorDrawing()
{
    static CSequenceCursorDrawing drawing;
    return drawing;
}
