// The trigger plug-ins, which execute actions on a timer and when their sprite hears it is destroyed.
#include "core/messages/Message.h"
#include "game/framework/plugins/triggers/SpritePlugInTriggerActionEveryXSeconds.h"
#include "game/framework/plugins/triggers/SpritePlugInTriggerActionWhenDestroyed.h"
#include "game/framework/script/Action.h"
#include "game/framework/script/variables/LocalVariables.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Triggers = ScriptTest;

// An action that writes down the update in which it ran.
class CCountingAction : public CAction {
public:
    // Takes the update counter by reference, so each run records the value the test's loop has
    // reached by then and not the one at construction. The counter and the list must outlive the
    // action.
    explicit CCountingAction(const int32_t& update, std::vector<int32_t>& runs) : m_Update(update), m_Runs(runs) {}
    CClassInfo* GetClassInfo() const override { return CAction::SGetClassInfo(); }
    void DoExecute(CActionContext& context) override
    {
        m_Runs.push_back(m_Update);
        m_Sprite = context.m_Sprite;
    }

    const int32_t& m_Update;
    std::vector<int32_t>& m_Runs;
    // The sprite of the latest run, or null while the action has not run; it shows that the
    // trigger passes its own sprite on.
    CObject* m_Sprite = nullptr;
};

} // namespace

// The trigger gets steps of 1/60 second. A wait of 0.5 fires on update 30, but a wait of 1 on
// update 61, as the summed float steps fall just short at 60. The wait then starts again from
// zero, giving 122 and 183. A wait of 0 fires in each update until its limit, and a limit of 0
// means no limit, so that trigger is never done. Without an action the firings still count: two
// waits of 61 make it done at 122.
TEST_F(Triggers, FireEverySoManySecondsAsOftenAsTheirLimitSays)
{
    struct Case {
        float timeToWait;
        uint32_t repeatLimit;
        bool withAction;
        std::vector<int32_t> runs;
        int32_t doneFrom; // 0: never
    } const cases[] = {
        {1.0f, 3, true, {61, 122, 183}, 183},
        {0.0f, 5, true, {1, 2, 3, 4, 5}, 5},
        {0.5f, 0, true, {30, 60, 90, 120, 150, 180}, 0},
        {1.0f, 2, false, {}, 122},
    };
    for (const Case& c : cases) {
        // The counter and the list are declared before the trigger, so they are still there when
        // it goes and its action with it.
        int32_t update = 0;
        std::vector<int32_t> runs;
        CSprite sprite;
        CSpritePlugInTriggerActionEveryXSeconds trigger;
        trigger.ResetToDefaults();
        trigger.m_TimeToWait = c.timeToWait;
        trigger.m_RepeatLimit = c.repeatLimit;
        auto* const action = c.withAction ? new CCountingAction(update, runs) : nullptr;
        trigger.m_Action = action;
        trigger.SetSprite(&sprite);
        trigger.Start(CPlugInStartContext{});
        int32_t doneFrom = 0;
        for (update = 1; update <= 200; ++update) {
            // A new record for each update, so a done seen here was reported by this very update
            // and is not left over from the one before.
            CPlugInUpdateInfo info{1.0f / 60.0f, false};
            trigger.Update(info);
            if (info.m_Done && doneFrom == 0)
                doneFrom = update;
            // Once done, the trigger must say so in each later update as well, not just in the one
            // where it reached its limit.
            if (doneFrom != 0) {
                EXPECT_TRUE(info.m_Done) << "done from " << doneFrom << " on, not in " << update;
            }
        }
        EXPECT_EQ(runs, c.runs) << c.timeToWait << " x " << c.repeatLimit;
        EXPECT_EQ(doneFrom, c.doneFrom) << c.timeToWait << " x " << c.repeatLimit;
        if (action) {
            EXPECT_EQ(action->m_Sprite, &sprite);
        }
    }
}

// A wait of 0 would fire in the first update after a start. Without Start the trigger must report
// done at once and leave its action alone.
TEST_F(Triggers, DoNothingAndReportDoneUntilStarted)
{
    int32_t update = 0;
    std::vector<int32_t> runs;
    CSpritePlugInTriggerActionEveryXSeconds trigger;
    trigger.ResetToDefaults();
    trigger.m_TimeToWait = 0.0f;
    trigger.m_Action = new CCountingAction(update, runs);
    CPlugInUpdateInfo info{1.0f / 60.0f, false};
    trigger.Update(info);
    EXPECT_TRUE(info.m_Done);
    EXPECT_TRUE(runs.empty());

    struct Case {
        float timeToWait;
        uint32_t repeatLimit;
        const char* description;
    } const cases[] = {{0.0f, 5, "Trigger Action 5 Times."}, {2.5f, 1, "Trigger Action Every 2.5 Sec."}};
    // Without a wait the description tells the number of times; with one it tells the seconds and
    // leaves the limit out.
    for (const Case& c : cases) {
        trigger.m_TimeToWait = c.timeToWait;
        trigger.m_RepeatLimit = c.repeatLimit;
        CJString description;
        trigger.GetDescription(description, nullptr);
        EXPECT_STREQ(description.GetText(), c.description);
    }
}

TEST_F(Triggers, RunTheirActionEachTimeTheirSpriteHearsItIsDestroyed)
{
    // The crate counts its destructions on the counter; the bomb broadcasts the news twice a second.
    AddSprite(0.0f, 0.0f, nullptr, "Counter");
    // The crate sets Crashes on the counter to its present value plus 1. The first time the
    // variable is unset and counts as 0, which gives 1.
    AddSprite(0.0f, 0.0f,
              ReadScript<CSpritePlugIn>(
                  "CSpritePlugInTriggerActionWhenDestroyed\n{\nAction=CSetForeignVariableAction\n{\n"
                  "Sprite=CScriptReferenceToTarget\n{\nName=Counter\n}\nVariable Name=Crashes\n"
                  "Value=CExpressionAdd\n{\nOperand A=CExpressionForeignVariable\n{\n"
                  "Sprite=CScriptReferenceToTarget\n{\nName=Counter\n}\nVariable Name=Crashes\n}\nOperand B=1\n}\n}\n}\n")
                  .release(),
              "Crate");
    AddSprite(0.0f, 0.0f,
              ReadScript<CSpritePlugIn>(
                  "CSpritePlugInTriggerActionEveryXSeconds\n{\nTime To Wait=0.5\nRepeat Limit=2\n"
                  "Action=CActionBroadcastMessage\n{\nMessage=SpriteDestroyed\n}\n}\n")
                  .release(),
              "Bomb");
    CSprite* const counter = m_Playfield.FindSpriteByName("Counter");
    CExpressionValue crashes;
    // Half a second is 30 updates, so after 29 the bomb has sent nothing and the variable is still
    // unset.
    Run(29);
    ReadLocalVariable(counter, CJString("Crashes"), crashes);
    EXPECT_STREQ(crashes.GetText().GetText(), "");
    Run(1);
    ReadLocalVariable(counter, CJString("Crashes"), crashes);
    EXPECT_STREQ(crashes.GetText().GetText(), "1");
    // This reaches update 90. The second broadcast falls on update 60, and a third would be due by
    // now if the limit of two did not stop it.
    Run(60);
    ReadLocalVariable(counter, CJString("Crashes"), crashes);
    EXPECT_STREQ(crashes.GetText().GetText(), "2") << "a trigger with a limit of two";

    // The message is left for every other listener.
    CSpritePlugInTriggerActionWhenDestroyed trigger;
    int32_t update = 0;
    std::vector<int32_t> runs;
    trigger.m_Action = new CCountingAction(update, runs);
    // The lower-case name must give the same message type as the built-in one, as message names
    // are matched without case.
    CMessage destroyed("spritedestroyed");
    EXPECT_EQ(destroyed.GetType(), GetSpriteDestroyedType());
    trigger.OnMessage(destroyed);
    CMessage other("SpriteCreated");
    trigger.OnMessage(other);
    // Two messages went in and one run came out: the message of another type did not run the
    // action.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(destroyed.IsHandled());
}
