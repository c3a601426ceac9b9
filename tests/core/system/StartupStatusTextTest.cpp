/*
 * Checks how startup messages are laid out, without a real screen. RecordingSurface takes the
 * place of the display: it supplies text sizes and logs fills and texts with their positions.
 * Texts run along a line from 1,1, wrap at the right edge, and start over below an exit hint when
 * the area is full. Show draws once the option is on and both an area and a surface are set, so
 * the fixture sets option and surface and each test sets the area.
 */
#include "core/system/StartupStatusText.h"

#include "core/settings/TinkerOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A font of 6 x 12 pixels per character; every call is written down as text.
class RecordingSurface : public CStartupStatusSurface {
public:
    void MeasureText(const char* text, int& width, int& height) override
    {
        width = 6 * static_cast<int>(std::strlen(text));
        height = 12;
    }
    void FillBlack(int x, int y, int width, int height) override
    {
        m_Calls.push_back("fill " + Point(x, y) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void DrawText(int x, int y, const char* text) override { m_Calls.push_back("text " + Point(x, y) + " " + text); }
    void Flush() override { ++m_Flushes; }

    // The texts drawn, with where.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const std::string& call : m_Calls) {
            if (call.starts_with("text "))
                texts.push_back(call.substr(5));
        }
        return texts;
    }

    std::vector<std::string> m_Calls;
    // Counted apart from m_Calls, so the expected lists hold fills and texts alone.
    int m_Flushes = 0;

private:
    static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

class StartupStatusTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetEnableLoadingMessages(true);
        m_Status.SetSurface(&m_Surface);
    }
    // The option is global and outlives the test, so it is put back to off.
    void TearDown() override { SetEnableLoadingMessages(false); }

    // Declared before m_Status, which is given a pointer to it, and so destroyed after it.
    RecordingSurface m_Surface;
    CStartupStatusText m_Status;
};

TEST_F(StartupStatusTextTest, DrawsNothingUntilEnabledWithASurfaceAndTheOption)
{
    EXPECT_EQ(m_Status.Show("Loading", true, 0), 0) << "no area set";

    m_Status.SetArea(640, 480);
    SetEnableLoadingMessages(false);
    EXPECT_EQ(m_Status.Show("Loading", true, 0), 0) << "option off";
    SetEnableLoadingMessages(true);
    m_Status.SetSurface(nullptr);
    EXPECT_EQ(m_Status.Show("Loading", true, 0), 0) << "no surface";
    EXPECT_TRUE(m_Surface.m_Calls.empty());

    m_Status.SetSurface(&m_Surface);
    // The result is the width drawn: 7 characters of 6 pixels give 42, and a box of that size is
    // cleared before the text.
    EXPECT_EQ(m_Status.Show("Loading", true, 0), 42);
    EXPECT_EQ(m_Surface.m_Calls, (std::vector<std::string>{"fill 1,1 42x12", "text 1,1 Loading"}));
    EXPECT_EQ(m_Surface.m_Flushes, 1);
}

TEST_F(StartupStatusTextTest, RunsPiecesAlongALineAndWrapsAtTheRightEdge)
{
    // Show takes the text, whether the line ends after it, and the gap in pixels before it.
    m_Status.SetArea(100, 480);
    m_Status.Show("abc", false, 0);     // 18 wide
    m_Status.Show("de", false, 4);      // after a gap of 4
    m_Status.Show("fghij", true, 0);    // 1 + 18 + 4 + 12 + 30 = 65: still fits, then the line ends
    m_Status.Show("klmnopqrstuvw", false, 0);  // 78 wide from 1
    m_Status.Show("xyz", false, 0);     // 79 + 18 = 97 still fits
    m_Status.Show("1", false, 0);       // 97 + 6 > 100: a new line
    EXPECT_EQ(m_Surface.Texts(), (std::vector<std::string>{"1,1 abc", "23,1 de", "35,1 fghij", "1,13 klmnopqrstuvw",
                                                           "79,13 xyz", "1,25 1"}));
}

TEST_F(StartupStatusTextTest, ClearsAFullAreaAndStartsAgainUnderTheExitHint)
{
    m_Status.SetArea(200, 40);
    m_Status.Show("one", true, 0);      // top 1
    m_Status.Show("two", true, 0);      // top 13
    m_Status.Show("three", true, 0);    // top 25: 25 + 12 fits in 40
    m_Surface.m_Calls.clear();
    // The line would reach 37 + 12 = 49, past 40, so the whole area is cleared first. The hint
    // takes the top line, 28 characters or 168 pixels, and the new text follows at 13.
    m_Status.Show("four", true, 0);     // top 37 does not
    EXPECT_EQ(m_Surface.m_Calls, (std::vector<std::string>{"fill 0,0 200x40", "fill 1,1 168x12",
                                                           "text 1,1 *** Press Alt-F4 to exit ***",
                                                           "fill 1,13 24x12", "text 1,13 four"}));
    m_Status.Show("five", false, 0);
    EXPECT_EQ(m_Surface.Texts().back(), "1,25 five");
}

} // namespace
