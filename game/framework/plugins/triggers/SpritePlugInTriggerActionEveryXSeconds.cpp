/*
 * Counts down a wait, runs an action when it reaches zero, and then either starts the wait again
 * or stops for good. Start loads the countdown and the number of firings left from the properties,
 * and Update changes only these working copies, so another Start begins afresh. Once stopped, the
 * plug-in reports done in each update until it is started again.
 */
#include "game/framework/plugins/triggers/SpritePlugInTriggerActionEveryXSeconds.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/script/Action.h"
#include "game/framework/sprites/FixedStep.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterTriggerActionEveryXSeconds(CClassInfo* classInfo)
{
    classInfo->SetCategory("Trigger Action");
    classInfo->AddProperty(new CFloatProperty("Time To Wait", "Seconds",
                                              TATTERLY_MEMBER(CSpritePlugInTriggerActionEveryXSeconds, m_TimeToWait),
                                              kPropertyListed, 2.0f, nullptr, 0.0f, 9999999.0f, 0.1f));
    classInfo->AddProperty(new CPObjectProperty("Action",
                                                TATTERLY_MEMBER(CSpritePlugInTriggerActionEveryXSeconds, m_Action),
                                                CAction::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    // Zero lies outside the range of 1 to 9999999 and is offered as a named value instead; Update
    // treats it as no limit.
    auto* const limit =
        new CUintProperty("Repeat Limit", TATTERLY_MEMBER(CSpritePlugInTriggerActionEveryXSeconds, m_RepeatLimit),
                          kPropertyListed, 1, nullptr, 1, 9999999);
    limit->AddNamedValue(0, "Unlimited");
    limit->SetDescription("This is how many times to trigger the action before signaling done (to a "
                          "sequence/simultaneous block)This repeat limit will also cause it to stop triggering if it "
                          "is a root plug-in for a brickIf this value is 0, it will never stop/signal done");
    classInfo->AddProperty(limit);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInTriggerActionEveryXSeconds, CSpritePlugIn, 1.0f,
                         &RegisterTriggerActionEveryXSeconds)

void CSpritePlugInTriggerActionEveryXSeconds::Start(const CPlugInStartContext&)
{
    // The full wait comes before the first firing too.
    m_SecondsRemaining = m_TimeToWait;
    m_Stopped = false;
    m_TimesLeft = m_RepeatLimit;
}

void CSpritePlugInTriggerActionEveryXSeconds::Update(CPlugInUpdateInfo& info)
{
    if (!m_Stopped) {
        // The step is fixed and info.m_Dt plays no part, so the wait is really a number of
        // updates.
        m_SecondsRemaining -= kFixedStep;
        if (m_SecondsRemaining <= 0.0f) {
            // A trigger without an action still uses up its firings and finishes.
            if (m_Action) {
                CActionContext context{GetSprite(), false};
                m_Action->Execute(context);
            }
            // With a limit of 3 the count goes 3, 2, 1: the first two firings lower it and the
            // third, finding it below 2, stops.
            if (m_TimesLeft < 2 && m_RepeatLimit != 0) {
                m_Stopped = true;
            } else {
                // The wait is set anew, not added, so any overshoot is dropped. A wait of 0 fires
                // once in each update.
                m_SecondsRemaining = m_TimeToWait;
                // Without a limit the count plays no part.
                if (m_TimesLeft > 0)
                    --m_TimesLeft;
            }
        }
    }
    // Tested after the countdown, so the update with the last firing already reports done.
    if (m_Stopped)
        info.m_Done = true;
}

void CSpritePlugInTriggerActionEveryXSeconds::GetDescription(CJString& out, const char*)
{
    CJString count;
    if (m_TimeToWait == 0.0f) {
        out = "Trigger Action X Times.";
        count.Format("%d", static_cast<int>(m_RepeatLimit));
    } else {
        out = "Trigger Action Every X Sec.";
        count.Format("%g", static_cast<double>(m_TimeToWait));
    }
    // The capital X is the placeholder in both texts; %g writes a wait of 0.5 as "0.5", without
    // trailing zeros.
    out.ReplaceFirst("X", count);
}
