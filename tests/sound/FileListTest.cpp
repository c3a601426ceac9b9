/*
 * Exercises CFileList and CSoundFileList on small folders written below the fixture's own data
 * root. Each test writes its files first, fills a list from a request for a folder and an
 * extension, then checks counts, lookups or the sequence of names handed out. The list keeps a
 * position that Next and NextPath both move on and CurrentName reads, so the order of calls within
 * a test matters. Shuffled lists are seeded before the fill, which makes their sequences
 * repeatable.
 */
#include "sound/FileList.h"

#include "core/files/FileEnumSpec.h"
#include "core/lists/DirectoryTree.h"

#include "DataRootTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class FileListTest : public DataRootTest {
protected:
    // Fills the list with the ".ogg" files of "Music/".
    void Fill(CFileList& list, CFileList::EOrder order, CFileList::Comparison comparison = nullptr)
    {
        CFileEnumSpec request;
        request.Init("Music/", "ogg");
        list.Fill(request, order, comparison, 0);
    }

    // Next answers null for an empty list, and a std::string must not be built from null, so call
    // this only on a list that has files.
    std::vector<std::string> HandOut(CFileList& list, int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.emplace_back(list.Next(nullptr));
        return names;
    }
};

TEST_F(FileListTest, ListsTheFolderSortedByNameBelowTheFolder)
{
    // "d.wav" is left out by its extension and "Other/e.ogg" by its folder, which leaves three. A
    // plain byte sort would put "Sub/c.ogg" before "b.ogg", since 'S' is below 'b'; the order
    // expected here ignores case.
    for (const char* name : {"Music/b.ogg", "Music/A.ogg", "Music/Sub/c.ogg", "Music/d.wav", "Other/e.ogg"})
        Write(name, "four");
    CFileList list;
    CFileEnumSpec request;
    request.Init("Music/", "ogg");
    EXPECT_EQ(list.Fill(request, CFileList::kNaturalOrder, nullptr, 0), 3);

    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_STREQ(list.NameAt(0), "A.ogg");
    EXPECT_STREQ(list.NameAt(1), "b.ogg");
    EXPECT_STREQ(list.NameAt(2), "Sub/c.ogg");
    EXPECT_EQ(list.NameAt(3), nullptr);
    EXPECT_EQ(list.Find("B.OGG", -1), 1);
    EXPECT_EQ(std::string(list.PathAt(2).GetText()), "Music/Sub/c.ogg");
    EXPECT_TRUE(list.PathAt(-1).IsEmpty());
    ASSERT_NE(list.GetDirectoryTree(), nullptr);
    EXPECT_EQ(list.GetDirectoryTree()->GetChildCount(list.GetDirectoryTree()->Root()), 3) << "Sub, A, b";

    // Three files and four requests: the fourth wraps round to the start. NextPath then goes on
    // from the same position, so it answers the second file.
    EXPECT_EQ(HandOut(list, 4), (std::vector<std::string>{"A.ogg", "b.ogg", "Sub/c.ogg", "A.ogg"}));
    EXPECT_STREQ(list.CurrentName(), "A.ogg");
    EXPECT_EQ(std::string(list.NextPath(nullptr).GetText()), "Music/b.ogg");

    Write("Music/z.ogg");
    Fill(list, CFileList::kNaturalOrder);
    EXPECT_EQ(list.GetCount(), 4u) << "a second fill starts afresh";
    // The refill also drops the position, so there is no current file until the next one is handed
    // out.
    EXPECT_EQ(list.CurrentName(), nullptr);
}

TEST_F(FileListTest, AnEmptyListHandsOutNothing)
{
    CFileList list;
    Fill(list, CFileList::kShuffledOrder);
    EXPECT_EQ(list.Next(nullptr), nullptr);
    EXPECT_EQ(list.Next("a.ogg"), nullptr);
    EXPECT_TRUE(list.NextPath(nullptr).IsEmpty());
    EXPECT_EQ(list.CurrentName(), nullptr);
}

TEST_F(FileListTest, AShuffledListHandsOutEveryFileOncePerPassAndNeverRepeatsAcrossPasses)
{
    for (const char* name : {"Music/a.ogg", "Music/b.ogg", "Music/c.ogg"})
        Write(name);
    // Two independent shuffles of three files would meet with the same file in one case out of
    // three, so a single seed could pass by luck. Forty seeds with two joins each make that very
    // unlikely.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        CFileList list;
        list.GetShuffleRandom().Seed(seed);
        Fill(list, CFileList::kShuffledOrder);
        const std::vector<std::string> names = HandOut(list, 9);
        // Nine names make three passes, at 0 to 2, 3 to 5 and 6 to 8. Three slots that yield a set
        // of three names leave no room for a duplicate.
        for (int pass = 0; pass < 3; ++pass)
            EXPECT_EQ(std::set<std::string>(names.begin() + 3 * pass, names.begin() + 3 * pass + 3),
                      (std::set<std::string>{"a.ogg", "b.ogg", "c.ogg"}))
                << "seed " << seed << " pass " << pass;
        EXPECT_NE(names[3], names[2]) << "seed " << seed;
        EXPECT_NE(names[6], names[5]) << "seed " << seed;
    }
}

TEST_F(FileListTest, TheSameSeedGivesTheSameShuffle)
{
    for (const char* name : {"Music/a.ogg", "Music/b.ogg", "Music/c.ogg", "Music/d.ogg", "Music/e.ogg"})
        Write(name);
    const auto order = [this](uint32_t seed) {
        CFileList list;
        list.GetShuffleRandom().Seed(seed);
        Fill(list, CFileList::kShuffledOrder);
        // Ten names from five files cover two passes, so the reshuffle between them must follow
        // the seed too.
        return HandOut(list, 10);
    };
    EXPECT_EQ(order(7), order(7));
    EXPECT_NE(order(7), order(8));
}

TEST_F(FileListTest, ANamedFileMovesToTheCurrentPlaceOfTheOrder)
{
    for (const char* name : {"Music/a.ogg", "Music/b.ogg", "Music/c.ogg"})
        Write(name);
    // Sorted backwards: the order is {c, b, a}.
    const CFileList::Comparison backwards = [](const CFileListItem& x, const CFileListItem& y) {
        // Swapping the two sides turns the sign of the result round, which sorts from z to a.
        return y.m_Name.CompareNoCase(x.m_Name);
    };
    // Each "then" is the answer to the wanted name followed by two plain requests. In the second
    // case c and b are out and a is due; moving c to the current place turns {c, b, a} into {b, c,
    // a}, so c plays, then a, and the wrap brings b.
    struct Case {
        int handedOutFirst;
        const char* wanted;
        std::vector<std::string> then;
    } const cases[] = {
        // Ahead in the order: taken now, the ones it jumped over follow.
        {1, "a.ogg", {"a.ogg", "b.ogg", "c.ogg"}},
        // Handed out already this pass: played again, and the one that was due still follows.
        {2, "c.ogg", {"c.ogg", "a.ogg", "b.ogg"}},
        // Not in the list: the order goes on.
        {1, "x.ogg", {"b.ogg", "a.ogg", "c.ogg"}},
        // Already due: nothing moves.
        {1, "b.ogg", {"b.ogg", "a.ogg", "c.ogg"}},
    };
    for (const Case& c : cases) {
        CFileList list;
        Fill(list, CFileList::kSortedByComparison, backwards);
        HandOut(list, c.handedOutFirst);
        std::vector<std::string> names{list.Next(c.wanted)};
        for (const std::string& name : HandOut(list, 2))
            names.push_back(name);
        EXPECT_EQ(names, c.then) << c.wanted << " after " << c.handedOutFirst;
    }
}

TEST_F(FileListTest, AOneFileListHandsOutThatFileEveryTime)
{
    Write("Music/only.ogg");
    // The rule against repeats across passes cannot hold with a single file, so the shuffled order
    // must still hand it out.
    for (CFileList::EOrder order : {CFileList::kNaturalOrder, CFileList::kShuffledOrder, CFileList::kSortedByName}) {
        CFileList list;
        Fill(list, order);
        EXPECT_EQ(HandOut(list, 3), (std::vector<std::string>(3, "only.ogg"))) << order;
    }
}

TEST_F(FileListTest, TheMusicListFindsTheOtherExtensionAndFormerNames)
{
    for (const char* name : {"Music/Theme.ogg", "Music/Jingle.wav"})
        Write(name);
    CSoundFileList list;
    CFileEnumSpec request;
    request.Init("Music/", "ogg");
    request.AddExtension("wav");
    list.Fill(request, CFileList::kNaturalOrder, nullptr, 0);
    // The 1 is the place of "Theme.ogg" in the filled list, behind "Jingle.wav".
    list.GetRemapList().Add(new CRemapListItem{CJString("Old Theme.ogg"), 1});

    // The extension may be swapped for the other one but not left out: "theme.WAV" finds
    // "Theme.ogg", while "Theme" finds nothing.
    struct Case {
        const char* name;
        int32_t index;
    } const cases[] = {
        {"Jingle.wav", 0}, {"theme.WAV", 1}, {"jingle.ogg", 0}, {"Old Theme.ogg", 1}, {"Missing.ogg", -1},
        {"Theme", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Find(c.name, -1), c.index) << c.name;
    EXPECT_STREQ(list.Next("Theme.wav"), "Theme.ogg") << "a wanted track is found the same way";
}

} // namespace
