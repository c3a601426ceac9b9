// The plug-ins that move, fade and animate sprites and show sequences over them.
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/motion/AnimateSourceClippingSpritePlugIn.h"
#include "game/framework/plugins/motion/SpritePlugInAdvanceAnimation.h"
#include "game/framework/plugins/motion/SpritePlugInMoveToPoint.h"
#include "game/framework/plugins/motion/SpritePlugInOpacityOverTime.h"
#include "game/framework/plugins/motion/SpritePlugInPlaySequence.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MotionPlugIns = ScriptTest;

// The sprite's state after each of the listed updates of its plug-in, run by the playfield.
struct Sample {
    // Counted from the start of the case, so the samples of one case must be in ascending order.
    int32_t afterUpdates;
    float x;
    float y;
    int32_t alpha;
    int32_t frame;
};

} // namespace

TEST_F(MotionPlugIns, ScriptedSpritesMoveFadeAndAnimateOverTime)
{
    // Ten frames at ten a second make one pass last a second, or half a second at twice the rate.
    const int32_t ten = AddSquares(10, 10.0f, 1, MakeColor(255, 0, 0, 255), "Ten");
    struct Case {
        const char* what;
        std::string script;
        // Three opacities make two equal legs, so a shift of two seconds gives each leg one
        // second: half faded at update 30, gone at 60 and back to full at 120. The mover's row for
        // update 61 checks that it lands on its destination after the easing.
        std::vector<Sample> samples;
    } const cases[] = {
        {"a mover with no time arrives at once",
         "CSpritePlugInMoveToPoint\n{\nDestination=30,40\n}\n",
         {{1, 30.0f, 40.0f, 255, 0}}},
        // Starting slowly: a tenth of the way through its time, less than half a tenth of the way along.
        {"a mover eases in and out and is halfway at half its time",
         "CSpritePlugInMoveToPoint\n{\nTravel Time=1\nDestination=100,0\n}\n",
         {{6, 4.36f, 0.0f, 255, 0}, {30, 50.0f, 0.0f, 255, 0}, {59, 99.87f, 0.0f, 255, 0}, {61, 100.0f, 0.0f, 255, 0}}},
        {"a fade through opacities",
         "CSpritePlugInOpacityOverTime\n{\nOpacities List=Array\n{\nItem Count=3\nOpacities=1\nOpacities=0\n"
         "Opacities=1\n}\nSeconds To Shift=2\n}\n",
         {{30, 0.0f, 0.0f, 127, 0}, {60, 0.0f, 0.0f, 0, 0}, {120, 0.0f, 0.0f, 255, 0}}},
        {"a fade of one opacity",
         "CSpritePlugInOpacityOverTime\n{\nOpacities List=Array\n{\nItem Count=1\nOpacities=0.5\n}\n}\n",
         {{1, 0.0f, 0.0f, 128, 0}}},
        {"an animation played once stops on its last frame",
         "CSpritePlugInAdvanceAnimation\n{\n}\n",
         {{30, 0.0f, 0.0f, 255, 4}, {59, 0.0f, 0.0f, 255, 9}, {60, 0.0f, 0.0f, 255, 9}, {90, 0.0f, 0.0f, 255, 9}}},
        {"an animation played once at twice the rate back on its first frame",
         "CSpritePlugInAdvanceAnimation\n{\nRate Multiplier=2\nReturn To First Frame When Done=1\n}\n",
         {{15, 0.0f, 0.0f, 255, 5}, {30, 0.0f, 0.0f, 255, 9}, {31, 0.0f, 0.0f, 255, 0}}},
    };
    for (const Case& c : cases) {
        // Once, so that a run of the plug-in is all there is.
        std::unique_ptr<CSpritePlugInSequence> once = ReadScript<CSpritePlugInSequence>(
            "CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=1\nStep=" + c.script + "}\nWhen Done=Stop\n}\n");
        ASSERT_TRUE(once) << c.what;
        // The sequence goes to the sprite with release(), so a fresh one is read for each case and
        // no clock carries over.
        CSprite* const sprite = AddSprite(0.0f, 0.0f, once.release());
        // The frames belong to the sprite, not to the plug-in script; without this sequence the
        // animation cases would have nothing to advance.
        sprite->SetSequence(ten);
        int32_t run = 0;
        for (const Sample& s : c.samples) {
            // Only the updates since the last sample are run, as the plug-in keeps its progress
            // between samples.
            Run(s.afterUpdates - run);
            run = s.afterUpdates;
            // Positions come from eased floating-point steps and get a tolerance; alpha and frame
            // are whole numbers and must match exactly.
            EXPECT_NEAR(sprite->GetPosition().m_X, s.x, 0.1f) << c.what << " after " << run;
            EXPECT_NEAR(sprite->GetPosition().m_Y, s.y, 0.1f) << c.what << " after " << run;
            EXPECT_EQ(sprite->GetColor().m_Alpha, s.alpha) << c.what << " after " << run;
            EXPECT_EQ(sprite->GetFrameIndex(), s.frame) << c.what << " after " << run;
        }
        // The sprite leaves the layer before it is deleted, so the layer keeps no pointer to it.
        // It also leaves index 0 free for the sprite of the next case.
        Layer("Lot").RemoveAt(0);
        delete sprite;
    }
}

TEST_F(MotionPlugIns, FinishOnTheUpdatesSinglePrecisionGives)
{
    const int32_t ten = AddSquares(10, 10.0f, 1, MakeColor(255, 0, 0, 255), "Ten");
    // The rate of 12.5 is cut to 12 when the plug-in works out how long the sequence lasts: 8 / 12
    // of a second is 40 updates, where 8 / 12.5 would already be over on the 39th.
    AddSquares(8, 12.5f, 1, MakeColor(255, 0, 0, 255), "Eight");
    struct Case {
        std::string script;
        // Zero means that the plug-in did not report done within the limit of 300 updates, which
        // must therefore stay above the longest expected run of 121.
        int32_t doneOn;
    } const cases[] = {
        {"CSpritePlugInMoveToPoint\n{\nTravel Time=0\n}\n", 1},
        {"CSpritePlugInMoveToPoint\n{\nTravel Time=1\n}\n", 61},
        {"CSpritePlugInOpacityOverTime\n{\nOpacities List=Array\n{\nItem Count=2\nOpacities=1\nOpacities=0\n}\n"
         "Seconds To Shift=2\n}\n",
         121},
        {"CSpritePlugInOpacityOverTime\n{\n}\n", 1},
        {"CSpritePlugInAdvanceAnimation\n{\n}\n", 60},
        // Twelve whole frames a second: the eight frames are shown once the time times 12 reaches 8.
        {"CSpritePlugInPlaySequence\n{\nSequence=Eight\nTime To Display=0\n}\n", 40},
        {"CSpritePlugInPlaySequence\n{\nSequence=Eight\nTime To Display=0.5\n}\n", 30},
        {"CSpritePlugInPlaySequence\n{\nTime To Display=0\n}\n", 0}, // no sequence: never
        {"CAnimateSourceClippingSpritePlugIn\n{\nDuration =0.5\n}\n", 30},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSpritePlugIn> plugIn = ReadScript<CSpritePlugIn>(c.script);
        ASSERT_TRUE(plugIn) << c.script;
        CSprite sprite;
        // Needed by the plug-in that advances the sprite's own frames; the one that plays a
        // sequence names its own in the script.
        sprite.SetSequence(ten);
        EXPECT_EQ(UpdatesUntilDone(*plugIn, &sprite, 300), c.doneOn) << c.script;
    }
}

// Starting does not turn back the clock of a mover that has finished. Its time is already used up,
// so the first update of the second run puts the sprite straight on the destination.
TEST_F(MotionPlugIns, AFinishedMoverOrFadeStartedAgainEndsAtOnce)
{
    CSprite* const sprite = AddSprite(0.0f, 0.0f);
    auto* const mover = new CSpritePlugInMoveToPoint;
    mover->ResetToDefaults();
    mover->m_TravelTime = 0.5f;
    mover->m_Destination = {60.0f, 0.0f};
    EXPECT_EQ(UpdatesUntilDone(*mover, sprite, 100), 30);
    // Moved away by hand, so that the position checked at the end can only come from the second
    // run.
    sprite->SetPosition(0.0f, 0.0f);
    EXPECT_EQ(UpdatesUntilDone(*mover, sprite, 100), 1) << "it has no start to reset its clock";
    EXPECT_EQ(sprite->GetPosition().m_X, 60.0f);
    // The mover was only lent to UpdatesUntilDone and never added to the sprite, so it is deleted
    // here.
    delete mover;
}

TEST_F(MotionPlugIns, APlayedSequenceDrawsItsFrameInTheChosenPassAtItsOffset)
{
    // Frame i is a 1 x 1 square of red i + 1, so the colour tells the frame.
    auto* const numbered = new CSequence;
    // Defaults come first, since resetting afterwards would undo the rate set on the next line.
    numbered->ResetToDefaults();
    numbered->SetRawFramesPerSecond(6.0f);
    for (int32_t i = 0; i < 4; ++i)
        numbered->AddFrame(MakeSquareFrame(1, MakeColor(i + 1, 0, 0, 255)));
    const int32_t id = AddSequence(numbered, "Numbered");
    struct Case {
        int32_t drawType;
        // At six frames a second, 30 updates are 0.5 x 6 = 3, so frame 3 shows with red 4. After
        // 40 updates 4 wraps round to frame 0 and red 1.
        int32_t updates;
        const char* pass; // the pass that draws
        // Alpha is in the top byte and red in the next, so 0xFF020000 is opaque red 2, which is
        // frame 1.
        uint32_t pixel;
    } const cases[] = {
        {CSpritePlugInPlaySequence::kDrawDefault, 0, "main", 0xFF010000u},
        {CSpritePlugInPlaySequence::kDrawDefault, 10, "main", 0xFF020000u}, // 10/60 s x 6 frames a second
        {CSpritePlugInPlaySequence::kPreDraw, 30, "pre", 0xFF040000u},
        {CSpritePlugInPlaySequence::kPostDraw, 40, "post", 0xFF010000u},   // four frames, then round again
    };
    for (const Case& c : cases) {
        // The sprite gets no sequence of its own, so whatever reaches a canvas was drawn by the
        // plug-in.
        CSprite sprite;
        sprite.SetPosition(4.0f, 4.0f);
        auto* const play = new CSpritePlugInPlaySequence;
        play->ResetToDefaults();
        play->m_Sequence = id;
        play->m_DrawType = c.drawType;
        play->m_Offset[0] = 2;
        play->m_Offset[1] = 1;
        // Well past the longest case of 40 updates, so the display does not run out while it is
        // being looked at.
        play->m_TimeToDisplay = 10.0f;
        sprite.AddPlugIn(play);
        for (int32_t i = 0; i < c.updates; ++i)
            sprite.Update();
        // Each pass draws on a canvas of its own, which shows both that the chosen pass draws and
        // that the other two leave the pixel empty.
        for (const char* pass : {"pre", "main", "post"}) {
            CFrame canvas;
            MakeCanvas(canvas, 10, 10);
            if (std::string(pass) == "pre")
                sprite.PreDraw(canvas);
            else if (std::string(pass) == "main")
                sprite.Draw(canvas);
            else
                sprite.PostDraw(canvas);
            // The sprite at (4, 4) plus the offset (2, 1) puts the single pixel at (6, 5).
            EXPECT_EQ(canvas.GetPixel(6, 5), std::string(pass) == c.pass ? c.pixel : 0u)
                << c.pass << " after " << c.updates << ", drawn in " << pass;
        }
    }
}

TEST_F(MotionPlugIns, AClipRectangleSlidesOverTheImage)
{
    // A 4 x 4 image with its hot spot at its centre, revealed from its left half to its right half.
    AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Card");
    // The corners are measured from the hot spot, not from the image's top left: x from -2 to 0 is
    // the left half of an image four wide, and 0 to 2 the right half.
    std::unique_ptr<CSpritePlugIn> clip = ReadScript<CSpritePlugIn>(
        "CAnimateSourceClippingSpritePlugIn\n{\nSequence=Card\nTop Left A=-2,-2\nTop Left B=0,-2\n"
        "Bottom Right A=0,2\nBottom Right B=2,2\nDuration =1\n}\n");
    ASSERT_TRUE(clip);
    CSprite sprite;
    // Centred on x = 5, the image covers columns 3 to 6. Rectangle A reveals 3 and 4, rectangle B
    // 5 and 6.
    sprite.SetPosition(5.0f, 5.0f);
    sprite.AddPlugIn(clip.release());
    struct Case {
        // Counted from the start, on the one sprite that all the cases share. Update 61 is just
        // past the one-second slide, and 120 shows that the rectangle then stays at B instead of
        // starting over.
        int32_t updates;
        int32_t firstColumn; // of the revealed two
    } const cases[] = {{0, 3}, {61, 5}, {120, 5}};
    int32_t run = 0;
    for (const Case& c : cases) {
        for (; run < c.updates; ++run)
            sprite.Update();
        CFrame canvas;
        MakeCanvas(canvas, 10, 10);
        sprite.Draw(canvas);
        // Columns 2 and 7 lie just outside the image, so anything spilling over its edges is
        // caught as well.
        for (int32_t x = 2; x < 8; ++x) {
            const bool shown = x >= c.firstColumn && x < c.firstColumn + 2;
            EXPECT_EQ(canvas.GetPixel(x, 5) != 0, shown) << "column " << x << " after " << c.updates;
        }
    }
}
