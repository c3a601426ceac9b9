/*
 * Checks how a CMouseEventQueue collects the events sent by the process-wide mouse state, both
 * plainly and, when built with true, with runs of moves merged. A test builds its queues first,
 * then drives GetMouseState(), then empties the queues and compares what came out. The mouse state
 * outlives a test, so the fixture puts buttons and position back before the body runs.
 */
#include "core/input/MouseEventQueue.h"

#include "core/input/MouseButton.h"
#include "support/IdentityDisplayMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MouseEventQueueTest : public testing::Test {
protected:
    MouseEventQueueTest()
    {
        GetMouseState().SetButtons(0);
        GetMouseState().SetPosition(0, 0);
    }
    ~MouseEventQueueTest() override { GetMouseState().SetButtons(0); }

    // The events kept, in order, as "move 3,4", "press 1 at 3,4", "release 1 at 3,4", "double 1", "wheel".
    static std::vector<std::string> Take(CMouseEventQueue& queue)
    {
        std::vector<std::string> taken;
        CMouseEvent event;
        // TakeFirst answers false once nothing is left, so the loop also empties the queue: a
        // second Take on it would give an empty list.
        while (queue.TakeFirst(event)) {
            const std::string at = std::to_string(event.m_X) + "," + std::to_string(event.m_Y);
            switch (event.m_Kind) {
            case CMouseEvent::kMove: taken.push_back("move " + at); break;
            case CMouseEvent::kPress:
                taken.push_back("press " + std::to_string(event.m_ChangedButtons) + " at " + at);
                break;
            case CMouseEvent::kRelease:
                taken.push_back("release " + std::to_string(event.m_ChangedButtons) + " at " + at);
                break;
            case CMouseEvent::kDoubleClick: taken.push_back("double " + std::to_string(event.m_ChangedButtons)); break;
            default: taken.push_back("wheel"); break;
            }
        }
        return taken;
    }

    // Window pixels are game pixels.
    CIdentityDisplayMappingBinding m_Mapping;
};

// A quick click between two reads: moves, then the press and the release at their point, then a move away.
void PlayAQuickClickBetweenMoves()
{
    CMouseState& mouse = GetMouseState();
    mouse.MoveTo(3, 4);
    mouse.MoveTo(5, 6);
    mouse.SetButtons(MouseBitLeft);
    mouse.SetButtons(0);
    mouse.MoveTo(7, 8);
    mouse.MoveTo(9, 10);
}

} // namespace

TEST_F(MouseEventQueueTest, KeepsEveryEventInOrderOrMergesTheMovesBetweenButtonChanges)
{
    CMouseEventQueue everything;
    CMouseEventQueue merged(true);
    PlayAQuickClickBetweenMoves();
    // Taking from one queue leaves the other untouched: both heard the same six events and are
    // read separately.
    EXPECT_EQ(Take(everything), (std::vector<std::string>{"move 3,4", "move 5,6", "press 1 at 5,6", "release 1 at 5,6",
                                                           "move 7,8", "move 9,10"}));
    // Only the last move before a button change survives: 3,4 gives way to 5,6 and 7,8 to 9,10.
    // The press and release stay between the two runs.
    EXPECT_EQ(Take(merged),
              (std::vector<std::string>{"move 5,6", "press 1 at 5,6", "release 1 at 5,6", "move 9,10"}));
    EXPECT_TRUE(everything.IsEmpty());
}

TEST_F(MouseEventQueueTest, TellsAPressAmongTheEventsKeptAndTakesThemAll)
{
    CMouseState& mouse = GetMouseState();
    struct Case { void (*play)(); bool pressed; const char* what; } const cases[] = {
        {&PlayAQuickClickBetweenMoves, true, "a quick click"},
        {[] { GetMouseState().MoveTo(20, 20); }, false, "a move alone"},
        {[] {
             GetMouseState().SetButtons(MouseBitRight);
             GetMouseState().SetButtons(0);
         },
         true, "a quick click of the right button"},
        {[] {
             GetMouseState().AddDoubleClick(MouseBitLeft);
             GetMouseState().SetButtons(MouseBitLeft);
         },
         true, "the second press of a double click"},
        {[] { GetMouseState().SetButtons(0); }, false, "a release of a button pressed before"},
    };
    for (const Case& c : cases) {
        // Sets up the opposite of what the case plays: buttons up where a press is expected, left
        // held where none is. This press goes out before the queue exists, so it must not count.
        mouse.SetButtons(c.pressed ? 0 : MouseBitLeft);
        // Double clicks stay in the mouse state until taken, so one left by an earlier case is
        // dropped here.
        mouse.TakeDoubleClick(MouseBitLeft);
        CMouseEventQueue queue;
        c.play();
        EXPECT_EQ(queue.TakeAnyPress(), c.pressed) << c.what;
        // The queue ends up empty even when the answer was false, as after the move alone.
        EXPECT_TRUE(queue.IsEmpty()) << c.what;
    }
}

TEST_F(MouseEventQueueTest, EveryQueueForgetsWhatItKeptWhenTheMouseStateSaysSo)
{
    CMouseEventQueue first;
    CMouseEventQueue second(true);
    PlayAQuickClickBetweenMoves();
    GetMouseState().ForgetPendingEvents();
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(second.IsEmpty());
    // What comes after is kept again.
    GetMouseState().MoveTo(1, 2);
    EXPECT_EQ(Take(first), std::vector<std::string>{"move 1,2"});
}
