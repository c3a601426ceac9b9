/*
 * Plays a sequence by keeping one clock and working out the frame from it whenever it is needed.
 * Start clears the clock, Update advances it and decides when the plug-in is done, and the draw
 * methods only read it. Both the end of a run and the frame on show come from the same count of
 * frames, so the two cannot drift apart.
 */
#include "game/framework/plugins/motion/SpritePlugInPlaySequence.h"

#include "core/lists/CodeTableList.h"
#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/sprites/SequenceById.h"

namespace {

// The codes are the values that the three draw methods compare with m_DrawType, so a row must keep
// its enum value.
const CCodeTableRow kDrawTypes[] = {
    {CSpritePlugInPlaySequence::kDrawDefault, "Draw Default", nullptr},
    {CSpritePlugInPlaySequence::kPreDraw, "Pre Draw", nullptr},
    {CSpritePlugInPlaySequence::kPostDraw, "Post Draw", nullptr},
    {0, nullptr, nullptr},
};

CCodeTableList& GetDrawTypeList()
{
    // Built on the first call, so it is ready for the registration below whatever the order of
    // start-up.
    static CCodeTableList list(kDrawTypes);
    return list;
}

void RegisterSpritePlugInPlaySequence(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Sequence", TATTERLY_MEMBER(CSpritePlugInPlaySequence, m_Sequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFloatProperty("Time To Display",
                                              TATTERLY_MEMBER(CSpritePlugInPlaySequence, m_TimeToDisplay),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Debug/Time Displaying",
                                              TATTERLY_MEMBER(CSpritePlugInPlaySequence, m_TimeDisplaying),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    auto* const drawType = new CListProperty("Draw Type", TATTERLY_MEMBER(CSpritePlugInPlaySequence, m_DrawType),
                                             &GetDrawTypeList(), kPropertyListed, "Draw Default", nullptr);
    drawType->SetStoresItemData(true);
    classInfo->AddProperty(drawType);
    classInfo->AddProperty(new CPointProperty("Offset", TATTERLY_MEMBER(CSpritePlugInPlaySequence, m_Offset),
                                              kPropertyListed, 0, 0, nullptr));
}

// Whole frames a second: the rate counted the way the plug-in counts it.
int32_t WholeFramesPerSecond(const CSequence& sequence)
{
    // The fraction is cut off: 12.5 counts as 12. A rate below 1 counts as 0, which holds a
    // sequence on frame 0 and, without a display time, keeps it from finishing.
    return TruncateToInt(sequence.GetFramesPerSecond());
}

// The frames shown by a time: floor(time x whole frames a second), never below 0.
int32_t FramesShownBy(float seconds, const CSequence& sequence)
{
    // At 12 frames a second, 0.99 s gives 11.88 and so 11. The lower bound keeps the remainder in
    // GetFrameIndex from going negative.
    return std::max(0, FloorToInt(seconds * static_cast<float>(WholeFramesPerSecond(sequence))));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInPlaySequence, CSpritePlugIn, 1.0f, &RegisterSpritePlugInPlaySequence)

void CSpritePlugInPlaySequence::Start(const CPlugInStartContext&)
{
    m_TimeDisplaying = 0.0f;
}

void CSpritePlugInPlaySequence::Update(CPlugInUpdateInfo& info)
{
    m_TimeDisplaying += info.m_Dt;
    // A positive time alone decides the end: a shorter sequence repeats until then and a longer
    // one is cut off.
    if (m_TimeToDisplay > 0.0f) {
        if (m_TimeDisplaying >= m_TimeToDisplay)
            info.m_Done = true;
        return;
    }
    // One run is over when the count of frames shown reaches the length: 10 frames at 20 a second
    // take about half a second. A sequence that has no frames is done in the first update, as 0 >=
    // 0.
    if (const CSequence* const sequence = FindSequenceById(m_Sequence))
        if (FramesShownBy(m_TimeDisplaying, *sequence) >= sequence->GetCount())
            info.m_Done = true;
}

int32_t CSpritePlugInPlaySequence::GetFrameIndex() const
{
    const CSequence* const sequence = FindSequenceById(m_Sequence);
    // A sequence without frames shows nothing (and has no frame to take a remainder by).
    if (!sequence || sequence->GetCount() <= 0)
        return -1;
    // The remainder makes the sequence repeat: with 10 frames, a count of 23 shows frame 3. A
    // count of exactly 10 is already back at frame 0.
    return FramesShownBy(m_TimeDisplaying, *sequence) % sequence->GetCount();
}

void CSpritePlugInPlaySequence::DrawFrame(const CPlugInDrawInfo& info) const
{
    const int32_t index = GetFrameIndex();
    CSequence* const sequence = FindSequenceById(m_Sequence);
    // The index is tested first, so -1 is never passed to GetFrame.
    CFrame* const frame = index >= 0 && sequence ? sequence->GetFrame(index) : nullptr;
    if (!frame || !info.m_ProxyFrame)
        return;
    CColor white;
    white.Set(255, 255, 255, 255);
    CBlitXParams blit(frame, static_cast<float>(m_Offset[0]), static_cast<float>(m_Offset[1]), 0.0f, 1.0f, 1.0f,
                      white, 0, 0.0f, 0.0f, true);
    info.m_ProxyFrame->Render(blit);
}

// Each of the three draw methods tests for a different draw type, so at most one of them draws for
// a given setting, and a value outside the enum draws nothing.
void CSpritePlugInPlaySequence::OnPreDraw(const CPlugInDrawInfo& info)
{
    if (m_DrawType == kPreDraw)
        DrawFrame(info);
}

void CSpritePlugInPlaySequence::OnDrawEnd(const CPlugInDrawInfo& info)
{
    if (m_DrawType == kDrawDefault)
        DrawFrame(info);
}

void CSpritePlugInPlaySequence::OnPostDraw(const CPlugInDrawInfo& info)
{
    if (m_DrawType == kPostDraw)
        DrawFrame(info);
}
