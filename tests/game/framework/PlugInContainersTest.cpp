/*
 * Checks how the container plug-ins pass calls on to their children and combine the answers. The
 * children are test steps that write the calls they get into one shared log, so a test calls a
 * container directly, with no sprite updating it, and compares the log text with the expected
 * order of calls. Where a run matters, the children are appended first, then the container is
 * started, then it is updated through the helpers below. The done flag that comes back and the
 * step index show how the container read its children's answers.
 */
#include "PlugInTestSupport.h"

#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "game/framework/plugins/SpritePlugInFastForward.h"
#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"
#include "game/framework/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One update with a fresh record, as a sprite gives it; the answer is the done flag.
bool UpdateOnce(CSpritePlugIn& plugIn)
{
    // The flag starts false, so a true answer can only have been set during this update and not
    // carried over from the one before.
    CPlugInUpdateInfo info{1.0f / 60.0f, false};
    plugIn.Update(info);
    return info.m_Done;
}

// The done answers of `count` updates, as "1" and "0".
std::string UpdateTimes(CSpritePlugIn& plugIn, int count)
{
    std::string answers;
    for (int i = 0; i < count; ++i)
        answers += UpdateOnce(plugIn) ? '1' : '0';
    return answers;
}

class PlugInContainers : public testing::Test {
protected:
    // The log lives as long as the process, so entries left by an earlier test would stand in
    // front of the expected ones.
    void SetUp() override { PlugInTestLog().clear(); }
};

TEST_F(PlugInContainers, SimultaneousUpdatesEveryChildAndIsDoneWhenAnyIs)
{
    CSpritePlugInSimultaneous set;
    set.Append(new CSpritePlugInTestStep("A", 1));
    set.Append(new CSpritePlugInTestStep("B"));
    // A null child is dropped instead of stored: the count stays 2, and the updates below have no
    // empty slot to step over.
    set.Append(nullptr);
    ASSERT_EQ(set.GetChildCount(), 2);
    set.Start({});
    // A finishes in the first update and goes on being updated; the set stays done while it does.
    EXPECT_EQ(UpdateTimes(set, 2), "11");
    EXPECT_EQ(PlugInTestLogText(), "A:start B:start A:update B:update A:update B:update");

    // With no child there is nothing that could report done, so an empty set goes on for ever. An
    // empty sequence is the opposite case and is done at once.
    CSpritePlugInSimultaneous empty;
    EXPECT_EQ(UpdateTimes(empty, 2), "00");
}

TEST_F(PlugInContainers, SequenceRunsItsStepsInTurnAndRepeats)
{
    // The trace: update 1 finishes A and starts B; updates 2 and 3 run B, which needs two; the end
    // of update 3 wraps round to A; update 4 finishes A again and starts B, which leaves the index
    // at 1. A newly started step gets its first update in the next call, not in the one that
    // started it.
    CSpritePlugInSequence sequence;
    sequence.Append(new CSpritePlugInTestStep("A", 1));
    sequence.Append(new CSpritePlugInTestStep("B", 2));
    sequence.Start({});
    EXPECT_EQ(sequence.GetActiveCount(), 1);
    // Repeating: after B the sequence restarts, which starts step 0 twice, and is never done.
    EXPECT_EQ(UpdateTimes(sequence, 4), "0000");
    EXPECT_EQ(PlugInTestLogText(),
              "A:start A:update B:start B:update B:update A:start A:start A:update B:start");
    EXPECT_EQ(sequence.m_CurrentStepIndex, 1u);
}

TEST_F(PlugInContainers, SequenceThatStopsStaysDoneAndRunsNoStep)
{
    CSpritePlugInSequence sequence;
    // When it stops, the sequence leaves its index one past the last step, here 1, instead of
    // going back to 0. No child is active at that index, which is why the count below is 0 and the
    // child null.
    sequence.m_WhenDone = CSpritePlugInSequence::kStop;
    sequence.Append(new CSpritePlugInTestStep("A", 1));
    sequence.Start({});
    // The first update runs A and reports done in the same call. The other two only repeat the
    // answer, as the single "A:update" in the log shows.
    EXPECT_EQ(UpdateTimes(sequence, 3), "111");
    EXPECT_EQ(PlugInTestLogText(), "A:start A:update");
    EXPECT_EQ(sequence.GetActiveCount(), 0);
    EXPECT_EQ(sequence.GetActiveChild(0), nullptr);

    // Advancing a stopped sequence keeps its index at the step count.
    sequence.Advance();
    EXPECT_EQ(sequence.m_CurrentStepIndex, 1u);

    // Without steps the mode makes no difference: even a repeating sequence has nothing to go back
    // to, so it reports done, and advancing it leaves the index at 0, which is also its step
    // count.
    for (const int whenDone : {CSpritePlugInSequence::kRepeatSequence, CSpritePlugInSequence::kStop}) {
        CSpritePlugInSequence empty;
        empty.m_WhenDone = whenDone;
        empty.Start({});
        EXPECT_EQ(UpdateTimes(empty, 3), "111") << "a sequence without steps, when done " << whenDone;
        empty.Advance();
        EXPECT_EQ(empty.m_CurrentStepIndex, 0u);
    }
}

TEST_F(PlugInContainers, ParentSequenceMovesPastAStoppedChildInTheSameUpdate)
{
    CSpritePlugInSequence outer;
    auto* const inner = new CSpritePlugInSequence;
    // The inner sequence has to stop for this test: a repeating one is never done, and the outer
    // sequence would then stay at step 0.
    inner->m_WhenDone = CSpritePlugInSequence::kStop;
    inner->Append(new CSpritePlugInTestStep("A", 1));
    outer.Append(inner);
    outer.Append(new CSpritePlugInTestStep("B"));
    outer.Start({});
    // The inner sequence's done answer is used up by the outer one, which moves on to B and
    // reports not done itself. B is started in this update but not yet updated.
    EXPECT_FALSE(UpdateOnce(outer));
    EXPECT_EQ(outer.m_CurrentStepIndex, 1u);
    EXPECT_EQ(PlugInTestLogText(), "A:start A:update B:start");
}

TEST_F(PlugInContainers, AdvanceMessageMovesTheInnermostSequenceThatHearsIt)
{
    const int32_t advance = GetAdvanceToNextItemInSequenceType();
    EXPECT_STREQ(CMessage::GetTypeName(advance), "AdvanceToNextItemInSequence");

    CSpritePlugInSequence outer;
    auto* const inner = new CSpritePlugInSequence;
    inner->Append(new CSpritePlugInTestStep("A"));
    inner->Append(new CSpritePlugInTestStep("B"));
    outer.Append(inner);
    outer.Append(new CSpritePlugInTestStep("C"));
    outer.Start({});

    // The message travels inwards first, from outer to inner to A, and a sequence advances only
    // when its step has left the message unhandled. A leaves it, so inner moves to B and marks it
    // handled, and that mark keeps outer at step 0.
    CMessage first(advance);
    outer.OnMessage(first);
    EXPECT_TRUE(first.IsHandled());
    EXPECT_EQ(inner->m_CurrentStepIndex, 1u);
    EXPECT_EQ(outer.m_CurrentStepIndex, 0u) << "the inner sequence took the message";

    // A step that handles the message itself keeps every sequence where it is.
    static_cast<CSpritePlugInTestStep*>(inner->GetChild(1))->m_HandlesMessages = true;
    CMessage second(advance);
    outer.OnMessage(second);
    EXPECT_EQ(inner->m_CurrentStepIndex, 1u);
    EXPECT_EQ(outer.m_CurrentStepIndex, 0u);

    // Other messages only pass through to the current step.
    static_cast<CSpritePlugInTestStep*>(inner->GetChild(1))->m_HandlesMessages = false;
    CMessage other("Customer Checked Out");
    outer.OnMessage(other);
    EXPECT_FALSE(other.IsHandled());
    EXPECT_EQ(inner->m_CurrentStepIndex, 1u);
    // A hears the first message only. B is started by the advance after that message has gone by,
    // so it hears just the two later ones.
    EXPECT_EQ(PlugInTestLogText(), "A:start A:message B:start B:message B:message");
}

TEST_F(PlugInContainers, HooksReachTheActiveChildrenOnly)
{
    CSpritePlugInSequence sequence;
    auto* const a = new CSpritePlugInTestStep("A");
    auto* const b = new CSpritePlugInTestStep("B");
    sequence.Append(a);
    sequence.Append(b);
    // The index is set by hand and Start is not called, so the log holds no start entries and the
    // hooks are seen to follow the index alone.
    sequence.m_CurrentStepIndex = 1;

    const CPlugInDrawInfo draw;
    sequence.OnPreDraw(draw);
    sequence.OnDrawBegin(draw);
    sequence.OnDrawEnd(draw);
    sequence.OnPostDraw(draw);
    sequence.OnDrawDeferred(draw);
    EXPECT_EQ(PlugInTestLogText(), "B:predraw B:drawbegin B:drawend B:postdraw B:deferred");

    // The owner goes to every child, and again to the active one before each message.
    CSprite ownerSprite;
    CSprite* const owner = &ownerSprite;
    sequence.SetSprite(owner);
    EXPECT_EQ(a->GetSprite(), owner);
    EXPECT_EQ(b->GetSprite(), owner);
    // Taking the owner away from B behind the sequence's back makes the second hand-over visible:
    // after this, only the OnMessage call can have put it back.
    b->SetSprite(nullptr);
    CMessage message("Anything");
    sequence.OnMessage(message);
    EXPECT_EQ(b->GetSprite(), owner);

    // Filtering threads the value through every child, active or not: (1 x 2 + 3) x 2 + 3.
    EXPECT_FLOAT_EQ(sequence.FilterValue(1.0f, 3), 13.0f);
    // A container without children returns the value as it came in.
    EXPECT_FLOAT_EQ(CSpritePlugInSimultaneous().FilterValue(1.5f, 3), 1.5f);
}

TEST_F(PlugInContainers, EventStopsAtTheFirstChildThatTakesIt)
{
    // The set offers the event to its children in the order they were appended and stops once the
    // event is marked handled. B marks it, so C is not called and leaves no entry.
    CSpritePlugInSimultaneous set;
    for (const char* label : {"A", "B", "C"})
        set.Append(new CSpritePlugInTestStep(label));
    static_cast<CSpritePlugInTestStep*>(set.GetChild(1))->m_TakesEvents = true;
    CPlugInEvent event;
    set.OnEvent(event);
    EXPECT_TRUE(event.m_Handled);
    EXPECT_EQ(PlugInTestLogText(), "A:event B:event");
}

TEST_F(PlugInContainers, FastForwardRunsItsChildrenUpToItsSpeedPerUpdate)
{
    struct Case {
        uint32_t speed;
        // Goes to the child as its "Done After" count; 0 means that it never finishes.
        int32_t doneAfter;
        size_t updates;
        bool done;
    } const cases[] = {
        {0, 0, 1, false},      // 0 counts as 1
        {5, 0, 5, false},
        {5000, 0, 3600, false}, // capped
        {60, 4, 4, true},       // stops in the step in which a child finishes
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so the log has to be emptied again for each case
        // before its entries can be counted.
        PlugInTestLog().clear();
        CSpritePlugInFastForward fastForward;
        fastForward.m_Speed = c.speed;
        fastForward.Append(new CSpritePlugInTestStep("A", c.doneAfter));
        EXPECT_EQ(UpdateOnce(fastForward), c.done) << "speed " << c.speed;
        // Nothing was started, so each entry is one child update and the log size is the number of
        // inner steps. In the last case the child finishes in step 4 and the other 56 are skipped.
        EXPECT_EQ(PlugInTestLog().size(), c.updates) << "speed " << c.speed;
    }
}

TEST_F(PlugInContainers, RandomOrderSequenceShufflesWithTheLogicGeneratorAtEachStart)
{
    // Gives the order of the children after two starts in a row as one text, six letters, a comma
    // and six letters. The shuffle moves the children themselves, so reading them by index shows
    // it, while the current step stays 0.
    const auto orderAfterStart = [](uint32_t seed) {
        CSpritePlugInRandomOrderSequence sequence;
        for (const char* label : {"A", "B", "C", "D", "E", "F"})
            sequence.Append(new CSpritePlugInTestStep(label));
        // The generator is shared, so it is seeded right before the starts; draws made earlier
        // would otherwise change the order.
        GetLogicRandom().Seed(seed);
        std::string order;
        for (int run = 0; run < 2; ++run) {
            sequence.Start({});
            for (int32_t i = 0; i < sequence.GetChildCount(); ++i)
                order += static_cast<CSpritePlugInTestStep*>(sequence.GetChild(i))->m_Label.GetText();
            order += run == 0 ? "," : "";
            EXPECT_EQ(sequence.m_CurrentStepIndex, 0u);
        }
        return order;
    };
    const std::string order = orderAfterStart(1234);
    EXPECT_EQ(order, orderAfterStart(1234)) << "the same seed gives the same order";
    EXPECT_NE(order, "ABCDEF,ABCDEF");
    // Sorting the first six letters shows that the shuffle only rearranges: no step is lost and
    // none appears twice.
    std::string letters = order.substr(0, 6);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "ABCDEF");

    // Six draws of a six-step shuffle per start.
    GetLogicRandom().Seed(5);
    CSpritePlugInRandomOrderSequence sequence;
    for (int i = 0; i < 6; ++i)
        sequence.Append(new CSpritePlugInTestStep("X"));
    sequence.Start({});
    // The starts above have drawn from the same generator already, so the count can be 6 only
    // because Seed sets it back.
    EXPECT_EQ(GetLogicRandom().GetDraws(), 6u);
}

} // namespace
