/*
 * Checks what a caller of ShowMessageBox gets back and what is printed meanwhile: caption and text
 * go to standard error, and the answer is either the default for the button set or whatever an
 * installed answerer returns. The answerer is shared by the whole process, so a test that installs
 * one takes it out again at its end, or later tests would get its answers. Standard error captures
 * cannot be nested, so each is closed before the next begins. The line wrapping is checked apart
 * from this.
 */
#include "platform/window/MessageBox.h"
#include "platform/window/sdl/SdlMessageBox.h"

#include "support/MessageBoxAnswererScope.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

TEST(ShowMessageBox, PrintsCaptionAndTextToStandardError)
{
    testing::internal::CaptureStderr();
    // The line break inside the text is printed as it is; only the closing line end is added.
    ShowMessageBox("Insufficient Space", "tatterly requires at least 200 MB\nYou only have 3 MB Available.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Insufficient Space: tatterly requires at least 200 MB\nYou only have 3 MB Available.\n");
}

TEST(ShowMessageBox, AnswersTheFirstButtonByDefault)
{
    struct Case { MessageBoxButtons buttons; MessageBoxAnswer answer; } const cases[] = {
        {MessageBoxButtons::Ok, MessageBoxAnswer::Ok},
        {MessageBoxButtons::OkCancel, MessageBoxAnswer::Ok},
        {MessageBoxButtons::YesNo, MessageBoxAnswer::Yes},
        {MessageBoxButtons::YesNoCancel, MessageBoxAnswer::Yes},
    };
    // This capture just keeps the boxes out of the test's own output, so the text taken back is
    // dropped.
    testing::internal::CaptureStderr();
    for (const Case& c : cases)
        EXPECT_EQ(ShowMessageBox("Question", "Really?", c.buttons), c.answer) << static_cast<int>(c.buttons);
    testing::internal::GetCapturedStderr();
}

TEST(ShowMessageBox, AsksAnInstalledAnswererUntilItIsRemoved)
{
    std::string seen;
    SetMessageBoxAnswerer([&seen](const std::string& caption, const std::string& text, MessageBoxButtons buttons) {
        seen = caption + "|" + text + "|" + std::to_string(static_cast<int>(buttons));
        return MessageBoxAnswer::No;
    });
    testing::internal::CaptureStderr();
    const MessageBoxAnswer answer = ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNo);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, MessageBoxAnswer::No);
    // The 2 is the numeric value of YesNo, so reordering MessageBoxButtons breaks this line.
    EXPECT_EQ(seen, "Quit|Really quit?|2");
    EXPECT_EQ(printed, "Quit: Really quit?\n") << "an answered box is still reported";

    // Installing another hands back the one it replaces, which can be put back as it was.
    MessageBoxAnswerer previous = SetMessageBoxAnswerer(
        [](const std::string&, const std::string&, MessageBoxButtons) { return MessageBoxAnswer::Cancel; });
    ASSERT_TRUE(previous);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNoCancel), MessageBoxAnswer::Cancel);
    // The call returns the answerer that answered Cancel, hence true, and the first one is back to
    // answer No.
    EXPECT_TRUE(SetMessageBoxAnswerer(std::move(previous)));
    EXPECT_EQ(ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNo), MessageBoxAnswer::No);
    testing::internal::GetCapturedStderr();

    // An empty answerer removes the installed one. That has to happen before the test returns,
    // because the first lambda writes to the local string seen by reference.
    EXPECT_TRUE(SetMessageBoxAnswerer({}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes);
    testing::internal::GetCapturedStderr();
}

TEST(ShowMessageBox, AScopedAnswererGivesBackTheOneItReplaced)
{
    // The inner lambda copies the answer, since it is called after this function and its parameter
    // are gone.
    const auto answering = [](MessageBoxAnswer answer) {
        return [answer](const std::string&, const std::string&, MessageBoxButtons) { return answer; };
    };
    testing::internal::CaptureStderr();
    {
        const MessageBoxAnswererScope outer(answering(MessageBoxAnswer::No));
        {
            const MessageBoxAnswererScope inner(answering(MessageBoxAnswer::Cancel));
            EXPECT_EQ(ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNoCancel), MessageBoxAnswer::Cancel);
        }
        EXPECT_EQ(ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNo), MessageBoxAnswer::No)
            << "the outer scope's answerer is back";
    }
    EXPECT_EQ(ShowMessageBox("Quit", "Really quit?", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes)
        << "then the default answer";
    testing::internal::GetCapturedStderr();
}

TEST(WrapMessageBoxText, BreaksLongLinesAtTheirLastBlankAndKeepsTheLinesTheTextHad)
{
    // All cases wrap at 10 characters. "three four" is exactly 10 and stays whole, while "longer
    // line" is 11 and breaks. The blanks at a break are dropped, both of them in "one two  three".
    // Leading blanks are no place to break, so "   abcdefghijklmnop" is cut after 3 blanks and 7
    // letters.
    struct Case { const char* text; const char* wrapped; } const cases[] = {
        {"short", "short"},
        {"one two three four", "one two\nthree four"},
        {"one two  three", "one two\nthree"},
        {"abcdefghijklmnop", "abcdefghij\nklmnop"},
        {"   abcdefghijklmnop", "   abcdefg\nhijklmnop"},
        {"first line\n\nthird is a longer line", "first line\n\nthird is a\nlonger\nline"},
        {"ends with a break\n", "ends with\na break\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapMessageBoxText(c.text, 10), c.wrapped) << c.text;
}
