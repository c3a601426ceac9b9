// The plug-ins that give scripts their control flow: waits, branches, state machines and deleting the sprite.
#include "core/messages/Message.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/flow/SpritePlugInDeleteSelf.h"
#include "game/framework/plugins/flow/SpritePlugInIf.h"
#include "game/framework/plugins/flow/SpritePlugInStateMachine.h"
#include "game/framework/plugins/flow/SpritePlugInWaitForExpression.h"
#include "game/framework/plugins/flow/SpritePlugInWaitForMessage.h"
#include "game/framework/plugins/flow/SpritePlugInWaitXSeconds.h"
#include "game/framework/plugins/flow/State.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/sprites/SpriteAI.h"

#include "PlugInTestSupport.h"
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FlowPlugIns = ScriptTest;

// A step that logs what it hears, for plug-in texts: "CSpritePlugInTestStep { Label=... }".
std::string Step(const char* label, int32_t doneAfter = 0)
{
    // The text ends with a newline, so it can be put after "Then=" or "Step=" inside a larger
    // block. With 0 for `doneAfter` the step keeps running and never reports that it is done.
    return std::string("CSpritePlugInTestStep\n{\nLabel=") + label + "\nDone After=" + std::to_string(doneAfter) +
           "\n}\n";
}

} // namespace

// Sixty float steps of 1/60 do not quite use up one second, so a wait of 1 ends on update 61 and a
// wait of 2 on update 121, while 0.5 comes out at exactly 30. Counting in double precision could
// shift these numbers. A wait of zero or less still takes one update.
TEST_F(FlowPlugIns, WaitsCountTheFixedStepInSinglePrecision)
{
    struct Case {
        const char* time;
        int32_t doneOn;
    } const cases[] = {{"0", 1}, {"1", 61}, {"-1", 1}, {"0.5", 30}, {"2", 121}};
    for (const Case& c : cases) {
        std::unique_ptr<CSpritePlugIn> wait =
            ReadScript<CSpritePlugIn>(std::string("CSpritePlugInWait\n{\nTime To Wait=") + c.time + "\n}\n");
        ASSERT_TRUE(wait);
        EXPECT_EQ(wait->GetClassInfo(), CSpritePlugInWaitXSeconds::SGetClassInfo()) << "read under its old name";
        CSprite sprite;
        // The limit of 300 lies well above the longest wait of 121 updates; a plug-in that is not
        // done within the limit gives 0.
        EXPECT_EQ(UpdatesUntilDone(*wait, &sprite, 300), c.doneOn) << c.time;
    }

    CSpritePlugInWaitXSeconds wait;
    wait.ResetToDefaults();
    CJString description;
    wait.GetDescription(description, nullptr);
    EXPECT_STREQ(description.GetText(), "Wait 2 Seconds");
}

TEST_F(FlowPlugIns, ACountdownShowsTheSecondsLeftRoundedUp)
{
    CSprite* const sprite = AddSprite(40.0f, 30.0f);
    auto* const wait = new CSpritePlugInWaitXSeconds;
    wait->ResetToDefaults();
    auto* const display = new CRecordingPrint;
    // Frees the display the reset may have made before the recording one replaces it; `display`
    // stays behind only to look at what was printed.
    delete wait->m_CountdownDisplay;
    wait->m_CountdownDisplay = display;
    // Appended before StartPlugIns, so that the wait is started together with the sprite.
    sprite->GetPlugIns().Append(wait);

    // After 59 updates about 1.02 seconds are left, shown as "2"; one update later it is "1".
    // After 120 the display already shows "0", although the wait itself ends only on update 121.
    struct Case {
        int32_t afterUpdates;
        const char* shown;
    } const cases[] = {{0, "2"}, {59, "2"}, {60, "1"}, {119, "1"}, {120, "0"}};
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    sprite->StartPlugIns();
    int32_t run = 0;
    for (const Case& c : cases) {
        // The table counts updates from the start, so only the difference is run, and the entries
        // have to be in rising order.
        Run(c.afterUpdates - run);
        run = c.afterUpdates;
        sprite->Draw(canvas);
        EXPECT_EQ(display->m_Printed.back(), c.shown) << "after " << run;
    }
    // At the sprite's place on the screen's frame, not once more offset by it.
    EXPECT_EQ(display->m_At.m_X, 40.0f);
    EXPECT_EQ(display->m_At.m_Y, 30.0f);
    EXPECT_EQ(display->m_Frame, &canvas);
    EXPECT_EQ(display->m_Context, sprite);
    EXPECT_EQ(display->m_Sprite, sprite);
    EXPECT_GE(display->m_Advances, 120);

    // The level editor shows the whole wait.
    COpenLevelEditor editor;
    // The binding lasts to the end of the test, and `editor` is declared first so that it outlives
    // it. The countdown has reached 0 by now, so the "2" below can only be the full time.
    CServiceBinding<CLevelEditorService> binding(GetLevelEditorService(), editor);
    sprite->Draw(canvas);
    EXPECT_EQ(display->m_Printed.back(), "2");
}

TEST_F(FlowPlugIns, WaitForConditionsAndForMessagesAfterTheirStart)
{
    CSprite* const sprite = AddSprite(0.0f, 0.0f);
    CSpritePlugInWaitForExpression never;
    // A result of 0 means the plug-in did not finish within the given number of updates.
    EXPECT_EQ(UpdatesUntilDone(never, sprite, 10), 0) << "without a condition it waits for ever";

    std::unique_ptr<CSpritePlugIn> condition = ReadScript<CSpritePlugIn>(
        "CSpritePlugInWaitForExpression\n{\nCondition=CExpressionLocalVariable\n{\nVariable Name=Go\n}\n}\n");
    ASSERT_TRUE(condition);
    // A variable that was never set counts as false, so the condition keeps waiting. The same
    // plug-in then finishes in the first update after the variable is set.
    EXPECT_EQ(UpdatesUntilDone(*condition, sprite, 3), 0);
    SetLocalVariable(sprite, CJString("Go"), MakeInt(1));
    EXPECT_EQ(UpdatesUntilDone(*condition, sprite, 3), 1);

    CSpritePlugInWaitForMessage message;
    message.ResetToDefaults();
    message.m_MessageToWaitFor = "Bell";
    // The plug-in is driven by hand from here on, in the order its sprite would keep: sprite,
    // start, messages, updates.
    message.SetSprite(sprite);
    CMessage early("Bell");
    message.OnMessage(early);
    EXPECT_FALSE(early.IsHandled()) << "before its start it waits for nothing";
    message.Start(CPlugInStartContext{});
    CMessage other("Knock");
    message.OnMessage(other);
    // m_Done is an output that stays set once it is true, so the test clears it before it reuses
    // the structure.
    CPlugInUpdateInfo info{1.0f / 60.0f, false};
    message.Update(info);
    EXPECT_FALSE(info.m_Done);
    // Names are matched without regard to case. The message is marked as handled at once, but the
    // wait reports that it is done only in its next update.
    CMessage bell("BELL");
    message.OnMessage(bell);
    EXPECT_TRUE(bell.IsHandled());
    message.Update(info);
    EXPECT_TRUE(info.m_Done);
    // Started again, it waits for the message again.
    message.Start(CPlugInStartContext{});
    info.m_Done = false;
    message.Update(info);
    EXPECT_FALSE(info.m_Done);

    CSpritePlugInWaitForMessage unnamed;
    unnamed.ResetToDefaults();
    unnamed.Start(CPlugInStartContext{});
    CMessage empty("");
    unnamed.OnMessage(empty);
    EXPECT_TRUE(empty.IsHandled()) << "an empty name waits for the message of the empty type";
}

// With restarting, a branch is started whenever the condition turns to it, so E starts twice over
// false, true, true, false. Without restarting, both branches are started up front, T first, and
// after that are only updated. Evaluated only at the beginning, the false result keeps E running
// whatever the variable does later.
TEST_F(FlowPlugIns, IfRunsTheBranchOfItsConditionAndRestartsItWhenItChanges)
{
    struct Case {
        const char* what;
        const char* options;
        std::string branches;
        std::string log;
        int32_t doneOn;
    } const cases[] = {
        {"every time, restarting", "", "Then=" + Step("T") + "Else=" + Step("E"),
         "E:start E:update T:start T:update T:update E:start E:update", 0},
        {"only at the beginning", "Evaluate Condition=Only At Beginning\n", "Then=" + Step("T") + "Else=" + Step("E"),
         "E:start E:update E:update E:update E:update", 0},
        {"every time, not restarting", "Restart When Condition Changes=0\n", "Then=" + Step("T") + "Else=" + Step("E"),
         "T:start E:start E:update T:update T:update E:update", 0},
        {"a finished branch finishes the If", "", "Then=" + Step("T", 1) + "Else=" + Step("E", 1),
         "E:start E:update", 1},
        {"no branch for the result finishes at once", "", "Then=" + Step("T"), "", 1},
    };
    for (const Case& c : cases) {
        CSprite sprite;
        std::unique_ptr<CSpritePlugIn> branch = ReadScript<CSpritePlugIn>(
            std::string("CSpritePlugInIf\n{\nCondition=CExpressionLocalVariable\n{\nVariable Name=Open\n}\n") +
            c.options + c.branches + "}\n");
        ASSERT_TRUE(branch) << c.what;
        // The log is shared by all test steps, so it is emptied before each case starts.
        PlugInTestLog().clear();
        branch->SetSprite(&sprite);
        branch->Start(CPlugInStartContext{});
        // The condition is false, true, true, false in four updates.
        const int32_t opens[] = {0, 1, 1, 0};
        // Counts from 1, so 0 means that the If was still running after all four updates.
        int32_t doneOn = 0;
        for (int32_t i = 0; i < 4; ++i) {
            SetLocalVariable(&sprite, CJString("Open"), MakeInt(opens[i]));
            CPlugInUpdateInfo info{1.0f / 60.0f, false};
            branch->Update(info);
            if (info.m_Done) {
                doneOn = i + 1;
                // Stops at the first finish, so the log holds nothing from updates after it; in
                // the fourth case that leaves E's start and one update.
                break;
            }
        }
        EXPECT_EQ(PlugInTestLogText(), c.log) << c.what;
        EXPECT_EQ(doneOn, c.doneOn) << c.what;
    }
}

// The machine begins with its first state and goes to the state whose name equals an incoming
// message, ignoring case. Other messages go on to the steps of the current state. The Serve step
// is done after two updates, and "When Done=Stop" lets its sequence end, which ends the machine.
TEST_F(FlowPlugIns, AStateMachineSwitchesOnMessagesNamedLikeItsStates)
{
    std::unique_ptr<CSpritePlugIn> machine = ReadScript<CSpritePlugIn>(
        "CSpritePlugInStateMachine\n{\nStates=Array\n{\nItem Count=2\n"
        "State=CState\n{\nMessage To Wait For=Idle\nSequence=CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=1\n"
        "Step=" + Step("Idle") + "}\n}\n}\n"
        "State=CState\n{\nMessage To Wait For=Serve\nSequence=CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=1\n"
        "Step=" + Step("Serve", 2) + "}\nWhen Done=Stop\n}\n}\n}\n}\n");
    ASSERT_TRUE(machine);
    CSprite sprite;
    PlugInTestLog().clear();
    machine->SetSprite(&sprite);
    machine->Start(CPlugInStartContext{});
    CPlugInUpdateInfo info{1.0f / 60.0f, false};
    machine->Update(info);

    CMessage serve("SERVE");
    machine->OnMessage(serve);
    EXPECT_TRUE(serve.IsHandled());
    CMessage again("serve");
    // A message naming the current state starts it again, which gives the second "Serve:start" in
    // the log.
    machine->OnMessage(again);
    CMessage chatter("Chatter");
    // Matches no state, so it reaches the running step as "Serve:message" and remains unhandled.
    machine->OnMessage(chatter);
    EXPECT_FALSE(chatter.IsHandled());
    info.m_Done = false;
    machine->Update(info);
    EXPECT_FALSE(info.m_Done);
    machine->Update(info);
    EXPECT_TRUE(info.m_Done) << "the state's sequence stopped";
    EXPECT_EQ(PlugInTestLogText(), "Idle:start Idle:update Serve:start Serve:start Serve:message Serve:update "
                                   "Serve:update");

    CSpritePlugInStateMachine empty;
    EXPECT_EQ(UpdatesUntilDone(empty, &sprite, 10), 0) << "without states it never finishes";
}

TEST_F(FlowPlugIns, DeletingItselfEndsTheSpriteAfterThatUpdate)
{
    PlugInTestLog().clear();
    // The plug-in's ownership is released to the new sprite. The pointer must not be used after
    // the second Run, which removes the sprite.
    CSprite* const sprite = AddSprite(
        0.0f, 0.0f,
        ReadScript<CSpritePlugIn>("CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=3\nStep=" + Step("Before", 1) +
                                  "Step=CSpritePlugInDeleteSelf\n{\n}\nStep=" + Step("After", 1) + "}\n}\n")
            .release());
    // This sprite was added later and is updated after the first one, so its entries in the log
    // mark where each update ends. It also shows that the layer goes on updating the others after
    // a removal.
    AddSprite(0.0f, 0.0f, ReadScript<CSpritePlugIn>(Step("Neighbour")).release());
    EXPECT_NE(sprite, nullptr);
    Run(1);
    // The first update only runs Before, which is done after one; the deleting step has its turn
    // in the next update.
    EXPECT_EQ(Layer("Lot").GetCount(), 2);
    Run(1);
    EXPECT_EQ(Layer("Lot").GetCount(), 1) << "gone at the end of the update in which the step ran";
    // One more update, to show that nothing of the removed sprite runs any longer: it adds only
    // the neighbour's entry.
    Run(1);
    // The step after the deletion is started as the sequence moves on, but never updated.
    EXPECT_EQ(PlugInTestLogText(), "Before:start Before:update Neighbour:start Neighbour:update After:start "
                                   "Neighbour:update Neighbour:update");
}
