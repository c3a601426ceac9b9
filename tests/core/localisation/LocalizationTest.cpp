/*
 * Tests how the program's English texts are replaced by those of a translation file. Static text
 * objects register themselves before main; loading a table reads Local.txt, overwrites the
 * registered strings, appends the entries the file lacks and builds the credits cache. The
 * registered strings are shared by the whole program, so the fixture saves them first and restores
 * them afterwards. Further tests cover wide texts, simulated translation, token checks and the
 * format errors that end the program.
 */
#include "core/localisation/LocalizationTable.h"

#include "core/files/File.h"
#include "core/localisation/CompressCreditsText.h"
#include "core/localisation/LocalizableText.h"
#include "core/localisation/LocalizedString.h"
#include "core/localisation/StringAnnotationPair.h"
#include "core/strings/JString.h"
#include "core/system/SystemServices.h"
#include "shell/GameBase.h"

#include "platform/window/MessageBox.h"

#include "../FileTestSupport.h"
#include "support/SettingsFileScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Texts of this program, registered as the game's own are: static objects built before main.
CLocalizableText g_Greeting("Hello");
// The line break is part of the text, so its entry in the translation file runs over two lines.
CLocalizableText g_TwoLines("First line\nSecond line");
// This text and the next have the same English wording. Only the annotation tells them apart, so a
// lookup by text alone would give both the same translation.
CLocalizableText g_OpenVerb("Open", "Button that opens the shop");
CLocalizableText g_OpenState("Open", "Sign on a shop that is open");
// Holds two tokens, so that a translation can put them in another order.
CLocalizableText g_NamedWinner("%s[Name] wins %d coins.");
// The third argument exempts this text from simulated translation, as the test of the wrapping
// shows.
CLocalizableText g_Unsimulated("Keep me plain", nullptr, 1);
CLocalizableText g_OneLetter("X");
CLocalizableText g_NothingToSay("");

// The bytes of a UTF-16 text file holding the given 8-bit text.
std::string Utf16Of(const std::string& text)
{
    // The file starts with the byte order mark FF FE, low byte first. Callers that join two
    // results cut these two bytes off the second with substr(2).
    std::string bytes = "\xFF\xFE";
    // Each 8-bit character becomes one unit with a zero high byte: 0xD6 is written as D6 00, which
    // is U+00D6.
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string Bytes(const CJString& text)
{
    // Takes the length from the text and not from a terminating zero, so the comparison covers
    // every byte of it.
    return std::string(text.GetText(), text.GetByteLength());
}

// Each test starts from the English texts and a working folder of its own, and puts back every registered text it
// translated, so the rest of the program sees its texts as they were.
class LocalizationTest : public DataFolderTest {
protected:
    // Copies the texts in registration order, so that m_Saved[i] belongs to list[i]. This has to
    // happen before a test loads a table, or translated texts would be saved as the English ones.
    LocalizationTest()
    {
        const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount(); ++i)
            m_Saved.push_back(*list[i].m_String);
    }
    ~LocalizationTest() override
    {
        // The answerer captures the fixture, so it has to go before the fixture does. It and the
        // token switch outlive a single table and would otherwise carry over into later tests;
        // doing this in the destructor covers tests that stop early as well.
        platform::SetMessageBoxAnswerer(nullptr);
        CLocalizationTable::SetTokenChecking(true);
        RestoreEnglishTexts();
    }

    // Pairs the two lists by index, so no text may be registered between the constructor and this
    // call: a longer list would read past the end of m_Saved.
    void RestoreEnglishTexts()
    {
        const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount(); ++i)
            *list[i].m_String = m_Saved[i];
    }

    // Every registered text as the translation file lists an added one: two lines and an empty one per text, in
    // registration order, leaving out the texts the file already knew; a text registered twice with one annotation
    // is added once.
    std::string EntriesFor(const std::vector<const CLocalizableText*>& known) const
    {
        std::string entries;
        std::set<std::string> listed;
        const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount(); ++i) {
            // Known texts are compared by address and not by wording, because two texts may both
            // read "Open".
            if (std::any_of(known.begin(), known.end(),
                            [&](const CLocalizableText* k) { return &k->GetString() == list[i].m_String; }))
                continue;
            // Takes the saved English text, since the registered string may hold a translation by
            // now.
            const std::string text = m_Saved[i].GetText();
            // Wording and annotation together form the key, with a missing annotation counted as
            // empty. The two "Open" texts therefore both get an entry.
            if (!listed.insert(text + '\n' + (list[i].m_Annotation ? list[i].m_Annotation : "")).second)
                continue;
            entries += "ENGLISH: " + text + "[END]";
            if (list[i].m_Annotation)
                entries += std::string(" (") + list[i].m_Annotation + ")";
            entries += "\r\nLOCALIZED: " + text + "[END]\r\n\r\n";
        }
        return entries;
    }

    // Boxes go to m_Boxes as "caption|text" instead of standard error.
    void CaptureBoxes()
    {
        // Replaces the box for the whole process until the destructor clears it. The answer Ok
        // lets the caller carry on without a user.
        platform::SetMessageBoxAnswerer(
            [this](const std::string& caption, const std::string& text, platform::MessageBoxButtons) {
                m_Boxes.push_back(caption + "|" + text);
                return platform::MessageBoxAnswer::Ok;
            });
    }

    std::vector<std::string> m_Boxes;

private:
    std::vector<CJString> m_Saved;
};

using LocalizationDeathTest = LocalizationTest;

// Covers what the reader has to put up with: several empty lines or none between entries, a
// keyword in lower case, a text that runs over two lines, equal texts told apart by their
// annotation, and tokens in another order.
const char* const kTranslations = "ENGLISH: Hello[END]\r\n"
                                  "LOCALIZED: Hallo[END]\r\n"
                                  "\r\n"
                                  "\r\n"
                                  "ENGLISH: First line\r\n"
                                  "Second line[END]\r\n"
                                  "LOCALIZED: Erste Zeile\r\n"
                                  "Zweite Zeile[END]\r\n"
                                  "english: Open[END] (Button that opens the shop)\r\n"
                                  "LOCALIZED: \xD6" "ffnen[END]\r\n"
                                  "ENGLISH: Open[END] (Sign on a shop that is open)\r\n"
                                  "LOCALIZED: Ge\xF6" "ffnet[END]\r\n"
                                  "ENGLISH: %s[Name] wins %d coins.[END]\r\n"
                                  "LOCALIZED: %d M\xFC" "nzen f\xFC" "r %s[Name].[END]\r\n";

TEST_F(LocalizationTest, TranslatesRegisteredTextsFromAFileInEitherEncoding)
{
    for (const bool utf16 : {false, true}) {
        Put("Local.txt", utf16 ? Utf16Of(kTranslations) : std::string(kTranslations));
        CLocalizationTable table;
        EXPECT_TRUE(table.Load()) << "UTF-16 " << utf16;
        EXPECT_STREQ(g_Greeting.GetString().GetText(), "Hallo");
        // The file breaks the line with "\r\n", but the text in memory has "\n" alone, in the
        // English lookup as well as in the translation.
        EXPECT_STREQ(g_TwoLines.GetString().GetText(), "Erste Zeile\nZweite Zeile");
        // The literal is split after \xD6 because a hex escape takes in all hex digits that
        // follow, and the "ff" of the word would count as such.
        EXPECT_STREQ(g_OpenVerb.GetString().GetText(), "\xD6" "ffnen");
        EXPECT_STREQ(g_OpenState.GetString().GetText(), "Ge\xF6" "ffnet");
        EXPECT_STREQ(g_NamedWinner.GetString().GetText(), "%d M\xFC" "nzen f\xFC" "r %s[Name].");
        // The source stays English after the translation, while GetString() changes.
        EXPECT_STREQ(g_Greeting.GetSource(), "Hello");
        // Without this the second pass would find the German texts left by the first and could
        // succeed without translating anything.
        RestoreEnglishTexts();
    }
}

TEST_F(LocalizationTest, AppendsEveryMissingTextOnceInTheFilesEncoding)
{
    // The last entry has no line end: the appended ones must not join it.
    const std::string known = "ENGLISH: Hello[END]\r\nLOCALIZED: Hallo[END]";
    // The leading "\r\n" supplies the line end that the last entry lacks. "Hello" is left out
    // because the file already has it.
    const std::string added = "\r\n" + EntriesFor({&g_Greeting});
    for (const bool utf16 : {false, true}) {
        const auto encode = [utf16](const std::string& text) { return utf16 ? Utf16Of(text) : text; };
        Put("Local.txt", encode(known));
        CLocalizationTable table;
        EXPECT_TRUE(table.Load());
        // Only the start of a file carries the byte order mark, so it is cut from the appended
        // part.
        EXPECT_EQ(Get("Local.txt"), encode(known) + (utf16 ? Utf16Of(added).substr(2) : added)) << "UTF-16 " << utf16;
        // An added entry has the English text as its translation too, so the text reads as before.
        EXPECT_STREQ(g_TwoLines.GetString().GetText(), "First line\nSecond line");

        // The file now knows every text: the next run reads it back whole and adds nothing.
        const std::string complete = Get("Local.txt");
        // The next table has to start from English texts, as a new run of the program would.
        RestoreEnglishTexts();
        CLocalizationTable next;
        EXPECT_TRUE(next.Load());
        EXPECT_EQ(Get("Local.txt"), complete);
        RestoreEnglishTexts();
    }
}

TEST_F(LocalizationTest, AddsToTheFileInTheDataFolderWhenItWasFoundThere)
{
    Put("Data/Local.txt", "");
    CLocalizationTable table;
    EXPECT_TRUE(table.Load());
    // An empty file still counts as found, and it receives each registered text.
    EXPECT_EQ(Get("Data/Local.txt"), EntriesFor({}));
    EXPECT_FALSE(DiskPathExists("Local.txt", kOpenWorkingFolder));
}

TEST_F(LocalizationTest, WithoutAFileTextsStayEnglishAndTheHookStillSeesThem)
{
    // Static, so that the hook, a lambda without captures, can reach it. For the same reason it
    // has to be cleared at the start.
    static std::vector<std::string> seen;
    seen.clear();
    CLocalizationTable table;
    table.SetStringHook([](CJString& text) {
        seen.push_back(text.GetText());
        text.Append("!");
    });
    // The result is false for want of a file, yet the hook has run once for each registered text
    // and its change to the text is kept.
    EXPECT_FALSE(table.Load());
    EXPECT_STREQ(g_Greeting.GetString().GetText(), "Hello!");
    EXPECT_EQ(seen.size(), GetLocalizedStringList().GetCount());
    // A missing file must not be created, neither in the working folder nor where a plain open
    // would find it.
    EXPECT_FALSE(DiskPathExists("Local.txt", kOpenWorkingFolder));
    EXPECT_FALSE(DiskPathExists("Local.txt", 0));
}

TEST_F(LocalizationTest, RegistersOnlyTextsThatAreNotEmpty)
{
    const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
    std::vector<std::string> sources;
    for (uint32_t i = 0; i < list.GetCount(); ++i) {
        // Compares addresses, since the question is whether this very object was registered.
        EXPECT_NE(list[i].m_String, &g_NothingToSay.GetString());
        sources.push_back(list[i].m_String->GetText());
    }
    // The engine's own words are in the list for translators.
    for (const char* word : {"Build", "Demo", "Version", "No Key Mapping", ",", "English"})
        EXPECT_NE(std::find(sources.begin(), sources.end(), word), sources.end()) << word;
}

TEST_F(LocalizationTest, TheEnginesWordsTakeTheirTranslations)
{
    CJString version;
    GetVersionText(version);
    EXPECT_STREQ(version.GetText(), "1.0 Build 24");
    CJString number;
    number.SetIntGrouped(-1234567);
    EXPECT_STREQ(number.GetText(), "-1,234,567");
    EXPECT_STREQ(GetLanguageName().GetText(), "English");

    // Each annotation must match the one the engine registered its word with; "," is the text for
    // the thousands separator, which becomes "." here.
    Put("Local.txt", "ENGLISH: Build[END] (Word in the version line)\r\nLOCALIZED: Bau[END]\r\n"
                     "ENGLISH: ,[END] (Thousands Separator)\r\nLOCALIZED: .[END]\r\n"
                     "ENGLISH: English[END] (Language Name)\r\nLOCALIZED: Deutsch[END]\r\n");
    CLocalizationTable table;
    EXPECT_TRUE(table.Load());
    // The line is asked for again because the version text obtained earlier is a copy that a
    // translation does not reach.
    GetVersionText(version);
    EXPECT_STREQ(version.GetText(), "1.0 Bau 24");
    number.SetIntGrouped(-1234567);
    EXPECT_STREQ(number.GetText(), "-1.234.567");
    EXPECT_STREQ(GetLanguageName().GetText(), "Deutsch");
}

TEST_F(LocalizationTest, ATranslatedWordWithPercentSignsStaysAsItIsInTheVersionLine)
{
    // The translated word has to enter the version line as plain data. Read as a format, its "%d",
    // "%s" and "%n" would reach for arguments that were never passed. The token check raises no
    // objection, as the English word has no token to keep.
    Put("Local.txt", "ENGLISH: Build[END] (Word in the version line)\r\nLOCALIZED: %d%% %s%n[END]\r\n");
    CLocalizationTable table;
    EXPECT_TRUE(table.Load());
    CJString version;
    GetVersionText(version);
    EXPECT_STREQ(version.GetText(), "1.0 %d%% %s%n 24");
}

TEST_F(LocalizationTest, TranslationsBeyondEightBitsArriveAsUtf16)
{
    // "Hello" as two CJK characters, U+4F60 U+597D.
    const std::string file = Utf16Of("ENGLISH: Hello[END]\r\nLOCALIZED: ") + std::string("\x60\x4F\x7D\x59", 4) +
                             Utf16Of("[END]\r\n").substr(2);
    Put("Local.txt", file);
    CLocalizationTable table;
    EXPECT_TRUE(table.Load());
    ASSERT_TRUE(g_Greeting.GetString().IsWide());
    // Both characters have to be there before GetAt() reads them.
    ASSERT_EQ(g_Greeting.GetString().GetLength(), 2);
    EXPECT_EQ(g_Greeting.GetString().GetAt(0), 0x4F60);
    EXPECT_EQ(g_Greeting.GetString().GetAt(1), 0x597D);
}

TEST_F(LocalizationTest, TextsOfObjectFilesAreTranslatedAndAddedWhenRegistered)
{
    Put("Local.txt", "ENGLISH: Sale[END]\r\nLOCALIZED: Ausverkauf[END]\r\n");
    // Uses the process-wide table, because Register() takes no table and works with that one.
    ASSERT_TRUE(GetLocalizationTable().Load());
    // Loading has already appended the registered texts, so the file is read now; what differs
    // later was added by Register().
    const std::string afterLoad = Get("Local.txt");

    CLocalizedString title;
    // No static text says "Sale". The table therefore has to keep entries that matched nothing
    // while loading, for texts that are registered later.
    title.SetSource("Sale");
    title.Register();
    EXPECT_STREQ(title.GetSource().GetText(), "Sale");
    EXPECT_STREQ(title.GetTranslated().GetText(), "Ausverkauf");

    title.SetSource("Closed for the day");
    title.Register();
    // A text without an entry is its own translation, and its entry goes into the file at once.
    EXPECT_STREQ(title.GetTranslated().GetText(), "Closed for the day");
    EXPECT_EQ(Get("Local.txt"),
              afterLoad + "ENGLISH: Closed for the day[END]\r\nLOCALIZED: Closed for the day[END]\r\n\r\n");
    title.Register();
    EXPECT_EQ(Get("Local.txt"), afterLoad + "ENGLISH: Closed for the day[END]\r\n"
                                            "LOCALIZED: Closed for the day[END]\r\n\r\n")
        << "a text is added once";

    // A text beyond 8 bits goes into the 8-bit file in its "UNICODE-HEX<" form and is known again after a reload.
    const unsigned short units[] = {0x4F60, 0x597D, 0};
    CLocalizedString wide;
    wide.SetSource(CJString(units));
    wide.Register();
    const std::string withWide = Get("Local.txt");
    EXPECT_THAT(withWide, HasSubstr("ENGLISH: UNICODE-HEX<"));
    RestoreEnglishTexts();
    // Reads the file afresh, so that the wide text can only be known through its entry on disk.
    ASSERT_TRUE(GetLocalizationTable().Load());
    wide.Register();
    EXPECT_TRUE(wide.GetTranslated().IsWide());
    // An unchanged file proves that the hex form was turned back into the same text; otherwise
    // Register() would have added a second entry.
    EXPECT_EQ(Get("Local.txt"), withWide);

    // The process-wide table goes back to having no file, so later tests add nothing anywhere.
    std::remove(FullPath("Local.txt").c_str());
    EXPECT_FALSE(GetLocalizationTable().Load());
}

TEST_F(LocalizationTest, SimulatedTranslationWrapsTextsOfTwoCharactersOrMore)
{
    Put("Local.txt", "");
    // The mere presence of this file turns the simulation on; its content is empty.
    Put("SimulateTranslation.txt", "");
    CLocalizationTable table;
    EXPECT_TRUE(table.Load());
    // The wrapping puts three characters in front and one behind, so the five of "Hello" become
    // nine.
    EXPECT_EQ(Bytes(g_Greeting.GetString()), "\xCA\x6C\x20Hello\xD5");
    EXPECT_EQ(Bytes(g_OneLetter.GetString()), "X");
    EXPECT_EQ(Bytes(g_Unsimulated.GetString()), "Keep me plain");
    // The file gets the English texts, not the wrapped ones.
    EXPECT_EQ(Get("Local.txt"), EntriesFor({}));

    // A wide text is wrapped in the same characters.
    const unsigned short units[] = {0x4F60, 0x597D, 0};
    CJString wide(units);
    WrapSimulatedTranslation(wide);
    const unsigned expected[] = {0xCA, 0x6C, 0x20, 0x4F60, 0x597D, 0xD5};
    // Two characters and the four of the wrapping make six; the count is settled before the loop
    // reads them by index.
    ASSERT_EQ(wide.GetLength(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<unsigned>(wide.GetAt(i)), expected[i]) << i;
}

TEST_F(LocalizationTest, ChecksThatEachTokenOfTheEnglishTextIsKept)
{
    // Tokens are counted and not just looked for: two "%d" in English and one in the translation
    // is an error. A "%" before a space or at the end is no token. An empty translation passes
    // even where the English text is "%d".
    struct Case {
        const char* english;
        const char* localized;
        const char* error;   // null: no error
    } const cases[] = {
        {"%s[Name] wins", "%s[Name] gewinnt", nullptr},
        {"%s[Name] wins", "Gewonnen", "missing the \"%s[Name]\" token"},
        {"%d coins, %d gems", "%d Steine, %d M\xFC" "nzen", nullptr},
        {"%d coins, %d gems", "%d M\xFC" "nzen", "missing the \"%d\" token"},
        {"%s[Name", "%s[Name", "Bad string to be localized.  No closing ]"},
        {"100% sure", "ganz sicher", nullptr},
        {"Sale: 50%", "Rabatt", nullptr},
        {"%", "", nullptr},
        {"%d", "", nullptr},
    };
    CaptureBoxes();
    for (const Case& c : cases) {
        // The boxes gather in the fixture, so each case needs an empty list to be judged alone.
        m_Boxes.clear();
        CLocalizationTable table;
        // The 7 is an arbitrary line number that the box must repeat.
        table.CheckTokens(7, c.english, c.localized);
        if (!c.error) {
            EXPECT_TRUE(m_Boxes.empty()) << c.english;
            continue;
        }
        ASSERT_EQ(m_Boxes.size(), 1u) << c.english;
        EXPECT_THAT(m_Boxes[0], AllOf(HasSubstr("Error in localization text|Error in localization text at line 7.  "),
                                      HasSubstr(c.error),
                                      HasSubstr(std::string("  The problem occured in the line with english text "
                                                            "of \"") + c.english + "\"")));
    }

    m_Boxes.clear();
    // The switch is static and so holds for the table built on the next line; the destructor of
    // the fixture turns it on again.
    CLocalizationTable::SetTokenChecking(false);
    CLocalizationTable table;
    table.CheckTokens(7, "%s[Name] wins", "Gewonnen");
    EXPECT_TRUE(m_Boxes.empty()) << "the text editor stores typed text unchecked";
}

TEST_F(LocalizationTest, ATokenLostAfterLoadingShowsItsBoxButTheGameGoesOn)
{
    Put("Local.txt", "");
    CaptureBoxes();
    CLocalizationTable table;
    // The hook removes the token after the file has been dealt with, so the loss is not a fault of
    // any line in it.
    table.SetStringHook([](CJString& text) { text.Replace("%s[Name]", CJString("someone")); });
    // The lost token makes the result false, but the program does not end as it does for errors in
    // the file itself.
    EXPECT_FALSE(table.Load());
    ASSERT_EQ(m_Boxes.size(), 1u);
    // The line number -1 stands for a text that was not checked while reading a line.
    EXPECT_THAT(m_Boxes[0], HasSubstr("at line -1.  Bad Localization.  Localized version of the string is missing "
                                      "the \"%s[Name]\" token"));
}

TEST_F(LocalizationDeathTest, FormatErrorsEndTheProgramAfterTheWholeFile)
{
    struct Case {
        const char* file;
        const char* box;
    } const cases[] = {
        {"\r\nHello[END]\r\n",
         "Error in localization text at line 2.  Was expecting to find a line starting with \"ENGLISH: \" but instead "
         "found \"Hello[END]\".  "},
        {"ENGLISH: Hello\r\nLOCALIZED: Hallo[END]\r\n",
         "Error in localization text at line 2.  Found the begining of a new line before the previous line was "
         "properly terminated.  The previous line is mising a proper \"[END]\".  The problem occured in the line "
         "with english text of \"Hello\""},
        {"ENGLISH: Hello[END]\r\nLOCALISED: Hallo[END]\r\n",
         "at line 2.  Was expecting to find a line starting with \"LOCALIZED: \" but instead found \"LOCALISED: "
         "Hallo[END]\".    The problem occured in the line with english text of \"Hello\""},
        {"ENGLISH: Hello[END]\r\nLOCALIZED: Hallo\r\n",
         "at line 2.  Could not find the \"[END]\" in the localized version of the string\"  The problem occured"},
        {"ENGLISH: Hello\r\n", "at line 1.  Could not find the \"[END]\" in the english version of the string\""},
        {"ENGLISH: Hello %s[Name][END]\r\nLOCALIZED: Hallo[END]\r\n",
         "at line 2.  Bad Localization.  Localized version of the string is missing the \"%s[Name]\" token"},
    };
    for (const Case& c : cases) {
        Put("Local.txt", c.file);
        EXPECT_EXIT((void)CLocalizationTable().Load(), testing::ExitedWithCode(255),
                    AllOf(HasSubstr("Error in localization text"), HasSubstr(c.box)))
            << c.file;
    }

    // Every error of the file is shown before the end, and a misspelt line costs one report.
    Put("Local.txt",
        "ENGLISH: Hello[END]\r\nLOCALISED: Hallo[END]\r\nENGLISH: Bye[END]\r\nLOCALIZED: Tsch\xFC" "ss\r\n");
    EXPECT_EXIT((void)CLocalizationTable().Load(), testing::ExitedWithCode(255),
                AllOf(HasSubstr("at line 2.  Was expecting to find a line starting with \"LOCALIZED: \""),
                      HasSubstr("at line 4.  Could not find the \"[END]\" in the localized version"),
                      testing::Not(HasSubstr("at line 2.  Was expecting to find a line starting with \"ENGLISH: \""))));
}

TEST_F(LocalizationTest, CachesTheCreditsAsOneCompressedBlock)
{
    const std::string credits = "Design\r\n  Someone Clever\r\nMusic\r\n  Someone Else\r\n";
    Put("Data/-Credits.txt", credits);
    Put("Local.txt", "");
    CLocalizationTable table;
    EXPECT_TRUE(table.Load());
    // Loading the table has built the cache as a side effect; the test does not call
    // CompressCreditsText() itself.
    const std::string cache = Get("Data/Cache/Credits.bin");
    ASSERT_FALSE(cache.empty());
    EXPECT_EQ(cache[0], '\x01') << "a compressed block";

    CFile file;
    // Named without "Data/", the file is still found there, and kOpenCompressed makes Read()
    // deliver the unpacked text.
    ASSERT_TRUE(file.Open("Cache/Credits.bin", kOpenRead | kOpenCompressed));
    std::string back(file.GetSize(), '\0');
    // The buffer is cut to the count actually read, so a short read shows up as a difference from
    // the credits.
    back.resize(file.Read(back.data(), static_cast<uint32_t>(back.size())));
    EXPECT_EQ(back, credits);
}

TEST_F(LocalizationTest, ACreditsCacheThatCannotBeWrittenIsReported)
{
    Put("Data/-Credits.txt", "Thanks\r\n");
    // A file where the cache folder should be.
    Put("Data/Cache", "not a folder");
    // The plain file in the way keeps the folder from being made, and the failure comes back as
    // false without ending the program.
    EXPECT_FALSE(CompressCreditsText());
    Put("Local.txt", "");
    CLocalizationTable table;
    // Local.txt is present and without errors, so the false can only come from the credits cache.
    EXPECT_FALSE(table.Load());
    EXPECT_EQ(Get("Data/Cache"), "not a folder");
}

TEST_F(LocalizationTest, TheGamesStartUpTranslatesAndCachesTheCredits)
{
    Put("Data/Local.txt", "ENGLISH: Hello[END]\r\nLOCALIZED: Hallo[END]\r\n");
    Put("Data/-Credits.txt", "Thanks\r\n");
    // The game names its own settings file.
    const SettingsFileScope settings;
    // The pointer is not kept: DeleteGameBase() below finds and deletes the object. Its
    // constructor loads the translations and builds the credits cache, so both can be checked
    // straight away.
    new CGameBase(1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 12.0f);
    EXPECT_STREQ(g_Greeting.GetString().GetText(), "Hallo");
    // Built in the working folder, as every cache the game makes.
    EXPECT_FALSE(Get("Cache/Credits.bin").empty());
    EXPECT_FALSE(std::filesystem::exists(FullPath("Data/Cache")));
    DeleteGameBase();

    // The process-wide table goes back to having no file.
    std::remove(FullPath("Data/Local.txt").c_str());
    EXPECT_FALSE(GetLocalizationTable().Load());
}

TEST_F(LocalizationDeathTest, MissingCreditsTextEndsTheProgram)
{
    // A missing credits text is fatal here, unlike a cache that cannot be written. Load() does
    // succeed without one, as the earlier tests show, so only a direct call ends like this.
    EXPECT_EXIT((void)CompressCreditsText(), testing::ExitedWithCode(255),
                AllOf(HasSubstr("Couldn't load uncompressed file."), HasSubstr("NO FILE")));
}

} // namespace
