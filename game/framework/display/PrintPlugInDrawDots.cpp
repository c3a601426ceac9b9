/*
 * Draws a number as that many images in a line. Print reads the count from the record's text,
 * works out where the row starts and steps from dot to dot, while Advance moves the image's
 * animation on. The largest count seen is kept between calls, which makes the row's start depend
 * on earlier prints as well as the present one.
 */
#include "game/framework/display/PrintPlugInDrawDots.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/framework/frameselectors/FrameSelector.h"
#include "game/framework/frameselectors/LoopFrameSelector.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/SpriteAI.h"

#include <algorithm>
#include <cstdint>

namespace {

void RegisterPrintPlugInDrawDots(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CPrintPlugInDrawDots, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CPointProperty("Spacing", TATTERLY_MEMBER(CPrintPlugInDrawDots, m_Spacing),
                                              kPropertyListed, 10, 0, nullptr));
    auto* const dot = new CPObjectProperty("Dot Image", TATTERLY_MEMBER(CPrintPlugInDrawDots, m_DotImage),
                                           CFrameSelector::SGetClassInfo(), kPropertyListed,
                                           CLoopFrameSelector::SGetClassInfo(), nullptr);
    dot->SetExpanded(true);
    classInfo->AddProperty(dot);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPrintPlugInDrawDots, CPrintPlugIn, 1.0f, &RegisterPrintPlugInDrawDots)

void CPrintPlugInDrawDots::Print(const CPrintRecord& record)
{
    // Only the upper end is limited here; zero and negative counts leave at the test below.
    const int32_t count = std::min(record.m_Text.ToInt(), kMostDots);
    int32_t centredFor = count;
    if (!GetLevelEditorService().Get().IsOpen()) {
        // Noted before the early return, so a count printed without an image or a frame still
        // widens the row.
        m_LargestCount = std::max(m_LargestCount, count);
        centredFor = m_LargestCount;
    }
    if (count <= 0 || !m_DotImage || !record.m_Frame)
        return;
    // In 64 bits: positions and spacings come from files, and the dots past the int range are off any frame.
    int64_t x = int64_t{m_Position[0]} + RoundFloatToInt(record.m_X) - int64_t{centredFor} * m_Spacing[0] / 2;
    // With a point at 100, a spacing of 10 and a largest count of 5, the row starts at 100 - 25 =
    // 75. When 3 dots are left they stand at 75, 85 and 95, where the first three of the five
    // stood.
    int64_t y = int64_t{m_Position[1]} + RoundFloatToInt(record.m_Y) - int64_t{centredFor} * m_Spacing[1] / 2;
    for (int32_t i = 0; i < count; ++i) {
        // The running position stays in 64 bits and is brought into the int range only for the
        // call, so a huge spacing cannot wrap a dot back into view.
        m_DotImage->Draw(*record.m_Frame, SaturateToInt32(x), SaturateToInt32(y), record.m_Context);
        x += m_Spacing[0];
        y += m_Spacing[1];
    }
}

void CPrintPlugInDrawDots::Advance(const CSpriteAIUpdateRecord& record)
{
    // The image is optional: without one there is nothing to step, just as Print draws nothing.
    if (!m_DotImage)
        return;
    CFrameSelectorAdvance advance{record.m_Sprite, record.m_Dt, false};
    m_DotImage->Advance(advance);
}
