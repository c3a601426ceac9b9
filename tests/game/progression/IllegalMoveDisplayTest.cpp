/*
 * Drives the display of illegal-move messages through Show, Update, Draw and Hide, and checks
 * which text it draws, where and for how long. The fixture writes an options object and an overlay
 * layout into a data root and opens the two global lists over them, which must happen before Show
 * looks the options up. The layout's single item is a test class that records its draws in a
 * static vector, so a test reads back text, offset and time without looking at pixels.
 */
#include "game/progression/messages/IllegalMoveDisplay.h"

#include "object/libraries/GeneralObjectArray.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/ResourceFolderTest.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/progression/messages/IllegalMoveMessageOptions.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the message layout was drawn with.
struct MessageDraw {
    std::string message;
    float x, y;
    float time;
};

// A layout item that records each draw in place of drawing text.
class CTestMessageOverlay : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CTestMessageOverlay)

public:
    CTestMessageOverlay() { ConstructMembers(); }
    ~CTestMessageOverlay() override { DestroyMembers(); }

    // Applies the substitutions to the bare key, so the record holds just what the display
    // supplied for it. With no substitutions the key itself is recorded, which tells a missing
    // list from an empty message.
    void Draw(CFrameOverlayDrawParams& params) override
    {
        const CJString text = params.m_pSubstitutions ? params.m_pSubstitutions->Apply(CJString("%s[Message]"))
                                                      : CJString("%s[Message]");
        s_Draws.push_back({text.GetText(), params.m_Offset.m_X, params.m_Offset.m_Y, params.m_Time});
    }
    void Offset(int32_t, int32_t) override {}

    // Static because the item is created from the layout text and the tests hold no pointer to it.
    // It outlives each test, so it has to be cleared before a count of draws means anything.
    static std::vector<MessageDraw> s_Draws;
};

std::vector<MessageDraw> CTestMessageOverlay::s_Draws;

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTestMessageOverlay, CFrameOverlay, 1.0f, nullptr)

namespace {

// Initialised before the tests run, because the layout text below names the class and reading it
// has to find that name.
const bool g_TestClassesRegistered = RegisterTestClasses({&CTestMessageOverlay::SGetClassInfo});

// The last two messages share an id that differs just in case, and their order matters: a lookup
// has to ignore case and still return the earlier one. The line with the seconds is searched for
// and replaced by a later test, so its wording is fixed too.
const char kOptions[] = "CIllegalMoveMessageOptions\r\n{\r\n"
                        "Frame Overlay Options=Message\r\n"
                        "Seconds To Show Message=10\r\n"
                        "Message List=Array\r\n{\r\n"
                        "Message=CIllegalMoveMessage\r\n{\r\nMessage ID=DraggingDisabled\r\n"
                        "Message=You cannot move %s[Who] now\r\n}\r\n"
                        "Message=CIllegalMoveMessage\r\n{\r\nMessage ID=CantDropOnLot\r\n"
                        "Message=Not on the floor\r\n}\r\n"
                        "Message=CIllegalMoveMessage\r\n{\r\nMessage ID=cantdroponlot\r\n"
                        "Message=Second of its id\r\n}\r\n"
                        "}\r\n}\r\n";

// One item in the layout means one recorded draw for each draw of a shown message, which is why
// the tests expect a size of 1.
const char kLayout[] = "CFrameOverlayOptions\r\n{\r\nText Overlays=Array\r\n{\r\n"
                       "Array Item=CTestMessageOverlay\r\n{\r\nID=Line\r\n}\r\n}\r\n}\r\n";

// "Illegal Move Options" and its layout in a data root of the test's own.
class IllegalMoveDisplayTest : public ResourceFolderTest {
protected:
    IllegalMoveDisplayTest()
    {
        CTestMessageOverlay::s_Draws.clear();
        EXPECT_TRUE(m_Frame.Create(8, 8, 32));
    }
    // Both lists are global, so they are emptied here; otherwise the next test could find objects
    // read from this test's folder.
    ~IllegalMoveDisplayTest() override
    {
        GetGeneralObjectArray()->ClearEntries();
        GetFrameOverlayOptionsList().ClearEntries();
    }

    // Writes before opening, since the lists are filled from the folder. The options name their
    // layout as "Message", which is the name of the second file without its extension. Calling
    // this again replaces the options, as the timing test does for each of its cases.
    void WriteContent(const std::string& options)
    {
        Write("Resources/Illegal Move Options.Object.txt", options);
        Write("Resources/Message.FOO", kLayout);
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
        GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
    }

    // The draws the layout made in one draw of the display.
    std::vector<MessageDraw> DrawOnce()
    {
        CTestMessageOverlay::s_Draws.clear();
        m_Display.Draw(m_Frame);
        return CTestMessageOverlay::s_Draws;
    }

    CIllegalMoveDisplay m_Display;
    CFrame m_Frame;
};

} // namespace

TEST_F(IllegalMoveDisplayTest, FindsTheFirstMessageOfAnIdWithoutCase)
{
    WriteContent(kOptions);
    CIllegalMoveMessageOptions options;
    ASSERT_TRUE(options.LoadFromFile("Resources/Illegal Move Options.Object.txt", 0));
    EXPECT_EQ(options.m_SecondsToShowMessage, 10.0f);
    // "CANTDROPONLOT" fits two entries and must give the first. An id that is not listed and an
    // empty id both give an empty text rather than an error. The key %s[Who] comes back untouched,
    // since substitution is left to Show.
    struct Case {
        const char* id;
        const char* text;
    } const cases[] = {
        {"DraggingDisabled", "You cannot move %s[Who] now"},
        {"draggingdisabled", "You cannot move %s[Who] now"},
        {"CANTDROPONLOT", "Not on the floor"},
        {"PacifierDisabled", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(options.FindMessage(CJString(c.id)).GetText(), c.text) << c.id;
}

TEST_F(IllegalMoveDisplayTest, ShowsAfterTheNextUpdateWithItsTextOffsetAndTime)
{
    WriteContent(kOptions);
    CTextSubstitutionList who;
    who.AddString("%s[Who]", CJString("Ann"), 0);

    // The substitution is done within Show: the text already names Ann before the first update,
    // while drawing waits for that update.
    m_Display.Show(CJString("draggingdisabled"), &who, 0, -20);
    EXPECT_TRUE(m_Display.IsShown());
    EXPECT_STREQ(m_Display.GetText().GetText(), "You cannot move Ann now");
    EXPECT_TRUE(DrawOnce().empty()) << "nothing in the pass the message was shown in";

    m_Display.Update(0.25f);
    const std::vector<MessageDraw> draws = DrawOnce();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].message, "You cannot move Ann now");
    EXPECT_EQ(draws[0].x, 0.0f);
    EXPECT_EQ(draws[0].y, -20.0f);
    // The timer starts at 0 and the update adds its step, so the layout is drawn with 0 + 0.25.
    EXPECT_EQ(draws[0].time, 0.25f);

    m_Display.Hide();
    EXPECT_FALSE(m_Display.IsShown());
    EXPECT_TRUE(DrawOnce().empty());
}

TEST_F(IllegalMoveDisplayTest, UnknownIdsChangeOnlyTheTextAndTheOffset)
{
    WriteContent(kOptions);
    m_Display.Show(CJString("Nobody"), nullptr, 3, 4);
    EXPECT_FALSE(m_Display.IsShown()) << "nothing to show while hidden";
    EXPECT_EQ(m_Display.GetOffsetX(), 3);
    EXPECT_EQ(m_Display.GetOffsetY(), 4);

    m_Display.Show(CJString("CantDropOnLot"), nullptr, 0, 0);
    m_Display.Update(1.0f);
    // An unknown id replaces text and offset but leaves the timer at 1.0, whereas the known id
    // shown at the end sets it back to 0.
    m_Display.Show(CJString("Nobody"), nullptr, 5, 6);
    EXPECT_EQ(m_Display.GetTimer(), 1.0f) << "the shown message runs on";
    const std::vector<MessageDraw> draws = DrawOnce();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].message, "") << "with an empty text";
    EXPECT_EQ(draws[0].x, 5.0f);
    EXPECT_EQ(draws[0].y, 6.0f);

    m_Display.Show(CJString("CantDropOnLot"), nullptr, 0, 0);
    EXPECT_EQ(m_Display.GetTimer(), 0.0f) << "the same message again starts over";
}

TEST_F(IllegalMoveDisplayTest, HidesInTheUpdateThatReachesTheShowingTime)
{
    struct Case {
        const char* seconds;
        // The message is hidden once the timer is equal to or past the limit. In steps of 0.5, a
        // limit of 10 leaves it shown after 19 updates (9.5) and hides it in the 20th; 1.25 leaves
        // it shown at 0.5 and 1.0 and hides it at 1.5; 0 hides it in the first update.
        int updatesShown;
    } const cases[] = {{"10", 19}, {"1.25", 2}, {"0", 0}};
    for (const Case& c : cases) {
        std::string options = kOptions;
        // 26 is the length of the text being replaced, so the two must change together. If the
        // text were not found, replace would throw.
        options.replace(options.find("Seconds To Show Message=10"), 26,
                        std::string("Seconds To Show Message=") + c.seconds);
        WriteContent(options);
        // A new display for each case, so that no timer or options carry over from the case
        // before.
        CIllegalMoveDisplay display;
        display.Show(CJString("CantDropOnLot"), nullptr, 0, 0);
        int updates = 0;
        // The bound ends the loop if the message never hides; it only has to exceed the largest
        // expected count, 19.
        while (updates < 100) {
            display.Update(0.5f);
            if (!display.IsShown())
                break;
            ++updates;
        }
        EXPECT_EQ(updates, c.updatesShown) << c.seconds << " s";
        // A timer of -1 stands for hidden, and a further update must not start it running again.
        EXPECT_EQ(display.GetTimer(), -1.0f);
        display.Update(0.5f);
        EXPECT_FALSE(display.IsShown()) << "a hidden message stays hidden";
    }
}

using IllegalMoveDisplayDeathTest = IllegalMoveDisplayTest;

TEST_F(IllegalMoveDisplayDeathTest, NeedsItsOptionsAmongTheGeneralObjects)
{
    WriteContent("CFrameOverlayOptions\r\n{\r\n}\r\n");
    // EXPECT_EXIT runs the call in a child process, so this process goes on to the second case.
    // Here an object of the right name exists but is of another class, and the error has to name
    // both the object and the class expected.
    EXPECT_EXIT(m_Display.Show(CJString("CantDropOnLot"), nullptr, 0, 0), testing::ExitedWithCode(255),
                "Illegal Move Options.*CIllegalMoveMessageOptions");
    std::filesystem::remove(m_Folder.Path() / "Resources/Illegal Move Options.Object.txt");
    // Opened again after the removal, so that the list no longer holds the object at all and the
    // error names just the missing object.
    GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
    CIllegalMoveDisplay display;
    EXPECT_EXIT(display.Show(CJString("CantDropOnLot"), nullptr, 0, 0), testing::ExitedWithCode(255),
                "Illegal Move Options");
}
