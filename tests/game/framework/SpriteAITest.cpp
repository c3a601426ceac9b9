/*
 * Checks the sprite AI classes: the properties they register, saving and loading a chain of them,
 * the two that play an animation once, and the button. AIs added to a sprite form a chain in the
 * order of adding, linked through GetSuccessor. The tests step a sprite by hand, or send it a
 * message or draw it, and then read the outcome from its flags, frame and alpha or from what a
 * test AI recorded.
 */
#include "game/framework/sprites/SpriteAI.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAIPlayAnimationOnce.h"

#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(SpriteAIClasses, RegisterTheirPropertiesInFileOrder)
{
    struct Case {
        CClassInfo* info;
        const char* name;
        bool isAbstract;
        std::vector<std::string> properties;
    } const cases[] = {
        {CSpriteAI::SGetClassInfo(), "CSpriteAI", true, {"Next AI", "Has Been Updated"}},
        {CSpriteAIPlayAnimationOnce::SGetClassInfo(),
         "CSpriteAIPlayAnimationOnce",
         false,
         {"Fraction Of Life Spent Fading Out", "Sequence", "Seconds To Play"}},
        {CPlayAnimationOnceSpriteAI::SGetClassInfo(), "CPlayAnimationOnceSpriteAI", false, {}},
        {CButtonSpriteAI::SGetClassInfo(), "CButtonSpriteAI", true, {"Title", "Font", "Enabled"}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.info->GetName(), c.name);
        EXPECT_EQ(c.info->IsAbstract(), c.isAbstract) << c.name;
        // Inherited properties come first in a class's numbering, so its own begin at the
        // inherited count. The table lists only those.
        const int32_t first = c.info->GetInheritedCount();
        // A wrong count ends the test here, before the loop could ask for a property that does not
        // exist.
        ASSERT_EQ(c.info->GetPropertyCount() - first, static_cast<int32_t>(c.properties.size())) << c.name;
        for (size_t i = 0; i < c.properties.size(); ++i)
            EXPECT_EQ(c.info->GetProperty(first + static_cast<int32_t>(i))->GetName(), c.properties[i]) << c.name;
    }
    // Hidden, but still part of the saved form: the chain test below reads the flag back from a
    // file.
    EXPECT_EQ(CSpriteAI::SGetClassInfo()->FindProperty("Has Been Updated")->GetVisibility(), kPropertyHidden);
}

TEST_F(SpriteTest, WritesTheWholeChainAsNestedObjects)
{
    const int32_t id = AddSquares(3, 10.0f, 2, MakeColor(255, 0, 0, 255), "Three");
    CSprite sprite;
    auto* const first = new CSpriteAIPlayAnimationOnce;
    first->m_SecondsToPlay = 2.0f;
    first->m_Sequence = id;
    sprite.AddAI(first);
    // A second AI of another class shows that each link comes back with its own class and in its
    // own place.
    sprite.AddAI(new CPlayAnimationOnceSpriteAI);
    sprite.GetAI()->SetHasBeenUpdated(true);

    const std::string path = m_Folder / "Chain.txt";
    ASSERT_TRUE(sprite.SaveToFile(path.c_str(), 0));
    CSprite loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path.c_str(), 0)) << ReadWholeFile(path);
    ASSERT_NE(loaded.GetAI(), nullptr);
    EXPECT_TRUE(loaded.GetAI()->IsKindOf(CSpriteAIPlayAnimationOnce::SGetClassInfo()));
    EXPECT_TRUE(loaded.GetAI()->HasBeenUpdated());
    EXPECT_EQ(static_cast<CSpriteAIPlayAnimationOnce*>(loaded.GetAI())->m_SecondsToPlay, 2.0f);
    ASSERT_NE(loaded.GetAI()->GetSuccessor(), nullptr);
    EXPECT_TRUE(loaded.GetAI()->GetSuccessor()->IsKindOf(CPlayAnimationOnceSpriteAI::SGetClassInfo()));
    EXPECT_EQ(loaded.GetAI()->GetSuccessor()->GetSuccessor(), nullptr);
}

TEST_F(SpriteTest, PlaysASequenceOnceInTheGivenTimeAndFadesOutAtTheEnd)
{
    const int32_t id = AddSquares(30, 10.0f, 2, MakeColor(255, 0, 0, 255), "Thirty");
    CSprite sprite;
    auto* const ai = new CSpriteAIPlayAnimationOnce;
    ai->m_Sequence = id;
    // Two seconds are 120 updates of 1/60 s, whatever the length of the sequence. Update 60 is
    // half the life: frame 15 of 30, with the fade about to begin at fraction 0.5, so alpha is
    // still 255. Update 90 is halfway through the fade, near 128, and the end has frame 30 and
    // alpha 0.
    ai->m_SecondsToPlay = 2.0f;
    ai->m_FractionOfLifeSpentFadingOut = 0.5f;
    sprite.AddAI(ai);
    int32_t updates = 0;
    // The limit keeps a sprite that is never deleted from hanging the test; the count check after
    // the loop then fails instead.
    while (!sprite.HasFlags(SpriteDeleted) && updates < 1000) {
        sprite.Update();
        ++updates;
        if (updates == 60) {
            EXPECT_EQ(sprite.GetSequenceId(), id);
            EXPECT_NEAR(sprite.GetFramePosition(), 15.0f, 0.01f);
            EXPECT_EQ(sprite.GetColor().m_Alpha, 255);
        }
        if (updates == 90) {
            EXPECT_NEAR(sprite.GetColor().m_Alpha, 128, 2);
        }
    }
    // One update of slack leaves room for rounding as the steps add up to two seconds.
    EXPECT_NEAR(updates, 120, 1);
    EXPECT_EQ(sprite.GetFramePosition(), 30.0f);
    EXPECT_EQ(sprite.GetColor().m_Alpha, 0);

    // With no sequence given, this AI leaves the sprite alone. The AI in the next test deletes a
    // sprite without a sequence on its first update.
    CSprite idle;
    idle.AddAI(new CSpriteAIPlayAnimationOnce);
    idle.Update();
    EXPECT_FALSE(idle.HasFlags(SpriteDeleted));
}

TEST_F(SpriteTest, PlaysTheOwnSequenceOnceAndDeletesTheSprite)
{
    const int32_t id = AddSquares(3, 60.0f, 2, MakeColor(255, 0, 0, 255), "Three");
    CSprite sprite;
    sprite.SetSequence(id);
    sprite.AddAI(new CPlayAnimationOnceSpriteAI);
    // Two updates bring the sprite to index 2, the last of three frames, which still gets shown.
    // The third runs past the end and flags the sprite as deleted.
    sprite.Update();
    sprite.Update();
    EXPECT_EQ(sprite.GetFrameIndex(), 2);
    EXPECT_FALSE(sprite.HasFlags(SpriteDeleted));
    sprite.Update();
    EXPECT_TRUE(sprite.HasFlags(SpriteDeleted));

    CSprite empty;
    empty.AddAI(new CPlayAnimationOnceSpriteAI);
    empty.Update();
    EXPECT_TRUE(empty.HasFlags(SpriteDeleted));
}

// The button class is abstract, so the tests need a concrete one that counts its clicks. It has no
// registration of its own and answers with the class info of its base.
class CCountingButton : public CButtonSpriteAI {
public:
    CClassInfo* GetClassInfo() const override { return CButtonSpriteAI::SGetClassInfo(); }
    void OnClick() override { ++m_Clicks; }
    int32_t m_Clicks = 0;
};

TEST_F(SpriteTest, ClicksAButtonOnAPressOverItsPixels)
{
    const int32_t id = AddSquares(1, 10.0f, 4, MakeColor(255, 0, 0, 255), "Button");
    // A disabled button still handles a press on its pixels but does not click, and it shows at
    // alpha 102, which is 0.4 of 255. A press at x 20 misses the square at 10 and stays unhandled.
    // A press that was handled before it arrived makes no click.
    struct Case {
        bool enabled;
        int32_t x;
        bool alreadyHandled;
        bool handled;
        int32_t clicks;
        int32_t alpha;
    } const cases[] = {
        {true, 10, false, true, 1, 255},
        {false, 10, false, true, 0, 102},
        {true, 20, false, false, 0, 255},
        {true, 10, true, true, 0, 255},
    };
    for (const Case& c : cases) {
        CSprite sprite;
        sprite.SetSequence(id);
        sprite.SetPosition(10.0f, 10.0f);
        auto* const button = new CCountingButton;
        button->ResetToDefaults();
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_STREQ(button->m_Title.GetSource().GetText(), "default");
        // The answer is the state now in force, not the one before: the button starts enabled, and
        // disabling it gives false.
        EXPECT_EQ(button->SetEnabled(c.enabled), c.enabled);
        sprite.AddAI(button);
        sprite.Update();
        CMouseDownMessage press(c.x, 10, 1);
        press.SetHandled(c.alreadyHandled);
        sprite.OnMessage(press);
        EXPECT_EQ(press.IsHandled(), c.handled) << c.enabled << " " << c.x;
        EXPECT_EQ(button->m_Clicks, c.clicks) << c.enabled << " " << c.x;
        EXPECT_EQ(sprite.GetColor().m_Alpha, c.alpha);
    }
}

TEST_F(SpriteTest, EndsTheDrawChainAtAButtonButPassesMessagesOn)
{
    std::vector<std::string> log;
    CSprite sprite;
    sprite.AddAI(new CCountingButton);
    // This AI sits behind the button, so an entry from it means that the button let the call
    // through. The draw passes leave none, while the press, which hits nothing, leaves one.
    sprite.AddAI(new CLoggingAI(log, "after", false));
    CFrame canvas;
    MakeCanvas(canvas, 4, 4);
    sprite.DrawAllPasses(canvas);
    CMouseDownMessage press(100, 100, 1);
    sprite.OnMessage(press);
    EXPECT_FALSE(press.IsHandled());
    EXPECT_EQ(log, std::vector<std::string>{"after message"});
}

} // namespace
