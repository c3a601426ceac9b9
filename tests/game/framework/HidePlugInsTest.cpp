// The plug-ins that hide and reveal sprites, at once after a delay or by fading.
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/hide/HideAndRevealAfterDelaySpritePlugIn.h"
#include "game/framework/plugins/hide/HideSpritePlugIn.h"
#include "game/framework/plugins/hide/RevealSpritePlugIn.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HidePlugIns = ScriptTest;

} // namespace

// Each plug-in runs twice: first on one sprite to find its finishing update, then on a second
// sprite to look at the state part-way. The second run begins with a plug-in that has already
// finished, so the cases also need Start to begin the delay or fade afresh.
TEST_F(HidePlugIns, HideAndRevealOverTimeAsTheirFilesSay)
{
    struct Case {
        const char* text;
        int32_t updates;
        bool visible;
        // A finished hide expects alpha 255 with the visible flag off: the flag does the hiding,
        // and the faded alpha is put back to full. Halfway through the default fade, on update 15
        // of 30, the sprite is still visible at 127.
        int32_t alpha;
        int32_t doneOn; // the update that first reports done
    } const cases[] = {
        {"CHideAndRevealAfterDelaySpritePlugIn\n{\n}\n", 60, false, 255, 61},
        {"CHideAndRevealAfterDelaySpritePlugIn\n{\n}\n", 61, true, 255, 61},
        {"CHideAndRevealAfterDelaySpritePlugIn\n{\nTime To Remain Hidden=0\n}\n", 1, true, 255, 1},
        {"CHideSpritePlugIn\n{\nFade out time=0\n}\n", 1, false, 255, 1},
        {"CHideSpritePlugIn\n{\n}\n", 15, true, 127, 30},
        {"CHideSpritePlugIn\n{\n}\n", 30, false, 255, 30},
        {"CRevealSpritePlugIn\n{\n}\n", 15, true, 128, 30},
        {"CRevealSpritePlugIn\n{\nFade in time=2\n}\n", 60, true, 127, 121},
        {"CRevealSpritePlugIn\n{\nFade in time=-1\n}\n", 1, true, 255, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSpritePlugIn> plugIn = ReadScript<CSpritePlugIn>(c.text);
        ASSERT_TRUE(plugIn);
        CSprite sprite;
        // The limit of 200 has to stay above the largest expected count, 121.
        EXPECT_EQ(UpdatesUntilDone(*plugIn, &sprite, 200), c.doneOn) << c.text;

        CSprite watched;
        plugIn->SetSprite(&watched);
        plugIn->Start(CPlugInStartContext{});
        for (int32_t i = 0; i < c.updates; ++i) {
            CPlugInUpdateInfo info{1.0f / 60.0f, false};
            plugIn->Update(info);
        }
        EXPECT_EQ(watched.HasFlags(SpriteVisible), c.visible) << c.text << " after " << c.updates;
        EXPECT_EQ(watched.GetColor().m_Alpha, c.alpha) << c.text << " after " << c.updates;
    }
}

TEST_F(HidePlugIns, EvaluateTheFadeTimeOnlyWhenTheyStart)
{
    CRevealSpritePlugIn reveal;
    // The raw pointer is kept so that the value can be changed after Start and the number of
    // evaluations read back.
    auto* const time = Fixed(MakeFloat(1.0f));
    reveal.m_FadeInTime = time;
    CSprite sprite;
    reveal.SetSprite(&sprite);
    reveal.Start(CPlugInStartContext{});
    // If Update read the time again, 30 updates would be half a second of a 100-second fade, an
    // alpha of about 1 instead of 127.
    time->m_Value = MakeFloat(100.0f);
    for (int32_t i = 0; i < 30; ++i) {
        CPlugInUpdateInfo info{1.0f / 60.0f, false};
        reveal.Update(info);
    }
    EXPECT_EQ(time->m_Evaluations, 1);
    EXPECT_EQ(sprite.GetColor().m_Alpha, 127) << "halfway through the one-second fade";
}

TEST_F(HidePlugIns, StageAnAppearanceInASequenceThatStartsOverWhenRepeated)
{
    // Hidden for half a second, faded in over a quarter, faded out over a quarter, and again.
    std::unique_ptr<CSpritePlugInSequence> sequence = ReadScript<CSpritePlugInSequence>(
        "CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=3\n"
        "Step=CHideAndRevealAfterDelaySpritePlugIn\n{\nTime To Remain Hidden=0.5\n}\n"
        "Step=CRevealSpritePlugIn\n{\nFade in time=0.25\n}\n"
        "Step=CHideSpritePlugIn\n{\nFade out time=0.25\n}\n}\n}\n");
    ASSERT_TRUE(sequence);
    // release() gives up the sequence, which from here on belongs to the sprite's side; the
    // playfield then drives it through Run.
    CSprite* const sprite = AddSprite(0.0f, 0.0f, sequence.release());
    // Single precision decides the updates: the half-second delay ends in the 30th, a quarter-second fade takes 15
    // or 16.
    struct Expected {
        // Counted from the beginning, not from the row before. A quarter-second fade changes alpha
        // by 255 / 15 = 17 an update, so update 31 shows 17 and update 38 shows 8 x 17 = 136.
        // Fading out from 46, seven updates give 255 - 119 = 136 at 53. The second round starts at
        // 62, so 93 matches 31.
        int32_t afterUpdates;
        bool visible;
        int32_t alpha;
    } const expected[] = {
        {29, false, 255}, {31, true, 17},  {38, true, 136},  {46, true, 255}, {53, true, 136},
        {61, true, 0},    {62, false, 255}, {91, false, 255}, {93, true, 17},  // the sequence started over
    };
    int32_t run = 0;
    for (const Expected& e : expected) {
        // Run takes a number of further updates, so the rows have to be in ascending order.
        Run(e.afterUpdates - run);
        run = e.afterUpdates;
        EXPECT_EQ(sprite->HasFlags(SpriteVisible), e.visible) << "after " << run;
        EXPECT_EQ(sprite->GetColor().m_Alpha, e.alpha) << "after " << run;
    }
}
