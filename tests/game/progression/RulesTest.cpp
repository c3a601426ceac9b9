/*
 * Checks the defaults of CRules, how a "Rules" general object overrides them, and the values
 * computed from them. A test either resets a local CRules or writes the object with
 * AddGeneralObject and then calls GetRules, which needs that object to exist. Overlays, tutorials
 * and songs are stored as library indices, so the expected values are looked up by name in the
 * content the fixture opened.
 */
#include "game/progression/rules/Rules.h"

#include "PlayerProfileTestContent.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/FileList.h"
#include "game/shop/backgrounds/PokeRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Content = PlayerProfileContent;

// By its display name; properties are found, and written, by the name after the category.
std::string ValueText(const CObject& object, const std::string& displayName)
{
    // "Music/Sandbox Song" becomes "Sandbox Song". Without a slash find returns npos, and npos + 1
    // wraps to 0, so the whole name is kept.
    const std::string name = displayName.substr(displayName.find('/') + 1);
    const CProperty* const property = object.GetClassInfo()->FindProperty(name.c_str());
    if (!property) {
        // Recorded as a failure here because the empty text returned would otherwise match the
        // cases that expect an empty value.
        ADD_FAILURE() << "no property " << name;
        return {};
    }
    CJString text;
    property->ToText(&object, text);
    return text.GetText();
}

class RulesTest : public testing::Test {
protected:
    Content m_Content;
};

TEST_F(RulesTest, DefaultsNameTheContentOfTheirNames)
{
    CRules rules;
    rules.ResetToDefaults();
    // A property's name and that of its default content can differ: "Gameplay Overlay 1" holds
    // "Gameplay Overlay".
    struct Case {
        const char* property;
        const char* text;
    } const cases[] = {
        {"Main Menu Overlay", "Main Menu Overlay"},
        {"Gameplay Overlay 1", "Gameplay Overlay"},
        {"Shopping Hover Positioning Overlay", "Shopping Overlay Hover Positioning"},
        {"Shopping Recommeded Overlay", "Shopping Recommended Overlay"},
        {"Level Select Menu Frame Overlay", "Level Select Overlay"},
        {"Options Menu From Pause Overlay", "Options Menu From Pause Overlay"},
        {"Shopping Tutorial", "Shopping Tutorial"},
        {"Initial Game State", "Initial"},
        {"Music/Sandbox Song", "Main Theme Sandbox.ogg"},
        {"Music/Intermission Song", ""},
        {"Sounds/Goal Achieved Audio", ""},
        {"Level Select/Unlocking Level Button Sequence", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText(rules, c.property), c.text) << c.property;
    EXPECT_EQ(rules.m_ShoppingRecommendedOverlay, Content::Layout("Shopping Recommended Overlay"));
    EXPECT_EQ(rules.m_ShoppingTutorial, Content::Tutorial("Shopping Tutorial"));
    EXPECT_FLOAT_EQ(rules.m_SpendableProfit, 0.1f);
    EXPECT_FLOAT_EQ(rules.m_RevenueCountUp, 2.6f);
    EXPECT_EQ(rules.m_PeriodRadius, 100u);
    EXPECT_EQ(rules.m_LevelSelectedFrameOffset[0], 10);
    EXPECT_EQ(rules.m_LevelSelectedFrameOffset[1], 10);
    EXPECT_FLOAT_EQ(rules.m_MinPokeGrowFraction, 0.001f);
    EXPECT_FLOAT_EQ(rules.m_WorkingAnimationSeedExaggerationExponent, 2.5f);
    // The list starts out empty; the first GetMoveinBonusByHearts call gives it an entry.
    EXPECT_EQ(rules.m_MoveinBonusByHearts.GetCount(), 0);
}

TEST_F(RulesTest, AFileSettingOneValueKeepsEveryOtherDefault)
{
    m_Content.AddGeneralObject("Rules", "CRules\r\n{\r\nSpendable Profit=0.25\r\nShopping Recommeded Overlay=Main "
                                        "Menu Overlay\r\nLevel Win Song=Victory.ogg\r\n}\r\n");
    CRules& rules = GetRules();
    EXPECT_FLOAT_EQ(rules.m_SpendableProfit, 0.25f);
    EXPECT_EQ(rules.m_ShoppingRecommendedOverlay, Content::Layout("Main Menu Overlay"));
    EXPECT_EQ(rules.m_LevelWinSong, GetMusicFileList().Find("Victory.ogg", -1));

    // Default rules with just the three written values carried over must equal the ones read,
    // which covers every property IsEqual compares without naming it.
    CRules defaults;
    defaults.ResetToDefaults();
    defaults.m_SpendableProfit = 0.25f;
    defaults.m_ShoppingRecommendedOverlay = rules.m_ShoppingRecommendedOverlay;
    defaults.m_LevelWinSong = rules.m_LevelWinSong;
    EXPECT_TRUE(defaults.IsEqual(rules));
}

TEST_F(RulesTest, SongsAreChoicesOfTheMusicListWhoseFirstEntryIsNoSong)
{
    m_Content.AddGeneralObject("Rules", "CRules\r\n{\r\nIntermission Song=Victory.ogg\r\nSandbox Song=\r\n}\r\n");
    const int32_t victory = GetMusicFileList().Find("Victory.ogg", -1);
    // Index 0 is the entry for no song, so a real song must be above it; otherwise the checks for
    // 0 below would prove nothing.
    ASSERT_GT(victory, 0);
    // The first pass reads the text above, the second what the first pass wrote, so a song set to
    // none must be written in a way that does not bring the default back.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as written by hand" : "written by the game and read back");
        // Fetched anew in each pass, since AddGeneralObject empties the library the rules came
        // from.
        CRules& rules = GetRules();
        EXPECT_EQ(rules.m_IntermissionSong, victory);
        EXPECT_EQ(rules.m_SandboxSong, 0) << "an empty song is none, not the default song";
        EXPECT_EQ(rules.m_LevelWinSong, 0) << "a song not written takes its default, none";
        EXPECT_EQ(ValueText(rules, "Music/Intermission Song"), "Victory.ogg");
        EXPECT_EQ(ValueText(rules, "Music/Sandbox Song"), "");
        uint32_t size = 0;
        const std::unique_ptr<uint8_t[]> text = rules.WriteToMemory(size);
        m_Content.AddGeneralObject("Rules", std::string(reinterpret_cast<const char*>(text.get()), size));
    }
}

TEST_F(RulesTest, TheBonusComesFromTheEntryOfTheWholeHearts)
{
    CRules rules;
    rules.ResetToDefaults();
    EXPECT_FLOAT_EQ(rules.GetMoveinBonusByHearts(3.0f), 0.0f);
    ASSERT_EQ(rules.m_MoveinBonusByHearts.GetCount(), 1) << "an empty list gets one entry 0";
    EXPECT_FLOAT_EQ(rules.m_MoveinBonusByHearts[0], 0.0f);

    const float entries[] = {0.0f, 0.0f, 0.05f, 0.1f, 0.2f};
    const auto* const list =
        static_cast<const CPropertyArrayProperty*>(rules.GetClassInfo()->FindProperty("Movein Bonus By Hearts List"));
    // Gives the array its five entries before the loop assigns them by index.
    list->SetCount(&rules, 5);
    for (int32_t i = 0; i < 5; ++i)
        rules.m_MoveinBonusByHearts[i] = entries[i];
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = rules.WriteToMemory(size);
    m_Content.AddGeneralObject("Rules", std::string(reinterpret_cast<const char*>(text.get()), size));
    CRules& read = GetRules();
    ASSERT_EQ(read.m_MoveinBonusByHearts.GetCount(), 5);
    // 1e30 and infinity do not fit an integer, and C++ leaves that conversion undefined, so the
    // limits have to apply before it. NaN takes the first entry.
    struct Case {
        float hearts;
        float bonus;
    } const cases[] = {
        {4.9f, 0.2f}, {7.0f, 0.2f},  {2.99f, 0.05f}, {3.0f, 0.1f}, {0.0f, 0.0f}, {-0.5f, 0.0f}, {-3.0f, 0.0f},
        {1e30f, 0.2f}, {-1e30f, 0.0f}, {std::numeric_limits<float>::infinity(), 0.2f},
        {std::nanf(""), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(read.GetMoveinBonusByHearts(c.hearts), c.bonus) << c.hearts;
}

TEST_F(RulesTest, TheWorldMapsLayoutAndThePokeTuningComeFromTheRulesObject)
{
    m_Content.AddGeneralObject("Rules", "CRules\r\n{\r\nSpendable Profit=0.3\r\nPoke Duration=2.5\r\n}\r\n");
    CRules& rules = GetRules();
    EXPECT_FLOAT_EQ(rules.m_SpendableProfit, 0.3f);
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    EXPECT_EQ(rules.GetLevelSelectLayout(), layouts.GetAt(Content::Layout("Level Select Overlay")));
    // The nearest indices on either side of the list, one below the first entry and one past the
    // last.
    for (const int32_t outside : {-1, static_cast<int32_t>(layouts.GetCount())}) {
        rules.m_LevelSelectMenuFrameOverlay = outside;
        EXPECT_EQ(rules.GetLevelSelectLayout(), nullptr) << outside;
    }

    // The duration is the one written above; the other three were not written and keep their
    // defaults.
    const CPokeRules poke = GetPokeRules();
    EXPECT_FLOAT_EQ(poke.m_PokeDuration, 2.5f);
    EXPECT_FLOAT_EQ(poke.m_PokePixelsToGrowBy, 10.0f);
    EXPECT_FLOAT_EQ(poke.m_MinPokeGrowFraction, 0.001f);
    EXPECT_FLOAT_EQ(poke.m_MaxPokeGrowFraction, 0.2f);
}

TEST_F(RulesTest, MissingRulesAreFatal)
{
    // The fixture writes no "Rules" object. EXPECT_EXIT runs the call in a child process, so the
    // exit with code 255 does not end the test run, and matches "Rules" against what the child
    // prints to stderr.
    EXPECT_EXIT(GetRules(), testing::ExitedWithCode(255), "Rules");
}

} // namespace
