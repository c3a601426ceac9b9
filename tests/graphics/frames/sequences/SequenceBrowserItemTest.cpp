/*
 * Covers the item that shows a sequence in a browser: playing, stepping, drawing, and setting a
 * coordinate with a press. The item holds a position counted in frames with a fraction; Update
 * moves it by time while playing, the step calls move it to whole frames, and its whole part picks
 * the frame that Draw and OnPress work on. Coordinates are kept with the sequence rather than the
 * item, so the tests read them back through GetCoordinates.
 */
#include "graphics/frames/sequences/SequenceBrowserItem.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceOfCoordinates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// `count` frames of 2 x 2 grey pixels with the hot spot at their centre, at the rate given.
std::unique_ptr<CSequence> MakeSequence(int32_t count, float fps)
{
    auto sequence = std::make_unique<CSequence>();
    sequence->ResetToDefaults();
    sequence->SetRawFramesPerSecond(fps);
    CColor grey;
    // Mid grey differs from both the white centre and the black surround of a cross, so the marks
    // stand out from the frame under them.
    grey.SetRGBA(128, 128, 128, 255);
    for (int32_t i = 0; i < count; ++i) {
        auto* frame = new CFrame;
        // ASSERT_TRUE works only in functions that return void, so this helper uses EXPECT_TRUE
        // and carries on after a failure.
        EXPECT_TRUE(frame->Create(2, 2, 32));
        frame->Fill(grey);
        frame->SetCornerOffset(-1, -1);
        sequence->AddFrame(frame);
    }
    return sequence;
}

} // namespace

TEST(SequenceBrowserItem, PlaysAtTheFrameRateAndWrapsPastTheLastFrame)
{
    // The position moves by rate times seconds and wraps at the frame count. From 3.5, 10 fps for
    // 0.1 s gives 4.5, which wraps in 4 frames to 0.5; from 1, a whole second gives 11, which
    // wraps twice to 3. A paused item, an empty sequence and an infinite rate all leave the
    // position where it was.
    struct Case {
        int32_t count;
        float fps;
        float from;
        float seconds;
        bool playing;
        float to;
    } const cases[] = {
        {4, 10.0f, 3.5f, 0.1f, true, 0.5f}, {4, 10.0f, 0.0f, 0.25f, true, 2.5f}, {4, 10.0f, 1.0f, 1.0f, true, 3.0f},
        {4, 10.0f, 1.0f, 0.1f, false, 1.0f}, {0, 10.0f, 0.5f, 0.1f, true, 0.5f}, {3, std::numeric_limits<float>::infinity(), 1.0f, 1.0f, true, 1.0f},
    };
    for (const Case& c : cases) {
        auto sequence = MakeSequence(c.count, c.fps);
        // The item is given a plain pointer while the unique_ptr keeps the sequence; declared
        // later, the item is destroyed first.
        CSequenceBrowserItem item(sequence.get());
        item.SetPlaying(c.playing);
        item.SetPosition(c.from);
        item.Update(c.seconds);
        EXPECT_NEAR(item.GetPosition(), c.to, 1e-4f) << c.count << " frames from " << c.from << " by " << c.seconds;
        // An empty sequence has no last frame to stay under, so its limit is taken as 1.
        EXPECT_LT(item.GetPosition(), static_cast<float>(std::max(c.count, 1)));
    }
}

TEST(SequenceBrowserItem, StepsByWholeFramesAndWrapsAtBothEnds)
{
    // The fraction is dropped before the step: 3.9 counts as frame 3, so forward gives 4 and back
    // gives 2. With 8 frames, back from 0.7 wraps to 7 and forward from 7.2 wraps to 0.
    struct Case {
        float from;
        bool forward;
        float to;
    } const cases[] = {{0.7f, false, 7.0f}, {7.2f, true, 0.0f}, {3.9f, true, 4.0f}, {3.9f, false, 2.0f}};
    auto sequence = MakeSequence(8, 15.0f);
    for (const Case& c : cases) {
        CSequenceBrowserItem item(sequence.get());
        item.SetPosition(c.from);
        if (c.forward)
            item.StepForward();
        else
            item.StepBack();
        EXPECT_FLOAT_EQ(item.GetPosition(), c.to) << c.from << (c.forward ? " forward" : " back");
    }
}

TEST(SequenceBrowserItem, APressWhilePausedSetsTheCurrentFramesCoordinateOnly)
{
    auto sequence = MakeSequence(5, 15.0f);
    CSequenceBrowserItem item(sequence.get());
    const CRect::CPoint press{13, 4};
    // Three presses are refused in turn: with coordinates hidden, with them shown while the item
    // still plays, as it does from the start, and with the first argument true. None of them may
    // create coordinates.
    EXPECT_FALSE(item.OnPress(false, press));
    item.SetShowCoordinates(true);
    EXPECT_FALSE(item.OnPress(false, press));
    item.SetPlaying(false);
    EXPECT_FALSE(item.OnPress(true, press));
    EXPECT_EQ(GetCoordinates(*sequence)->GetCount(), 0);

    item.SetPosition(2.0f);
    // The host gives the press relative to the drawing point, so where the item was drawn changes nothing.
    CFrame target;
    ASSERT_TRUE(target.Create(32, 32, 32));
    target.Clear();
    item.Draw(target, CRect::CPoint{10, 10});
    ASSERT_TRUE(item.OnPress(false, press));
    const CSequenceOfCoordinates* const coordinates = GetCoordinates(*sequence);
    // The first accepted press fills the list up to one coordinate for each frame. Frame 2 gets
    // (13, 4) exactly as pressed, with the drawing point of (10, 10) not subtracted, and the
    // others stay at zero.
    ASSERT_EQ(coordinates->GetCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(coordinates->GetAt(i).m_X, i == 2 ? press.m_X : 0) << i;
        EXPECT_EQ(coordinates->GetAt(i).m_Y, i == 2 ? press.m_Y : 0) << i;
    }
}

TEST(SequenceBrowserItem, MarksTheHotSpotAndTheFramesCoordinateWithCrosses)
{
    auto sequence = MakeSequence(2, 15.0f);
    GetCoordinates(*sequence)->SetCount(2);
    GetCoordinates(*sequence)->SetAt(1, CRect::CPoint{5, 6});
    CSequenceBrowserItem item(sequence.get());
    // Position 1.5 shows frame 1, whose coordinate is (5, 6). Drawn at (10, 10), the hot spot's
    // cross is centred there and the coordinate's cross at (15, 16).
    item.SetPosition(1.5f);
    item.SetShowHotSpot(true);
    item.SetShowCoordinates(true);
    CFrame target;
    ASSERT_TRUE(target.Create(32, 32, 32));
    target.Clear();
    item.Draw(target, CRect::CPoint{10, 10});
    for (const CRect::CPoint& centre : {CRect::CPoint{10, 10}, CRect::CPoint{15, 16}}) {
        EXPECT_EQ(target.GetPixel(centre.m_X, centre.m_Y), 0xFFFFFFFFu);
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx || dy) {
                    EXPECT_EQ(target.GetPixel(centre.m_X + dx, centre.m_Y + dy), 0xFF000000u);
                }
            }
    }
    CRect bounds;
    item.GetBounds(bounds);
    // The bounds are those of the 2 x 2 frames, from -1 to 1; the crosses do not widen them.
    EXPECT_EQ(bounds.m_Left, -1);
    EXPECT_EQ(bounds.m_Right, 1);
}
