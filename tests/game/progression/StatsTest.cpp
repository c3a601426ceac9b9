/*
 * Checks how a CStats object reads, repairs, keeps and writes the players' file, on real files in
 * a folder the fixture's content provides. Helper functions build the file as text, whole or
 * changed in one chosen way; a test writes it, loads it through CStats, looks at the profiles,
 * saves, and often loads the result into a second CStats to see that nothing more is lost. Beside
 * the profiles the tests watch the copies named ".bad" and ".kept", the recorded reports and the
 * message boxes. The recorder or box answerer has to be in place before the load or save it
 * listens to. The last tests go through the process-wide CStats::Get and Shutdown, which work on
 * "Stats.dat" in the working folder.
 */
#include "game/progression/profiles/Stats.h"

#include "PlayerProfileTestContent.h"

#include "game/LevelSetDouble.h"
#include "game/ProcessStatsScope.h"

#include "core/files/DiskQueries.h"
#include "core/memory/CompressedBlock.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "game/progression/profiles/PlayerFigures.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/ProfileValueBounds.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/state/SlotState.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/tutorials/TutorialHistory.h"

#include "platform/window/MessageBox.h"

#include "support/DataProblemRecorder.h"
#include "support/MessageBoxAnswererScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Content = PlayerProfileContent;

// Puts four bytes together with the lowest first, so 20 00 00 00 (hex) gives 32. The cast through
// uint8_t is needed because char may be signed: a byte of 0xFF would otherwise widen to 0xFFFFFFFF
// and set the bits of the bytes above it. The caller makes sure that at + 4 does not pass the end
// of the string.
uint32_t ReadWord(const std::string& bytes, size_t at)
{
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i)
        word |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return word;
}

// A plain statistics file with one profile per channel given, and the current index.
std::string PlainStats(const std::vector<const char*>& channels, int32_t current)
{
    // The count is taken from the list, so a file built here always agrees with its own "Item
    // Count". Names are numbered from zero: three channels give P0, P1 and P2, and a test can tell
    // from the name which place a profile was read from. The current index is written as given,
    // even when it points past the profiles, since some tests need just that.
    std::string text = "CStats\r\n{\r\nPlayers=Array\r\n{\r\nItem Count=" + std::to_string(channels.size()) + "\r\n";
    int32_t n = 0;
    for (const char* channel : channels)
        text += std::string("Player=CPlayerStats\r\n{\r\nName=P") + std::to_string(n++) + "\r\nChannel=" + channel +
                "\r\nMannequin Defaults Applied=1\r\n}\r\n";
    return text + "}\r\nCurrent Player=" + std::to_string(current) + "\r\n}\r\n";
}

// A plain statistics file of one profile, with the lines given among its properties.
std::string StatsWith(const std::string& lines)
{
    // The closing braces follow the given lines directly, so the lines must end with a line break
    // of their own, or the last property would swallow the player's brace. The three braces close
    // the player, the list and the CStats object. No "Current Player" line is written.
    return "CStats\r\n{\r\nPlayers=Array\r\n{\r\nItem Count=1\r\nPlayer=CPlayerStats\r\n{\r\n" + lines +
           "}\r\n}\r\n}\r\n";
}

// A plain statistics file whose one profile has that text after "Name=".
std::string StatsNamed(const std::string& name)
{
    return StatsWith("Name=" + name + "\r\nChannel=Corvane\r\n");
}

// A plain statistics file whose one profile's first day keeps that scrapbook line.
std::string StatsWithLotInfo(const std::string& text)
{
    // The text goes straight after "Lot Info=", so it may be a single line or the "multi-line"
    // form with its own pair of braces. It needs no line break at its end, as one is added here.
    // The three braces close the scrapbook list, the day's record and the list of days; StatsWith
    // closes the rest.
    return StatsWith("Name=Kit\r\nChannel=Corvane\r\nStats For Level List=Array\r\n{\r\nItem Count=1\r\n"
                     "Stats For Level=CPlayerStatsForLevel\r\n{\r\nSaved Level Info For Scrapbook=Array\r\n{\r\n"
                     "Item Count=1\r\nLot Info=" +
                     text + "\r\n}\r\n}\r\n}\r\n");
}

// A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// GoogleTest builds a new fixture for each test, so each one begins with its own content object.
// Path and Bytes are worked out anew at each call: Bytes reads the file as it is on the disk at
// that moment, which is how a test sees what a save has just written.
class StatsTest : public testing::Test {
protected:
    std::string Path() const { return m_Content.PathOf("Stats.dat"); }
    std::string Bytes() const { return ReadWholeFile(Path()); }

    Content m_Content;
};

// A new profile counts as a change, so the statistics are dirty right after the load, although the
// disk has not been touched. That flag is what lets a later SaveIfDirty write the first file.
TEST_F(StatsTest, WithoutAFileOneNewProfileStarts)
{
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_EQ(stats.GetPlayerCount(), 1);
    EXPECT_EQ(stats.GetCurrentPlayerIndex(), 0);
    EXPECT_TRUE(stats.GetCurrentPlayer()->m_MannequinDefaultsApplied);
    EXPECT_TRUE(stats.IsDirty());
    EXPECT_FALSE(std::filesystem::exists(Path())) << "nothing is written before a save";
}

// Follows one set of statistics through a save and a second load. Completing day 0 with 75 dollars
// is checked on day 1, because the state at the end of a day becomes the start state of the next.
// Ann was there first, yet she is looked for at place 1 after the load, and Bob, who was added
// last, is the current player.
TEST_F(StatsTest, SavedStatisticsAreOneCompressedBlockThatReadsBackWhole)
{
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    CPlayerStats& player = *stats.GetCurrentPlayer();
    player.m_Name = "Ann";
    player.m_SecondsPlaying = 12.5f;
    CGameState state;
    state.ResetToDefaults();
    state.m_SpendableMoney = 75.0f;
    player.RecordLevelCompleted(0, state);
    player.GetLevelStats(0)->SetMasterGoalAchieved();
    CTutorialHistory::ForPlayer(&player)->Add(Content::Tutorial("Intro"));
    // The profile is made with new and handed over as a raw pointer; the test does not delete it
    // after AddPlayer. ResetToDefaults comes before the name is set, so that the reset cannot undo
    // the name.
    auto* const bob = new CPlayerStats;
    bob->ResetToDefaults();
    bob->m_Name = "Bob";
    stats.AddPlayer(bob);
    ASSERT_TRUE(stats.Save());
    EXPECT_FALSE(stats.IsDirty());

    const std::string bytes = Bytes();
    // The block starts with nine bytes: a mark of value 1, the compressed length in bytes 1 to 4
    // and the text length in bytes 5 to 8. The second ReadWord reaches byte 8, so this has to be
    // an assertion that stops the test: on a shorter file the reads below would run past the end.
    // The compressed length leaves the nine bytes out, hence the size less 9.
    ASSERT_GT(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(ReadWord(bytes, 1), bytes.size() - 9) << "compressed length";
    // The expanded text must be longer than the whole file, header included, which shows that the
    // text was compressed and not merely wrapped.
    EXPECT_GT(ReadWord(bytes, 5), bytes.size()) << "text length";

    CStats read(Path().c_str());
    read.LoadOrCreate();
    EXPECT_FALSE(read.IsDirty());
    EXPECT_TRUE(read.IsEqual(stats));
    ASSERT_EQ(read.GetPlayerCount(), 2);
    EXPECT_STREQ(read.GetCurrentPlayer()->m_Name.GetText(), "Bob");
    CPlayerStats& ann = *read.GetPlayer(1);
    EXPECT_STREQ(ann.m_Name.GetText(), "Ann");
    ASSERT_NE(ann.GetLevelStats(1)->GetStartGameState(), nullptr);
    EXPECT_FLOAT_EQ(ann.GetLevelStats(1)->GetStartGameState()->m_SpendableMoney, 75.0f);
    EXPECT_TRUE(ann.GetLevelStats(0)->IsMasterGoalAchieved());
    EXPECT_TRUE(CTutorialHistory::ForPlayer(&ann)->HasBeenDisplayed(Content::Tutorial("Intro")));

    // Records of a read profile still report their changes.
    ann.GetLevelStats(3)->RecordFailure();
    EXPECT_TRUE(read.IsDirty());
}

// Saves each awkward name next to a profile called "After" and reads both back. If quotes, a brace
// or a line break in the name were taken for syntax, the damage would show in the neighbour as
// well, so both names are compared. The longest name, 10,000 lines of five characters, is 50,000
// characters, below the 60,000 that another test here reads back in a channel.
TEST_F(StatsTest, AnyNameReadsBackAsItWasBesideTheProfilesAroundIt)
{
    // Names the edit cannot type still reach the file through other roads (an older file, a renamed profile): the
    // text form keeps each one whole, and the profile after it keeps its own.
    struct Case { std::string name; const char* what; } const cases[] = {
        {"Wren \"Tin\"", "quotes"},
        {"Two\r\nLines", "a line break"},
        {"Brace } Name=X", "a brace and a property line"},
        {std::string(200, 'm'), "200 characters"},
        {Repeated("Line\n", 10000), "10,000 lines"},
        {"", "an empty name"},
    };
    for (const Case& c : cases) {
        // Without this the load below would find the file of the previous case and start with its
        // two profiles, and the count of two expected after the save would no longer hold.
        std::filesystem::remove(Path());
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        stats.GetCurrentPlayer()->m_Name = c.name.c_str();
        auto* const next = new CPlayerStats;
        next->ResetToDefaults();
        next->m_Name = "After";
        stats.AddPlayer(next);
        ASSERT_TRUE(stats.Save()) << c.what;

        CStats read(Path().c_str());
        read.LoadOrCreate();
        ASSERT_EQ(read.GetPlayerCount(), 2) << c.what;
        const std::string first = read.GetPlayer(0)->m_Name.GetText();
        const std::string second = read.GetPlayer(1)->m_Name.GetText();
        // Either order is accepted, because this test is about the names and not about the place
        // AddPlayer gives a profile. What it does demand is that the two names are the two that
        // were written, each once.
        EXPECT_TRUE((first == c.name && second == "After") || (first == "After" && second == c.name))
            << c.what << ": read \"" << first << "\" and \"" << second << "\"";
        EXPECT_FALSE(std::filesystem::exists(Path() + ".bad")) << c.what;
    }
}

// Reading accepts the uncompressed form, and doing so is not a change: the statistics stay clean.
// Save writes all the same, unlike SaveIfDirty, and writes the compressed form, so the file's
// first byte goes from the "C" of the text to 1.
TEST_F(StatsTest, APlainTextFileIsReadToo)
{
    m_Content.Write("Stats.dat", PlainStats({"Corvane", "Corvane"}, 1));
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_EQ(stats.GetPlayerCount(), 2);
    EXPECT_STREQ(stats.GetCurrentPlayer()->m_Name.GetText(), "P1");
    EXPECT_FALSE(stats.IsDirty());
    ASSERT_TRUE(stats.Save());
    EXPECT_EQ(Bytes()[0], 1) << "saved compressed";
}

// The stored index holds only if that profile belongs to the running channel, here "Corvane". In
// the second case index 1 is a profile of "Other", so the first matching one, at 0, becomes
// current; in the fourth, index 7 lies past the list and the match at 1 is taken. Where no profile
// matches, as in the last two cases, a new one is put after the others: one profile read, two
// afterwards, and current index 1.
TEST_F(StatsTest, TheCurrentProfileIsOneOfTheRunningChannel)
{
    struct Case {
        std::vector<const char*> channels;
        int32_t current;
        int32_t expected;
        int32_t count;
    } const cases[] = {
        {{"Corvane", "Corvane"}, 1, 1, 2},
        {{"Corvane", "Other", "Corvane"}, 1, 0, 3},
        {{"Other", "Other", "Corvane"}, 0, 2, 3},
        {{"Other", "Corvane"}, 7, 1, 2},
        {{"Other"}, 0, 1, 2},
        {{"tatterly"}, 0, 1, 2},
    };
    for (const Case& c : cases) {
        m_Content.Write("Stats.dat", PlainStats(c.channels, c.current));
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_EQ(stats.GetCurrentPlayerIndex(), c.expected) << c.channels.size() << " profiles, current " << c.current;
        EXPECT_EQ(stats.GetPlayerCount(), c.count);
        EXPECT_STREQ(stats.GetCurrentPlayer()->m_Channel.GetText(), "Corvane");
    }
}

TEST_F(StatsTest, ALongChannelAndScrapbookLineBelowTheBoundReadBack)
{
    const std::string channel(60000, 'c');
    // 20,000 lines of three bytes make 60,000 bytes, the same size as the channel above. Both are
    // meant to lie under the length at which a text is left out; the test for texts that are too
    // long uses 70,000 characters and 40,000 lines.
    const std::string lotInfo = Repeated("x\r\n", 20000);
    m_Content.Write("Stats.dat", StatsWith("Name=Kit\r\nChannel=" + channel + "\r\n"));
    CStats withChannel(Path().c_str());
    withChannel.LoadOrCreate();
    // The profile of another channel is kept, and this channel is given a new one beside it.
    ASSERT_EQ(withChannel.GetPlayerCount(), 2);
    // Both sides are compared as std::string, so the characters are what counts. Comparing the
    // bare pointers would only compare addresses.
    EXPECT_EQ(std::string(withChannel.GetPlayer(0)->m_Channel.GetText()), channel);

    m_Content.Write("Stats.dat", StatsWithLotInfo("multi-line\r\n{\r\n" + lotInfo + "}"));
    CStats withLotInfo(Path().c_str());
    withLotInfo.LoadOrCreate();
    ASSERT_GE(withLotInfo.GetPlayerCount(), 1);
    const CPlayerStatsForLevel* const day = withLotInfo.GetPlayer(0)->m_pStatsForLevel[0];
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->m_SavedLevelInfoForScrapbook.GetCount(), 1);
    // The lower limit allows each line break to have become a single character and the last one to
    // have gone: 20,000 times "x" and 19,999 breaks make 39,999. The test so proves that no line
    // was lost without fixing how a break is held in memory.
    EXPECT_GE(day->m_SavedLevelInfoForScrapbook[0].GetLength(), 20000 * 2 - 1);
    EXPECT_FALSE(std::filesystem::exists(Path() + ".bad"));
}

// For each of these files nothing can be saved, so the load sets the file aside byte for byte as
// ".bad" and begins with one new profile. The later save writes a new "Stats.dat" and must leave
// the copy alone, which is why the copy is compared again after it.
TEST_F(StatsTest, ADamagedFileIsKeptAsideAndANewProfileStarts)
{
    const std::string plain = PlainStats({"Corvane"}, 0);
    struct Case {
        const char* what;
        // The cases with zero bytes or a set size give the length to std::string, since a literal
        // would otherwise end at its first zero. The second case is 11 bytes long: one mark, two
        // lengths of four bytes, and "zz". Its compressed length says 32, but only two bytes
        // follow. The third stops after three bytes, inside the header.
        std::string bytes;
    } const cases[] = {
        {"noise", "\x7f\x45\x4c\x46 not statistics at all"},
        {"a compressed block with no data", std::string("\x01\x20\x00\x00\x00\x40\x00\x00\x00zz", 11)},
        {"a block cut short", std::string("\x01\xff\xff", 3)},
        {"another class", "CGameState\r\n{\r\n}\r\n"},
        {"a block of no player", "CStats\r\n{\r\n{\r\n}\r\n"},
        {"an unknown profile class without a block", "CStats\r\n{\r\nPlayers=1\r\nCNoSuchProfile\r\n{\r\n}\r\n}\r\n"},
        {"text of no object", "Name=Ann\r\nChannel=Corvane\r\n"},
    };
    for (const Case& c : cases) {
        m_Content.Write("Stats.dat", c.bytes);
        // The name has to be free again, because a copy that is already there is not written over:
        // the next one would get a number, and this test looks only at ".bad".
        std::filesystem::remove(Path() + ".bad");
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_EQ(stats.GetPlayerCount(), 1) << c.what;
        EXPECT_EQ(stats.GetCurrentPlayerIndex(), 0) << c.what;
        EXPECT_EQ(ReadWholeFile(Path() + ".bad"), c.bytes) << c.what;
        ASSERT_TRUE(stats.Save()) << c.what;
        EXPECT_EQ(ReadWholeFile(Path() + ".bad"), c.bytes) << c.what << ": the save keeps it";
    }
}

// The copy that is already there takes the plain ".bad" even though its letters differ in case, so
// the three damaged files get ".bad2", ".bad3" and ".bad4". The names hold across loads, as each
// pass uses a CStats object of its own and can learn of the earlier copies only from the folder.
TEST_F(StatsTest, EveryDamagedFileIsKeptUnderANameOfItsOwnAndToldOnce)
{
    // An earlier damaged copy, in another letter case: its name is taken all the same.
    m_Content.Write("Stats.DAT.Bad", "the first damaged file");
    // The answerer's function keeps a reference to this list, so the list is declared first:
    // locals are destroyed in reverse order, and the list then outlives the answerer.
    std::vector<std::string> boxes;
    const MessageBoxAnswererScope answerer(
        [&boxes](const std::string& caption, const std::string& text, platform::MessageBoxButtons) {
            boxes.push_back(caption + ": " + text);
            return platform::MessageBoxAnswer::Ok;
        });
    // Output to the standard error stream is held back during the loads that follow. The capture
    // has to be ended with GetCapturedStderr further down, even though the text it returns is not
    // looked at.
    testing::internal::CaptureStderr();
    for (const int number : {2, 3, 4}) {
        const std::string damaged = "damaged statistics " + std::to_string(number);
        m_Content.Write("Stats.dat", damaged);
        // Emptied before each load, so that the size of one checked below means one box for this
        // load and not one box in all.
        boxes.clear();
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        const std::string kept = Path() + ".bad" + std::to_string(number);
        EXPECT_STREQ(stats.GetDamagedCopyPath().GetText(), kept.c_str());
        EXPECT_EQ(ReadWholeFile(kept), damaged);
        EXPECT_FALSE(std::filesystem::exists(Path()));
        EXPECT_EQ(stats.GetPlayerCount(), 1) << "a new profile starts";
        ASSERT_EQ(boxes.size(), 1u) << number;
        EXPECT_EQ(boxes[0], "Saved Players Not Read: The saved players could not be read from \"" + Path() +
                                "\": the file is damaged.  It was kept as \"" + kept +
                                "\", and the game goes on without the players it held.");
    }
    // Without a file there is nothing to tell.
    boxes.clear();
    // The last pass moved its damaged file away, so nothing lies at the path now. The load must
    // take that as a first start: no copy is named and no box is shown.
    CStats fresh(Path().c_str());
    fresh.LoadOrCreate();
    EXPECT_TRUE(fresh.GetDamagedCopyPath().IsEmpty());
    EXPECT_TRUE(boxes.empty());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadWholeFile(m_Content.PathOf("Stats.DAT.Bad")), "the first damaged file");
}

// Tries three places where a save cannot succeed: a folder that may not be written to, a folder
// that does not exist, and a path where a directory already has the file's name. In all three the
// save has to say no and leave the dirty flag up, so that the progress is not taken for saved and
// a later try can still write it.
TEST_F(StatsTest, AFailedSaveKeepsTheOldFileAndTheChangedFlag)
{
    if (RunsAsSuperuser())
        GTEST_SKIP() << "permissions do not stop the superuser";
    m_Content.Write("Locked/Stats.dat", "old");
    // Writing a file below "Folder/Stats.dat" turns that path into a directory, so a file of the
    // same name cannot be put there.
    m_Content.Write("Folder/Stats.dat/inside", "");
    const std::filesystem::path locked = m_Content.PathOf("Locked");
    // Read and execute rights let the old file be found and read, while the lack of the write
    // right stops files from being made, renamed or removed in the folder.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    for (const std::string& path :
         {m_Content.PathOf("Locked/Stats.dat"), m_Content.PathOf("Missing/Stats.dat"), m_Content.PathOf("Folder/Stats.dat")}) {
        CStats stats(path.c_str());
        stats.LoadOrCreate();
        ASSERT_TRUE(stats.IsDirty());
        EXPECT_FALSE(stats.Save()) << path;
        EXPECT_FALSE(stats.SaveIfDirty()) << path;
        EXPECT_TRUE(stats.IsDirty()) << path;
    }
    // The rights are given back before the last check, so that the folder's contents can be
    // changed and removed again once the test is over.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(m_Content.PathOf("Locked/Stats.dat")), "old");
}

// Goes through SaveIfDirty in three states. A dirty object writes even over a read-only file and
// leaves it writable. A clean one reports success without writing. A change made through a day's
// record then makes the object dirty by itself and brings the file back.
TEST_F(StatsTest, SavingClearsTheReadOnlyAttributeAndWritesOnlyWhenAsked)
{
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_TRUE(stats.Save());
    ASSERT_TRUE(SetReadOnly(Path().c_str(), true));
    stats.GetCurrentPlayer()->m_Name = "Ann";
    // The name was set directly in the profile, so the test raises the flag itself to make sure
    // that SaveIfDirty has something to do.
    stats.SetDirty();
    ASSERT_TRUE(stats.SaveIfDirty());
    EXPECT_FALSE(IsReadOnly(Path().c_str()));

    // With the file gone, its absence after SaveIfDirty proves that nothing was written. The
    // return value alone could not show this, as it is true both for a save that worked and for
    // one that was not needed.
    std::filesystem::remove(Path());
    EXPECT_TRUE(stats.SaveIfDirty());
    EXPECT_FALSE(std::filesystem::exists(Path())) << "nothing changed";
    stats.GetCurrentPlayer()->GetLevelStats(0)->MarkPlayed();
    EXPECT_TRUE(stats.SaveIfDirty());
    EXPECT_TRUE(std::filesystem::exists(Path()));
}

// Two players of the running channel: Ann, who won the first two of three days and keeps the lines given in her
// profile and in her first day's record, and Bob after her; Ann is current.
std::string TwoPlayersWith(const std::string& annLines, const std::string& firstDayLines = "")
{
    std::string days;
    for (const char* won : {"1", "1", "0"}) {
        // The right side is worked out before anything is added to the text, so the text is empty
        // only in the first pass and the extra lines land in the first day alone. Each day is five
        // lines long without them.
        days += std::string("Stats For Level=CPlayerStatsForLevel\r\n{\r\nHas Been Played=1\r\nHas Been Completed=") +
                won + "\r\n" + (days.empty() ? firstDayLines : "") + "}\r\n";
    }
    return "CStats\r\n{\r\nPlayers=Array\r\n{\r\nItem Count=2\r\nPlayer=CPlayerStats\r\n{\r\nName=Ann\r\n"
           "Channel=Corvane\r\nMannequin Defaults Applied=1\r\nStats For Level List=Array\r\n{\r\nItem Count=3\r\n" +
           days + "}\r\n" + annLines +
           "}\r\nPlayer=CPlayerStats\r\n{\r\nName=Bob\r\nChannel=Corvane\r\nMannequin Defaults Applied=1\r\n}\r\n}\r\n"
           "Current Player=0\r\n}\r\n";
}

// A day's start state with the lines given.
std::string StartStateWith(const std::string& lines)
{
    return "GameState Before Level Started=CGameState\r\n{\r\n" + lines + "}\r\n";
}

TEST_F(StatsTest, AFileNamingWhatTheContentLacksKeepsEveryPlayerAndIsKeptAsItWasBeforeTheSave)
{
    // What another build or other content may have written: each names one thing this content lacks beside what
    // it has.
    struct Case {
        const char* what;
        std::string lines;
        std::string firstDayLines;
        // Checks Ann's profile as read.
        void (*check)(const CPlayerStats& ann);
        // What the makers' report names as left out.
        std::vector<std::string> leftOut;
    } const cases[] = {
        {"a tutorial in the hint history",
         "Tutorial History=CTutorialHistory\r\n{\r\nHave Been Displayed=Array\r\n{\r\nItem Count=3\r\n"
         "Has Been Displayed=Intro\r\nHas Been Displayed=Renamed Tutorial\r\nHas Been Displayed=Shopping Tutorial\r\n"
         "}\r\n}\r\n",
         "", [](const CPlayerStats& ann) {
             // ForPlayer is called here with a pointer to a profile that is not const, while the
             // check receives a const one; the cast bridges the two. Three names were stored and
             // two are expected, so the unknown one in the middle must not stop the one after it.
             CTutorialHistory* const history = CTutorialHistory::ForPlayer(const_cast<CPlayerStats*>(&ann));
             EXPECT_EQ(history->GetCount(), 2);
             EXPECT_TRUE(history->HasBeenDisplayed(Content::Tutorial("Intro")));
             EXPECT_TRUE(history->HasBeenDisplayed(Content::Tutorial("Shopping Tutorial")));
         },
         {"the entry \"Renamed Tutorial\""}},
        {"a discovered item",
         "Discovered Items=Array\r\n{\r\nItem Count=3\r\nDiscovered Item=NoseBone\r\n"
         "Discovered Item=Pirate Hat\r\nDiscovered Item=Zylophone\r\n}\r\n",
         "", [](const CPlayerStats& ann) {
             ASSERT_EQ(ann.m_DiscoveredItems.GetCount(), 2);
             EXPECT_EQ(ann.m_DiscoveredItems[0], Content::Item("NoseBone"));
             EXPECT_EQ(ann.m_DiscoveredItems[1], Content::Item("Zylophone"));
         },
         {"the entry \"Pirate Hat\""}},
        {"a mannequin's item and customer",
         "Mannequin 2 Items=Array\r\n{\r\nItem Count=2\r\nItem=Pirate Hat\r\nItem=Female_Hula\r\n}\r\n"
         "Mannequin 2 Customer=Pirate_Mannequin\r\nMannequin 2 Mood=1\r\n",
         "", [](const CPlayerStats& ann) {
             ASSERT_EQ(ann.m_Mannequin2Items.GetCount(), 1);
             EXPECT_EQ(ann.m_Mannequin2Items[0], Content::Item("Female_Hula"));
             // One unknown name has two outcomes. In a list the entry is dropped and the list gets
             // shorter, while a single choice cannot be empty and falls back to its default
             // customer. The mood that follows is still read.
             EXPECT_EQ(ann.m_Mannequin2Customer, Content::Customer("Female_Mannequin")) << "the default";
             EXPECT_EQ(ann.m_Mannequin2Mood, 1u);
         },
         {"the entry \"Pirate Hat\"", "the entry \"Pirate_Mannequin\""}},
        {"an upgrade bought, shown and installed", "",
         StartStateWith("Upgrades Shown List=Array\r\n{\r\nItem Count=1\r\nUpgrade Shown=Gilded Mirror\r\n}\r\n"
                        "Upgrades Purchased List=Array\r\n{\r\nItem Count=1\r\nUpgrades Purchased=CPurchasedUpgradeInfo"
                        "\r\n{\r\nUpgrade=Gilded Mirror\r\nStation Instance=2\r\n}\r\n}\r\nSpendable Money=125\r\n"),
         [](const CPlayerStats& ann) {
             // The upgrade is named once in the list of those shown and once in the record of a
             // purchase, and each place gives a report of its own. The purchase goes as a whole,
             // although its station number could be read, because a purchase without its upgrade
             // means nothing. The money after the two lists must survive.
             const CGameState* const state = ann.FindLevelStats(0)->GetStartGameState();
             ASSERT_NE(state, nullptr);
             EXPECT_EQ(state->m_UpgradesShownBefore.GetCount(), 0);
             EXPECT_EQ(state->m_UpgradesPurchased.GetCount(), 0);
             EXPECT_FLOAT_EQ(state->m_SpendableMoney, 125.0f);
         },
         {"the entry \"Gilded Mirror\" (", "the entry \"Gilded Mirror\" ("}},
        {"a class of a day's start state", "",
         "GameState Before Level Started=CGameStateOfLater\r\n{\r\nSpendable Money=5\r\n}\r\n"
         "Times Completed=3\r\n",
         [](const CPlayerStats& ann) {
             // Read as the game state its place holds: what a game state knows of it is kept.
             const CGameState* const state = ann.FindLevelStats(0)->GetStartGameState();
             ASSERT_NE(state, nullptr);
             EXPECT_FLOAT_EQ(state->m_SpendableMoney, 5.0f);
             EXPECT_EQ(ann.FindLevelStats(0)->m_TimesCompleted, 3u) << "what follows the object is read";
         },
         {"the class \"CGameStateOfLater\""}},
        {"a slot of the store", "",
         StartStateWith("Slot State List=Array\r\n{\r\nCape Rack=CSlotState\r\n{\r\nUpgrades List=Array\r\n{\r\n"
                        "Upgrade=Velvet Curtain\r\n}\r\n}\r\n}\r\nSpendable Money=125\r\n"),
         [](const CPlayerStats& ann) {
             // The slot is dropped together with the list inside it. "Velvet Curtain" gets no
             // report of its own, as only one is expected and it names "Cape Rack". The money
             // behind the nested braces shows that the reader found the end of the block it passed
             // over.
             EXPECT_FLOAT_EQ(ann.FindLevelStats(0)->GetStartGameState()->m_SpendableMoney, 125.0f);
         },
         {"the entry \"Cape Rack\""}},
        {"numbers written as words",
         "Story Chapters Unlocked=two\r\nDifficulty=hard\r\nSeconds Playing=12.5 minutes\r\n", "",
         [](const CPlayerStats& ann) {
             // A number counts only if the whole text is one: "12.5 minutes" gives 0 and not 12.5.
             // The difficulty does not go to zero but to the standard value, so the fallback
             // depends on the property.
             EXPECT_EQ(ann.m_StoryChaptersUnlocked, 0u);
             EXPECT_EQ(ann.m_Difficulty, CPlayerStats::kStandardDifficulty);
             EXPECT_FLOAT_EQ(ann.m_SecondsPlaying, 0.0f);
         },
         {"holds \"two\"", "holds \"hard\"", "holds \"12.5 minutes\""}},
        {"a class and a property the profile holds",
         "Garment Bag=CGarmentBag\r\n{\r\nItem=Female_Hula\r\n}\r\nFavourite Colour=teal\r\n"
         "Tutorial History=CTutorialHistoryOfLater\r\n{\r\nHave Been Displayed=Intro\r\n}\r\n",
         "", [](const CPlayerStats& ann) {
             // The block has a class that is not known, and gives the list as one plain value
             // instead of an array. It is still read as the tutorial history that belongs in that
             // place, and the one name in it is found.
             EXPECT_TRUE(CTutorialHistory::ForPlayer(const_cast<CPlayerStats*>(&ann))
                             ->HasBeenDisplayed(Content::Tutorial("Intro")));
         },
         {"the property \"Garment Bag\"", "the property \"Favourite Colour\"", "the class \"CTutorialHistoryOfLater\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the name ".kept" free for this case. A copy from the case before would push the
        // new one to ".kept2", as the test of the exact reports shows.
        std::filesystem::remove(Path() + ".kept");
        const std::string written = TwoPlayersWith(c.lines, c.firstDayLines);
        m_Content.Write("Stats.dat", written);
        // The recorder is declared before its binding and so outlives it, and both are there
        // before the load begins, because the reports are made while the file is read.
        CDataProblemRecorder reports;
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_FALSE(std::filesystem::exists(Path() + ".bad"));
        // The number must match exactly, so a report too many fails as well. The loop then
        // compares place by place, which means that the reports come in the order in which the
        // file names the things. The assertion also keeps the index inside the list of reports.
        ASSERT_EQ(reports.m_Reports.size(), c.leftOut.size());
        for (size_t i = 0; i < c.leftOut.size(); ++i)
            EXPECT_NE(reports.m_Reports[i].find(c.leftOut[i]), std::string::npos) << reports.m_Reports[i];
        ASSERT_EQ(stats.GetPlayerCount(), 2);
        const CPlayerStats& ann = *stats.GetCurrentPlayer();
        EXPECT_STREQ(ann.m_Name.GetText(), "Ann");
        EXPECT_STREQ(stats.GetPlayer(1)->m_Name.GetText(), "Bob");
        ASSERT_EQ(ann.GetLevelStatsCount(), 3);
        // The days were written as won, won, not won. Checking the second and third shows that the
        // list neither lost a record nor moved one because of what was left out.
        EXPECT_TRUE(ann.FindLevelStats(1)->HasBeenCompleted());
        EXPECT_FALSE(ann.FindLevelStats(2)->HasBeenCompleted());
        c.check(ann);
        EXPECT_TRUE(stats.LeftSomethingOut());
        EXPECT_FALSE(std::filesystem::exists(Path() + ".kept")) << "nothing is written before a save";

        // The first save keeps the file as it was; the file saved reads back whole, and lacks nothing now.
        ASSERT_TRUE(stats.Save());
        EXPECT_EQ(ReadWholeFile(Path() + ".kept"), written);
        EXPECT_STREQ(stats.GetKeptCopyPath().GetText(), (Path() + ".kept").c_str());
        // A second object reads what was saved. It has to equal the first and have nothing left
        // out, and its own save must then make no further copy: the copy belongs to a file that
        // lost something and not to each save.
        CStats read(Path().c_str());
        read.LoadOrCreate();
        EXPECT_TRUE(read.IsEqual(stats));
        EXPECT_FALSE(read.LeftSomethingOut());
        ASSERT_TRUE(read.Save());
        EXPECT_EQ(ReadWholeFile(Path() + ".kept"), written) << "kept once";
        EXPECT_FALSE(std::filesystem::exists(Path() + ".kept2"));
    }
}

// A players' file linked from another folder (a synchronised one, say): the damaged file set aside and the file kept
// as it was before a lossy save lie beside the file the link leads to, under its name, and the link stays a link
// through which the saves write.
TEST_F(StatsTest, WhatIsSetAsideOrKeptOfALinkedFileLiesBesideItsTargetAndTheLinkStays)
{
    const std::string target = m_Content.Write("Synced/Profiles.dat", "damaged statistics");
    // The link is given a relative target, which the system resolves from the folder the link lies
    // in. The later check compares this same text, so replacing it with an absolute path would
    // count as a change to the link.
    std::filesystem::create_symlink("Synced/Profiles.dat", Path());
    // is_symlink looks at the link itself and does not follow it, so the check also works while
    // the file it leads to has been moved away. The loop makes sure that no copy was put next to
    // the link, where it would lie apart from the real file.
    const auto expectTheLinkAndOnlyIt = [this](const char* when) {
        EXPECT_TRUE(std::filesystem::is_symlink(Path())) << when;
        EXPECT_EQ(std::filesystem::read_symlink(Path()).string(), "Synced/Profiles.dat") << when;
        for (const char* beside : {".bad", ".kept"})
            EXPECT_FALSE(std::filesystem::exists(Path() + beside)) << when << ": " << beside << " beside the link";
    };
    {
        // This part has a block of its own, so the first object is gone before the test writes a
        // new file at the target and loads it with a second one.
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_STREQ(stats.GetDamagedCopyPath().GetText(), (target + ".bad").c_str());
        EXPECT_EQ(ReadWholeFile(target + ".bad"), "damaged statistics");
        expectTheLinkAndOnlyIt("after the damaged file was set aside");
        ASSERT_TRUE(stats.Save());
        expectTheLinkAndOnlyIt("after the save");
        // The target is read directly and not through the link. Its first byte of 1 shows that the
        // save reached the real file, while the check before it showed that the link had not been
        // replaced by a file.
        EXPECT_EQ(ReadWholeFile(target)[0], '\1') << "the save is written where the link leads";
    }

    // "Pirate Hat" is not in the content, so the load leaves it out and the first save has a
    // reason to keep the old file. That copy must be named after the target and not after the
    // link.
    const std::string lossy =
        TwoPlayersWith("Discovered Items=Array\r\n{\r\nItem Count=1\r\nDiscovered Item=Pirate Hat\r\n}\r\n");
    m_Content.Write("Synced/Profiles.dat", lossy);
    testing::internal::CaptureStderr();
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_TRUE(stats.Save());
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(stats.GetKeptCopyPath().GetText(), (target + ".kept").c_str());
    EXPECT_EQ(ReadWholeFile(target + ".kept"), lossy);
    EXPECT_EQ(ReadWholeFile(target)[0], '\1');
    expectTheLinkAndOnlyIt("after the lossy save");
}

TEST_F(StatsTest, APlayerOfAClassThisBuildLacksIsReadAsAPlayerAndOneThatDoesNotFitIsLeftOut)
{
    // The two class lines are the same, so each search includes the player's name to find the
    // right one. The 19 characters replaced are exactly "Player=CPlayerStats"; the braces and the
    // name stay. Bob gets an unknown class and is read as a player, while Ann gets a known class
    // of another kind, and her place is left null.
    std::string text = TwoPlayersWith("");
    text.replace(text.find("Player=CPlayerStats\r\n{\r\nName=Bob"), 19, "Player=CPlayerStatsOfLater");
    text.replace(text.find("Player=CPlayerStats\r\n{\r\nName=Ann"), 19, "Player=CGameState");
    m_Content.Write("Stats.dat", text);
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_EQ(stats.GetPlayerCount(), 2) << "the place of the player that does not fit is kept";
    EXPECT_EQ(stats.GetPlayer(0), nullptr);
    ASSERT_NE(stats.GetPlayer(1), nullptr);
    EXPECT_STREQ(stats.GetPlayer(1)->m_Name.GetText(), "Bob");
    // The file says that player 0 is current, but that place is now null. The current player
    // therefore moves on to Bob at place 1, so that the game has a profile to work with.
    EXPECT_EQ(stats.GetCurrentPlayer(), stats.GetPlayer(1));
    EXPECT_TRUE(stats.LeftSomethingOut());
}

// A file cut short (a disk that filled, a copy that stopped) keeps every player written before the cut, and the
// one it stops in keeps what it had; the file as it was is kept beside the first save, which writes the players whole.
TEST_F(StatsTest, AFileCutShortKeepsWhatWasWrittenBeforeTheCut)
{
    // The cuts move forward through the file. The first takes three characters, the last brace and
    // its line break. The second begins at Bob's own closing brace. The third keeps ten characters
    // from "Name=Bob", which is the name and its line break, so Bob has a name and nothing else.
    // The last stops inside Ann's block before Bob begins, which leaves one player.
    const std::string whole = TwoPlayersWith("Mannequin 2 Mood=1\r\n");
    struct Case {
        const char* what;
        std::string bytes;
        int32_t players;
        // Whether Bob, the second player, is read with his name.
        bool bobNamed;
    } const cases[] = {
        {"its last closing brace", whole.substr(0, whole.size() - 3), 2, true},
        {"the current player's line and the braces after the players", whole.substr(0, whole.find("}\r\n}\r\nCurrent")),
         2, true},
        {"everything after the second player's name", whole.substr(0, whole.find("Name=Bob") + 10), 2, true},
        {"everything after the first player's days", whole.substr(0, whole.find("Mannequin 2 Mood")), 1, false},
    };
    for (const Case& c : cases) {
        for (const char* name : {"Stats.dat.kept", "Stats.dat.bad"})
            std::filesystem::remove(m_Content.PathOf(name));
        m_Content.Write("Stats.dat", c.bytes);
        CDataProblemRecorder reports;
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_FALSE(std::filesystem::exists(Path() + ".bad")) << c.what;
        ASSERT_EQ(stats.GetPlayerCount(), c.players) << c.what;
        // Ann is taken by her place and not as the current player, because most of these cuts also
        // remove the line that says who is current.
        const CPlayerStats& ann = *stats.GetPlayer(0);
        EXPECT_STREQ(ann.m_Name.GetText(), "Ann") << c.what;
        EXPECT_EQ(ann.GetLevelStatsCount(), 3) << c.what << ": her days";
        if (c.bobNamed)
            EXPECT_STREQ(stats.GetPlayer(1)->m_Name.GetText(), "Bob") << c.what;
        // A cut can leave several blocks open at once, up to Bob, the list and the whole object,
        // but it is one event: the count below allows exactly one report of it. Other reports are
        // not ruled out.
        const auto toldCut = [](const std::string& report) {
            return report.find("as a file cut short does") != std::string::npos;
        };
        EXPECT_EQ(std::count_if(reports.m_Reports.begin(), reports.m_Reports.end(), toldCut), 1) << c.what;
        ASSERT_TRUE(stats.Save()) << c.what;
        EXPECT_EQ(ReadWholeFile(Path() + ".kept"), c.bytes) << c.what << ": kept as it was";
        // Reading the saved file must give the same number of players as the damaged one did, so
        // the repair holds and does not cost another player at the next start.
        CStats again(Path().c_str());
        again.LoadOrCreate();
        EXPECT_EQ(again.GetPlayerCount(), c.players) << c.what << ": saved whole";
    }
}

// The text form as the game writes it, a line a step, each block's lines a tab deeper: Bob, who won the first of his
// two days; Ann, the current player, who won the first three of her four, the fourth beginning with $1,925; and Cy,
// who won none.
std::vector<std::string> ThreePlayersLines()
{
    // Money of zero means that the day has no start state at all. Such a day is 6 lines long, and
    // one with a start state is 10, since the class line, two braces and the amount are added
    // between the flags and "Times Completed".
    const auto day = [](bool won, int money) {
        const std::string flag = won ? "1" : "0";
        std::vector<std::string> lines = {"Stats For Level=CPlayerStatsForLevel", "{", "Has Been Played=" + flag,
                                          "Has Been Completed=" + flag};
        if (money > 0)
            for (const std::string& line : {std::string("GameState Before Level Started=CGameState"),
                                            std::string("{"), "Spendable Money=" + std::to_string(money),
                                            std::string("}")})
                lines.push_back(line);
        lines.push_back("Times Completed=" + flag);
        lines.push_back("}");
        return lines;
    };
    // Eight lines come before the days and three after them, and the count is taken from the days
    // given. "Is First Time Playing" comes after the list on purpose or not, but it gives several
    // cases a line that can only be reached if the end of the list was found.
    const auto player = [](const std::string& name, const std::vector<std::vector<std::string>>& days) {
        std::vector<std::string> lines = {"Player=CPlayerStats", "{", "Name=" + name, "Channel=Corvane",
                                          "Mannequin Defaults Applied=1", "Stats For Level List=Array", "{",
                                          "Item Count=" + std::to_string(days.size())};
        for (const std::vector<std::string>& record : days)
            lines.insert(lines.end(), record.begin(), record.end());
        for (const char* line : {"}", "Is First Time Playing=0", "}"})
            lines.push_back(line);
        return lines;
    };
    std::vector<std::string> lines = {"CStats", "{", "Players=Array", "{", "Item Count=3"};
    for (const std::vector<std::string>& block :
         {player("Bob", {day(true, 0), day(false, 50)}),
          player("Ann", {day(true, 0), day(true, 100), day(true, 200), day(false, 1925)}),
          player("Cy", {day(false, 0)})})
        lines.insert(lines.end(), block.begin(), block.end());
    for (const char* line : {"}", "Current Player=1", "}"})
        lines.push_back(line);
    // Each line as deep as the braces before it.
    int depth = 0;
    // A closing brace lowers the depth before its own line is indented, and an opening one raises
    // it only afterwards, so both braces stand as deep as the line that names the block. The
    // comparison with "}" has to come before the tabs are put in, since it matches the bare line
    // only. "Players=Array" gets one tab and "Player=CPlayerStats" two.
    for (std::string& line : lines) {
        depth -= line == "}" ? 1 : 0;
        line.insert(0, static_cast<size_t>(depth), '\t');
        depth += line.ends_with("{") ? 1 : 0;
    }
    return lines;
}

// The line end is put after each line, the last one too, so a joined text always ends with a break
// and two texts can be put one after the other.
std::string Joined(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

// The lines with `edit` applied to each line (answering the lines it stands for).
std::string EachLine(const std::function<std::vector<std::string>(const std::string& line)>& edit)
{
    // The edit decides how many lines come out for each one that goes in: one to change it, two to
    // add a neighbour, none to drop it. What it sees already has its tabs, so an edit that looks
    // for a whole line must count them.
    std::vector<std::string> edited;
    for (const std::string& line : ThreePlayersLines())
        for (const std::string& made : edit(line))
            edited.push_back(made);
    return Joined(edited);
}

// The lines with `added` put before the first line that holds `before` (after it when `after` says so).
std::string WithLineAt(const std::string& before, const std::string& added, bool after = false)
{
    std::vector<std::string> lines = ThreePlayersLines();
    auto at = std::find_if(lines.begin(), lines.end(),
                           [&before](const std::string& line) { return line.find(before) != std::string::npos; });
    lines.insert(after ? at + 1 : at, added);
    return Joined(lines);
}

// Puts a zero byte beside each character, after it in the little-endian form and before it in the
// big-endian one: "C" becomes 43 00 or 00 43. This is right only for plain ASCII text, which the
// three players are. The braces around the pair build a string of two characters, so the zero byte
// is kept.
std::string Utf16(const std::string& text, bool bigEndian)
{
    std::string units = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) {
        const std::string unit = {bigEndian ? '\0' : c, bigEndian ? c : '\0'};
        units += unit;
    }
    return units;
}

// What a read made of the three players: each one's name and days won (a digit a day), Ann's money at her last day's
// start (or -1), and the current player.
std::string ReadAs(const CStats& stats)
{
    // Turns the outcome into one line of text, so that a case can state all it expects in one
    // string and a failure shows the whole difference. A null place is written out as "(none)" and
    // not skipped, which keeps the places in step with the current index.
    std::string read;
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i) {
        const CPlayerStats* const player = stats.GetPlayer(i);
        if (!player) {
            read += "(none) ";
            continue;
        }
        read += std::string(player->m_Name.GetText()) + ":";
        // Each start state found replaces the one before, so Ann's 100 and 200 give way to 1925,
        // while Cy, who has none, keeps the -1. The amount is cut to whole dollars when it is
        // written.
        float money = -1.0f;
        for (int32_t day = 0; day < player->GetLevelStatsCount(); ++day) {
            // A day without a record is written as "0", just like a day that was not won, so the
            // digits always number as many as the days.
            const CPlayerStatsForLevel* const record = player->FindLevelStats(day);
            read += record && record->HasBeenCompleted() ? "1" : "0";
            if (record && record->GetStartGameState())
                money = record->GetStartGameState()->m_SpendableMoney;
        }
        read += "$" + std::to_string(static_cast<int>(money)) + " ";
    }
    return read + "current " + std::to_string(stats.GetCurrentPlayerIndex());
}

// Bob won the first of two days and the second begins with 50; Ann won three of four and her last
// begins with 1925; Cy won none and has no start state. The index 1 is Ann. Cases that lose
// nothing are compared with this same string.
const std::string kThreePlayersRead = "Bob:10$50 Ann:1110$1925 Cy:0$-1 current 1";

// A players' file as a text editor of another system, a hand merge or a sync tool leaves it: each keeps every player,
// day and the current player, or names what it loses on the makers' report and keeps the file as it was beside the
// first save, once.
TEST_F(StatsTest, AFileAsEditorsAndToolsLeaveItKeepsEveryPlayerOrNamesTheLossAndKeepsTheFile)
{
    const std::string whole = Joined(ThreePlayersLines());
    const std::string annsDays = "Stats For Level List=Array";
    struct Case {
        const char* what;
        std::string bytes;
        // What the read makes of it (see ReadAs).
        std::string read;
        // What the makers' report says of it; empty when the file reads whole, which keeps no copy.
        std::string told;
    } const cases[] = {
        {"a UTF-8 mark", "\xEF\xBB\xBF" + whole, kThreePlayersRead, ""},
        {"UTF-16 with its mark", Utf16(whole, false), kThreePlayersRead, ""},
        {"UTF-16 big-endian with its mark", Utf16(whole, true), kThreePlayersRead, ""},
        {"line feeds alone", Joined(ThreePlayersLines(), "\n"), kThreePlayersRead, ""},
        {"carriage returns alone", Joined(ThreePlayersLines(), "\r"), kThreePlayersRead, ""},
        {"blanks at the ends of the lines but the texts'",
         EachLine([](const std::string& line) {
             // Names and channels are free text, where a blank at the end may belong to the value,
             // so this case leaves their lines alone and expects silence. The case after it adds
             // blanks there too and expects a report that names the text.
             const bool text = line.find("Name=") != std::string::npos || line.find("Channel=") != std::string::npos;
             return std::vector<std::string>{text ? line : line + " \t "};
         }),
         kThreePlayersRead, ""},
        {"blanks after the names too",
         EachLine([](const std::string& line) { return std::vector<std::string>{line + "  "}; }), kThreePlayersRead,
         "holds blanks after the text \"Ann\" (line 35, the player \"Ann\", in Player:Name)"},
        {"UTF-8 without a mark", [] {
             std::string text = Joined(ThreePlayersLines());
             // The seven characters replaced are "Name=Cy". The two bytes C3 AB are one letter in
             // UTF-8, and the game holds it as the single byte EB, as the expected string shows.
             // No report is made, since the letter is kept.
             text.replace(text.find("Name=Cy"), 7, "Name=Zo\xC3\xAB");
             return text;
         }(),
         "Bob:10$50 Ann:1110$1925 Zo\xEB:0$-1 current 1", ""},
        {"the current player's line taken out", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             // Without this line the first player is current, so the index drops from 1 to 0 and
             // the report says why. The players themselves are not affected.
             lines.erase(std::find(lines.begin(), lines.end(), "\tCurrent Player=1"));
             return Joined(lines);
         }(),
         "Bob:10$50 Ann:1110$1925 Cy:0$-1 current 0", "it holds no \"Current Player\": the first player is current"},
        {"a blank line before each player and each day",
         EachLine([](const std::string& line) {
             // The search text also matches "=CPlayerStatsForLevel", so an empty line goes before
             // each day as well as before each player.
             return line.find("=CPlayerStats") != std::string::npos ? std::vector<std::string>{"", line}
                                                                   : std::vector<std::string>{line};
         }),
         kThreePlayersRead, ""},
        {"a blank line after every line",
         EachLine([](const std::string& line) { return std::vector<std::string>{line, ""}; }), kThreePlayersRead,
         ""},
        {"spaces for tabs", EachLine([](std::string line) {
             // Each pass replaces one tab with four blanks and searches again. It comes to an end
             // because the replacement contains no tab.
             for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t'))
                 line.replace(tab, 1, "    ");
             return std::vector<std::string>{line};
         }),
         kThreePlayersRead, ""},
        {"a note above the first line", "My players, keep safe\r\n" + whole, kThreePlayersRead,
         "(line 1): \"My players, keep safe\" is passed over"},
        {"words after the closing braces", EachLine([](const std::string& line) {
             return std::vector<std::string>{line.ends_with("}") ? line + " // end" : line};
         }),
         kThreePlayersRead, "\"} // end\" is passed over"},
        {"a closing brace too many in a player", WithLineAt("Name=Ann", "\t\t}", true), kThreePlayersRead,
         "closes a \"CPlayerStats\" with a brace too many (line 36, the player \"Ann\""},
        {"a closing brace too many in a day", WithLineAt("Spendable Money=200", "\t\t\t\t\t}", true),
         kThreePlayersRead, "closes a \"CPlayerStatsForLevel\" with a brace too many (line 65, the player \"Ann\""},
        {"a day's start without its closing brace", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             lines.erase(std::find(lines.begin(), lines.end(), "\t\t\t\t\t\tSpendable Money=100") + 1);
             return Joined(lines);
         }(),
         kThreePlayersRead, "leaves a \"CGameState\" without its closing brace (line 54, the player \"Ann\""},
        {"a flag written as a word", EachLine([](const std::string& line) {
             // Only won days hold this text, so days that were not won keep their 0. The first
             // line changed is number 17, in Bob's first day, and that is the one the report
             // names. The days still count as won, because the word is read as 1.
             const size_t won = line.find("Has Been Completed=1");
             return std::vector<std::string>{won == std::string::npos ? line : line.substr(0, won) + "Has Been Completed=true"};
         }),
         kThreePlayersRead, "holds the word \"true\" (line 17, the player \"Bob\", in Player:Stats For Level:Has Been "
                            "Completed) where a flag is written as 1 or 0: it is read as 1"},
        {"zero bytes before a player", [&whole] {
             std::string text = whole;
             text.insert(text.find("\t\tPlayer=CPlayerStats\r\n\t\t{\r\n\t\t\tName=Ann"), std::string(16, '\0'));
             return text;
         }(),
         kThreePlayersRead, "holds 16 zero bytes (line 33)"},
        {"a hand merge's marks", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto name = std::find(lines.begin(), lines.end(), "\t\t\tName=Ann");
             lines.insert(lines.insert(lines.insert(name + 1, "======="), "\t\t\tName=Annie") + 1, ">>>>>>> theirs");
             lines.insert(std::find(lines.begin(), lines.end(), "\t\t\tName=Ann"), "<<<<<<< ours");
             return Joined(lines);
         }(),
         "Bob:10$50 Annie:1110$1925 Cy:0$-1 current 1", "gives \"Name\" a second time (line 37, the player \"Annie\""},
        {"the players' list given twice", WithLineAt("Current Player", "\tPlayers=Array\r\n\t{\r\n\t\tPlayer=CPlayerStats"
                                                                        "\r\n\t\t{\r\n\t\t\tName=Dee\r\n\t\t}\r\n\t}"),
         "Dee:$-1 current 0", "gives \"Players\" a second time (line 98)"},
        {"a day's list given twice", [&annsDays] {
             // A second list after Ann's own, of one day won.
             std::vector<std::string> lines = ThreePlayersLines();
             const auto cy = std::find(lines.begin(), lines.end(), "\t\t\tName=Cy");
             lines.insert(cy - 3, {"\t\t\t" + annsDays, "\t\t\t{", "\t\t\t\tStats For Level=CPlayerStatsForLevel",
                                   "\t\t\t\t{", "\t\t\t\t\tHas Been Completed=1", "\t\t\t\t}", "\t\t\t}"});
             return Joined(lines);
         }(),
         "Bob:10$50 Ann:1$-1 Cy:0$-1 current 1", "gives \"Stats For Level List\" a second time (line 79, the player \"Ann\""},
        {"one of a player's days given twice", [] {
             // Ann's first day once more after itself, as a hand merge that took both sides leaves it: every later
             // day moves a place on.
             std::vector<std::string> lines = ThreePlayersLines();
             // The search starts at Ann's name, because Bob's days come earlier and have the same
             // class line. Her first day has no start state and is six lines long; it is copied
             // out before the insert, which may move the lines in memory. Her list then ends at 77
             // + 6 = 83, the line in the report, with five entries against a count of 4.
             const auto first = std::find(std::find(lines.begin(), lines.end(), "\t\t\tName=Ann"), lines.end(),
                                          "\t\t\t\tStats For Level=CPlayerStatsForLevel");
             const std::vector<std::string> day(first, first + 6);
             lines.insert(first + 6, day.begin(), day.end());
             return Joined(lines);
         }(),
         "Bob:10$50 Ann:11110$1925 Cy:0$-1 current 1",
         "holds 5 entries (line 83, the player \"Ann\", in Player:Stats For Level List) where its count says 4"},
        {"a second copy appended", whole + whole, kThreePlayersRead, "goes on after its end (line 100)"},
        {"a name longer than the game reads", [] {
             std::string text = Joined(ThreePlayersLines());
             // The letters go in right after the five characters of "Name=", which makes a name of
             // 70,003 characters. It is dropped as a whole and not shortened, so Bob's part of the
             // result begins with the bare colon, while his days and money are kept.
             text.insert(text.find("Name=Bob") + 5, std::string(70000, 'B'));
             return text;
         }(),
         ":10$50 Ann:1110$1925 Cy:0$-1 current 1", "holds a \"Name\" longer than the game reads (line 8"},
        {"cut short before the current player, as an older build wrote it", whole.substr(0, whole.find("\tCurrent")),
         "Bob:10$50 Ann:1110$1925 Cy:0$-1 current 0", "\"Current Player\" is not in it"},
        {"a player's last three lines cut: her list's closing brace, her last line and her own", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto last = std::find(lines.begin(), lines.end(), "\t\t\tIs First Time Playing=0");
             lines.erase(last - 1, last + 2);
             return Joined(lines);
         }(),
         kThreePlayersRead,
         "leaves a \"Stats For Level List\" without its closing brace (line 30, the player \"Bob\", in Player)"},
        {"a player whose class line and opening brace a merge lost", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto name = std::find(lines.begin(), lines.end(), "\t\t\tName=Ann");
             lines.erase(name - 2, name);
             return Joined(lines);
         }(),
         kThreePlayersRead,
         "holds the lines of a \"CPlayerStats\" without its first lines (line 33, the player \"Ann\", in Player)"},
        {"a player's block above the players' list, its count that of the rest", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto cy = std::find(lines.begin(), lines.end(), "\t\t\tName=Cy") - 2;
             std::vector<std::string> block(cy, lines.end() - 3);
             lines.erase(cy, lines.end() - 3);
             for (std::string& line : block)
                 line.erase(0, 1);
             lines.insert(std::find(lines.begin(), lines.end(), "\tPlayers=Array"), block.begin(), block.end());
             *std::find(lines.begin(), lines.end(), "\t\tItem Count=3") = "\t\tItem Count=2";
             return Joined(lines);
         }(),
         kThreePlayersRead,
         "holds an entry of \"Players\" outside its list (line 20, the player \"Cy\", in Players)"},
        {"a lone opening brace in a player", WithLineAt("Name=Ann", "\t\t\t{", true), kThreePlayersRead,
         "holds an opening brace that opens nothing in a \"CPlayerStats\" (line 36, the player \"Ann\", in Player)"},
        {"one more level of braces in a player", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto name = std::find(lines.begin(), lines.end(), "\t\t\tName=Ann");
             lines.insert(name, "\t\t{");
             const auto last =
                 std::find(std::find(lines.begin(), lines.end(), "\t\t\tName=Ann"), lines.end(), "\t\t}");
             lines.insert(last, "\t\t}");
             return Joined(lines);
         }(),
         kThreePlayersRead,
         "holds an opening brace that opens nothing in a \"CPlayerStats\" (line 35, the player \"Ann\", in Player)"},
        {"the players' count after them, as one side of a merge left it", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             lines.erase(std::find(lines.begin(), lines.end(), "\t\tItem Count=3"));
             lines.insert(std::find(lines.begin(), lines.end(), "\tCurrent Player=1") - 1, "\t\tItem Count=2");
             return Joined(lines);
         }(),
         kThreePlayersRead, "holds 3 entries (line 97, in Players) where its count says 2"},
        {"a count in a block passed over among the players", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             lines.insert(std::find(lines.begin(), lines.end(), "\t\t\tName=Cy") - 2,
                          {"\t\tRetired=Array", "\t\t{", "\t\t\tItem Count=0", "\t\t}"});
             return Joined(lines);
         }(),
         kThreePlayersRead, "(line 80): \"Retired=Array\" is passed over"},
        {"a player's closing brace missing, without indentation", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto name = std::find(lines.begin(), lines.end(), "\t\t\tName=Cy");
             lines.erase(name - 3);
             for (std::string& line : lines)
                 line.erase(0, line.find_first_not_of('\t'));
             return Joined(lines);
         }(),
         kThreePlayersRead, "leaves a \"CPlayerStats\" without its closing brace (line 79, the player \"Ann\", in Player)"},
        {"blanks around every equals sign", EachLine([](std::string line) {
             // Only the first equals sign of a line separates the property from its value, so only
             // that one gets blanks. Lines without one, such as the braces, stay as they are.
             const size_t equals = line.find('=');
             return std::vector<std::string>{equals == std::string::npos ? line : line.replace(equals, 1, " = ")};
         }),
         kThreePlayersRead, ""},
        {"blanks around one name's equals sign", WithLineAt("Name=Cy", "\t\t\tName = Cy").replace(
                                                     whole.find("\t\t\tName=Cy") + 13, 11, ""),
         kThreePlayersRead, ""},
        {"every block opened at the end of the line before", [] {
             // Each line that holds an opening brace is joined to the line before and erased.
             // erase returns the line that follows, so the loop moves on only in the other branch;
             // stepping after an erase would skip a line. It begins at the second line, because
             // the first has none before it.
             std::vector<std::string> lines = ThreePlayersLines();
             for (auto line = lines.begin() + 1; line != lines.end();)
                 if (line->ends_with("{")) {
                     *(line - 1) += " {";
                     line = lines.erase(line);
                 } else {
                     ++line;
                 }
             return Joined(lines);
         }(),
         kThreePlayersRead, ""},
        {"a player's block above the first line", [] {
             std::vector<std::string> lines = ThreePlayersLines();
             const auto cy = std::find(lines.begin(), lines.end(), "\t\t\tName=Cy") - 2;
             std::vector<std::string> block(cy, lines.end() - 3);
             lines.erase(cy, lines.end() - 3);
             lines.insert(lines.begin(), block.begin(), block.end());
             return Joined(lines);
         }(),
         kThreePlayersRead,
         "holds an entry of \"Players\" outside its list (line 20, the player \"Cy\", in Players)"},
    };
    for (const Case& c : cases) {
        for (const char* copy : {".kept", ".kept2", ".bad"})
            std::filesystem::remove(Path() + copy);
        m_Content.Write("Stats.dat", c.bytes);
        CDataProblemRecorder reports;
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats stats(Path().c_str());
        // Read is called and not LoadOrCreate, which would add a profile when none belongs to the
        // running channel. The strings expected here describe the file alone: in the case with the
        // second list, Dee has no channel line and is the only player.
        ASSERT_TRUE(stats.Read()) << c.what;
        EXPECT_EQ(ReadAs(stats), c.read) << c.what;
        std::string told;
        for (const std::string& report : reports.m_Reports)
            told += report + "\n";
        // An empty expectation is strict and wants no report at all. Otherwise the text only has
        // to appear somewhere among the reports, since one damage may lead to several.
        if (c.told.empty())
            EXPECT_EQ(told, "") << c.what;
        else
            EXPECT_NE(told.find(c.told), std::string::npos) << c.what << ":\n" << told;
        // The first save keeps the file as it was when the read changed anything; a second keeps no more copies.
        ASSERT_TRUE(stats.Save()) << c.what;
        ASSERT_TRUE(stats.Save()) << c.what;
        // A copy must be there exactly when something was reported. A file that reads whole, even
        // in another encoding or with other line ends, leaves none behind.
        EXPECT_EQ(std::filesystem::exists(Path() + ".kept"), !c.told.empty()) << c.what;
        if (!c.told.empty())
            EXPECT_EQ(ReadWholeFile(Path() + ".kept"), c.bytes) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Path() + ".kept2")) << c.what << ": a second save kept another copy";
        // What was saved reads back as it was read, with nothing more to tell.
        reports.m_Reports.clear();
        CStats saved(Path().c_str());
        ASSERT_TRUE(saved.Read()) << c.what;
        EXPECT_EQ(ReadAs(saved), c.read) << c.what;
        EXPECT_FALSE(saved.LeftSomethingOut()) << c.what;
        // The first report is added to the message only when the check fails, and then there is
        // one to show; on success the part after the check is not run.
        EXPECT_TRUE(reports.m_Reports.empty()) << c.what << ": " << reports.m_Reports.front();
    }
    // A channel names the installation its players belong to: blanks after it do not hide them from it.
    m_Content.Write("Stats.dat", EachLine([](const std::string& line) { return std::vector<std::string>{line + " "}; }));
    // Here LoadOrCreate is used, since only it ties the players to the running channel. If the
    // blank made "Corvane " another channel, a fourth player would be added and become current.
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    EXPECT_EQ(stats.GetPlayerCount(), 3) << "no new player for the running channel";
    EXPECT_EQ(stats.GetCurrentPlayerIndex(), 1);
}

// A player written twice (a hand merge that took both sides) is kept twice, each time the file is read, and named so
// that one may be deleted. The first read also names the list's count, which a player given twice above the current
// one would have moved, and keeps the file as it was; the file saved then says its count.
TEST_F(StatsTest, APlayerWrittenTwiceIsKeptTwiceAndNamed)
{
    // Cy's lines, with the ID the game gives every player, from "Player=" two before her name to the end of the
    // players, once more after them.
    std::vector<std::string> lines = ThreePlayersLines();
    // The insert returns the place of the new ID line, and one step back is Cy's name. The place
    // found before the insert can no longer be used afterwards, so the name has to be reached in
    // this way.
    const auto name = lines.insert(std::find(lines.begin(), lines.end(), "\t\t\tName=Cy") + 1, "\t\t\tID=7") - 1;
    // Runs from the class line up to the brace that closes the list: 18 lines with the ID. They
    // are copied out first, because putting part of a list into itself would read lines that the
    // insert is moving.
    const std::vector<std::string> cy(name - 2, lines.end() - 3);
    lines.insert(lines.end() - 3, cy.begin(), cy.end());
    m_Content.Write("Stats.dat", Joined(lines));
    // The first pass reads the text made by hand, with four players and a count of 3, and its save
    // writes the true count. The second pass reads that saved file, so the report on the count is
    // gone and only the one on the double player remains. Being given twice loses nothing, so
    // LeftSomethingOut is false then and no second copy is made.
    for (int start = 1; start <= 2; ++start) {
        CDataProblemRecorder reports;
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats stats(Path().c_str());
        ASSERT_TRUE(stats.Read()) << start;
        EXPECT_EQ(ReadAs(stats), "Bob:10$50 Ann:1110$1925 Cy:0$-1 Cy:0$-1 current 1") << start;
        const bool first = start == 1;
        ASSERT_EQ(reports.m_Reports.size(), first ? 2u : 1u) << start;
        EXPECT_NE(reports.m_Reports.back().find("the player \"Cy\" is given twice, the 3rd and the 4th (ID 7): both "
                                                "are kept"),
                  std::string::npos)
            << reports.m_Reports.back();
        if (first)
            EXPECT_NE(reports.m_Reports[0].find("holds 4 entries"), std::string::npos) << reports.m_Reports[0];
        EXPECT_EQ(stats.LeftSomethingOut(), first) << start;
        ASSERT_TRUE(stats.Save()) << start;
    }
    EXPECT_TRUE(std::filesystem::exists(Path() + ".kept"));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".kept2"));
}

// The game's own compressed file cut short or written over with zeros keeps every player written before the damage:
// the block is expanded as far as its stream is whole, the damage named, the file kept beside the save.
TEST_F(StatsTest, ACompressedFileCutShortOrWrittenOverKeepsThePlayersBeforeTheDamage)
{
    m_Content.Write("Stats.dat", Joined(ThreePlayersLines()));
    {
        // Reads the plain text and saves it, which gives a compressed file as the game itself
        // makes it. The block destroys the object before the file is read back and damaged.
        CStats written(Path().c_str());
        ASSERT_TRUE(written.Read());
        ASSERT_TRUE(written.Save());
    }
    const std::string compressed = ReadWholeFile(Path());
    ASSERT_EQ(compressed[0], '\x01') << "one compressed block";
    std::string zeroed = compressed;
    // Sixteen bytes at nine tenths of the file are replaced by as many zeros, so the size stays
    // the same and agrees with the header. The other damage takes the last tenth away, and the
    // header then promises more than is there.
    zeroed.replace(zeroed.size() * 9 / 10, 16, std::string(16, '\0'));
    for (const std::string& damaged : {compressed.substr(0, compressed.size() * 9 / 10), zeroed}) {
        std::filesystem::remove(Path() + ".kept");
        m_Content.Write("Stats.dat", damaged);
        CDataProblemRecorder reports;
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats stats(Path().c_str());
        ASSERT_TRUE(stats.Read());
        // Bob, written first, is whole; Ann, written next, keeps what came before the damage.
        EXPECT_TRUE(ReadAs(stats).starts_with("Bob:10$50 Ann:")) << ReadAs(stats);
        EXPECT_EQ(stats.GetCurrentPlayerIndex(), 1) << "written before the players";
        ASSERT_FALSE(reports.m_Reports.empty());
        EXPECT_NE(reports.m_Reports[0].find("is compressed, and damaged after its first"), std::string::npos)
            << reports.m_Reports[0];
        ASSERT_TRUE(stats.Save());
        EXPECT_EQ(ReadWholeFile(Path() + ".kept"), damaged);
    }
    // A byte of the stream's check written over: the text expands whole, and the note says the damage may lie
    // anywhere rather than after the whole text.
    std::string checkWrittenOver = compressed;
    // An exclusive or with a value that is not zero changes the byte whatever it was, so the check
    // is sure to fail. A fixed byte might by chance have been the right one already.
    checkWrittenOver.back() = static_cast<char>(checkWrittenOver.back() ^ 0x5A);
    m_Content.Write("Stats.dat", checkWrittenOver);
    CDataProblemRecorder reports;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
    CStats stats(Path().c_str());
    ASSERT_TRUE(stats.Read());
    EXPECT_EQ(ReadAs(stats), kThreePlayersRead);
    ASSERT_FALSE(reports.m_Reports.empty());
    EXPECT_NE(reports.m_Reports[0].find("fails its check though it expands to all its"), std::string::npos)
        << reports.m_Reports[0];
}

// A text longer than the game reads (a name, a channel, a scrapbook line) is left out alone: the player and her days
// are kept, the loss is named and the file kept beside the save.
TEST_F(StatsTest, ATextLongerThanTheGameReadsIsLeftOutAlone)
{
    // A multi-line text of 40,000 lines has twice the lines of the one that another test here
    // reads back, and the single-line texts have 70,000 characters against 60,000 there. The
    // property named last in each case is the one that the report has to quote.
    struct Case {
        const char* what;
        std::string bytes;
        const char* property;
    } const cases[] = {
        {"a name of 40,000 lines", StatsNamed("multi-line\r\n{\r\n" + Repeated("x\r\n", 40000) + "}"), "Name"},
        {"a name of 70,000 characters on one line", StatsNamed(std::string(70000, 'x')), "Name"},
        {"a channel of 70,000 characters", StatsWith("Name=Kit\r\nChannel=" + std::string(70000, 'c') + "\r\n"),
         "Channel"},
        {"a scrapbook line of 40,000 lines",
         StatsWithLotInfo("multi-line\r\n{\r\n" + Repeated("x\r\n", 40000) + "}"), "Lot Info"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Path() + ".kept");
        m_Content.Write("Stats.dat", c.bytes + "\r\n");
        CDataProblemRecorder reports;
        const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
        CStats stats(Path().c_str());
        ASSERT_TRUE(stats.Read()) << c.what;
        ASSERT_EQ(stats.GetPlayerCount(), 1) << c.what;
        const CPlayerStats& player = *stats.GetPlayer(0);
        // At most three characters allows "Kit" or nothing, and the seven below allow "Corvane" or
        // nothing. One pair of limits so covers all the cases and still proves that no part of the
        // long text was kept.
        EXPECT_LE(player.m_Name.GetLength(), 3) << c.what;
        EXPECT_LE(player.m_Channel.GetLength(), 7) << c.what;
        // Only the scrapbook case writes a list of days. There the day must still be in the
        // profile although its one scrapbook line was dropped; in the others there are no days to
        // find.
        EXPECT_EQ(player.GetLevelStatsCount() > 0, std::string(c.property) == "Lot Info") << c.what;
        ASSERT_EQ(reports.m_Reports.size(), 1u) << c.what;
        EXPECT_NE(reports.m_Reports[0].find(std::string("holds a \"") + c.property + "\" longer than the game reads"),
                  std::string::npos)
            << reports.m_Reports[0];
        ASSERT_TRUE(stats.Save()) << c.what;
        EXPECT_EQ(ReadWholeFile(Path() + ".kept"), c.bytes + "\r\n") << c.what;
    }
}

TEST_F(StatsTest, WhatWasLeftOutIsToldToTheMakersOnceEach)
{
    m_Content.Write("Stats.dat", TwoPlayersWith("Discovered Items=Array\r\n{\r\nItem Count=2\r\n"
                                                "Discovered Item=Pirate Hat\r\nDiscovered Item=Pirate Hat\r\n}\r\n"
                                                "Story Chapters Unlocked=4294967295\r\n"));
    // The name ".kept" is taken before the test begins, so this save has to use ".kept2". The
    // older copy is compared at the end, as it may hold players that nobody else has kept.
    m_Content.Write("Stats.dat.kept", "an earlier copy");
    CDataProblemRecorder reports;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_TRUE(stats.Save());
    const std::vector<std::string> expected = {
        "The players' file \"" + Path() +
            "\" names the entry \"Pirate Hat\" (line 33, the player \"Ann\", in Player:Discovered Item), which this "
            "game does not have: a list is read without it and a choice of it takes its default.",
        "The players' file \"" + Path() + "\": the player \"Ann\": \"Story Chapters Unlocked\" was 4294967295, read "
            "as 0.",
        "The players' file \"" + Path() + "\" as it was is kept as \"" + Path() +
            ".kept2\": this save writes it without what the game could not read or use.",
    };
    // The whole list is compared, so the wording, the number and the order all count: what was
    // found while reading comes first, and the copy made by the save comes last.
    EXPECT_EQ(reports.m_Reports, expected);
    EXPECT_EQ(ReadWholeFile(Path() + ".kept"), "an earlier copy");
}

TEST_F(StatsTest, EveryNumberIsReadWithinWhatTheGameCanUse)
{
    // Ann won the first two of three days: the third is the furthest she may choose.
    for (const char* edge : {"0", "4294967295", "-1", "2147483648", "nan", "inf", "-inf", "3.4e38", "1e-45"}) {
        SCOPED_TRACE(edge);
        const std::string e = edge;
        // The same odd value goes into whole numbers and amounts alike, and into two purchases
        // that both lack an upgrade. The limits checked below must hold for each value, whether it
        // is too large, negative, not a number or close to zero.
        const std::string state = StartStateWith(
            "Upgrades Purchased List=Array\r\n{\r\nItem Count=2\r\nUpgrades Purchased=CPurchasedUpgradeInfo\r\n{\r\n"
            "Station Instance=" + e + "\r\nAssistant Instance=" + e + "\r\n}\r\n"
            "Upgrades Purchased=CPurchasedUpgradeInfo\r\n{\r\nStation Instance=" + e + "\r\n}\r\n}\r\n"
            "Revenue=" + e + "\r\nSpendable Money=" + e + "\r\n");
        m_Content.Write("Stats.dat", TwoPlayersWith("Selected Level=" + e + "\r\nStory Chapters Unlocked=" + e +
                                                        "\r\nSeconds Playing=" + e + "\r\nSeconds Program Running=" +
                                                        e + "\r\nMannequin 3 Mood=" + e + "\r\n",
                                                    state));
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        ASSERT_EQ(stats.GetPlayerCount(), 2);
        const CPlayerStats& ann = *stats.GetCurrentPlayer();
        EXPECT_LE(ann.m_SelectedLevel, 2u);
        EXPECT_EQ(ann.m_StoryChaptersUnlocked, 0u) << "the content has no chapters";
        // Both comparisons are false for a value that is not a number, so this check also fails
        // for "nan" and not just for values outside the range.
        for (const float seconds : {ann.m_SecondsPlaying, ann.m_SecondsProgramRunning})
            EXPECT_TRUE(seconds >= 0.0f && seconds <= kMostProfileSeconds) << seconds;
        EXPECT_LE(ann.m_Mannequin3Mood, 2u);
        const CGameState* const start = ann.FindLevelStats(0)->GetStartGameState();
        ASSERT_NE(start, nullptr);
        for (const float money : {start->m_SpendableMoney, start->m_Revenue})
            EXPECT_TRUE(money >= 0.0f && money <= kMostProfileMoney) << money;
        // A place is read within the stations' places, and the second record of one purchase is left out.
        ASSERT_LE(start->m_UpgradesPurchased.GetCount(), 1);
        if (start->m_UpgradesPurchased.GetCount() == 1)
            EXPECT_LT(start->m_UpgradesPurchased[0]->m_StationInstance, CSlotState::kInstanceLimit);
        EXPECT_TRUE(stats.LeftSomethingOut()) << "the second record at least was left out, so the file is kept";
    }
    // A current player past the players read gives way to the first, and is named.
    m_Content.Write("Stats.dat", PlainStats({"Corvane", "Corvane"}, 7));
    CDataProblemRecorder reports;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    EXPECT_EQ(stats.GetCurrentPlayerIndex(), 0);
    ASSERT_EQ(reports.m_Reports.size(), 1u);
    EXPECT_NE(reports.m_Reports[0].find("\"Current Player\" was 7, but it holds 2 players: read as 0"),
              std::string::npos)
        << reports.m_Reports[0];
}

TEST_F(StatsTest, TheChosenDayIsOneThePlayerMayPlay)
{
    // Ann won the first two days of three.
    struct Case { uint32_t stored; uint32_t read; } const cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4000000000u, 2}};
    for (const Case& c : cases) {
        m_Content.Write("Stats.dat", TwoPlayersWith("Selected Level=" + std::to_string(c.stored) + "\r\n"));
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_EQ(stats.GetCurrentPlayer()->m_SelectedLevel, c.read) << c.stored;
    }
    // Bob won nothing: the first day is the one he may play.
    std::string bob = TwoPlayersWith("");
    // The ten characters replaced are "Name=Bob" and its line break, and the name is written again
    // with the choice after it. Bob's block has no list of days, so the 2 comes down to 0.
    bob.replace(bob.find("Name=Bob\r\n"), 10, "Name=Bob\r\nSelected Level=2\r\n");
    m_Content.Write("Stats.dat", bob);
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    EXPECT_EQ(stats.GetPlayer(1)->m_SelectedLevel, 0u);
}

namespace {

// A plain statistics file of one profile who played the first days of five and won the first of those, with the
// chapter count given; a day may instead show only its losses (one the level editor began from a state chosen in
// its palette, which leaves the day unmarked).
std::string StatsOfDaysPlayed(int daysPlayed, int daysWon, const std::string& chapters, const std::string& lines = "",
                              int dayOnlyLost = -1)
{
    std::string days;
    // There are always five days, and the first ones are marked up to the two numbers given: 2
    // played and 1 won gives played 1 1 0 0 0 and won 1 0 0 0 0. The default of -1 for the lost
    // day matches none of them. A day chosen there gets a loss, while its flag for having been
    // played may still be 0.
    for (int day = 0; day < 5; ++day)
        days += std::string("Stats For Level=CPlayerStatsForLevel\r\n{\r\nHas Been Played=") +
                (day < daysPlayed ? "1" : "0") + "\r\nHas Been Completed=" + (day < daysWon ? "1" : "0") +
                (day == dayOnlyLost ? "\r\nTimes Failed=1" : "") + "\r\n}\r\n";
    return StatsWith("Name=Ann\r\nChannel=Corvane\r\nMannequin Defaults Applied=1\r\nStory Chapters Unlocked=" +
                     chapters + "\r\n" + lines + "Stats For Level List=Array\r\n{\r\nItem Count=5\r\n" + days +
                     "}\r\n");
}

// Four chapters of the story in the content for the life of the object.
class FourChapters {
public:
    // The chapter files must exist before the array is opened on the folder, since the array is
    // filled from them. The array is shared by the whole process and not owned by this object, so
    // the destructor has to empty it, or the four chapters would reach later tests. An object of
    // this class is local to a test body and so ends before the fixture's content does.
    explicit FourChapters(const Content& content)
    {
        for (const char* name : {"1 Intro", "2 Fair", "3 Ball", "4 Ending"})
            content.Write(std::string("Resources/") + name + ".Chapter.txt", "CStoryChapter\r\n{\r\n}\r\n");
        GetStoryChapterArray()->Open(nullptr, "Resources", 0);
    }
    ~FourChapters()
    {
        GetStoryChapterArray()->ClearEntries();
        GetStoryChapterArray()->Open(nullptr, "Resources", 0);
    }
    // A copy would run the destructor a second time and empty the shared array while the first
    // object is still in use.
    FourChapters(const FourChapters&) = delete;
    FourChapters& operator=(const FourChapters&) = delete;
};

} // namespace

// A chapter count past what the player has reached reads as the chapters her days played have told (the second day
// tells the fair, the fourth the ball), won or lost, as the end of a day tells its chapter either way; so the
// story's browser offers none of a day she has not reached, and never takes back one she was told. The makers' report
// names the change.
TEST_F(StatsTest, TheStoryChaptersAreThoseTheDaysPlayedHaveTold)
{
    const FourChapters chapters(m_Content);
    CLevelSetDouble levelSet;
    // Of five days, the second tells chapter 1 and the fourth chapter 2. A stored 3 with two days
    // played is thus lowered to 1, and the largest number with four days played to 2, even when
    // none was won. The count is only ever lowered: with all five days won, a stored 1 stays 1,
    // and a stored 0 stays 0. In the last two cases a single loss on a day counts as having played
    // it.
    levelSet.m_Levels.resize(5);
    levelSet.m_Levels[1].m_EndOfLevelStoryChapter = 1;
    levelSet.m_Levels[3].m_EndOfLevelStoryChapter = 2;
    struct Case { int daysPlayed; int daysWon; int dayOnlyLost; const char* stored; uint32_t read; } const cases[] = {
        {0, 0, -1, "3", 0}, {1, 1, -1, "3", 0}, {2, 2, -1, "3", 1}, {2, 1, -1, "1", 1}, {2, 1, -1, "3", 1},
        {4, 0, -1, "4294967295", 2}, {3, 3, -1, "4294967295", 1}, {5, 5, -1, "1", 1}, {4, 4, -1, "0", 0},
        {0, 0, 1, "1", 1}, {0, 0, 3, "3", 2},
    };
    for (const Case& c : cases) {
        m_Content.Write("Stats.dat", StatsOfDaysPlayed(c.daysPlayed, c.daysWon, c.stored, "", c.dayOnlyLost));
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_EQ(stats.GetCurrentPlayer()->m_StoryChaptersUnlocked, c.read)
            << c.daysPlayed << " days played, " << c.daysWon << " won, day " << c.dayOnlyLost << " only lost, "
            << c.stored << " chapters stored";
    }

    // The ending told to a player who perfected the days opens the last chapter, whichever day tells it.
    m_Content.Write("Stats.dat", StatsOfDaysPlayed(5, 5, "3", "Has Seen Alternate Ending=1\r\n"));
    CDataProblemRecorder reports;
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), reports);
    {
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_EQ(stats.GetCurrentPlayer()->m_StoryChaptersUnlocked, 3u);
    }
    // Nothing was changed in this load, so nothing may be reported. The same recorder stays bound
    // for the load below, where the size of 1 then belongs to that load alone.
    EXPECT_TRUE(reports.m_Reports.empty());

    m_Content.Write("Stats.dat", StatsOfDaysPlayed(1, 1, "3"));
    CStats stats(Path().c_str());
    stats.LoadOrCreate();
    ASSERT_EQ(reports.m_Reports.size(), 1u);
    EXPECT_EQ(reports.m_Reports[0], "The players' file \"" + Path() + "\": the player \"Ann\": \"Story Chapters "
                                    "Unlocked\" was 3, read as 0.");
}

// Without a level set nothing says which day tells which chapter: the story's length alone bounds the count.
TEST_F(StatsTest, WithoutALevelSetTheStorysLengthBoundsItsChapters)
{
    // Four chapters allow a count of at most 3, so 2 and 3 are kept and 7 becomes 3. No day has
    // been played here; with a level set such a player would have been brought down to 0.
    const FourChapters chapters(m_Content);
    for (const char* stored : {"2", "3", "7"}) {
        m_Content.Write("Stats.dat", StatsOfDaysPlayed(0, 0, stored));
        CStats stats(Path().c_str());
        stats.LoadOrCreate();
        EXPECT_EQ(stats.GetCurrentPlayer()->m_StoryChaptersUnlocked, std::min(std::stoul(stored), 3ul)) << stored;
    }
}

// The process's statistics live in the working folder, which the test points at its own folder.
class ProcessStatsTest : public StatsTest {
protected:
    // Set up from the fixture's content, which as a member of the base class exists before this
    // one and is destroyed after it. The folder is therefore there for as long as the scope uses
    // it.
    ProcessStatsScope m_Scope{m_Content.PathOf("")};
};

TEST_F(ProcessStatsTest, TheProcessStatisticsAreSavedAtShutdown)
{
    // The file has to be written before the first call of Get, because that call loads the
    // process's statistics.
    m_Content.Write("Stats.dat", PlainStats({"Corvane"}, 0));
    EXPECT_STREQ(CStats::Get().GetCurrentPlayer()->m_Name.GetText(), "P0");
    EXPECT_EQ(&CStats::Get(), &CStats::Get());
    CStats::Get().GetCurrentPlayer()->m_Name = "Renamed";
    // Shutdown saves the new name although the test never calls SetDirty, and the first byte shows
    // that the plain file was replaced by a compressed one. The next Get loads from the disk
    // again, so finding "Renamed" proves that the name went through the file. Calling Shutdown
    // twice in a row is allowed and reports success.
    EXPECT_TRUE(CStats::Shutdown());
    EXPECT_EQ(Bytes()[0], 1);
    EXPECT_STREQ(CStats::Get().GetCurrentPlayer()->m_Name.GetText(), "Renamed");
    EXPECT_TRUE(CStats::Shutdown());
    EXPECT_TRUE(CStats::Shutdown()) << "nothing left to save";
}

// The file is one compressed block, whose text has a bound: a save past it is refused, and the box at quit says so in
// the players' terms, with the file saved before kept.
TEST_F(ProcessStatsTest, ASaveGrownPastWhatOneFileHoldsSaysSoAtQuitAndKeepsTheFileSavedBefore)
{
    m_Content.Write("Stats.dat", PlainStats({"Corvane"}, 0));
    const std::string before = Bytes();
    std::vector<std::string> boxes;
    const MessageBoxAnswererScope answerer(
        [&boxes](const std::string& caption, const std::string& text, platform::MessageBoxButtons) {
            boxes.push_back(caption + ": " + text);
            return platform::MessageBoxAnswer::Ok;
        });
    // The name alone is as long as the largest text a block may hold. With the lines around it the
    // text is past the limit, so the save has to be refused before it touches the old file, which
    // is compared byte for byte at the end.
    CStats::Get().GetCurrentPlayer()->m_Name = std::string(kLargestExpandedBlock, 'x').c_str();
    EXPECT_FALSE(CStats::Shutdown());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Progress Not Saved: Your progress could not be saved to \"Stats.dat\": the players' file has "
                        "grown past what one file holds (about 3,400 players who have won every day).  Delete "
                        "players in Change Player to make room.  The progress saved before is kept.");
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ProcessStatsTest, TheCurrentProfileKeepsTheLevelsStartStateAndGivesItsFigures)
{
    CPlayerStats& player = *CStats::Get().GetCurrentPlayer();
    player.m_Name = "Ann";
    player.m_Difficulty = 0;
    player.m_SecondsPlaying = 30.0f;
    player.GetLevelStats(0)->m_HasBeenCompleted = true;
    player.GetLevelStats(0)->m_ExpertGoalAchieved = true;

    CLevelSetDouble levelSet;
    // The level set says which day is being played, and this is the day whose record receives the
    // start state: with 1 set here, the money is looked for on the second day.
    levelSet.m_CurrentLevel = 1;
    CGameState state;
    state.ResetToDefaults();
    state.m_SpendableMoney = 40.0f;
    // Saves the figures set above and lets go of the statistics, so that the object loaded next
    // starts clean and IsDirty below can only come from storing the start state. The reference
    // taken at the top must not be used from here on, which is why the profile is fetched again.
    ASSERT_TRUE(CStats::Shutdown());
    CPlayerStats& reloaded = *CStats::Get().GetCurrentPlayer();
    state.StoreAsLevelStartState();
    EXPECT_TRUE(CStats::Get().IsDirty());
    ASSERT_NE(reloaded.GetLevelStats(1)->GetStartGameState(), nullptr);
    EXPECT_FLOAT_EQ(reloaded.GetLevelStats(1)->GetStartGameState()->m_SpendableMoney, 40.0f);

    const CPlayerFigures figures = GetCurrentPlayerFigures();
    EXPECT_STREQ(figures.m_Name.GetText(), "Ann");
    EXPECT_EQ(figures.m_ID, static_cast<int32_t>(reloaded.m_ID));
    EXPECT_EQ(figures.m_Difficulty, 0);
    EXPECT_FLOAT_EQ(figures.m_SecondsPlaying, 30.0f);
    // Day 0 was marked as completed and as having reached the expert goal, and these two give the
    // two stars. The net worth of 40 is the money of the start state that was just stored, so the
    // figures follow the live profile and not the file.
    EXPECT_EQ(figures.m_Stars, 2);
    EXPECT_FLOAT_EQ(figures.m_NetWorth, 40.0f);
    EXPECT_EQ(figures.m_DiscoveredItems, reloaded.m_DiscoveredItems.GetCount());
}

} // namespace
