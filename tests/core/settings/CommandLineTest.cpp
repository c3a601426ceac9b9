/*
 * Checks how switches, text values and integers are read from a command line that the whole
 * process shares. A test stores its text with SetCommandLineText and then queries it by name, in
 * any case of letters. A switch must end where its word ends, while a value may follow its name
 * directly.
 */
#include "core/settings/CommandLine.h"

#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class CommandLineTest : public testing::Test {
protected:
    // The text outlives a test, and KeepsTheTextItWasGiven expects to start with an empty one.
    void TearDown() override { SetCommandLineText(""); }
};

TEST_F(CommandLineTest, KeepsTheTextItWasGiven)
{
    EXPECT_STREQ(GetCommandLineText(), "");
    SetCommandLineText("/NoJPEG /ScreenBitDepth 16");
    EXPECT_STREQ(GetCommandLineText(), "/NoJPEG /ScreenBitDepth 16");
    SetCommandLineText(nullptr);
    EXPECT_STREQ(GetCommandLineText(), "");
}

TEST_F(CommandLineTest, FindsASwitchOnlyAsAWordOfItsOwn)
{
    // A match may begin inside a word, as in x/NoJPEG, but must end at white space or at the end
    // of the text. After the failed match in /NoJPEGx the search goes on and finds the later
    // /NoJPEG.
    struct Case { const char* line; const char* name; bool found; } const cases[] = {
        {"/NoJPEG", "/NoJPEG", true},
        {"/nojpeg", "/NoJPEG", true},
        {"/NOJPEG\t/NoCompression", "/NoJPEG", true},
        {"/NoCompression /NoJPEG", "/NoJPEG", true},
        {"x/NoJPEG\r\n", "/NoJPEG", true},
        {"/NoJPEGx", "/NoJPEG", false},
        {"/NoJPEG2 /NoCompression", "/NoJPEG", false},
        {"/NoJPEGx /NoJPEG", "/NoJPEG", true},
        {"/NoJPE", "/NoJPEG", false},
        {"", "/NoJPEG", false},
        {"/NoJPEG", "", false},
    };
    for (const Case& c : cases) {
        SetCommandLineText(c.line);
        EXPECT_EQ(HasCommandLineSwitch(c.name), c.found) << "\"" << c.line << "\" " << c.name;
    }
    EXPECT_FALSE(HasCommandLineSwitch(nullptr));
}

TEST_F(CommandLineTest, TakesTheValueAfterTheFirstOccurrence)
{
    // Quotes keep spaces in a value, and an empty pair still counts as a value. Without a closing
    // quote the opening one is dropped and the value ends at the first space.
    struct Case { const char* line; bool found; const char* value; } const cases[] = {
        {"/ScreenBitDepth 16", true, "16"},
        {"/screenbitdepth \t 24 /NoJPEG", true, "24"},
        {"/ScreenBitDepth16", true, "16"},
        {"/ScreenBitDepth \"My Folder\\x y\" /NoJPEG", true, "My Folder\\x y"},
        {"/ScreenBitDepth \"\" next", true, ""},
        {"/ScreenBitDepth \"open ended", true, "open"},
        {"/ScreenBitDepth 16 /ScreenBitDepth 32", true, "16"},
        {"/NoJPEG /ScreenBitDepth", false, ""},
        {"/ScreenBitDepth   \t", false, ""},
        {"/NoJPEG", false, ""},
    };
    for (const Case& c : cases) {
        SetCommandLineText(c.line);
        CJString value("unchanged");
        EXPECT_EQ(GetCommandLineValue("/ScreenBitDepth", value), c.found) << c.line;
        EXPECT_STREQ(value.GetText(), c.found ? c.value : "unchanged") << c.line;
    }
}

TEST_F(CommandLineTest, ReadsAnIntegerOrGivesTheDefault)
{
    // The default of 32 is used only when no value follows; text that is no number gives 0, and a
    // number too large stops at INT_MAX.
    struct Case { const char* line; int value; } const cases[] = {
        {"/ScreenBitDepth 16", 16},
        {"/ScreenBitDepth -8", -8},
        {"/ScreenBitDepth abc", 0},
        {"/ScreenBitDepth 99999999999", INT_MAX},
        {"/ScreenBitDepth", 32},
        {"", 32},
    };
    for (const Case& c : cases) {
        SetCommandLineText(c.line);
        EXPECT_EQ(GetCommandLineInt("/ScreenBitDepth", 32), c.value) << c.line;
    }
}

} // namespace
