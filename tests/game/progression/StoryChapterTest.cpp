/*
 * Checks story chapters read from text files: how the chapter library takes files in, which page
 * list a chapter serves, and whether a chapter survives being written and read back. The fixture
 * writes two chapter files to a temporary folder, points the data root there and opens the shared
 * library again, so lookups by name reach those files. The page choice also depends on
 * process-wide statistics and on the level set, which the fixture supplies as members.
 */
#include "game/progression/story/StoryChapter.h"

#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/story/StoryPage.h"

#include "game/GoodsLibraryChecks.h"
#include "game/LevelSetDouble.h"
#include "game/ProcessStatsScope.h"
#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

const SContentLibrary kChapters{"Story Chapters", "Chapter.txt", "CStoryChapter",
                                [] { return static_cast<CObjectFileLibrary*>(GetStoryChapterArray()); }};

} // namespace

TEST(StoryChapter, TheLibraryListsChapterFilesUnderResourcesOnFirstUse)
{
    // EXPECT_EXIT runs the call in a child process and wants exit code 0, so whatever the check
    // does to the library stays out of this process.
    EXPECT_EXIT(CheckFirstUseAndExit(kChapters), testing::ExitedWithCode(0), "");
}

TEST(StoryChapterDeathTest, TheLibraryRefusesAFileOfAnotherClass)
{
    EXPECT_EXIT(ReadEntryOfAnotherClass(kChapters), testing::ExitedWithCode(255),
                "File contains invalid class type of CStringWrappedInAnObject");
}

namespace {

// Two chapters, one with alternate pages, and a level set of one standard level, which the current player has
// perfected once their record of it holds the master goal.
class StoryChapterPagesTest : public testing::Test {
protected:
    StoryChapterPagesTest()
    {
        // Intro's second page has no keys at all, which lets a test read a page's defaults. The
        // alternate list and Outro's list give no Item Count, yet each is expected to hold the one
        // page written.
        m_Folder.Write("Resources/Intro.Chapter.txt",
                       "CStoryChapter\r\n{\r\nPages List=Array\r\n{\r\nItem Count=2\r\n"
                       "Pages=CStoryPage\r\n{\r\nText=Once upon a time\r\n}\r\n"
                       "Pages=CStoryPage\r\n{\r\n}\r\n}\r\n"
                       "Alternate Pages List=Array\r\n{\r\nPages=CStoryPage\r\n{\r\nText=Once more\r\n}\r\n}\r\n}\r\n");
        m_Folder.Write("Resources/Outro.Chapter.txt", "CStoryChapter\r\n{\r\nPages List=Array\r\n{\r\n"
                                                      "Pages=CStoryPage\r\n{\r\nText=The end\r\n}\r\n}\r\n}\r\n");
        GetStoryChapterArray()->Open(nullptr, "Resources", 0);
        m_LevelSet.m_Levels.resize(1);
    }
    ~StoryChapterPagesTest() override
    {
        // The destructor body runs before the members go, so the shared library drops the chapters
        // of this test while the folder and data root are still in place.
        GetStoryChapterArray()->ClearEntries();
        GetStoryChapterArray()->Open(nullptr, "Resources", 0);
    }

    static const CStoryChapter& Chapter(const char* name)
    {
        return *GetStoryChapterArray()->GetAt(GetStoryChapterArray()->Find(name, -1));
    }
    static std::string Text(const CStoryChapter& chapter, int32_t page)
    {
        // A null page becomes "(none)", so an index out of range can be compared as text like the
        // others.
        const CStoryPage* const found = chapter.GetPage(page);
        return found ? found->m_Text.GetSource().GetText() : "(none)";
    }

    static void SetPerfected(bool perfected)
    {
        // Level 0 is the one level in m_LevelSet, so this flag alone decides whether the standard
        // levels are perfected. A current player must be chosen.
        CStats::Get().GetCurrentPlayer()->GetLevelStats(0)->m_MasterGoalAchieved = perfected;
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // data root and statistics take its path, and must outlast them.
    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
    ProcessStatsScope m_Stats{m_Folder.Path()};
    CLevelSetDouble m_LevelSet;
};

} // namespace

TEST_F(StoryChapterPagesTest, APlayerWhoPerfectedTheStandardLevelsReadsTheAlternatePagesWhenThereAreAny)
{
    // Intro has two pages and one alternate, so perfection changes its count from 2 to 1. Outro
    // has no alternates, so a perfected player still gets its ordinary page.
    struct Case {
        const char* chapter;
        bool perfected;
        int32_t pages;
        const char* firstText;
    } const cases[] = {
        {"Intro", false, 2, "Once upon a time"},
        {"Intro", true, 1, "Once more"},
        {"Outro", true, 1, "The end"},
    };
    for (const Case& c : cases) {
        SetPerfected(c.perfected);
        const CStoryChapter& chapter = Chapter(c.chapter);
        EXPECT_EQ(chapter.GetPageCount(), c.pages) << c.chapter << " " << c.perfected;
        EXPECT_EQ(Text(chapter, 0), c.firstText) << c.chapter << " " << c.perfected;
        // One past the end must give no page. For a perfected Intro this asks for page 1, which
        // the ordinary list does have, so the count and the lookup must use the same list.
        EXPECT_EQ(Text(chapter, c.pages), "(none)");
        EXPECT_EQ(Text(chapter, -1), "(none)");
    }
    // The last case left the player perfected, so the count of 2 comes from having no current
    // player. Page 1 below exists only in the ordinary list.
    CStats::Get().m_CurrentPlayer = static_cast<uint32_t>(-1);
    EXPECT_EQ(Chapter("Intro").GetPageCount(), 2) << "no player chosen has perfected nothing";
    const CStoryPage& blank = *Chapter("Intro").GetPage(1);
    EXPECT_STREQ(blank.m_Text.GetSource().GetText(), "default");
    EXPECT_STREQ(blank.m_Text.GetTranslated().GetText(), "default");
    EXPECT_EQ(blank.m_Image, 0);
    EXPECT_EQ(blank.m_OverlayFoo, 0);
}

TEST_F(StoryChapterPagesTest, WritesAndReadsBackTheSamePages)
{
    const CStoryChapter& intro = Chapter("Intro");
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = const_cast<CStoryChapter&>(intro).WriteToMemory(size);
    // The buffer's length comes from size, so the string is built with it and not by looking for a
    // terminator.
    const std::string path = m_Folder.Write("Copy.txt", std::string(reinterpret_cast<const char*>(text.get()), size));
    CStoryChapter copy;
    ASSERT_TRUE(copy.LoadFromFile(path.c_str(), 0));
    EXPECT_TRUE(copy.IsEqual(intro));
    // The fixture's player has not perfected the level here, so page 0 is the ordinary one.
    EXPECT_EQ(Text(copy, 0), "Once upon a time");
}
