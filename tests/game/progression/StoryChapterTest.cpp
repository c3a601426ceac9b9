#include "game/progression/story/StoryChapter.h"

#include "core/files/DataPath.h"
#include "game/progression/story/StoryHooks.h"
#include "game/progression/story/StoryPage.h"

#include "game/GoodsLibraryChecks.h"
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
    EXPECT_EXIT(CheckFirstUseAndExit(kChapters), testing::ExitedWithCode(0), "");
}

TEST(StoryChapterDeathTest, TheLibraryRefusesAFileOfAnotherClass)
{
    EXPECT_EXIT(ReadEntryOfAnotherClass(kChapters), testing::ExitedWithCode(255),
                "File contains invalid class type of CStringWrappedInAnObject");
}

namespace {

bool s_Perfected = false;

class StoryChapterPagesTest : public testing::Test {
protected:
    StoryChapterPagesTest()
    {
        SetDataRoot(m_Folder.Path().string().c_str());
        m_Folder.Write("Resources/Intro.Chapter.txt",
                       "CStoryChapter\r\n{\r\nPages List=Array\r\n{\r\nItem Count=2\r\n"
                       "Pages=CStoryPage\r\n{\r\nText=Once upon a time\r\n}\r\n"
                       "Pages=CStoryPage\r\n{\r\n}\r\n}\r\n"
                       "Alternate Pages List=Array\r\n{\r\nPages=CStoryPage\r\n{\r\nText=Once more\r\n}\r\n}\r\n}\r\n");
        m_Folder.Write("Resources/Outro.Chapter.txt", "CStoryChapter\r\n{\r\nPages List=Array\r\n{\r\n"
                                                      "Pages=CStoryPage\r\n{\r\nText=The end\r\n}\r\n}\r\n}\r\n");
        GetStoryChapterArray()->Open(nullptr, "Resources", 0);
        m_Saved = GetStoryHooks();
        GetStoryHooks().m_HasPerfectedStandardLevels = [] { return s_Perfected; };
    }
    ~StoryChapterPagesTest() override
    {
        GetStoryHooks() = m_Saved;
        GetStoryChapterArray()->ClearEntries();
        GetStoryChapterArray()->Open(nullptr, "Resources", 0);
        SetDataRoot(".");
    }

    static const CStoryChapter& Chapter(const char* name)
    {
        return *GetStoryChapterArray()->GetAt(GetStoryChapterArray()->Find(name, -1));
    }
    static std::string Text(const CStoryChapter& chapter, int32_t page)
    {
        const CStoryPage* const found = chapter.GetPage(page);
        return found ? found->m_Text.GetSource().GetText() : "(none)";
    }

    TempFolder m_Folder;
    CStoryHooks m_Saved;
};

} // namespace

TEST_F(StoryChapterPagesTest, APlayerWhoPerfectedTheStandardLevelsReadsTheAlternatePagesWhenThereAreAny)
{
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
        s_Perfected = c.perfected;
        const CStoryChapter& chapter = Chapter(c.chapter);
        EXPECT_EQ(chapter.GetPageCount(), c.pages) << c.chapter << " " << c.perfected;
        EXPECT_EQ(Text(chapter, 0), c.firstText) << c.chapter << " " << c.perfected;
        EXPECT_EQ(Text(chapter, c.pages), "(none)");
        EXPECT_EQ(Text(chapter, -1), "(none)");
    }
    s_Perfected = false;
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
    const std::string path = m_Folder.Write("Copy.txt", std::string(reinterpret_cast<const char*>(text.get()), size));
    CStoryChapter copy;
    ASSERT_TRUE(copy.LoadFromFile(path.c_str(), 0));
    EXPECT_TRUE(copy.IsEqual(intro));
    EXPECT_EQ(Text(copy, 0), "Once upon a time");
}
