// Script variables: the store on an object, the expressions that read variables, and the plug-ins and the action that
// write them.
#include "game/framework/script/ExpressionComparisons.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/ExpressionForeignVariable.h"
#include "game/framework/script/variables/ExpressionLocalVariable.h"
#include "game/framework/script/variables/LocalVariable.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/variables/SetForeignVariable.h"
#include "game/framework/script/variables/SetForeignVariableAction.h"
#include "game/framework/script/variables/SetLocalVariable.h"
#include "game/framework/script/variables/SpritePlugInLocalVariableOverTime.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "game/framework/plugins/SpritePlugInSequence.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Variables = ScriptTest;

// The variable's value of an object, as a script reads it: its type and its text.
std::string Read(CObject* object, const char* name)
{
    // An unset variable, or a null object, gives "String:", the type and text of an empty value.
    CExpressionValue value;
    ReadLocalVariable(object, CJString(name), value);
    return std::string(CExpressionValue::GetTypeName(value.GetType())) + ":" + value.GetText().GetText();
}

// Sets text and type apart from each other, so a test can have a "7" that is a String rather than
// a number.
CExpressionValue Typed(const char* text, int32_t type)
{
    CExpressionValue value;
    value.SetTextAs(CJString(text), type);
    return value;
}

} // namespace

TEST_F(Variables, AreMadeByTheFirstWriteAndFoundWithoutCase)
{
    CSprite sprite;
    // The false asks for the store without making one, so null shows that a sprite has none until
    // something is written.
    EXPECT_EQ(GetLocalVariables(&sprite, false), nullptr);
    EXPECT_EQ(Read(&sprite, "Lives"), "String:");
    EXPECT_EQ(Read(nullptr, "Lives"), "String:");

    SetLocalVariable(&sprite, CJString("Lives"), MakeInt(3));
    // Differs from the write above by case alone, so it must replace the 3 with 2 and add no
    // second entry. With Name that leaves two variables in the store.
    SetLocalVariable(&sprite, CJString("lives"), MakeInt(2));
    SetLocalVariable(&sprite, CJString("Name"), MakeText("Mo"));
    SetLocalVariable(nullptr, CJString("Lives"), MakeInt(9)); // nothing to write on
    const CLocalVariables* const store = GetLocalVariables(&sprite, false);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->GetCount(), 2);
    EXPECT_STREQ(store->GetAt(0)->m_Name.GetText(), "Lives") << "the first writer's capitals stay";
    EXPECT_EQ(Read(&sprite, "LIVES"), "Integer:2");
    EXPECT_EQ(Read(&sprite, "name"), "String:Mo");

    // A value keeps its type: an Integer 7 reads back as a number, a String 7 compares as a number with numbers and
    // as a text with texts.
    SetLocalVariable(&sprite, CJString("Seven"), Typed("7", CExpressionValue::kString));
    CExpressionValue seven;
    ReadLocalVariable(&sprite, CJString("Seven"), seven);
    EXPECT_EQ(seven.GetType(), CExpressionValue::kString);
    EXPECT_EQ(seven.Compare(MakeInt(7)), 0);
    // As numbers 7 and 7.0 would be equal; as texts they differ, so this shows that two Strings
    // are not compared by their number.
    EXPECT_NE(seven.Compare(MakeText("7.0")), 0);

    // An unset variable is the empty text, whose number is 0.
    CExpressionIfEqualTo equal;
    auto* const lives = new CExpressionLocalVariable;
    lives->m_VariableName = "Unset";
    equal.m_pOperandA = lives;
    equal.m_pOperandB = Number(0.0f);
    CExpressionValue result;
    const CExpressionContext context(&sprite);
    equal.Evaluate(context, result);
    EXPECT_TRUE(result.AsBool());
}

// A type code outside the known ones must do no harm: the description drops the type in brackets,
// and the value keeps its text under the type name Unknown.
TEST_F(Variables, DescribeThemselvesAndLeaveOutTypesTheyDoNotKnow)
{
    CLocalVariable variable;
    variable.ResetToDefaults();
    EXPECT_STREQ(variable.m_Name.GetText(), "Variable Name");
    EXPECT_EQ(variable.m_Type, CExpressionValue::kFloat);
    struct Case {
        int32_t type;
        const char* description;
        const char* read;
    } const cases[] = {
        {CExpressionValue::kInteger, "Lives = 3 (Integer)", "Integer:3"},
        {CExpressionValue::kString, "Lives = 3 (String)", "String:3"},
        {7, "Lives = 3", "Unknown:3"}, // a damaged file's code
        {-1, "Lives = 3", "Unknown:3"},
    };
    for (const Case& c : cases) {
        variable.m_Name = "Lives";
        variable.m_Value = "3";
        variable.m_Type = c.type;
        CJString description;
        variable.GetDescription(description, nullptr);
        EXPECT_STREQ(description.GetText(), c.description);
        CExpressionValue value;
        variable.GetValue(value);
        EXPECT_EQ(std::string(CExpressionValue::GetTypeName(value.GetType())) + ":" + value.GetText().GetText(),
                  c.read);
    }
}

// Writes a sprite as text and reads a second one from it. The type has to survive as well as the
// text, or the 3 would not come back as an Integer.
TEST_F(Variables, TravelWithTheirSpriteThroughItsFile)
{
    CSprite sprite;
    sprite.ResetToDefaults();
    SetLocalVariable(&sprite, CJString("Lives"), MakeInt(3));
    SetLocalVariable(&sprite, CJString("Speed"), MakeFloat(1.5f));
    const std::string text = WriteObjectText(sprite);
    std::unique_ptr<CSprite> read = ReadScript<CSprite>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(Read(read.get(), "Lives"), "Integer:3") << text;
    EXPECT_EQ(Read(read.get(), "Speed"), "Float:1.5");
}

// An empty name and "this" both mean the owner of the context, here Self with 1. A named sprite is
// found without case and needs no owner, so Cashier gives 2 even with a null one. An unknown
// sprite, an unknown variable, or an empty name without an owner gives an empty text; a missing
// sprite does not fall back to the owner.
TEST_F(Variables, ExpressionsReadTheirOwnOrANamedSpritesVariables)
{
    CSprite* const self = AddSprite(0.0f, 0.0f, nullptr, "Self");
    CSprite* const cashier = AddSprite(0.0f, 0.0f, nullptr, "Cashier");
    SetLocalVariable(self, CJString("Lives"), MakeInt(1));
    SetLocalVariable(cashier, CJString("Lives"), MakeInt(2));
    struct Case {
        const char* sprite;
        const char* variable;
        CObject* owner;
        const char* value;
    } const cases[] = {
        {"Cashier", "lives", self, "2"}, {"CASHIER", "Lives", nullptr, "2"}, {"this", "Lives", self, "1"},
        {"THIS", "Lives", self, "1"},    {"", "Lives", self, "1"},          {"Nobody", "Lives", self, ""},
        {"", "Lives", nullptr, ""},      {"Cashier", "Gone", self, ""},
    };
    for (const Case& c : cases) {
        CExpressionForeignVariable foreign;
        foreign.ResetToDefaults();
        foreign.m_Sprite.m_Name = c.sprite;
        // The reset leaves an expression here that the object holds by pointer, so it is deleted
        // before another takes its place. In CExpressionLocalVariable the name is a plain string
        // and needs no such step.
        delete foreign.m_VariableName;
        foreign.m_VariableName = Word(c.variable);
        const CExpressionContext context(c.owner);
        CExpressionValue value;
        foreign.Evaluate(context, value);
        EXPECT_STREQ(value.GetText().GetText(), c.value) << c.sprite << "." << c.variable;
    }

    CExpressionLocalVariable local;
    local.m_VariableName = "Lives";
    // The 5 handed in must not come out again: without an owner the result is empty.
    EXPECT_EQ(EvaluateFrom(local, MakeInt(5)).GetText().GetText(), std::string()) << "no owner, no variable";
}

// In a description "$" stands before a variable and "@" before a sprite. The foreign expression
// and plug-in hold the variable's name as an expression, whose default shows in quotes as 'x'; the
// action holds it as plain text, so Tips has none. The "=1" is the default value of the setters.
TEST_F(Variables, DescribeTheVariablesTheyReadAndWrite)
{
    CExpressionLocalVariable local;
    local.m_VariableName = "Lives";
    CExpressionForeignVariable foreign;
    foreign.ResetToDefaults();
    foreign.m_Sprite.m_Name = "Cashier";
    CSetLocalVariable setLocal;
    setLocal.ResetToDefaults();
    setLocal.m_VariableName = "Lives";
    CSetForeignVariable setForeign;
    setForeign.ResetToDefaults();
    setForeign.m_Sprite.m_Name = "Cashier";
    CSetForeignVariableAction action;
    action.ResetToDefaults();
    action.m_Sprite.m_Name = "Cashier";
    action.m_VariableName = "Tips";
    struct Case {
        CObject* object;
        const char* description;
    } const cases[] = {
        {&local, "$Lives"},       {&foreign, "@Cashier.$'x'"},      {&setLocal, "$Lives=1"},
        {&setForeign, "@Cashier.$'x'=1"}, {&action, "@Cashier.$Tips=1"},
    };
    for (const Case& c : cases) {
        CJString description;
        c.object->GetDescription(description, nullptr);
        EXPECT_STREQ(description.GetText(), c.description);
    }

    // Without a name they describe themselves as any object does.
    CSetLocalVariable unnamed;
    unnamed.ResetToDefaults();
    CJString description;
    unnamed.GetDescription(description, nullptr);
    CJString base;
    // The qualified call goes straight to the base version, which gives the text to compare with.
    unnamed.CObject::GetDescription(base, nullptr);
    EXPECT_STREQ(description.GetText(), base.GetText());
}

TEST_F(Variables, ScriptedSpritesSetTheirOwnAndEachOthersVariables)
{
    // The keeper counts lives and shifts its score up by 10 over two seconds; the visitor copies the keeper's lives
    // into its own "Seen" and writes "Visited" on the keeper, whose name only a sprite called "this" has not.
    CSprite* const keeper = AddSprite(
        0.0f, 0.0f,
        ReadScript<CSpritePlugIn>("CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=2\n"
                                  "Step=CSetLocalVariable\n{\nVariable Name=Lives\nValue=3\n}\n"
                                  "Step=CSpritePlugInLocalVariableOverTime\n{\nVariable Name=Score\n"
                                  "Amount To Increment=10\nSeconds To Shift=2\n}\n}\nWhen Done=Stop\n}\n")
            .release(),
        "Keeper");
    // Written as an Integer before the first update. It stays one until the shift begins and
    // writes its first Float, which the table below shows between updates 1 and 2.
    SetLocalVariable(keeper, CJString("Score"), MakeInt(5));
    CSprite* const visitor = AddSprite(
        0.0f, 0.0f,
        ReadScript<CSpritePlugIn>("CSpritePlugInSequence\n{\nSteps=Array\n{\nItem Count=3\n"
                                  "Step=CSetLocalVariable\n{\nVariable Name=Seen\nValue=CExpressionForeignVariable\n"
                                  "{\nSprite=CScriptReferenceToTarget\n{\nName=Keeper\n}\nVariable Name=Lives\n}\n}\n"
                                  "Step=CSetForeignVariable\n{\nSprite=CScriptReferenceToTarget\n{\nName=Keeper\n}\nVariable Name=Visited\n}\n"
                                  "Step=CSetForeignVariable\n{\nSprite=CScriptReferenceToTarget\n{\nName=this\n}\nVariable Name=Visited\n}\n"
                                  "}\nWhen Done=Stop\n}\n")
            .release(),
        "Visitor");
    // The keeper sets Lives in update 1 and its shift begins in update 2, adding 10 / 2 / 60,
    // about 0.08333, per update. After update 61 it has run 60 times: 5 + 5 = 10. After update 100
    // it has run 99 times: 5 + 8.25 = 13.25. By update 200 it is over and rests at 15. The visitor
    // also takes one step per update, so Visited appears on the keeper in update 2, with the
    // setter's default value of 1.
    struct Expected {
        int32_t afterUpdates;
        const char* keeperLives;
        const char* keeperScore;
        const char* keeperVisited;
        const char* visitorSeen;
    } const expected[] = {
        // The keeper goes first: the visitor sees its lives in the same update.
        {1, "Float:3", "Integer:5", "String:", "Float:3"},
        {2, "Float:3", "Float:5.08333", "Float:1", "Float:3"},
        {61, "Float:3", "Float:10", "Float:1", "Float:3"},
        {100, "Float:3", "Float:13.25", "Float:1", "Float:3"},
        {200, "Float:3", "Float:15", "Float:1", "Float:3"},
    };
    int32_t run = 0;
    for (const Expected& e : expected) {
        // The table counts updates from the start while Run takes how many more to do, so the ones
        // already run are taken off: 2, then 61, runs 59 more.
        Run(e.afterUpdates - run);
        run = e.afterUpdates;
        EXPECT_EQ(Read(keeper, "Lives"), e.keeperLives) << "after " << run;
        EXPECT_EQ(Read(keeper, "Score"), e.keeperScore) << "after " << run;
        EXPECT_EQ(Read(keeper, "Visited"), e.keeperVisited) << "after " << run;
        EXPECT_EQ(Read(visitor, "Seen"), e.visitorSeen) << "after " << run;
    }
    // The expression takes "this" as the owner, but the setter looks for a sprite of that name.
    // There is none, so the visitor's third step writes nothing, on itself or elsewhere.
    EXPECT_EQ(Read(visitor, "Visited"), "String:") << "\"this\" is only a name to the setter";
}

// The shift sits inside a sequence, so a message to the sprite reaches it by way of the sequence.
// It must go on from the 5 it started with, and not take the 10 it has reached by then as a new
// start.
TEST_F(Variables, AShiftUnderWayKeepsItsStartWhenMessagesPassThrough)
{
    CSprite* const sprite = AddSprite(0.0f, 0.0f);
    SetLocalVariable(sprite, CJString("Score"), MakeFloat(5.0f));
    auto* const shift = new CSpritePlugInLocalVariableOverTime;
    shift->ResetToDefaults();
    shift->m_VariableName = "Score";
    shift->m_AmountToIncrement = Number(10.0f);
    shift->m_SecondsToShift = 2.0f;
    auto* const sequence = new CSpritePlugInSequence;
    sequence->ResetToDefaults();
    sequence->Append(shift);
    sprite->GetPlugIns().Append(sequence);
    // Half of the two seconds: 5 plus half of 10 gives 10.
    Run(60);
    EXPECT_EQ(Read(sprite, "Score"), "Float:10");
    // The message hands the plug-ins their sprite again; reading the start then would end the shift at 20.
    CMessage message("Anything");
    sprite->OnMessage(message);
    // Two seconds are nominally 120 updates. This makes 121, one to spare, so the shift has surely
    // ended.
    Run(61);
    EXPECT_EQ(Read(sprite, "Score"), "Float:15");
}

// The action's value reads the variable Tip, which the actor has and the cashier has not. A result
// of 4 on the cashier therefore shows that the value is worked out for the acting sprite and then
// written on the named one, with its Integer type kept.
TEST_F(Variables, TheActionSetsANamedSpritesVariableAndSaysSo)
{
    CSprite* const actor = AddSprite(0.0f, 0.0f, nullptr, "Actor");
    CSprite* const cashier = AddSprite(0.0f, 0.0f, nullptr, "Cashier");
    SetLocalVariable(actor, CJString("Tip"), MakeInt(4));
    CSetForeignVariableAction action;
    action.ResetToDefaults();
    action.m_VariableName = "Tips";
    // The reset put a default value here; it is deleted before the pointer is replaced below.
    delete action.m_Value;
    auto* const tip = new CExpressionLocalVariable;
    tip->m_VariableName = "Tip";
    action.m_Value = tip;

    // The handled flag starts as false and must stay so when no sprite has the name, which is how
    // a caller can tell that nothing was set.
    CActionContext nobody{actor, false};
    action.m_Sprite.m_Name = "Nobody";
    action.Execute(nobody);
    EXPECT_FALSE(nobody.m_Handled);

    // A context of its own, so the flag checked below can come from this run alone. The name is in
    // lower case on purpose and must still find "Cashier".
    CActionContext context{actor, false};
    action.m_Sprite.m_Name = "cashier";
    action.Execute(context);
    EXPECT_TRUE(context.m_Handled);
    EXPECT_EQ(Read(cashier, "Tips"), "Integer:4") << "evaluated for the acting sprite";
}
