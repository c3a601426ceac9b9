/*
 * Checks how a scripting name leads to sprites and how the position classes turn one into a point.
 * The fixture fills two layers with nearly equal names and serves its playfield as the current
 * one, so position objects that are handed no playfield still reach it. Each sprite has its own x,
 * which lets the tests tell matches apart by number. The fixture's tests go from matching, through
 * resolving a point, to the point a position object remembers between calls. The tests under
 * TargetClasses use no fixture and cover registration, reading and writing as text, and the
 * calculated and absolute points.
 */
#include "PlugInTestSupport.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/Property.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/framework/targets/ScriptPositionAbsolutePoint.h"
#include "game/framework/targets/ScriptPositionCalculatedPoint.h"
#include "game/framework/targets/ScriptPositionNamedObject.h"
#include "game/framework/targets/ScriptPositionThisSprite.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Answers a sprite made with new. The tests hand it to a layer and leave it there; one that is
// taken out of its layer again has to be deleted by hand.
CSprite* MakeTargetSprite(const char* name, float x, float y)
{
    auto* const sprite = new CSprite;
    sprite->SetScriptingName(name);
    sprite->SetPosition(x, y);
    return sprite;
}

// A playfield of two layers served as the current one for the test's life.
class TargetReference : public testing::Test {
protected:
    TargetReference()
    {
        // The order of these calls is the playfield order the tests count on: Floor before Top,
        // and the order of adding within a layer. The names differ by case, a suffix, a trailing
        // space or are empty, so a search for Cashier must give x 1, 5 and 9 and pass over 3, 7
        // and 11.
        m_Playfield.AddSpriteToLayer(m_FloorCashier = MakeTargetSprite("Cashier", 1.0f, 2.0f), "Floor");
        m_Playfield.AddSpriteToLayer(MakeTargetSprite("Cashier 2", 3.0f, 4.0f), "Floor");
        m_Playfield.AddSpriteToLayer(MakeTargetSprite("cashier", 5.0f, 6.0f), "Floor");
        m_Playfield.AddSpriteToLayer(MakeTargetSprite("", 7.0f, 8.0f), "Top");
        m_Playfield.AddSpriteToLayer(MakeTargetSprite("CASHIER", 9.0f, 10.0f), "Top");
        m_Playfield.AddSpriteToLayer(MakeTargetSprite("Cashier ", 11.0f, 12.0f), "Top");
    }

    CPlayfield m_Playfield;
    // The playfield the code under test reaches; the one before it comes back just before the playfield goes.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    // The sprite at x 1, kept so a test can move it. Its initializer runs before the constructor's
    // body, so the pointer assigned there stays.
    CSprite* m_FloorCashier = nullptr;
};

// Writes the x of each sprite in list order, cut to a whole number and parted by spaces, so a
// whole result compares as one string: sprites at 1, 5 and 9 give "1 5 9". An empty list gives an
// empty text.
std::string Positions(const CSpriteList& sprites)
{
    std::string text;
    for (int32_t i = 0; i < sprites.GetCount(); ++i)
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(sprites.At(i)->GetPosition().m_X));
    return text;
}

} // namespace

TEST_F(TargetReference, MatchesTheScriptingNameWithoutCaseAndNothingElse)
{
    struct Case {
        const char* name;
        const char* matches; // x of each match, in playfield order
    } const cases[] = {
        {"Cashier", "1 5 9"}, {"cashier 2", "3"}, {"Cashier ", "11"}, {"", ""}, {"Nobody", ""},
    };
    for (const Case& c : cases) {
        const CScriptReferenceToTarget reference(c.name);
        CSpriteList found;
        m_Playfield.FindSpritesByReference(reference, found);
        EXPECT_EQ(Positions(found), c.matches) << "'" << c.name << "'";
        // The search for a single sprite must agree with the full search: the first of its
        // matches, or null when there are none.
        CSprite* const first = m_Playfield.FindSpriteByReference(reference);
        EXPECT_EQ(first, found.GetCount() ? found.At(0) : nullptr) << "'" << c.name << "'";
    }
    EXPECT_FALSE(CScriptReferenceToTarget("").Matches(m_Playfield.FindLayer("Top")->GetSprites().At(0)))
        << "an empty name matches no sprite, not even one without a name";
    EXPECT_FALSE(CScriptReferenceToTarget("Cashier").Matches(nullptr));
}

TEST_F(TargetReference, ResolvesTheFirstMatchOrTheAskingSpriteUnderThis)
{
    CSprite asking;
    asking.SetPosition(50.0f, 60.0f);
    // In each row, x is what the point must hold afterwards, whether or not the name was resolved.
    struct Case {
        const char* name;
        bool withSprite;
        bool resolved;
        float x;
    } const cases[] = {
        {"cashier", true, true, 1.0f}, {"this", true, true, 50.0f}, {"THIS", true, true, 50.0f},
        {"this", false, false, -7.0f}, {"Nobody", true, false, -7.0f},
    };
    for (const Case& c : cases) {
        // The -7 is a marker that no sprite stands at. A failed lookup must answer false and leave
        // the point as it was, so the marker has to come back.
        CFPoint point{-7.0f, -7.0f};
        EXPECT_EQ(m_Playfield.ResolvePosition(CScriptReferenceToTarget(c.name), point, c.withSprite ? &asking : nullptr),
                  c.resolved)
            << c.name;
        EXPECT_EQ(point.m_X, c.x) << c.name;
    }
    // A sprite that is itself named this wins over the asking sprite.
    m_Playfield.AddSpriteToLayer(MakeTargetSprite("This", 70.0f, 80.0f), "Top");
    CFPoint point;
    // The asking sprite still stands at x 50, so 70 shows that the playfield is searched by name
    // before "this" falls back to the sprite that asks.
    EXPECT_TRUE(m_Playfield.ResolvePosition(CScriptReferenceToTarget("this"), point, &asking));
    EXPECT_EQ(point.m_X, 70.0f);
}

TEST_F(TargetReference, NamedPositionsKeepTheLastPointFound)
{
    CScriptPositionNamedObject named;
    named.m_Position.SetName("Missing");
    // Nothing has been found yet, so the answer is the point a new object starts with, -1 and -1.
    EXPECT_EQ(named.GetPosition(nullptr).m_X, -1.0f);
    EXPECT_EQ(named.GetPosition(nullptr).m_Y, -1.0f);

    named.m_Position.SetName("Cashier");
    EXPECT_EQ(named.GetPosition(nullptr).m_Y, 2.0f);
    // The position follows the sprite: the next call looks it up again instead of repeating the 1
    // and 2 found before.
    m_FloorCashier->SetPosition(20.0f, 30.0f);
    EXPECT_EQ(named.GetPosition(nullptr).m_X, 20.0f);
    // A sprite that has gone keeps answering its last known place.
    named.m_Position.SetName("Cashier 2");
    // This call has to come before the sprite is removed, as it is what stores the point 3, 4 that
    // the later calls answer.
    EXPECT_EQ(named.GetPosition(nullptr).m_X, 3.0f);
    CSpriteList& floor = m_Playfield.FindLayer("Floor")->GetSprites();
    // Index 1 is "Cashier 2", the second sprite added to Floor. Taking it out of the list does not
    // delete it, so the test does.
    CSprite* const gone = floor.At(1);
    floor.RemoveAt(1);
    delete gone;
    EXPECT_EQ(named.GetPosition(nullptr).m_X, 3.0f);
    EXPECT_EQ(named.GetPosition(nullptr).m_Y, 4.0f);

    CScriptPositionThisSprite self;
    EXPECT_EQ(self.GetPosition(nullptr).m_X, -1.0f) << "no sprite asks and none is named this";
    CSprite asking;
    asking.SetPosition(5.5f, 6.5f);
    EXPECT_EQ(self.GetPosition(&asking).m_X, 5.5f);
    EXPECT_EQ(self.GetPosition(nullptr).m_Y, 6.5f) << "the last point stays";
    m_Playfield.AddSpriteToLayer(MakeTargetSprite("THIS", 40.0f, 41.0f), "Top");
    EXPECT_EQ(self.GetPosition(&asking).m_X, 40.0f) << "a sprite named this comes first";

    // Takes the served playfield away for the rest of this test. The name "this" and an asking
    // sprite are both given below, yet the starting point must come back, so even the fallback to
    // the asking sprite needs a playfield.
    SetPlayfieldOverride(nullptr);
    CScriptPositionNamedObject nowhere;
    nowhere.m_Position.SetName("this");
    EXPECT_EQ(nowhere.GetPosition(&asking).m_X, -1.0f) << "without a playfield nothing is looked up";
}

// Each row gives a class, the name of its parent, whether it is abstract, and the properties it
// adds itself, joined by "|" in the order they were registered.
TEST(TargetClasses, RegisterTheirNamesParentsAndPropertiesInOrder)
{
    struct Case {
        CClassInfo* classInfo;
        const char* parent;
        bool isAbstract;
        const char* properties;
    } const cases[] = {
        {CScriptReferenceToTarget::SGetClassInfo(), "CObject", false, "Name"},
        {CScriptPosition::SGetClassInfo(), "CObject", true, ""},
        {CScriptPositionAbsolutePoint::SGetClassInfo(), "CScriptPosition", false, "Position"},
        {CScriptPositionNamedObject::SGetClassInfo(), "CScriptPosition", false, "Position"},
        {CScriptPositionThisSprite::SGetClassInfo(), "CScriptPosition", false, ""},
        {CScriptPositionCalculatedPoint::SGetClassInfo(), "CScriptPosition", false, "X|Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classInfo->GetName());
        EXPECT_EQ(GetClassInfoList().Find(c.classInfo->GetName(), nullptr), c.classInfo);
        EXPECT_STREQ(c.classInfo->GetParent()->GetName(), c.parent);
        EXPECT_EQ(c.classInfo->IsAbstract(), c.isAbstract);
        std::string names;
        // Starting at the inherited count skips the parent's properties, so a class that adds none
        // gives an empty text, as CScriptPositionThisSprite does.
        for (int32_t i = c.classInfo->GetInheritedCount(); i < c.classInfo->GetPropertyCount(); ++i)
            names += (names.empty() ? "" : "|") + std::string(c.classInfo->GetProperty(i)->GetName());
        EXPECT_EQ(names, c.properties);
    }
    // The spelling with a double m is a second name for the same class and must find the same
    // class info.
    EXPECT_EQ(GetClassInfoList().Find("CScriptPositionNammedObject", nullptr),
              CScriptPositionNamedObject::SGetClassInfo());
}

// Reads the misspelled class name and the flat "Position Name" line, then writes the object out.
// The new text must hold the name in the reference object instead, and reading that text must give
// an equal object.
TEST(TargetClasses, NamedPositionReadsTheOldSpellingsAndWritesTheReference)
{
    const std::unique_ptr<CObject> old(
        ReadPlugInTestText("CScriptPositionNammedObject\r\n{\r\nPosition Name=Cashier 2\r\n}\r\n"));
    ASSERT_NE(old, nullptr);
    ASSERT_EQ(old->GetClassInfo(), CScriptPositionNamedObject::SGetClassInfo());
    EXPECT_STREQ(static_cast<CScriptPositionNamedObject&>(*old).m_Position.GetName().GetText(), "Cashier 2");

    const std::string text = WritePlugInTestText(*old);
    EXPECT_EQ(text.find("Position Name"), std::string::npos) << text;
    const std::unique_ptr<CObject> again(ReadPlugInTestText(text));
    ASSERT_NE(again, nullptr) << text;
    EXPECT_TRUE(again->IsEqual(*old)) << text;

    // Unknown lines are still skipped as before.
    const std::unique_ptr<CObject> other(
        ReadPlugInTestText("CScriptPositionNamedObject\r\n{\r\nColour=1\r\nPosition Name=A\r\n}\r\n"));
    ASSERT_NE(other, nullptr);
    EXPECT_STREQ(static_cast<CScriptPositionNamedObject&>(*other).m_Position.GetName().GetText(), "A");
}

TEST(TargetClasses, CalculatedPointEvaluatesItsCoordinatesForTheAskingSprite)
{
    CScriptPositionCalculatedPoint point;
    point.ResetToDefaults();
    EXPECT_EQ(point.GetPosition(nullptr).m_X, 100.0f);
    EXPECT_EQ(point.GetPosition(nullptr).m_Y, 100.0f);

    const std::unique_ptr<CObject> read(
        ReadPlugInTestText("CScriptPositionCalculatedPoint\r\n{\r\nX=12.5\r\n}\r\n"));
    ASSERT_NE(read, nullptr);
    auto& calculated = static_cast<CScriptPositionCalculatedPoint&>(*read);
    // The text sets X alone, so Y keeps its default of 100.
    EXPECT_EQ(calculated.GetPosition(nullptr).m_X, 12.5f);
    EXPECT_EQ(calculated.GetPosition(nullptr).m_Y, 100.0f);

    // A coordinate without an expression is the asking sprite's own.
    delete calculated.m_Y;
    // The pointer is cleared after the delete because the calls below look at it again; null is
    // what marks a coordinate without an expression.
    calculated.m_Y = nullptr;
    CSprite asking;
    asking.SetPosition(3.0f, 4.0f);
    EXPECT_EQ(calculated.GetPosition(&asking).m_Y, 4.0f);
    // With neither an expression nor an asking sprite to take it from, the coordinate is 0.
    EXPECT_EQ(calculated.GetPosition(nullptr).m_Y, 0.0f);
}

TEST(TargetClasses, AbsolutePointAnswersItsPosition)
{
    const std::unique_ptr<CObject> read(
        ReadPlugInTestText("CScriptPositionAbsolutePoint\r\n{\r\nPosition=12.5,-3\r\n}\r\n"));
    ASSERT_NE(read, nullptr);
    CSprite asking;
    // Asked through the base class with a sprite at hand, the point must still be the one read
    // from the text, including its negative y.
    const CFPoint point = static_cast<CScriptPosition&>(*read).GetPosition(&asking);
    EXPECT_EQ(point.m_X, 12.5f);
    EXPECT_EQ(point.m_Y, -3.0f);
}
