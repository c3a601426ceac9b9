/*
 * Checks settings kept in INI files, both through free functions that take a file and a section
 * and through CIniSection, which holds the two. A reader gives back the caller's default when the
 * section or key is missing, and a writer creates the file if needed and answers whether it
 * succeeded. Text has further rules: characters of code one are dropped on writing and put back on
 * reading if the default had them, and wide text is stored in an 8-bit form.
 */
#include "core/settings/IniSection.h"

#include "core/strings/JString.h"

#include "platform/system/FileSystem.h"
#include "platform/system/ProfileFile.h"

#include "support/SettingsFileScope.h"
#include "support/TempFolder.h"

#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

class IniSectionTest : public testing::Test {
protected:
    TempFolder m_Temp;
    // Built from m_Temp, so it must be declared after it: members are initialised in the order of
    // their declaration. GoogleTest makes a new fixture for each test, so a test sees only the
    // settings it wrote itself.
    const std::string m_File = m_Temp / "Settings.CFG";
};

TEST_F(IniSectionTest, ReadsBackWhatWasWrittenAndDefaultsWhatIsMissing)
{
    const char* file = m_File.c_str();
    EXPECT_EQ(GetIniInt(file, "Options", "Screen Width", 1024), 1024) << "no file yet";
    EXPECT_TRUE(GetIniBool(file, "Options", "Full Screen", true));
    EXPECT_EQ(GetIniFloat(file, "Options", "Screen Brightness", 1.5f), 1.5f);

    ASSERT_TRUE(WriteIniInt(file, "Options", "Screen Width", 800));
    ASSERT_TRUE(WriteIniBool(file, "Options", "Full Screen", false));
    ASSERT_TRUE(WriteIniFloat(file, "Options", "SFx Voume", 0.75f));
    ASSERT_TRUE(WriteIniString(file, "Options", "Player", "Ann"));

    EXPECT_EQ(GetIniInt(file, "options", "screen width", 1024), 800) << "names are found without case";
    EXPECT_FALSE(GetIniBool(file, "Options", "Full Screen", true));
    EXPECT_EQ(GetIniFloat(file, "Options", "SFx Voume", 1.0f), 0.75f);
    EXPECT_EQ(GetIniInt(file, " \t\r\nOptions", "Screen Width", 0), 800) << "leading white space of the section";
    EXPECT_EQ(GetIniInt(file, "Options", "Screen Height", 768), 768);
    EXPECT_EQ(GetIniInt(file, "Sound", "Screen Width", 7), 7);

    // The buffer carries the default in and the result out, so its first text remains only when
    // the key is missing.
    char player[16] = "nobody";
    GetIniString(file, "Options", "Player", player, sizeof(player));
    EXPECT_STREQ(player, "Ann");
    char missing[16] = "nobody";
    GetIniString(file, "Options", "Missing", missing, sizeof(missing));
    EXPECT_STREQ(missing, "nobody");
}

TEST_F(IniSectionTest, WritesNumbersInTheirPlainForms)
{
    const char* file = m_File.c_str();
    // Whole floats lose their decimal point, so 1.0 is stored as 1, and keys stay in the order in
    // which they were written.
    ASSERT_TRUE(WriteIniFloat(file, "Options", "SFx Voume", 1.0f));
    ASSERT_TRUE(WriteIniFloat(file, "Options", "Screen Brightness", 2.5f));
    ASSERT_TRUE(WriteIniInt(file, "Options", "Music Volume", -1250));
    ASSERT_TRUE(WriteIniBool(file, "Options", "Master Mute", true));
    EXPECT_EQ(ReadWholeFile(m_File),
              "[Options]\r\nSFx Voume=1\r\nScreen Brightness=2.5\r\nMusic Volume=-1250\r\nMaster Mute=1\r\n");
}

TEST_F(IniSectionTest, ReadsMalformedNumbersAsTheLibraryConversionsDo)
{
    // Each key exists, so the defaults below must not be used: abc gives 0 rather than 5, and
    // 12abc gives the 12 it starts with.
    m_Temp.Write("Settings.CFG", "[Options]\r\nWords=abc\r\nJunk=12abc\r\nFloat=0.5x\r\nNoFloat=x\r\nTrue=2\r\n");
    const char* file = m_File.c_str();
    EXPECT_EQ(GetIniInt(file, "Options", "Words", 5), 0);
    EXPECT_EQ(GetIniInt(file, "Options", "Junk", 5), 12);
    EXPECT_EQ(GetIniFloat(file, "Options", "Float", 1.0f), 0.5f);
    EXPECT_EQ(GetIniFloat(file, "Options", "NoFloat", 1.0f), 0.0f);
    EXPECT_TRUE(GetIniBool(file, "Options", "True", false)) << "any value but 0 is true";
    // The default goes through its "%g" text, which keeps six digits.
    EXPECT_EQ(GetIniFloat(file, "Options", "Missing", 0.123456789f), 0.123457f);
}

TEST_F(IniSectionTest, MakesAReadOnlySettingsFileWritableAndUpdatesIt)
{
    m_Temp.Write("Settings.CFG", "[Options]\r\nScreen Width=640\r\n");
    // The write has to clear this flag before it can change the file, and the flag stays cleared
    // afterwards.
    ASSERT_TRUE(platform::SetReadOnly(m_File, true));

    EXPECT_TRUE(WriteIniInt(m_File.c_str(), "Options", "Screen Width", 1024));
    EXPECT_FALSE(platform::GetFileInfo(m_File).readOnly);
    EXPECT_EQ(GetIniInt(m_File.c_str(), "Options", "Screen Width", 0), 1024);
}

TEST_F(IniSectionTest, AnswersFalseWhenTheFileCannotBeWritten)
{
    // A missing file is created on writing, but a missing folder is not.
    const std::string inMissingFolder = m_Temp / "missing/Settings.CFG";
    EXPECT_FALSE(WriteIniInt(inMissingFolder.c_str(), "Options", "Screen Width", 1024));
}

TEST_F(IniSectionTest, KeepsCodeOnesOutOfTheFile)
{
    // The literals are split because a hex escape takes in every hex digit that follows: without
    // the break, the a of ayer would become part of the character code.
    ASSERT_TRUE(WriteIniString(m_File.c_str(), "\x01Opt\x01ions", "Pl\x01\x01" "ayer", "\x01" "A\x01n\x01n"));
    EXPECT_EQ(ReadWholeFile(m_File), "[Options]\r\nPlayer=Ann\r\n");

    char plain[16] = "x";
    GetIniString(m_File.c_str(), "Opt\x01ions", "\x01Player", plain, sizeof(plain));
    EXPECT_STREQ(plain, "Ann") << "code ones leave the names, and a plain default gives a plain value";
}

// A default that carried code ones puts one before every character read; a character never goes in without it.
TEST_F(IniSectionTest, MarksTheValueWhenTheDefaultCarriedCodeOnes)
{
    ASSERT_TRUE(WriteIniString(m_File.c_str(), "Options", "Word", "abcd"));
    // A marked character takes two bytes and the terminator one. Size 9 holds all four pairs, size
    // 8 only three with a byte to spare, and size 2 has no room for a pair, so it gives an empty
    // text. With the plain default z each character takes one byte, so size 4 holds abc.
    struct Case { const char* defaultText; unsigned size; const char* expected; } const cases[] = {
        {"\x01z", 16, "\x01" "a\x01" "b\x01" "c\x01" "d"},
        {"\x01z", 9, "\x01" "a\x01" "b\x01" "c\x01" "d"},
        {"\x01z", 8, "\x01" "a\x01" "b\x01" "c"},
        {"\x01z", 4, "\x01" "a"},
        {"\x01z", 3, "\x01" "a"},
        {"\x01z", 2, ""},
        {"\x01z", 1, ""},
        {"z", 5, "abcd"},
        {"z", 4, "abc"},
        {"z", 1, ""},
    };
    for (const Case& c : cases) {
        // Larger than the largest size tried, so the byte just past the stated size can always be
        // read.
        char buffer[20];
        std::memset(buffer, '#', sizeof(buffer));
        std::strcpy(buffer, c.defaultText);
        // Read after the default is copied in, because for a size of 1 this byte is part of the
        // default's own text.
        const char past = buffer[c.size];
        GetIniString(m_File.c_str(), "Options", "Word", buffer, c.size);
        EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
        EXPECT_EQ(buffer[c.size], past) << "nothing written past the buffer, size " << c.size;
    }

    char missing[8] = "\x01" "a\x01" "b";
    GetIniString(m_File.c_str(), "Options", "Missing", missing, sizeof(missing));
    EXPECT_STREQ(missing, "\x01" "a\x01" "b") << "the default is read back marked";

    // With a size of 0 there is no room even for a terminator, so the buffer must stay as it was.
    char untouched[4] = "abc";
    GetIniString(m_File.c_str(), "Options", "Word", untouched, 0);
    EXPECT_STREQ(untouched, "abc");
}

TEST_F(IniSectionTest, NamesTheSettingsFileAfterTheGame)
{
    EXPECT_STREQ(GetDefaultIniFileName().GetText(), ".\\Config.INI");
    // A writable game gets a path that starts with a dot and two backslashes, doubled again here
    // by the escapes. Otherwise the name has no folder part and ends in CD.INI. An empty game name
    // still gives a file name.
    struct Case { const char* name; bool writable; const char* fileName; } const cases[] = {
        {"My Game Deluxe", true, ".\\\\My Game Deluxe.CFG"},
        {"My Game Deluxe", false, "My Game DeluxeCD.INI"},
        {"Tatterly", true, ".\\\\Tatterly.CFG"},
        {"Tatterly", false, "TatterlyCD.INI"},
        {"", true, ".\\\\.CFG"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(BuildSettingsFileName(c.name, c.writable).GetText(), c.fileName) << c.name;
}

TEST_F(IniSectionTest, KeepsAWritableGamesSettingsInTheWorkingFolderAndOthersInTheUserFolder)
{
    // Makes the temporary folder the working folder, so that the relative name lands there. As a
    // local it ends before the fixture's m_Temp does.
    const WorkingFolderScope scope(m_Temp.Path().string());
    ASSERT_TRUE(scope.Entered());

    const CJString local = BuildSettingsFileName("My Game Deluxe", true);
    ASSERT_TRUE(WriteIniInt(local.GetText(), "Options", "Screen Width", 800));
    // The file is found under its bare name, so the dot and backslashes were resolved against the
    // working folder.
    EXPECT_TRUE(std::filesystem::exists(m_Temp.Path() / "My Game Deluxe.CFG"));

    const CJString user = BuildSettingsFileName("My Game Deluxe", false);
    ASSERT_TRUE(WriteIniInt(user.GetText(), "Options", "Screen Width", 640));
    const std::filesystem::path userFile = std::filesystem::path(platform::GetUserSettingsFolder()) /
                                           "My Game DeluxeCD.INI";
    EXPECT_TRUE(std::filesystem::exists(userFile));
    // The same section and key hold 640 in one file and 800 in the other, so neither write reached
    // the wrong file.
    EXPECT_EQ(GetIniInt(user.GetText(), "Options", "Screen Width", 0), 640);
    EXPECT_EQ(GetIniInt(local.GetText(), "Options", "Screen Width", 0), 800);
    // This file was written to the user settings folder and not to the test's own, so the test
    // removes it itself.
    std::filesystem::remove(userFile);
}

TEST_F(IniSectionTest, RecordReadsAndWritesItsOwnFileAndSection)
{
    const CIniSection record(m_File.c_str(), "Sound");
    EXPECT_STREQ(record.GetFileName(), m_File.c_str());
    EXPECT_STREQ(record.GetSectionName(), "Sound");

    ASSERT_TRUE(record.WriteInt("Music Volume", -1250));
    ASSERT_TRUE(record.WriteBool("Music Mute", true));
    ASSERT_TRUE(record.WriteFloat("SFx Voume", 0.5f));
    // Reading with the free function shows that the record wrote to the file and section it was
    // given, and not just that it can read back its own values.
    EXPECT_EQ(GetIniInt(m_File.c_str(), "Sound", "Music Volume", 0), -1250);
    EXPECT_EQ(record.GetInt("Music Volume", 0), -1250);
    EXPECT_TRUE(record.GetBool("Music Mute", false));
    EXPECT_EQ(record.GetFloat("SFx Voume", 1.0f), 0.5f);
    EXPECT_EQ(record.GetInt("Master Volume", 3333), 3333);
}

TEST_F(IniSectionTest, ProcessRecordStartsWithTheDefaultFileAndOptions)
{
    // One record for the whole process. Its default file name has to be checked before the scope
    // below directs it to another file.
    CIniSection& settings = GetIniSection();
    EXPECT_STREQ(settings.GetSectionName(), "Options");
    EXPECT_EQ(std::string(settings.GetFileName()), ".\\Config.INI");

    // While this scope lasts, the process record writes to the temporary file, which is why the
    // free function finds the value there.
    const SettingsFileScope file(m_File);
    ASSERT_TRUE(settings.WriteInt("Display FPS", 1));
    EXPECT_EQ(GetIniInt(m_File.c_str(), "Options", "Display FPS", 0), 1);
}

TEST_F(IniSectionTest, GetStringBringsAWideTextBackFromItsEightBitForm)
{
    // Two of these units are above 0xFF and do not fit in eight bits, so the text would be lost
    // without its 8-bit form. The zero ends it.
    const unsigned short wideUnits[] = {0x41, 0x3A9, 0x20AC, 0};
    const CJString wide(wideUnits);
    const CIniSection record(m_File.c_str(), "Options");

    ASSERT_TRUE(WriteIniString(m_File.c_str(), "Options", "Title", wide.GetEightBitForm().GetText()));
    // The file holds the tagged form, which GetString must recognise and turn back into wide text.
    EXPECT_NE(ReadWholeFile(m_File).find("UNICODE-HEX<"), std::string::npos);
    CJString read;
    record.GetString("Title", read);
    ASSERT_TRUE(read.IsWide());
    EXPECT_EQ(read.Compare(wide), 0);

    CJString fallback(wideUnits);
    record.GetString("Missing", fallback);
    EXPECT_EQ(fallback.Compare(wide), 0) << "a wide default survives the 8-bit read";

    // Longer than the old fixed buffer of 256 characters.
    const std::string longText(600, 'x');
    EXPECT_TRUE(WriteIniString(m_File.c_str(), "Options", "Long", longText.c_str()));
    CJString longRead;
    // The value must arrive whole, so all 600 characters are compared, not only the start.
    record.GetString("Long", longRead);
    EXPECT_EQ(std::string(longRead.GetText()), longText);
}

} // namespace
