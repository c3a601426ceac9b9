/*
 * Edits user-made level sets by position, asks them for their first tutorial level, and writes one
 * to memory and reads it back. The sets are built from small named levels, and most checks compare
 * the list of names in order, which shows both the content and the position of each level.
 */
#include "game/progression/levels/LevelSetUserMade.h"

#include "object/forms/ObjectFile.h"
#include "game/shop/level/LevelOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The string is built from the returned size, not up to a terminating zero, and the buffer is
// freed on return.
std::string SetText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = object.WriteToMemory(size);
    return std::string(reinterpret_cast<const char*>(text.get()), size);
}

CLevelOptions* NamedLevel(const char* name, bool tutorial = false)
{
    // The defaults are set first, because setting them later could overwrite the name and the
    // tutorial flag.
    auto* const level = new CLevelOptions;
    level->ResetToDefaults();
    level->m_DisplayName = name;
    level->m_IsTutorialLevel = tutorial;
    return level;
}

// Asks the set for each name instead of going through the level, so a slot holding a null level is
// listed as an empty name.
std::vector<std::string> Names(const CLevelSet& levels)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < levels.GetCount(); ++i)
        names.push_back(levels.GetLevelName(i).GetText());
    return names;
}

} // namespace

TEST(LevelSetTest, InsertsRemovesAndSwapsLevelsWithinItsBounds)
{
    CLevelSetUserMade levels;
    levels.InsertLevel(0, NamedLevel("Second"));
    levels.InsertLevel(0, NamedLevel("First"));
    // An index past the end appends: with two levels present, 99 puts this one at position 2. The
    // null level then goes in at 1 and moves the later ones up.
    levels.InsertLevel(99, NamedLevel("Last"));
    levels.InsertLevel(1, nullptr);
    EXPECT_EQ(Names(levels), (std::vector<std::string>{"First", "", "Second", "Last"}));
    // With four levels, 4 is the first index past the end.
    levels.RemoveLevel(4);
    levels.RemoveLevel(-1);
    EXPECT_EQ(levels.GetCount(), 4) << "removing past the end changes nothing";
    levels.RemoveLevel(1);
    levels.SwapLevels(0, 2);
    EXPECT_EQ(Names(levels), (std::vector<std::string>{"Last", "Second", "First"}));
    EXPECT_EQ(levels.GetLevelSet(), &levels);
}

TEST(LevelSetTest, FindsItsFirstTutorialLevelOnceThereIsOne)
{
    CLevelSetUserMade levels;
    levels.InsertLevel(0, NamedLevel("Shop"));
    // Asked while there is no tutorial on purpose: the -1 must not be kept, or the lesson inserted
    // next would not be found.
    EXPECT_EQ(levels.GetFirstTutorialLevel(), -1);
    levels.InsertLevel(1, NamedLevel("Lesson", true));
    levels.InsertLevel(2, NamedLevel("Another lesson", true));
    EXPECT_EQ(levels.GetFirstTutorialLevel(), 1);
    // The lesson now stands at 0 and the shop at 1, so the expected 1 can only be the earlier
    // answer.
    levels.SwapLevels(0, 1);
    EXPECT_EQ(levels.GetFirstTutorialLevel(), 1) << "the answer is kept once found";
}

TEST(LevelSetTest, ATutorialThatLeadsTheSetIsNoneOfItsTutorialsAfterTheStandardLevels)
{
    CLevelSetUserMade levels;
    levels.InsertLevel(0, NamedLevel("First lesson", true));
    levels.InsertLevel(1, NamedLevel("Shop"));
    // A tutorial counts only when a standard level comes before it. The lesson at 0 is passed
    // over, and the one added at 2 is the first to follow the shop.
    EXPECT_EQ(levels.GetFirstTutorialLevel(), -1);
    levels.InsertLevel(2, NamedLevel("Later lesson", true));
    EXPECT_EQ(levels.GetFirstTutorialLevel(), 2);
}

TEST(LevelSetTest, ReadsBackTheLevelsItWrites)
{
    CLevelSetUserMade levels;
    levels.InsertLevel(0, NamedLevel("Opening Day"));
    levels.InsertLevel(1, NamedLevel("Busy Saturday"));
    // A value other than the name, to show that the levels' own properties survive as well.
    levels.GetLevel(1)->m_RequiredRevenue = 750.0f;
    const std::string text = SetText(levels);
    const std::unique_ptr<CObject> again(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
    // The static_cast below does no check of its own, so the test has to stop here if reading gave
    // null or another class.
    ASSERT_TRUE(again && again->IsKindOf(CLevelSetUserMade::SGetClassInfo()));
    const auto& read = static_cast<const CLevelSetUserMade&>(*again);
    EXPECT_EQ(Names(read), (std::vector<std::string>{"Opening Day", "Busy Saturday"}));
    EXPECT_EQ(read.GetLevel(1)->m_RequiredRevenue, 750.0f);
}
