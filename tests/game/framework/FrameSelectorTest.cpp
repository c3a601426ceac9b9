/*
 * Checks how the looping, ping-pong, still and single-frame selectors turn their stored choice
 * into the frame that is shown. The fixture adds sequences of numbered one-pixel frames, and the
 * tests read the red value of the answered frame back as its number. Moving selectors are driven
 * by Advance in fixed steps, where the record's m_Wrapped tells of a wrap or a turn, and GetFrame
 * then answers from the position reached. Other tests cover choosing a sequence by name, hashing,
 * copying between kinds and a round trip through text.
 */
#include "game/framework/frameselectors/FrameSelector.h"

#include "core/math/MathTables.h"
#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "game/framework/frameselectors/FrameFrameSelector.h"
#include "game/framework/frameselectors/LoopFrameSelector.h"
#include "game/framework/frameselectors/PingPongFrameSelector.h"
#include "game/framework/frameselectors/StillFrameSelector.h"

#include "ExpressionTestSupport.h"
#include "SpriteTestSupport.h"

#include "platform/system/Clock.h"
#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Sequences whose frames tell themselves apart: frame i is a 1 x 1 square of red i + 1.
class FrameSelectorTest : public SpriteTest {
protected:
    // Answers the index that the tests store as a selector's image. Red starts at 1, so frame 0
    // differs from a black pixel, and count must stay at 255 or below for the red values to fit
    // their channel. A count of 0 gives a sequence without frames.
    int32_t AddNumbered(int32_t count, float framesPerSecond, const char* name)
    {
        auto* const sequence = new CSequence;
        sequence->ResetToDefaults();
        sequence->SetRawFramesPerSecond(framesPerSecond);
        for (int32_t i = 0; i < count; ++i)
            sequence->AddFrame(MakeSquareFrame(1, MakeColor(i + 1, 0, 0, 255)));
        return AddSequence(sequence, name);
    }

    // The number of the frame a selector answers, -1 for none.
    static int32_t FrameNumber(CFrameSelector& selector)
    {
        const CFrame* const frame = selector.GetFrame(nullptr);
        if (!frame)
            return -1;
        CColor color;
        frame->GetPixelColor(0, 0, color);
        // Undoes the i + 1 of AddNumbered: red 3 is frame 2.
        return color.m_Red - 1;
    }
};

} // namespace

// At 8 frames a second a step of 1/60 second moves the position by 8 / 60 = 0.133 frames times the
// speed. So 59 steps reach 7.87 and still show frame 7, while 68 steps reach 9.07, which less the
// length of 8 is 1.07: frame 1 after one wrap. Backwards, the first step already wraps, and 59
// more come down to 0. At speed 2, 60 steps cover 16 frames, two full rounds.
TEST_F(FrameSelectorTest, LoopsRoundBothWaysAndSaysWhenItWrapped)
{
    const int32_t eight = AddNumbered(8, 8.0f, "Eight");
    struct Case {
        float speed;
        int32_t steps;
        int32_t frame;
        int32_t wraps;
    } const cases[] = {
        {1.0f, 1, 0, 0},   {1.0f, 8, 1, 0},  {1.0f, 59, 7, 0}, {1.0f, 68, 1, 1},
        {-1.0f, 1, 7, 1},  {-1.0f, 60, 0, 1}, {2.0f, 60, 0, 2}, {0.0f, 30, 0, 0},
    };
    for (const Case& c : cases) {
        CLoopFrameSelector loop;
        loop.ResetToDefaults();
        loop.m_Image = eight;
        loop.m_Speed = c.speed;
        int32_t wraps = 0;
        for (int32_t i = 0; i < c.steps; ++i) {
            // A fresh record for each step, so a wrap reported by one step is not counted again in
            // the next.
            CFrameSelectorAdvance record{nullptr, kFixedStep, false};
            loop.Advance(record);
            wraps += record.m_Wrapped ? 1 : 0;
        }
        EXPECT_EQ(FrameNumber(loop), c.frame) << c.speed << " x " << c.steps;
        EXPECT_EQ(wraps, c.wraps) << c.speed << " x " << c.steps;
    }

    // One step backwards from 0 wraps to just below the end.
    CLoopFrameSelector loop;
    loop.ResetToDefaults();
    loop.m_Image = eight;
    loop.m_Speed = -1.0f;
    CFrameSelectorAdvance record{nullptr, kFixedStep, false};
    loop.Advance(record);
    EXPECT_FLOAT_EQ(loop.m_StartFrame, 8.0f - 8.0f / 60.0f);

    // While the level editor is open the loop shows the frame of the wall clock.
    COpenLevelEditor editor;
    CServiceBinding<CLevelEditorService> binding(GetLevelEditorService(), editor);
    const TestClockScope clock(250); // two frames at 8 frames a second
    // The stored position is still about 7.87, which would show frame 7; the 2 comes from the
    // clock, 0.25 seconds x 8 frames a second. The speed of -1 does not turn it round.
    EXPECT_EQ(FrameNumber(loop), 2);
}

// At 60 frames a second each step moves one whole frame. The step that would reach 4, the number
// of the last frame, turns instead: it ends at 2.999, one frame back from 3.999, with the speed
// negated and the wrap reported. The step down from 0.999 would pass 0, so it stops at 0 and the
// speed is positive again. Each row continues from the one before, so their order matters.
TEST_F(FrameSelectorTest, PingPongsJustBelowTheLastFrameAndFlipsItsSpeed)
{
    const int32_t five = AddNumbered(5, 60.0f, "Five");
    CPingPongFrameSelector pingPong;
    pingPong.ResetToDefaults();
    pingPong.m_Image = five;
    pingPong.m_EaseInOut = 0.0f;
    struct Step {
        float position;
        float speed;
        bool wrapped;
    } const steps[] = {
        {1.0f, 1.0f, false}, {2.0f, 1.0f, false}, {3.0f, 1.0f, false}, {2.999f, -1.0f, true},
        {1.999f, -1.0f, false}, {0.999f, -1.0f, false}, {0.0f, 1.0f, true}, {1.0f, 1.0f, false},
    };
    for (const Step& step : steps) {
        CFrameSelectorAdvance record{nullptr, kFixedStep, false};
        pingPong.Advance(record);
        EXPECT_NEAR(pingPong.m_StartFrame, step.position, 1.0e-4f);
        EXPECT_EQ(pingPong.m_Speed, step.speed);
        EXPECT_EQ(record.m_Wrapped, step.wrapped);
    }

    // At the turn the last frame shows; the ease slows the run near its ends.
    pingPong.m_StartFrame = 3.999f;
    // Without ease the position is rounded to the nearest frame: 3.999 + 0.5 = 4.499 gives 4, and
    // 0.6 + 0.5 = 1.1 gives 1. Plain truncation would show 3 at the turn.
    EXPECT_EQ(FrameNumber(pingPong), 4);
    pingPong.m_StartFrame = 0.6f;
    EXPECT_EQ(FrameNumber(pingPong), 1);
    pingPong.m_EaseInOut = 30.0f;
    // The position is divided by the last frame's number, 0.6 / 4 = 0.15, then eased, scaled back
    // and rounded. The ease width of 0.15 is 30 / 200, half of 30 percent.
    EXPECT_EQ(FrameNumber(pingPong), TruncateToInt(EaseInOut(0.6f / 4.0f, 0.15f) * 4.0f + 0.5f));
    // The plain number checks the formula above independently: without ease this position shows
    // frame 1, and the ease holds it back at 0.
    EXPECT_EQ(FrameNumber(pingPong), 0);

    // A sequence of one frame shows it, whatever the position.
    pingPong.m_Image = AddNumbered(1, 60.0f, "One");
    // With a single frame there is no span to move over. The position left at 0.6 would round to
    // frame 1, which this sequence does not have.
    CFrameSelectorAdvance record{nullptr, kFixedStep, false};
    pingPong.Advance(record);
    EXPECT_EQ(FrameNumber(pingPong), 0);
}

// A frame number past the end shows the last frame: 10 in a sequence of four gives 3. An empty
// sequence and image 0, which names no sequence, both answer no frame, seen here as -1.
TEST_F(FrameSelectorTest, StillAndFrameSelectorsShowOneFrame)
{
    const int32_t four = AddNumbered(4, 10.0f, "Four");
    const int32_t empty = AddNumbered(0, 10.0f, "Empty");
    struct Case {
        int32_t image;
        uint32_t frame;
        int32_t shown;
    } const cases[] = {{four, 2, 2}, {four, 10, 3}, {empty, 0, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        CStillFrameSelector still;
        still.ResetToDefaults();
        still.m_Image = c.image;
        still.m_Frame = c.frame;
        EXPECT_EQ(FrameNumber(still), c.shown) << c.image << ":" << c.frame;
    }

    CFrameFrameSelector frame;
    frame.ResetToDefaults();
    EXPECT_EQ(FrameNumber(frame), -1);
    frame.SetImageByName(CJString("Four"));
    // Here m_Frame holds the index of the sequence, not a position in it; the frame shown is the
    // first one of that sequence.
    EXPECT_EQ(frame.m_Frame, four);
    EXPECT_EQ(FrameNumber(frame), 0);
    CJString name;
    frame.GetImageName(name);
    EXPECT_STREQ(name.GetText(), "Four");

    // Drawn with the transparent blit at the point.
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    frame.Draw(canvas, 2, 1, nullptr);
    // Opaque with red 1, which is the colour AddNumbered gave to frame 0.
    EXPECT_EQ(PixelWord(canvas, 2, 1), 0xFF010000u);
}

// Finding a sequence by name ignores case, and the name read back has the stored spelling. An
// unknown name sets the image to 0 instead of keeping the former choice.
TEST_F(FrameSelectorTest, NamesHashesAndCopiesTheirChoice)
{
    const int32_t four = AddNumbered(4, 10.0f, "Four");
    AddNumbered(2, 10.0f, "Two");
    CStillFrameSelector still;
    still.ResetToDefaults();
    still.SetImageByName(CJString("two"));
    CJString name;
    still.GetImageName(name);
    EXPECT_STREQ(name.GetText(), "Two");
    // Taken while the image is "Two", to compare with later choices. The same argument of 7 is
    // used each time, so a difference comes from the selector alone.
    const uint32_t twoHash = still.Hash(7);
    still.m_Frame = 1;
    EXPECT_NE(still.Hash(7), twoHash);
    still.SetImageByName(CJString("No Such Sequence"));
    EXPECT_EQ(still.m_Image, 0);

    // Changing the kind of selector keeps the picture both ways.
    still.m_Image = four;
    CLoopFrameSelector loop;
    loop.ResetToDefaults();
    loop.CopyFrom(still);
    EXPECT_EQ(loop.m_Image, four);
    EXPECT_NE(loop.Hash(7), twoHash);
    CStillFrameSelector back;
    back.ResetToDefaults();
    // Differs from four, so the check below shows that the image came from the loop. It is only
    // compared as a number; no frame is fetched with it.
    loop.m_Image = four - 1;
    back.CopyFrom(loop);
    EXPECT_EQ(back.m_Image, four - 1);
}

// A selector saved in the middle of a run must go on from the same place in the same direction.
// Both 2.5 and -0.5 are exact in binary, so they can be compared without a tolerance. The ease is
// left out of the text and comes back as its default of 30.
TEST_F(FrameSelectorTest, ResumesFromItsSavedPositionAndDirection)
{
    AddNumbered(5, 10.0f, "Five");
    CPingPongFrameSelector pingPong;
    pingPong.ResetToDefaults();
    pingPong.SetImageByName(CJString("Five"));
    pingPong.m_StartFrame = 2.5f;
    pingPong.m_Speed = -0.5f;
    const std::string text = WriteObjectText(pingPong);
    EXPECT_EQ(text.find("Ease InOut"), std::string::npos) << text; // skipped at its default
    std::string error;
    const std::unique_ptr<CObject> read = ReadObjectText(text, &error);
    ASSERT_TRUE(read) << error;
    // The cast is unchecked: it holds because the text was written from a ping-pong selector, and
    // the assertion above has ruled out null.
    const auto& copy = static_cast<const CPingPongFrameSelector&>(*read);
    EXPECT_EQ(copy.m_StartFrame, 2.5f);
    EXPECT_EQ(copy.m_Speed, -0.5f);
    EXPECT_EQ(copy.m_EaseInOut, 30.0f);
    EXPECT_EQ(copy.m_Image, pingPong.m_Image);
}
