/*
 * Counts down a time evaluated at the start and can print it at the sprite. Update takes a fixed
 * step off the time left and advances the display; OnDrawEnd formats what GetSecondsToShow answers
 * and prints it. The display is optional, and the wait runs the same without one.
 */
#include "game/framework/plugins/flow/SpritePlugInWaitXSeconds.h"

#include "core/math/MathTables.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/display/PrintPlugIn.h"
#include "game/framework/display/PrintPlugInNone.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/FixedStep.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"

namespace {

// Added before truncating, so a second shows until less than a thousandth of it is left.
constexpr float kRoundUp = 0.999f;

void RegisterSpritePlugInWaitXSeconds(CClassInfo* classInfo)
{
    classInfo->AddAlias("CSpritePlugInWait");
    classInfo->AddProperty(new CExpressionProperty("Time To Wait", TATTERLY_MEMBER(CSpritePlugInWaitXSeconds, m_TimeToWait),
                                                   kPropertyListed, 2.0f, "Seconds"));
    auto* const display = new CPObjectProperty(
        "Countdown Display", TATTERLY_MEMBER(CSpritePlugInWaitXSeconds, m_CountdownDisplay),
        CPrintPlugIn::SGetClassInfo(), kPropertyListed, CPrintPlugInNone::SGetClassInfo(), nullptr);
    display->SetExpanded(true);
    classInfo->AddProperty(display);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInWaitXSeconds, CSpritePlugIn, 1.0f, &RegisterSpritePlugInWaitXSeconds)

void CSpritePlugInWaitXSeconds::Start(const CPlugInStartContext&)
{
    m_Remaining = EvaluateFloat(m_TimeToWait);
}

void CSpritePlugInWaitXSeconds::Update(CPlugInUpdateInfo& info)
{
    // The wait counts updates, not elapsed time: it ignores info.m_Dt, which only the display
    // receives. A wait of 0 or less ends in the first update.
    m_Remaining -= kFixedStep;
    if (m_Remaining <= 0.0f)
        info.m_Done = true;
    if (m_CountdownDisplay)
        m_CountdownDisplay->Advance(CSpriteAIUpdateRecord{GetSprite(), info.m_Dt});
}

int32_t CSpritePlugInWaitXSeconds::GetSecondsToShow()
{
    // The editor shows the setting itself, since m_Remaining is 0 until a start has filled it. The
    // fraction is cut off here, so 2.5 shows as 2.
    if (GetLevelEditorService().Get().IsOpen())
        return TruncateToInt(EvaluateFloat(m_TimeToWait));
    // With 1.5 left, 2.499 truncates to 2; with exactly 2 left, 2.999 also gives 2; with 0.0005
    // left, 0.9995 gives 0.
    return TruncateToInt(m_Remaining + kRoundUp);
}

void CSpritePlugInWaitXSeconds::OnDrawEnd(const CPlugInDrawInfo& info)
{
    CSprite* const owner = GetSprite();
    if (!m_CountdownDisplay || !owner)
        return;
    CJString seconds;
    seconds.Format("%d", GetSecondsToShow());
    const CFPoint position = owner->GetPosition();
    // Printed at the owner's position into the untransformed target, as the value displays print: the proxy frame
    // already stands at the owner, so the position would count twice there.
    m_CountdownDisplay->Print(CPrintRecord{seconds, info.m_TargetFrame, position.m_X, position.m_Y, owner});
}

void CSpritePlugInWaitXSeconds::GetDescription(CJString& out, const char*)
{
    out = "Wait X Seconds";
    if (m_TimeToWait) {
        CJString time;
        m_TimeToWait->GetDescription(time, nullptr);
        // The only X in the text at this point is the placeholder. Without an expression it stays,
        // and the text reads "Wait X Seconds".
        out.ReplaceFirst("X", time);
    }
}
