/*
 * Plays a sequence in a circle. Advance moves m_StartFrame by the frames in the step and carries
 * it over either end, and GetFrame cuts that position to a whole frame without changing it. Since
 * the position is also the saved property, playing alters the selector's saved state.
 */
#include "game/framework/frameselectors/LoopFrameSelector.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/services/LevelEditorService.h"

namespace {

void RegisterLoopFrameSelector(CClassInfo* classInfo)
{
    AddSpeedAndStartFrameProperties(classInfo, TATTERLY_MEMBER(CLoopFrameSelector, m_Speed),
                                    TATTERLY_MEMBER(CLoopFrameSelector, m_StartFrame));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLoopFrameSelector, CFrameSelectorFromSequence, 1.0f, &RegisterLoopFrameSelector)

CFrame* CLoopFrameSelector::GetFrame(CSprite*)
{
    CSequence* const sequence = GetSequence();
    if (!sequence)
        return nullptr;
    // While the editor is open, m_StartFrame has no effect on the picture, nor has m_Speed.
    if (GetLevelEditorService().Get().IsOpen())
        return sequence->GetFrameAtTime(1.0f);
    return sequence->GetFrame(TruncateToInt(m_StartFrame));
}

void CLoopFrameSelector::Advance(CFrameSelectorAdvance& record)
{
    CSequence* const sequence = GetSequence();
    if (!sequence || sequence->GetCount() <= 0)
        return;
    const float count = static_cast<float>(sequence->GetCount());
    m_StartFrame += GetFramesInStep(sequence, record.m_Dt, m_Speed);
    // The overshoot is kept so that the motion stays even: with 10 frames, 9.5 plus 1 becomes 0.5,
    // and backwards 0.25 less 0.5 becomes 9.75.
    if (m_StartFrame >= count) {
        m_StartFrame -= count;
        record.m_Wrapped = true;
    } else if (m_StartFrame < 0.0f) {
        m_StartFrame += count;
        record.m_Wrapped = true;
    }
}
