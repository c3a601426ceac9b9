/*
 * Plays a sequence to its end and back again. Advance moves m_StartFrame evenly and turns at
 * either end by negating m_Speed, so the direction needs no field of its own. GetFrame applies the
 * easing only to the position it shows, leaving the stored one linear.
 */
#include "game/framework/frameselectors/PingPongFrameSelector.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/sequences/Sequence.h"

namespace {

// How far below the last frame a forward run turns, so that the last frame is shown before the turn.
constexpr float kTurnBelowLast = 1.001f;

void RegisterPingPongFrameSelector(CClassInfo* classInfo)
{
    AddSpeedAndStartFrameProperties(classInfo, TATTERLY_MEMBER(CPingPongFrameSelector, m_Speed),
                                    TATTERLY_MEMBER(CPingPongFrameSelector, m_StartFrame));
    auto* const ease = new CFloatProperty("Ease InOut", "%", TATTERLY_MEMBER(CPingPongFrameSelector, m_EaseInOut),
                                          kPropertyListed, 30.0f, nullptr, 0.0f, 100.0f, 1.0f);
    ease->SetSkipWhenDefault(true);
    ease->SetDescription("The Ease In/Out % defines what percent of the time the animation is accelerating and "
                         "decelerating.");
    classInfo->AddProperty(ease);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPingPongFrameSelector, CFrameSelectorFromSequence, 1.0f, &RegisterPingPongFrameSelector)

CFrame* CPingPongFrameSelector::GetFrame(CSprite*)
{
    CSequence* const sequence = GetSequence();
    if (!sequence)
        return nullptr;
    // A sequence of one frame has no way to run: it shows that frame.
    const int32_t count = sequence->GetCount();
    // This also keeps the division by the last index below from dividing by 0.
    if (count <= 1)
        return sequence->GetFrame(0);
    const float last = static_cast<float>(count - 1);
    float position = m_StartFrame;
    // The position is scaled to a fraction of the way, eased and scaled back. The percentage is
    // shared between the two ends: 30 becomes 0.15 for each.
    if (m_EaseInOut != 0.0f)
        position = EaseInOut(position / last, m_EaseInOut / 200.0f) * last;
    // Rounds to the nearest frame, so 3.4 shows frame 3 and 3.6 shows frame 4.
    return sequence->GetFrame(TruncateToInt(position + 0.5f));
}

void CPingPongFrameSelector::Advance(CFrameSelectorAdvance& record)
{
    CSequence* const sequence = GetSequence();
    if (!sequence || sequence->GetCount() <= 0)
        return;
    const float last = static_cast<float>(sequence->GetCount() - 1);
    m_StartFrame += GetFramesInStep(sequence, record.m_Dt, m_Speed);
    if (m_StartFrame >= last) {
        // With ten frames, reaching 9 sets the position to 7.999. Without easing that rounds to
        // frame 8, so the last frame, shown from 8.5 on, is not shown again on the way back.
        m_StartFrame = last - kTurnBelowLast;
        m_Speed = -m_Speed;
        record.m_Wrapped = true;
    } else if (m_StartFrame < 0.0f) {
        // The position must return to 0 together with the turn. Left below 0, it could still be
        // there after a shorter step forward, and the direction would flip again.
        m_StartFrame = 0.0f;
        m_Speed = -m_Speed;
        record.m_Wrapped = true;
    }
}
