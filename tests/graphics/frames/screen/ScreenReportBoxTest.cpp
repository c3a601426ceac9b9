/*
 * Checks a modal report box in two stages. The layout is tested as a plain calculation over texts
 * and screen sizes, with no device. The box itself is then opened over a software device, and its
 * drawing is read from the presented picture. Input comes from a headless message queue shared by
 * the whole process, so a test queues every message before it calls WaitForAnswer, which returns
 * only once something answers the box. The fixture empties that queue before and after each test
 * so that no message leaks into the next.
 */
#include "graphics/frames/screen/ScreenReportBox.h"

#include "core/system/StatusFont.h"
#include "graphics/frames/screen/ReportBoxLayout.h"

#include "support/TestClockScope.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/system/Clock.h"
#include "platform/window/Message.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768;
// Not a colour of the box, so what the box leaves uncovered tells itself apart.
constexpr uint32_t kGame = 0xFF5090D0u;

// A report as long as the game's "Not Found" reports, with paragraphs wider than any box.
std::string LongReport()
{
    // No line break falls inside this paragraph, so the layout has to wrap it; the two breaks at
    // its end leave an empty line.
    std::string text = "The game is looking for some data or a file but can not find it.  The item we are looking for "
                       "is \"Main Menu Overlay\" which should be in the \"Frame Overlay Options\" list.\n\n";
    for (int i = 0; i < 10; ++i)
        text += " " + std::to_string(i) + ") Layout number " + std::to_string(i) + "\n";
    text += "\n   A) You recently got a new file, some art or a new program, and the new file requires some other new "
            "file to make them work.  You should be able to get these other files by doing a get.\n";
    return text;
}

// Only the kind and the key are set; the other fields keep the message's defaults.
platform::Message Key(int virtualKey)
{
    platform::Message message;
    message.kind = platform::MessageKind::KeyDown;
    message.virtualKey = virtualKey;
    return message;
}

// The position is in the same pixels as the layout's parts, so a test can aim at a button by its
// rectangle.
platform::Message Button(platform::MessageKind kind, int x, int y)
{
    platform::Message message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    return message;
}

platform::Message Kind(platform::MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

// The box over a software device whose back buffer holds the game's last picture, answered from the queue of the
// process's (headless) window, on the test clock, so the wait between looks costs nothing.
class ReportBoxInWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::ClearHeadlessMessages();
        std::string error;
        // A failed assertion here skips the test body, so no test draws on a device that was not
        // created.
        ASSERT_TRUE(m_Device.Create(platform::GetWindow(), kWidth, kHeight, false, error)) << error;
        m_Device.Clear(kGame);
    }
    void TearDown() override { platform::ClearHeadlessMessages(); }

    // Reads the presented picture, not the back buffer, so something must have been presented
    // first. Rows follow one another without gaps: pixel (1, 1) is at index 1025. The top byte is
    // forced to opaque so that a result compares directly with the 0xFF colours.
    uint32_t Shown(int x, int y) const
    {
        return m_Device.GetPresentedPicture()[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] | 0xFF000000u;
    }

    CReportBoxPart Ok(const CReportBoxInWindow& box) const { return box.GetLayout().okButton; }

    // Declared before the device, so the test clock is in place before the device is built and
    // outlives it.
    const TestClockScope m_Clock{1000};
    platform::SoftwareDevice m_Device;
};

} // namespace

TEST(LayOutReportBox, KeepsEveryPartInsideTheBoxAndTheBoxOnTheScreen)
{
    // The 320 by 240 case has a caption and a text without a single blank, so neither can be
    // fitted by breaking between words. The last case has no text at all.
    struct Case {
        int width, height;
        std::string caption, text;
    } const cases[] = {
        {1024, 768, "Fatal Not Found Error", LongReport()},
        {640, 480, "Fatal Not Found Error", LongReport()},
        {1024, 768, "Error", "Executable path is not writable."},
        {320, 240, std::string(200, 'W'), std::string(3000, 'x')},
        {1024, 768, "Empty", ""},
    };
    for (const Case& c : cases) {
        const CReportBoxLayout layout = LayOutReportBox(c.caption, c.text, c.width, c.height);
        const CReportBoxPart& box = layout.box;
        const std::string what = c.caption.substr(0, 20) + " on " + std::to_string(c.width);
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= c.width && box.y + box.height <= c.height)
            << what;
        // A copy of the lines, so that the caption and the OK label go through the same check as
        // the text.
        std::vector<CReportBoxLine> texts = layout.lines;
        texts.push_back(layout.caption);
        texts.push_back(layout.okLabel);
        for (const CReportBoxLine& line : texts) {
            // The box may fill the screen exactly, but text must stay strictly inside the box,
            // hence the strict comparisons below.
            const int width = CStatusFont::GetTextWidth(line.text.c_str());
            EXPECT_TRUE(line.x > box.x && line.x + width < box.x + box.width && line.y > box.y &&
                        line.y + CStatusFont::kLineHeight < box.y + box.height)
                << what << ": \"" << line.text << "\" runs past the box";
        }
        const CReportBoxPart& ok = layout.okButton;
        // With no lines there is nothing for the button to lie under, and the empty check must
        // come first because back() on an empty vector is undefined.
        EXPECT_TRUE(ok.x > box.x && ok.x + ok.width < box.x + box.width && ok.y + ok.height < box.y + box.height &&
                    (layout.lines.empty() || ok.y > layout.lines.back().y + CStatusFont::kLineHeight))
            << what << ": the OK button is not under the text inside the box";
    }
}

TEST(LayOutReportBox, WrapsAtBlanksKeepsTheTextsLinesAndEndsATooLongTextWithAnEllipsis)
{
    const int space = CStatusFont::GetTextWidth(" ");
    const int word = CStatusFont::GetTextWidth("word");
    // The limit is exactly two words and one blank, so a line that just fits is kept whole. The
    // blank at the break belongs to neither line.
    EXPECT_EQ(WrapReportText("word word word", 2 * word + space),
              (std::vector<std::string>{"word word", "word"}));
    // A carriage return with its line feed counts as one break, the second line feed gives the
    // empty line, and the tab comes out as four blanks.
    EXPECT_EQ(WrapReportText("a\r\n\nb\tc", 1000), (std::vector<std::string>{"a", "", "b    c"}));
    // A word wider than the limit is split between letters: eight letters at a width of four give
    // two lines.
    EXPECT_EQ(WrapReportText("wordword", word), (std::vector<std::string>{"word", "word"}));

    // 400 line breaks need far more height than 768 pixels offer, so the layout must drop lines
    // and mark the cut in the last one it keeps.
    const CReportBoxLayout layout = LayOutReportBox("Caption", std::string(400, '\n'), 1024, 768);
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_LT(layout.lines.size(), 400u);
    EXPECT_EQ(layout.lines.back().text, "...");
}

TEST_F(ReportBoxInWindowTest, DrawsTheCaptionTextAndOkOverTheDimmedGameAndPutsTheGameBackAfter)
{
    CReportBoxInWindow box(platform::GetWindow(), m_Device);
    ASSERT_TRUE(box.Open("Fatal Not Found Error", LongReport()));
    // The dimmed shade expected below is two fifths of each channel of kGame, fractions dropped:
    // 80 gives 32, 144 gives 57 and 208 gives 83.
    const CReportBoxLayout& layout = box.GetLayout();
    // Around the box the game shows dimmed; the box is cream under a burgundy title bar.
    EXPECT_EQ(Shown(5, 5), 0xFF203953u);
    EXPECT_EQ(Shown(layout.box.x + 4, layout.box.y + layout.box.height - 4), 0xFFF5EBD6u);
    EXPECT_EQ(Shown(layout.titleBar.x + layout.titleBar.width - 4, layout.titleBar.y + 4), 0xFF7A2130u);
    // Each text writes pixels of about its own colour into its line (the font's edges blend into what is under it).
    const auto inked = [this](const CReportBoxLine& line, uint32_t ink) {
        const auto near = [ink](uint32_t pixel) {
            for (int shift : {0, 8, 16}) {
                // Both channels become int before the subtraction, since an unsigned difference
                // below zero would wrap to a huge value. A channel of 0x10 against 0x33 gives -35,
                // which still counts as near.
                const int difference = static_cast<int>((pixel >> shift) & 0xFFu) - static_cast<int>((ink >> shift) & 0xFFu);
                if (difference > 40 || difference < -40)
                    return false;
            }
            return true;
        };
        int count = 0;
        const int width = CStatusFont::GetTextWidth(line.text.c_str());
        for (int y = line.y; y < line.y + CStatusFont::kLineHeight; ++y)
            for (int x = line.x; x < line.x + width; ++x)
                count += near(Shown(x, y));
        return count;
    };
    EXPECT_GT(inked(layout.caption, 0xFFFBF3E2u), 30);
    EXPECT_GT(inked(layout.lines.front(), 0xFF33211Au), 30);
    // The OK label is much shorter than the other texts, so fewer inked pixels are asked of it.
    EXPECT_GT(inked(layout.okLabel, 0xFFFBF3E2u), 5);
    EXPECT_EQ(layout.caption.text, "Fatal Not Found Error");

    platform::QueueHeadlessMessage(Key(platform::vk::Return));
    box.WaitForAnswer();
    std::vector<uint32_t> after;
    int width = 0, height = 0;
    // The box object still exists here, so the picture must be back by the time WaitForAnswer
    // returns, not only when the box is destroyed. The back buffer is read because the game goes
    // on drawing there.
    ASSERT_TRUE(m_Device.ReadBackBuffer(after, width, height));
    EXPECT_EQ(after, std::vector<uint32_t>(static_cast<size_t>(kWidth * kHeight), kGame))
        << "the frame the game was drawing is not as the box found it";
}

TEST_F(ReportBoxInWindowTest, IsAnsweredByReturnSpaceEscapeAClickOnOkOrClosingTheWindowAndNothingElse)
{
    // Where each press and release goes: on OK, or beside it in the box.
    enum Place { OnOk, Beside };
    using platform::MessageKind;
    // Returns a function instead of a message, because the button's place is known only once a box
    // is open. With OK at x 400 and 80 wide, OnOk gives 440 and Beside gives 380, both at the
    // button's middle height.
    const auto at = [](MessageKind kind, Place place) {
        return [kind, place](const CReportBoxPart& ok) {
            return Button(kind, ok.x + (place == OnOk ? ok.width / 2 : -20), ok.y + ok.height / 2);
        };
    };
    struct Sequence {
        const char* what;
        std::vector<std::function<platform::Message(const CReportBoxPart&)>> inputs;
        bool answers;
    };
    // A mouse answer needs both the press and the release on OK, and a double click message counts
    // as the press. The mixed cases each get one half wrong.
    const std::vector<Sequence> cases = {
        {"Return", {[](const CReportBoxPart&) { return Key(platform::vk::Return); }}, true},
        {"Space", {[](const CReportBoxPart&) { return Key(platform::vk::Space); }}, true},
        {"Escape", {[](const CReportBoxPart&) { return Key(platform::vk::Escape); }}, true},
        {"a letter", {[](const CReportBoxPart&) { return Key('A'); }}, false},
        {"a click on OK", {at(MessageKind::ButtonDown, OnOk), at(MessageKind::ButtonUp, OnOk)}, true},
        {"a double click on OK", {at(MessageKind::ButtonDoubleClick, OnOk), at(MessageKind::ButtonUp, OnOk)}, true},
        {"a click beside OK", {at(MessageKind::ButtonDown, Beside), at(MessageKind::ButtonUp, Beside)}, false},
        {"a press beside OK let go on it", {at(MessageKind::ButtonDown, Beside), at(MessageKind::ButtonUp, OnOk)},
         false},
        {"a press on OK let go beside it", {at(MessageKind::ButtonDown, OnOk), at(MessageKind::ButtonUp, Beside)},
         false},
        {"a paint", {[](const CReportBoxPart&) { return Kind(MessageKind::Paint); }}, false},
        {"closing the window", {[](const CReportBoxPart&) { return Kind(MessageKind::Close); }}, true},
    };
    for (const Sequence& c : cases) {
        // A case that answers its box leaves the probe and the spare Return in the queue; without
        // this the next box would be answered by them.
        platform::ClearHeadlessMessages();
        CReportBoxInWindow box(platform::GetWindow(), m_Device);
        ASSERT_TRUE(box.Open("Question", "Answered?"));
        for (const auto& input : c.inputs)
            platform::QueueHeadlessMessage(input(Ok(box)));
        // Reached only while the box still waits; then Return answers it.
        bool stillWaiting = false;
        platform::QueueHeadlessProbe([&stillWaiting] { stillWaiting = true; });
        // Ends the wait for inputs that do not answer; without it WaitForAnswer would not return
        // in those cases.
        platform::QueueHeadlessMessage(Key(platform::vk::Return));
        box.WaitForAnswer();
        // The probe stays unrun when the inputs already ended the wait, so stillWaiting is the
        // opposite of answers.
        EXPECT_EQ(!stillWaiting, c.answers) << c.what;
    }
    // The window's close reaches the game after the box.
    platform::ClearHeadlessMessages();
    CReportBoxInWindow box(platform::GetWindow(), m_Device);
    ASSERT_TRUE(box.Open("Question", "Closed?"));
    platform::QueueHeadlessMessage(Kind(platform::MessageKind::Close));
    box.WaitForAnswer();
    platform::Message next;
    ASSERT_TRUE(platform::GetWindow().PeekMessage(next));
    EXPECT_EQ(next.kind, platform::MessageKind::Close);
}
