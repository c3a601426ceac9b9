/*
 * Checks reading and writing of settings files made of [section] headers and key=value lines.
 * Reads go through tables of names and expected values, with a default that shows when nothing was
 * found. After a write the whole file is compared byte for byte, so that the other lines and their
 * differing line ends are seen to survive. Most files live in a TempFolder, but a bare file name
 * leads to the user's settings folder under XDG_CONFIG_HOME, which has to be set for the run.
 */
#include "platform/system/ProfileFile.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Process.h"

#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"


#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

// Line ends of every kind, a comment, blanks around names and values, quotes, a line that is not a key, a second
// section of a name already seen, and a last line without a line end.
const char kSettings[] =
    "; Tatterly settings\r\n"
    "[Options]\r\n"
    "Screen Width=1024\r\n"
    "  full screen = 0  \r\n"
    "Name = \"  padded  \"\r\n"
    "Quoted=\"x\r\n"
    "Empty=\r\n"
    "NoEquals line\r\n"
    ";Commented=5\r\n"
    "Sum=1=2\r\n"
    "\r\n"
    "[ options ]\r\n"
    "Extra=1\r\n"
    "[Sound]\n"
    "Music Volume=-1250\r"
    "SFx Voume=1.0";

} // namespace

TEST(ReadProfileString, FindsSectionsAndKeysWithoutCase)
{
    TempFolder temp;
    // Music Volume ends in a lone carriage return, so finding SFx Voume as a key of its own shows
    // that this ends a line too, and that the last line needs no end.
    const std::string file = temp.Write("Tatterly.CFG", kSettings);

    // Only the first section of a name is searched, so Extra, which stands under the second "[
    // options ]", gives the default. The value begins after the first equals sign, so "Sum=1=2"
    // gives "1=2". A pair of quotes around a value is dropped and the blanks inside are kept, but
    // a lone quote stays. Empty is a key that exists, so it gives "" and not the default.
    struct Case { const char* section; const char* key; const char* value; } const cases[] = {
        {"OPTIONS", "screen width", "1024"},
        {"Options", "Full Screen", "0"},
        {"Options", "name", "  padded  "},
        {"Options", "Quoted", "\"x"},
        {"Options", "Empty", ""},
        {"Options", "Sum", "1=2"},
        {" Options\t", " Screen Width ", "1024"},
        {"Options", "NoEquals line", "default"},
        {"Options", "Commented", "default"},
        {"Options", "Extra", "default"},
        {"sound", "music volume", "-1250"},
        {"Sound", "SFx Voume", "1.0"},
        {"Missing", "Screen Width", "default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadProfileString(file, c.section, c.key, "default"), c.value) << c.section << " / " << c.key;

    // The file name is matched without case as well, since the file was written as Tatterly.CFG.
    EXPECT_EQ(ReadProfileString(temp / "tatterly.cfg", "options", "screen width", ""), "1024");
    EXPECT_EQ(ReadProfileString(temp / "Missing.CFG", "Options", "Screen Width", "768"), "768");
}

TEST(ReadProfileInt, TakesTheLeadingInteger)
{
    TempFolder temp;
    const std::string file = temp.Write("Numbers.ini",
                                        "[N]\r\nPlain=12\r\nNegative=-7\r\nPlus=+5\r\nJunk=42abc\r\nWords=abc\r\n"
                                        "Huge=99999999999\r\nTiny=-99999999999\r\nLimit=-2147483648\r\nEmpty=\r\n"
                                        "Quoted=\"15\"\r\nSpaced=  8 \r\nSign=-\r\n");

    // Reading stops at the first character that is not a digit, so "42abc" gives 42. Text without
    // a leading number gives 0, while an empty value or a missing key gives the default 99.
    // Numbers beyond the range of int stop at its limits, so 99999999999 gives INT_MAX.
    struct Case { const char* key; int value; } const cases[] = {
        {"Plain", 12}, {"Negative", -7}, {"Plus", 5}, {"Junk", 42}, {"Words", 0}, {"Huge", INT_MAX},
        {"Tiny", INT_MIN}, {"Limit", INT_MIN}, {"Empty", 99}, {"Quoted", 15}, {"Spaced", 8}, {"Sign", 0},
        {"Missing", 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadProfileInt(file, "n", c.key, 99), c.value) << c.key;
    EXPECT_EQ(ReadProfileInt(temp / "missing.ini", "N", "Plain", -1250), -1250);
}

TEST(WriteProfileString, ChangesOneLineAndKeepsTheRest)
{
    TempFolder temp;
    const std::string file = temp.Write("Tatterly.CFG", "; settings\r\n"
                                                        "[Options]\r\n"
                                                        "Screen Width=1024\r\n"
                                                        "\r\n"
                                                        "[Sound]\n"
                                                        "Music Volume=-1250");

    // The line keeps the key's spelling from the file; only its value changes.
    EXPECT_TRUE(WriteProfileString(file, "options", "SCREEN WIDTH", "800"));
    // A new key goes below the last key of its section, above the blank line that precedes
    // [Sound].
    EXPECT_TRUE(WriteProfileString(file, "Options", "Full Screen", "0"));
    // The last line has no line end, so one is added first; otherwise both keys would run together
    // on one line.
    EXPECT_TRUE(WriteProfileString(file, "sound", "Music Mute", "1"));
    // A section that is not there yet is added at the end of the file, followed by its key.
    EXPECT_TRUE(WriteProfileString(file, "Editor", "Grid", "8"));
    EXPECT_EQ(ReadWholeFile(file), "; settings\r\n"
                                   "[Options]\r\n"
                                   "Screen Width=800\r\n"
                                   "Full Screen=0\r\n"
                                   "\r\n"
                                   "[Sound]\n"
                                   "Music Volume=-1250\r\n"
                                   "Music Mute=1\r\n"
                                   "[Editor]\r\n"
                                   "Grid=8\r\n");
    EXPECT_EQ(ReadProfileInt(file, "Options", "Screen Width", 0), 800);

    // A missing file is created, with no blank line ahead of its first section.
    const std::string fresh = temp / "Fresh.CFG";
    EXPECT_TRUE(WriteProfileString(fresh, "Options", "Screen Height", "768"));
    EXPECT_EQ(ReadWholeFile(fresh), "[Options]\r\nScreen Height=768\r\n");
}

TEST(WriteProfileString, RefusesWhatWouldBreakTheFile)
{
    TempFolder temp;
    const std::string file = temp.Write("Tatterly.CFG", "[Options]\r\nName=Ann\r\n");

    // Each of these would read back as something else or could not be found again. The first value
    // would add a Full Screen key, "Na=me" with "Bob" would read as key "Na" with value "me=Bob",
    // and the third section name would open a section called Other. Blank keys and empty section
    // names are refused as well.
    struct Case { const char* section; const char* key; const char* value; } const cases[] = {
        {"Options", "Name", "Bob\r\nFull Screen=0"},
        {"Options", "Name\n", "Bob"},
        {"Options]\r\n[Other", "Name", "Bob"},
        {"Options", "Na=me", "Bob"},
        {"Options", " ", "Bob"},
        {"", "Name", "Bob"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(WriteProfileString(file, c.section, c.key, c.value)) << c.section << " / " << c.key;
    // A refused write leaves the file as it was, down to the last byte.
    EXPECT_EQ(ReadWholeFile(file), "[Options]\r\nName=Ann\r\n");
}

TEST(WriteProfileString, MakesAReadOnlyFileWritableAndUpdatesIt)
{
    TempFolder temp;
    const std::string file = temp.Write("Tatterly.CFG", "[Options]\r\nFull Screen=1\r\n");
    ASSERT_TRUE(SetReadOnly(file, true));

    EXPECT_TRUE(WriteProfileString(file, "Options", "Full Screen", "0"));
    EXPECT_EQ(ReadWholeFile(file), "[Options]\r\nFull Screen=0\r\n");
    // The write takes the read-only mark off and does not set it again.
    EXPECT_FALSE(GetFileInfo(file).readOnly);
}

TEST(WriteProfileString, AnswersFalseWhenTheFileCannotBeWritten)
{
    TempFolder temp;
    // A write may create the file but not the folder around it.
    EXPECT_FALSE(WriteProfileString(temp / "missing/Tatterly.CFG", "Options", "Full Screen", "0"));
    EXPECT_FALSE(std::filesystem::exists(temp / "missing"));

    if (RunsAsSuperuser())
        return;   // the owner of every file writes and reads anything
    const std::string file = temp.Write("Locked/Tatterly.CFG", "[Options]\r\nFull Screen=1\r\n");
    // Only the folder loses its write permission, not the file, and the write is still expected to
    // fail with the old content in place.
    std::filesystem::permissions(temp / "Locked", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(WriteProfileString(file, "Options", "Full Screen", "0"));
    EXPECT_EQ(ReadWholeFile(file), "[Options]\r\nFull Screen=1\r\n");

    const std::string unreadable = temp.Write("Unreadable.CFG", "[Options]\r\nA=1\r\n");
    // A file that exists but cannot be read must not be taken for an empty one, or the write would
    // replace A=1 with nothing but the new key.
    std::filesystem::permissions(unreadable, std::filesystem::perms::owner_read, std::filesystem::perm_options::remove);
    EXPECT_FALSE(WriteProfileString(unreadable, "Options", "B", "2"));
    // Reading is allowed again so that the content can be compared.
    std::filesystem::permissions(unreadable, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    EXPECT_EQ(ReadWholeFile(unreadable), "[Options]\r\nA=1\r\n");
}

TEST(ProfileFileNames, ABareNameLivesInTheUserFolderAndADottedPathInTheWorkingFolder)
{
    const std::string config = GetEnvironment("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.empty());
    EXPECT_EQ(GetUserSettingsFolder(), config + "/tatterly");
    EXPECT_TRUE(std::filesystem::is_directory(config + "/tatterly"));

    EXPECT_TRUE(WriteProfileString("BareNameCD.INI", "Options", "Full Screen", "0"));
    EXPECT_EQ(ReadWholeFile(config + "/tatterly/BareNameCD.INI"), "[Options]\r\nFull Screen=0\r\n");
    // The read looks in the same user folder and finds the file there without case.
    EXPECT_EQ(ReadProfileInt("barenamecd.ini", "options", "full screen", 1), 0);

    TempFolder temp;
    const WorkingFolderScope scope(temp.Path().string());
    ASSERT_TRUE(scope.Entered());
    // The string holds a dot, two backslashes and the name, so a doubled separator still leads to
    // the working folder. The read below uses a single one.
    EXPECT_TRUE(WriteProfileString(".\\\\Tatterly.CFG", "Options", "Screen Width", "1024"));
    EXPECT_EQ(ReadWholeFile(temp / "Tatterly.CFG"), "[Options]\r\nScreen Width=1024\r\n");
    EXPECT_EQ(ReadProfileInt(".\\tatterly.cfg", "Options", "Screen Width", 0), 1024);
}

TEST(GetUserSettingsFolder, FallsBackToTheHomeFolder)
{
    TempFolder temp;
    const std::string config = GetEnvironment("XDG_CONFIG_HOME");
    const std::string home = GetEnvironment("HOME");
    // HOME points into the temporary folder, so the fallback creates nothing in the real home
    // folder.
    setenv("HOME", temp.Path().c_str(), 1);

    // An empty value and a relative path both count as if the variable were not set.
    for (const char* value : {"", "relative/config"}) {
        setenv("XDG_CONFIG_HOME", value, 1);
        EXPECT_EQ(GetUserSettingsFolder(), temp / ".config/tatterly") << value;
    }
    // Nothing in this test makes the folder, so asking for its path is what created it.
    EXPECT_TRUE(std::filesystem::is_directory(temp / ".config/tatterly"));

    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    if (home.empty())
        unsetenv("HOME");
    else
        setenv("HOME", home.c_str(), 1);
}
