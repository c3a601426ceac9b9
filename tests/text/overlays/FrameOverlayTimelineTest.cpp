/*
 * Builds layouts around a single timeline and checks the values it takes at given times, how it
 * changes the draw record for its children, and what then gets drawn. Each track starts from its
 * initial value and runs through its milestones one after the other, while the tracks run side by
 * side. The evaluating methods also mark the record as animating while a track still has time to
 * run. Motion blur and the cached picture are checked by counting the spot's entries in the static
 * draw log, which has to be emptied before counting.
 */
#include "text/overlays/FrameOverlayTimeline.h"

#include "OverlayTestKinds.h"

#include "graphics/frames/SpyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// A layout of one timeline, the given keys, and a spot child at (20, 30) named Spot.
std::unique_ptr<CFrameOverlayOptions> TimelineLayout(const std::string& keys)
{
    // The keys go in between the timeline's ID and its children, so a non-empty string must end
    // with a line break; an empty one leaves all defaults. The five closing braces end the spot,
    // the child list, the timeline, the overlay array and the layout.
    return std::unique_ptr<CFrameOverlayOptions>(ReadLayout(
        "CFrameOverlayOptions\n{\nText Overlays=Array\n{\nArray Item=CFrameOverlayTimeline\n{\nID=Show\n" + keys +
        "Overlay List=Array\n{\nOverlay=CTestSpotOverlay\n{\nID=Spot\nPosition=20,30\n}\n}\n}\n}\n}\n"));
}

CFrameOverlayTimeline& TimelineOf(CFrameOverlayOptions& layout)
{
    // The cast is unchecked and relies on entry 0 being the timeline, as TimelineLayout writes it.
    // The reference points into the layout, which must stay alive while it is used.
    return static_cast<CFrameOverlayTimeline&>(*layout.GetOverlay(0));
}

CFrameOverlayDrawParams At(float time)
{
    CFrameOverlayDrawParams params;
    params.m_Time = time;
    return params;
}

} // namespace

TEST(FrameOverlayTimeline, SamplesItsTracksAtAndBetweenTheirMilestones)
{
    // A milestone without a time takes 1 second. ScaleX thus goes from 1 to 2 in the first second
    // and to 0 in the next two. A time of 0 applies at once, so the rotation starts at 350 and
    // reaches 370 after 1 second.
    const auto layout = TimelineLayout(
        "ScaleX Milestones=Array\n{\nScaleX Milestone=CFrameOverlayScaleMilestone\n{\nScale=2\n}\n"
        "ScaleX Milestone=CFrameOverlayScaleMilestone\n{\nTime To Transition=2\nInterpolation Type=Slow\nScale=0\n}\n}\n"
        "ScaleY Milestones=Array\n{\nScaleY Milestone=CFrameOverlayScaleMilestone\n{\nInterpolation Type=Fast\n"
        "Scale=2\n}\n}\n"
        "Offset Milestones=Array\n{\nOffset Milestone=CFrameOverlayOffsetMilestone\n{\nTime To Transition=2.5\n"
        "Offset=10,-20\n}\n}\n"
        "Rotation Milestone List=Array\n{\nRotation Milestone=CFrameOverlayRotationMilestone\n{\nTime To Transition=0\n"
        "Rotation=350\n}\nRotation Milestone=CFrameOverlayRotationMilestone\n{\nRotation=370\n}\n}\n");
    ASSERT_TRUE(layout);
    const CFrameOverlayTimeline& timeline = TimelineOf(*layout);
    struct Case {
        float time;
        float scaleX, scaleY, offsetX, rotation;
        bool animating;
    } const cases[] = {
        {0.0f, 1.0f, 1.0f, 0.0f, 350.0f, true},
        // Linear half way to 2; fast half way: the square root of 0.5 of the way.
        {0.5f, 1.5f, 1.0f + std::sqrt(0.5f), 2.0f, 360.0f, true},
        {1.0f, 2.0f, 2.0f, 4.0f, 370.0f, true},
        // Slow: the square of the part of the way, 2 - 2 x 0.25.
        {2.0f, 1.5f, 2.0f, 8.0f, 370.0f, true},
        {2.5f, 2.0f - 2.0f * 0.5625f, 2.0f, 10.0f, 370.0f, true},
        // Every milestone held: the last targets, unfolded.
        {3.0f, 0.0f, 2.0f, 10.0f, 370.0f, false},
        {99.0f, 0.0f, 2.0f, 10.0f, 370.0f, false},
        // A time before 0 reads as 0.
        {-1.0f, 1.0f, 1.0f, 0.0f, 350.0f, true},
    };
    for (const Case& c : cases) {
        // The record starts fresh for each case, because the evaluating calls set its animating
        // flag and one moving track is enough. At 2 seconds ScaleY and the rotation are done, yet
        // the flag is set as ScaleX runs until 3.
        CFrameOverlayDrawParams params = At(c.time);
        EXPECT_FLOAT_EQ(timeline.EvaluateScaleX(params), c.scaleX) << c.time;
        EXPECT_FLOAT_EQ(timeline.EvaluateScaleY(params), c.scaleY) << c.time;
        EXPECT_FLOAT_EQ(timeline.EvaluateOffset(params).m_X, c.offsetX) << c.time;
        // The milestone (10, -20) keeps Y at minus twice X all along the way: at 0.5 s, a fifth of
        // 2.5 s, the offset is (2, -4).
        EXPECT_FLOAT_EQ(timeline.EvaluateOffset(params).m_Y, -2.0f * c.offsetX) << c.time;
        EXPECT_FLOAT_EQ(timeline.EvaluateRotation(params), c.rotation) << c.time;
        EXPECT_EQ(params.m_bAnimating != 0, c.animating) << c.time;
    }
    // The longest track: 1 + 2 seconds against 2.5 and 1.
    EXPECT_FLOAT_EQ(timeline.GetDuration(), 3.0f);
}

// Half way from 0 to -90 is -45, which is given as 315. Once the milestone is held, its target is
// returned as written, -90.
TEST(FrameOverlayTimeline, FoldsATurnInTransitionIntoOneTurn)
{
    const auto layout = TimelineLayout("Rotation Milestone List=Array\n{\nRotation Milestone=CFrameOverlayRotationMilestone"
                                       "\n{\nRotation=-90\n}\n}\n");
    ASSERT_TRUE(layout);
    CFrameOverlayDrawParams half = At(0.5f);
    EXPECT_FLOAT_EQ(TimelineOf(*layout).EvaluateRotation(half), 315.0f);
    CFrameOverlayDrawParams held = At(2.0f);
    EXPECT_FLOAT_EQ(TimelineOf(*layout).EvaluateRotation(held), -90.0f);
}

TEST(FrameOverlayTimeline, AddsItsOffsetMultipliesItsScaleAndFadeAndReplacesTheTurn)
{
    const auto layout = TimelineLayout("Initial Offset=5,6\nInitial Scale X=2\nInitial Scale Y=3\nInitial Opacity=0.5\n"
                                       "Initial Rotation=30\n");
    ASSERT_TRUE(layout);
    CFrameOverlayDrawParams outer = At(0.0f);
    outer.m_Offset = {1.0f, 1.0f};
    outer.m_Scale = {2.0f, 2.0f};
    outer.m_Opacity = 0.5f;
    outer.m_Rotation = 90.0f;
    // The offsets add up to (1 + 5, 1 + 6) and the scales multiply to (2 x 2, 2 x 3). The opacity
    // is the outer 0.5 times the initial 0.5 times the factor 0.5 passed in, 0.125. The outer
    // record is left as it was and serves again below.
    const CFrameOverlayDrawParams applied = TimelineOf(*layout).ApplyToDrawParams(outer, 0.5f);
    EXPECT_FLOAT_EQ(applied.m_Offset.m_X, 6.0f);
    EXPECT_FLOAT_EQ(applied.m_Offset.m_Y, 7.0f);
    EXPECT_FLOAT_EQ(applied.m_Scale.m_X, 4.0f);
    EXPECT_FLOAT_EQ(applied.m_Scale.m_Y, 6.0f);
    EXPECT_FLOAT_EQ(applied.m_Opacity, 0.125f);
    EXPECT_FLOAT_EQ(applied.m_Rotation, 30.0f);
    // The editor's timelines stand still.
    outer.m_bEditor = 1;
    const CFrameOverlayDrawParams still = TimelineOf(*layout).ApplyToDrawParams(outer, 0.5f);
    EXPECT_FLOAT_EQ(still.m_Offset.m_X, 1.0f);
    EXPECT_FLOAT_EQ(still.m_Rotation, 90.0f);
}

TEST(FrameOverlayTimeline, TrailsFadingEarlierSamplesWhileItMoves)
{
    // Moves for 10 s; 15 steps of a 60th of a second, factors 0.5, 0.4, 0.32 and so on.
    const auto layout = TimelineLayout("Offset Milestones=Array\n{\nOffset Milestone=CFrameOverlayOffsetMilestone\n{\n"
                                       "Time To Transition=10\nOffset=900,0\n}\n}\nUse Motion Blur=1\n");
    ASSERT_TRUE(layout);
    struct Case {
        float time;
        size_t samples;
    } const cases[] = {
        // The present and 18 earlier samples, until 0.5 x 0.8^n falls to 0.01.
        {5.0f, 19},
        // Samples that would go before 0 are not taken.
        {2.0f / 900.0f, 3},
        // Past the end only the present is drawn.
        {20.0f, 1},
    };
    for (const Case& c : cases) {
        CTestSpotOverlay::s_Draws.clear();
        CSpyFrame spy(64, 64);
        CFrameOverlayDrawParams params = At(c.time);
        params.m_pTarget = &spy;
        layout->Draw(params);
        ASSERT_EQ(CTestSpotOverlay::s_Draws.size(), c.samples) << c.time;
        // The earlier samples are drawn at other times, but the caller's record must keep its own.
        EXPECT_FLOAT_EQ(params.m_Time, c.time);
        EXPECT_FLOAT_EQ(CTestSpotOverlay::s_Draws[0].m_Opacity, 1.0f) << c.time;
        if (c.samples > 2) {
            EXPECT_FLOAT_EQ(CTestSpotOverlay::s_Draws[1].m_Opacity, 0.5f) << c.time;
            EXPECT_FLOAT_EQ(CTestSpotOverlay::s_Draws[2].m_Opacity, 0.4f) << c.time;
        }
        if (c.time > 1.0f && c.samples > 1) {
            // One step earlier is a 900th of a second: a tenth of a pixel less along the offset.
            ASSERT_EQ(spy.m_Renders.size(), c.samples) << c.time;
            EXPECT_NEAR(spy.m_Renders[0].m_X - spy.m_Renders[1].m_X, 0.1f, 1e-3f) << c.time;
        }
    }
}

TEST(FrameOverlayTimeline, HandsOutItsChildrenMarkedAndKeepsTheOffsetTheSearchReached)
{
    const auto layout = TimelineLayout("");
    ASSERT_TRUE(layout);
    CFrameOverlayTimeline& timeline = TimelineOf(*layout);
    // The offset passed in stands for the containers above; the timeline remembers it when the
    // search finds a child.
    CRect::CPoint offset{40, 50};
    CFrameOverlay* const spot = timeline.FindByName("Spot", nullptr, &offset);
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->IsInTimeline());
    EXPECT_EQ(timeline.GetFoundOffset().m_X, 40);
    EXPECT_EQ(timeline.GetFoundOffset().m_Y, 50);
    // The search tests the timeline's own name too, again ignoring case.
    EXPECT_EQ(timeline.FindByName("show", nullptr, nullptr), &timeline);
    EXPECT_EQ(timeline.FindByName("Nothing", nullptr, nullptr), nullptr);
}

TEST(FrameOverlayTimeline, AnimatesOneStillPictureOfItsChildrenWhenCached)
{
    const auto layout = TimelineLayout("Should Cache Frame=1\nInitial Opacity=0.5\n");
    ASSERT_TRUE(layout);
    CFrameOverlayTimeline& timeline = TimelineOf(*layout);
    CTestSpotOverlay::s_Draws.clear();
    for (float time : {0.0f, 0.5f, 1.0f}) {
        CSpyFrame spy(64, 64);
        CFrameOverlayDrawParams params = At(time);
        params.m_pTarget = &spy;
        layout->Draw(params);
        ASSERT_NE(timeline.GetCachedFrame(), nullptr);
        // The picture is the size of the target, its spot at (20, 30), drawn as one faded transformed blit.
        EXPECT_EQ(timeline.GetCachedFrame()->GetWidth(), 64);
        // The pixel lies inside the spot and is fully opaque: the cached picture holds the
        // children unfaded. The initial opacity 0.5 is applied only when the picture is drawn, as
        // alpha 127.
        EXPECT_EQ(timeline.GetCachedFrame()->GetPixel(21, 31), 0xFFFFFFFFu);
        ASSERT_EQ(spy.m_Renders.size(), 1u) << time;
        EXPECT_EQ(spy.m_Renders[0].m_ColorWord >> 24, 127u) << time;
    }
    // Drawn once, and again only when the clock goes back.
    EXPECT_EQ(CTestSpotOverlay::s_Draws.size(), 1u);
    CSpyFrame spy(64, 64);
    // The last draw was at 1 second, so time 0 is a step back and makes the cached picture stale.
    CFrameOverlayDrawParams restarted = At(0.0f);
    restarted.m_pTarget = &spy;
    layout->Draw(restarted);
    EXPECT_EQ(CTestSpotOverlay::s_Draws.size(), 2u);
}
