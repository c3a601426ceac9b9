// The expressions through which scripts read the state of the game: the level's number and what is being dragged.
#include "game/framework/display/OverlaySpriteAI.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/gamestate/ClassOnCursorExpression.h"
#include "game/framework/script/gamestate/LevelExpression.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"
#include "game/framework/sprites/Sprite.h"

#include "ExpressionTestSupport.h"
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shop floor playing the level of an index, a tutorial or not.
class CShopAtLevel final : public CNoShop {
public:
    // Both getters read public fields, so a test can change the level between evaluations while
    // the binding stays in place.
    int32_t GetCurrentLevelIndex() const override { return m_Index; }
    bool IsTutorialLevel() const override { return m_Tutorial; }

    int32_t m_Index = 0;
    bool m_Tutorial = false;
};

} // namespace

// The number is the index plus one, so index 2 is level 3. A tutorial gives 0 whatever its index.
TEST(GameExpressions, NumberTheLevelFromOneAndTutorialsZero)
{
    CShopAtLevel shop;
    CServiceBinding<CShopService> binding(GetShopService(), shop);
    struct Case {
        int32_t index;
        bool tutorial;
        int32_t number;
    } const cases[] = {{0, false, 1}, {2, false, 3}, {2, true, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        shop.m_Index = c.index;
        shop.m_Tutorial = c.tutorial;
        CLevelExpression level;
        // Evaluation starts from a text value, so the type check shows that the expression
        // replaces it with an integer and does not leave it as it was.
        const CExpressionValue value = EvaluateFrom(level, MakeText("before"));
        EXPECT_EQ(value.GetType(), CExpressionValue::kInteger);
        EXPECT_EQ(value.AsInt(), c.number) << c.index << (c.tutorial ? " tutorial" : "");
    }
}

// The answer is true when the dragged sprite has an AI of the required class or of one derived
// from it. With no class required, an AI of another class will do as well, but there must be one.
TEST(GameExpressions, SeeWhatKindOfThingIsDragged)
{
    // Reading the object from text also checks that the class name written there is turned into
    // that class's info.
    std::unique_ptr<CObject> read = ReadObjectText("CClassOnCursorExpression\r\n{\r\nRequired Class=COverlaySpriteAI\r\n}\r\n");
    ASSERT_TRUE(read);
    // The cast relies on the class named in the first line of the text, and the assertion above
    // keeps it away from null.
    auto& onCursor = static_cast<CClassOnCursorExpression&>(*read);
    EXPECT_EQ(onCursor.m_RequiredClass, COverlaySpriteAI::SGetClassInfo());

    CSprite overlay;
    overlay.AddAI(new COverlaySpriteAI);
    CSprite effect;
    effect.AddAI(new CPlayAnimationOnceSpriteAI);
    CSprite plain;
    struct Case {
        CSprite* dragged;
        CClassInfo* required;
        bool answer;
    } const cases[] = {
        {nullptr, nullptr, false},                          // nothing dragged, even with no class required
        {nullptr, COverlaySpriteAI::SGetClassInfo(), false},
        {&overlay, COverlaySpriteAI::SGetClassInfo(), true},
        {&overlay, CSpriteAI::SGetClassInfo(), true},        // derived classes count
        {&overlay, nullptr, true},
        {&effect, COverlaySpriteAI::SGetClassInfo(), false},
        {&plain, nullptr, false},                           // a sprite without an AI gives no AI to ask
    };
    for (const Case& c : cases) {
        // The dragged sprite is shared state, so the cases with nothing dragged set null to
        // replace the former case's sprite.
        SetDraggedSprite(c.dragged, 0.0f, 0.0f);
        onCursor.m_RequiredClass = c.required;
        EXPECT_EQ(EvaluateFrom(onCursor).AsBool(), c.answer)
            << (c.dragged ? "dragging" : "nothing") << " / " << (c.required ? c.required->GetName() : "none");
    }
    // The sprites are locals of this test, so the shared pointer must be cleared before they go.
    ClearDraggedSprite();
}
