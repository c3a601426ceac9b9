/*
 * Drives buttons, check boxes and radio buttons mainly by calling their mouse, key and hot-key
 * handlers directly, then checks which commands ran, which codes the parent heard, which sounds
 * played and what was drawn. The fixture puts a test font and bevel setting into the shared window
 * defaults and restores them afterwards. Controls sit in screen coordinates on a recording parent,
 * so a click shows up as a command run or, without a command, as a recorded code. Groups are built
 * by passing an existing member to the constructor of the next one.
 */
#include "ui/controls/JButton.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "object/commands/Command.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/controls/JRadioButton.h"
#include "ui/controls/JToggleRadioButton.h"
#include "ui/JWindowDefaults.h"
#include "ui/services/LevelEditorWindowService.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"

#include "../ToolkitRootTest.h"
#include "RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

// Used with PlaceKeepRect so that a control stays where SetRectXYWH put it. The tests depend on
// this, as they send screen points worked out from that rectangle.
constexpr uint32_t kButtonKeepSizes = CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent;

class JButtonTest : public testing::Test {
protected:
    // The defaults are copied in the initializer list, before the body overwrites them; a copy
    // taken later would save the test's own font pointer.
    JButtonTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
        m_Parent.SetFont(&m_Font);
    }
    // The shared defaults point at m_Font, which dies with the fixture. This body runs before the
    // members are destroyed, so the pointer is replaced while the font still exists.
    ~JButtonTest() override { GetJWindowDefaults() = m_Saved; }

    // Adds the control to the parent over (x, 10)..(x + 20, 20) in screen coordinates.
    template <class T>
    T* Add(T* control, int32_t x)
    {
        control->SetRectXYWH(x, 10, 20, 10);
        m_Parent.AddChild(control, CJWindow::PlaceKeepRect, nullptr, 0, 0, kButtonKeepSizes);
        return control;
    }
    CJButton* AddButton(int32_t x = 10) { return Add(new CJButton(&m_Parent, "Go"), x); }

    // Sends a move before each button event, in the order a real pointer gives them: arrive,
    // press, travel, release.
    static void PressAndRelease(CJButton& button, const CPoint& at, const CPoint& releaseAt)
    {
        int32_t cursor = 0;
        button.OnMouseMove(at, CPoint{}, cursor);
        button.OnMouseDown(MouseButtonLeft, at);
        button.OnMouseMove(releaseAt, CPoint{}, cursor);
        button.OnMouseUp(MouseButtonLeft, releaseAt);
    }
    static void ClickOn(CJButton& button)
    {
        // The point lies 2 pixels in from the top left corner, (12, 12) for a control at (10, 10),
        // so it also falls inside controls that are only a few pixels high.
        const CPoint centre{button.GetScreenRect().m_Left + 2, button.GetScreenRect().m_Top + 2};
        PressAndRelease(button, centre, centre);
    }

    CJWindowDefaults m_Saved;
    CTenPixelFont m_Font;
    // Declared after m_Font and therefore destroyed before it, so the parent and the children it
    // still holds never outlive their font.
    CRecordingParentWindow m_Parent{200, 100};
};

} // namespace

TEST_F(JButtonTest, AReleaseOverTheButtonClicksIt)
{
    struct Case {
        const char* what;
        std::vector<CPoint> path; // press, moves, release
        int clicks;
    } const cases[] = {
        {"release on it", {{12, 12}, {15, 15}}, 1},
        {"release off it", {{12, 12}, {50, 15}}, 0},
        {"dragged off and back", {{12, 12}, {50, 15}, {14, 14}}, 1},
        {"press beside it", {{5, 12}, {12, 12}}, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh button and counter, so nothing carries over. The command counts
        // into runs, which is why the button is deleted before runs goes out of scope.
        CJButton* const button = AddButton();
        int runs = 0;
        button->SetCommand(new CCountingCommand(runs));
        int32_t cursor = 0;
        button->OnMouseMove(c.path.front(), CPoint{}, cursor);
        button->OnMouseDown(MouseButtonLeft, c.path.front());
        // Starts at 1 because the first point was already moved to and pressed. The last point is
        // moved to here and released on below: {12, 12}, {50, 15} gives one move off the button
        // and a release there, hence no click.
        for (size_t i = 1; i < c.path.size(); ++i)
            button->OnMouseMove(c.path[i], CPoint{}, cursor);
        button->OnMouseUp(MouseButtonLeft, c.path.back());
        EXPECT_EQ(runs, c.clicks) << c.what;
        // A click both runs the command and leaves a flag behind, so the two must agree. Reading
        // the flag clears it, which the second call checks.
        EXPECT_EQ(button->TakeClicked(), c.clicks > 0) << c.what;
        EXPECT_FALSE(button->TakeClicked()) << "taken once";
        delete button;
    }
    EXPECT_TRUE(m_Parent.m_Codes.empty()) << "a button with a command does not notify";
}

TEST_F(JButtonTest, AButtonWithoutCommandNotifiesCodeZeroAndPlaysTheActionSound)
{
    // Has to be in place before the click, because it collects sounds as they are played.
    CSoundRecorder sounds;
    CJButton* const button = AddButton();
    ClickOn(*button);
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{0});
    EXPECT_EQ(sounds.m_Sounds, std::vector<std::string>{"UI/Button Action.wav"});
    EXPECT_TRUE(button->HasClickFlash());
}

TEST_F(JButtonTest, ARepeatingButtonClicksOncePerRepeatAndNotOnRelease)
{
    CJButton* const button = AddButton();
    button->SetRepeatWhileHeld(true);
    int runs = 0;
    button->SetCommand(new CCountingCommand(runs));
    const CPoint at{12, 12};
    button->OnMouseDown(MouseButtonLeft, at);
    button->OnMouseRepeat(MouseButtonLeft, at);
    button->OnMouseRepeat(MouseButtonLeft, at);
    button->OnMouseUp(MouseButtonLeft, at);
    // The two repeats account for both runs: neither the press before them nor the release after
    // them adds one.
    EXPECT_EQ(runs, 2);
    // This press gets no repeat, so its release counts again: 2 + 1 = 3.
    ClickOn(*button);
    EXPECT_EQ(runs, 3) << "a new press clicks on release again";
}

TEST_F(JButtonTest, OtherButtonsHotKeysAndHoverCommands)
{
    CJButton* const button = AddButton();
    int rightClicks = 0, hovers = 0, leaves = 0;
    EXPECT_FALSE(button->OnMouseDown(MouseButtonRight, CPoint{12, 12})) << "no right-click command: not taken";
    button->m_RightClickCommand.reset(new CCountingCommand(rightClicks));
    // The right-click command runs on the press itself: no release is sent, yet the count below is
    // 1.
    EXPECT_TRUE(button->OnMouseDown(MouseButtonRight, CPoint{12, 12}));
    EXPECT_EQ(rightClicks, 1);

    button->SetHoverCommand(new CCountingCommand(hovers));
    button->SetLeaveCommand(new CCountingCommand(leaves));
    int32_t cursor = 0;
    // The first point enters the button, the second stays on it and the third leaves it. Hover
    // runs on the entry and leave on the exit, so three moves give one of each.
    for (const CPoint& p : {CPoint{12, 12}, CPoint{13, 12}, CPoint{50, 50}})
        button->OnMouseMove(p, CPoint{}, cursor);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(leaves, 1);
    button->SetEnabled(false);
    button->OnMouseMove(CPoint{12, 12}, CPoint{}, cursor);
    EXPECT_EQ(hovers, 1) << "a disabled button runs no hover command";
    EXPECT_FALSE(button->OnHotKey()) << "a disabled button ignores its hot key";
    button->SetEnabled(true);
    EXPECT_TRUE(button->OnHotKey());
    // The single 0 comes from the hot key of the enabled button. The right click, the hover and
    // leave commands and the refused hot key told the parent nothing.
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{0});
}

TEST_F(JButtonTest, KeysClickOnlyWhileTheLevelEditorIsOpen)
{
    CJRadioButton* const first = Add(new CJRadioButton(&m_Parent, "A"), 10);
    CJRadioButton* const second = Add(new CJRadioButton(&m_Parent, "B", first), 40);
    EXPECT_FALSE(first->OnKey(TypedSpace));
    EXPECT_FALSE(first->IsChecked());

    class COpenEditor final : public CNoLevelEditorWindow {
    public:
        bool IsOpen() const override { return true; }
    } editor;
    // The binding is declared after the editor and so ends before it, which keeps the bound
    // service alive for as long as it can be asked.
    const CServiceBinding<CLevelEditorWindowService> binding(GetLevelEditorWindowService(), editor);
    EXPECT_TRUE(first->OnKey(TypedSpace));
    EXPECT_TRUE(first->IsChecked());
    EXPECT_TRUE(first->OnKey(TypedArrowRight)) << "Right goes to the next member";
    EXPECT_TRUE(second->IsChecked());
    EXPECT_FALSE(first->IsChecked());
    // Moving the check by key also brings the newly checked member to the front of the parent's
    // children.
    EXPECT_EQ(m_Parent.GetFrontChild(), second);
    EXPECT_TRUE(second->OnKey(TypedArrowLeft)) << "Left goes to the previous member";
    EXPECT_TRUE(first->IsChecked());
    EXPECT_FALSE(first->OnKey('x'));
}

TEST_F(JButtonTest, ARadioGroupKeepsOneMemberCheckedAndItsTabStop)
{
    CSoundRecorder sounds;
    CJRadioButton* const a = Add(new CJRadioButton(&m_Parent, "A"), 10);
    CJRadioButton* const b = Add(new CJRadioButton(&m_Parent, "B", a), 40);
    CJRadioButton* const c = Add(new CJRadioButton(&m_Parent, "C", b), 70);
    // Each new member was given the one before it and joined behind it, so the ring runs a, b, c
    // and back to a.
    EXPECT_EQ(a->GetNextInGroup(), b);
    EXPECT_EQ(b->GetNextInGroup(), c);
    EXPECT_EQ(c->GetNextInGroup(), a);
    // With nothing checked the first member is the tab stop. Once b is clicked the stop moves
    // along with the check.
    EXPECT_TRUE(a->IsTabStop());
    EXPECT_FALSE(b->IsTabStop());

    // Checking from code is silent: the lists compared below hold one code and one sound, both
    // from the click on b.
    a->SetChecked(1);
    ClickOn(*b);
    EXPECT_TRUE(b->IsChecked());
    EXPECT_FALSE(a->IsChecked());
    EXPECT_TRUE(b->IsTabStop());
    EXPECT_FALSE(a->IsTabStop());
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{0});
    EXPECT_EQ(sounds.m_Sounds, std::vector<std::string>{"UI/Button Switch.wav"});

    ClickOn(*b);
    EXPECT_TRUE(b->IsChecked());
    EXPECT_EQ(m_Parent.m_Codes.size(), 1u) << "clicking the checked member sends nothing";
    EXPECT_FALSE(b->OnHotKey()) << "a checked member does not take its hot key";

    CJRadioButton* const lone = Add(new CJRadioButton(&m_Parent, "L"), 100);
    ClickOn(*lone);
    ClickOn(*lone);
    EXPECT_FALSE(lone->IsChecked()) << "outside a group a radio button toggles";
}

TEST_F(JButtonTest, AToggleGroupMayBeLeftWithNoneChecked)
{
    CJToggleRadioButton* const a = Add(new CJToggleRadioButton(&m_Parent, "A"), 10);
    CJToggleRadioButton* const b = Add(new CJToggleRadioButton(&m_Parent, "B", a), 40);
    ClickOn(*a);
    ClickOn(*b);
    EXPECT_FALSE(a->IsChecked());
    // The second click on b clears it without handing the check back to a, whereas in a plain
    // radio group the same click would leave b checked.
    ClickOn(*b);
    EXPECT_FALSE(b->IsChecked());
    EXPECT_FALSE(a->IsChecked());
}

TEST_F(JButtonTest, CheckBoxesToggleSilentlyAndStoreTheirStateUnlessGrouped)
{
    CSoundRecorder sounds;
    bool stored = false;
    CJCheckBox* const box = Add(new CJCheckBox(&m_Parent, "Mute"), 10);
    // The box keeps this address and writes its new state there at each click, true and then false
    // here.
    box->SetExternalState(&stored);
    ClickOn(*box);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(stored);
    ClickOn(*box);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(stored);
    EXPECT_TRUE(sounds.m_Sounds.empty());
    // No sound does not mean no notice: each of the two clicks still sent the parent code 0.
    EXPECT_EQ(m_Parent.m_Codes, (std::vector<int32_t>{0, 0}));

    CJCheckBox* const first = Add(new CJCheckBox(&m_Parent, "A"), 40);
    CJCheckBox* const second = Add(new CJCheckBox(&m_Parent, "B", first), 70);
    ClickOn(*first);
    ClickOn(*second);
    // Second is already checked at this point. Were it alone, this click would clear it, as it did
    // for the box above.
    ClickOn(*second);
    EXPECT_TRUE(second->IsChecked()) << "a grouped box is never unchecked by its own click";
    EXPECT_FALSE(first->IsChecked());
}

TEST_F(JButtonTest, ACheckBoxIsSizedToItsBoxAndCaption)
{
    // Capital height 10: a 12-pixel box; the font draws every character 0 pixels wide.
    CJCheckBox box(&m_Parent, "");
    EXPECT_EQ(box.GetBoxSize(), 12);
    // The box of 12, an empty caption of 0 and 1 further pixel make 13.
    EXPECT_EQ(box.GetWidth(), 13);
    EXPECT_EQ(box.GetHeight(), 12);
}

TEST_F(JButtonTest, AnImageButtonIsNotHoveredOverTransparentPixels)
{
    // The pressed image is opaque on its left half only.
    CFrame pressed;
    MakeCanvas(pressed, 20, 10);
    CColor opaque;
    opaque.Set(255, 0, 0, 255);
    // The filled rectangle ends before x 10, so columns 0 to 9 are opaque and 10 to 19 stay clear.
    pressed.FillRect(CRect{0, 0, 10, 10}, opaque);
    CFrame overlay;
    MakeCanvas(overlay, 20, 10);
    CJButton* const button = AddButton();
    button->SetImages(nullptr, &pressed, &overlay, true, 10, 10);
    // The points below rely on this placement: screen x 12 falls on image column 2, which is
    // opaque, and x 25 on column 15, which is transparent.
    ASSERT_EQ(button->GetScreenRect().m_Left, 10);
    ASSERT_EQ(button->GetWidth(), 20);
    int32_t cursor = 0;
    button->OnMouseMove(CPoint{12, 12}, CPoint{}, cursor);
    EXPECT_TRUE(button->IsHovered());
    button->OnMouseMove(CPoint{25, 12}, CPoint{}, cursor);
    EXPECT_FALSE(button->IsHovered());
    // The press is refused although x 25 lies within the button's rectangle, which runs from 10 to
    // 30.
    EXPECT_FALSE(button->OnMouseDown(MouseButtonLeft, CPoint{25, 12}));
}

TEST_F(JButtonTest, DeletingAGroupMemberLeavesTheOthersARing)
{
    CJRadioButton* const a = Add(new CJRadioButton(&m_Parent, "A"), 10);
    CJRadioButton* const b = Add(new CJRadioButton(&m_Parent, "B", a), 40);
    CJRadioButton* const c = Add(new CJRadioButton(&m_Parent, "C", b), 70);
    // The member is deleted directly, so its destruction has to close the gap: a must now lead to
    // c and c back to a.
    delete b;
    EXPECT_EQ(a->GetNextInGroup(), c);
    EXPECT_EQ(c->GetNextInGroup(), a);
    delete c;
    // A ring of one is no ring: the next member is null, not a itself. Code that walks a group has
    // to allow for that.
    EXPECT_EQ(a->GetNextInGroup(), nullptr);
    ClickOn(*a);
    ClickOn(*a);
    EXPECT_FALSE(a->IsChecked()) << "the last member is a lone radio button again";
}

TEST_F(JButtonTest, AHoveredButtonZoomsOverItsNeighbourhood)
{
    struct Case {
        float time;
        float dt;
        bool spills;
    } const cases[] = {
        {0.1f, 0.0f, false},
        {0.1f, 0.2f, true},
        {0.0f, 0.0f, true}, // without a zoom time the zoom is there at once
    };
    for (const Case& c : cases) {
        CJButton* const button = AddButton(10);
        button->SetHoverZoom(1.0f, c.time);
        int32_t cursor = 0;
        button->OnMouseMove(CPoint{15, 15}, CPoint{}, cursor);
        // With a zoom time of 0.1, a step of 0.0 leaves the zoom at its start, while 0.2 goes past
        // its end and the button is drawn beyond its left edge at x 10.
        button->Update(c.dt);
        CFrame canvas;
        MakeCanvas(canvas, 40, 30);
        m_Parent.Draw(&canvas);
        // Row 15 crosses the middle of the button, which spans y 10 to 20. The top byte of a pixel
        // is its alpha, so any value but 0 there means something was drawn.
        bool drawnLeftOfIt = false;
        // Column 9 holds the outline the parent draws around the button.
        for (int32_t x = 0; x < 9; ++x)
            drawnLeftOfIt = drawnLeftOfIt || (canvas.GetPixel(x, 15) >> 24) != 0;
        EXPECT_EQ(drawnLeftOfIt, c.spills) << "time " << c.time << ", dt " << c.dt;
        delete button;
    }
}

TEST_F(JButtonTest, AnImageButtonTakesItsCaptionAsToolTip)
{
    CJButton* const button = Add(new CJButton(&m_Parent, "&Undo"), 10);
    CFrame image;
    MakeCanvas(image, 8, 8);
    button->SetImage(&image, false, false);
    // The ampersand is dropped from the text and marks the letter after it, so the highlight
    // starts at 0 and covers the one character U.
    EXPECT_EQ(std::string(button->GetToolTip().GetText()), "Undo");
    EXPECT_EQ(button->GetToolTipHighlightStart(), 0);
    EXPECT_EQ(button->GetToolTipHighlightLength(), 1);
    // The image sets the width, 8 pixels plus a bevel on either side, in place of the 20 given by
    // Add.
    EXPECT_EQ(button->GetWidth(), 8 + 2 * button->GetBevelWidth());
    button->SetToolTip(CJString("Redo"), 2, 3, 0);
    EXPECT_EQ(button->GetToolTipHighlightLength(), 1) << "a start without a length highlights one character";
    // Showing the caption on the button empties the tool tip, even one set explicitly just before.
    button->SetCaptionOverImage(true);
    EXPECT_TRUE(button->GetToolTip().IsEmpty());
}

TEST_F(JButtonTest, AnImageCheckBoxDrawsAndIsSizedByItsPictures)
{
    // Fills a frame with the colour that stands for one letter, so LetterPicture can later tell
    // from the canvas which image was drawn at each pixel.
    const auto makeImage = [](CFrame& frame, int32_t width, int32_t height, char letter) {
        MakeCanvas(frame, width, height);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t word = LetterColor(letter);
                // The colour word holds red, green and blue from bit 16 downwards. Alpha is given
                // separately as 255 to make each pixel opaque.
                CColor color;
                color.Set((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF, 255);
                frame.SetPixel(x, y, color);
            }
    };
    CFrame pressed, normal, checked;
    makeImage(pressed, 3, 6, 'A');
    makeImage(normal, 4, 2, 'B');
    makeImage(checked, 2, 2, 'C');
    CJImageCheckBox* const box = Add(new CJImageCheckBox(&m_Parent, "On"), 10);
    box->SetImage(&pressed);
    box->SetFallbackImage(&normal);
    box->SetCheckedImage(&checked);
    // The images are 3 by 6, 4 by 2 and 2 by 2. The largest width, 4, and the largest height, 6,
    // come from different images, so the box has room for whichever is shown.
    EXPECT_EQ(box->GetBoxSize(), 4);
    EXPECT_EQ(box->GetWidth(), 0 + 4 + 1) << "the test font's caption has no width";
    EXPECT_EQ(box->GetHeight(), 6);

    // Draws the box on a fresh canvas of exactly its own size. The box sits at (10, 10) in the
    // parent, yet drawn by itself it starts at the canvas's top left corner.
    const auto picture = [&] {
        CFrame canvas;
        MakeCanvas(canvas, 5, 6);
        box->Draw(&canvas);
        return LetterPicture(canvas);
    };
    EXPECT_EQ(picture(), JoinRows({"BBBB.", "BBBB.", ".....", ".....", ".....", "....."}));
    box->SetChecked(1);
    EXPECT_EQ(picture(), JoinRows({"CC...", "CC...", ".....", ".....", ".....", "....."}));
    box->SetChecked(0);
    // No release follows, so the box is still pressed when it is drawn and shows the pressed image
    // instead of the normal one.
    box->OnMouseDown(MouseButtonLeft, CPoint{11, 11});
    EXPECT_EQ(picture(), JoinRows({"AAA..", "AAA..", "AAA..", "AAA..", "AAA..", "AAA.."}));
}

namespace {

// Takes a drag as its own, as the editor's palette buttons do.
class CDraggableButton : public CJButton {
public:
    using CJButton::CJButton;
    // Takes the mouse once a press on it became a drag, and for the rest of the drag.
    bool OnMouse(const CPoint&, const CPoint&, uint32_t buttons, int32_t&) override
    {
        // The second test is needed because the press ends as the drag begins: from then on
        // IsPressed is false and the captured left button is what marks the drag.
        if (!IsPressed() && !(GetCapturedButtons() & MouseBitLeft))
            return false;
        m_DragFrom = GetPressPoint();
        m_DragButtons = buttons;
        return true;
    }
    CPoint m_DragFrom;
    uint32_t m_DragButtons = 0;
};

} // namespace

TEST_F(JButtonTest, APressMovedMoreThanFourPixelsBecomesTheButtonsOwnDrag)
{
    CDraggableButton* const button = Add(new CDraggableButton(&m_Parent, "Drag"), 10);
    button->SetDragStartEnabled(true);
    int runs = 0;
    button->SetCommand(new CCountingCommand(runs));
    int32_t cursor = 0;
    button->OnMouseDown(MouseButtonLeft, CPoint{12, 12});
    button->OnMouseMove(CPoint{16, 12}, CPoint{}, cursor);
    EXPECT_EQ(button->GetCapturedButtons(), 0u) << "4 pixels are not yet a drag";
    // From 12 to 17 is 5 pixels, over the limit of 4, so this single move ends the press, captures
    // the left button and reaches OnMouse.
    button->OnMouseMove(CPoint{17, 12}, CPoint{}, cursor);
    EXPECT_EQ(button->GetCapturedButtons(), MouseBitLeft);
    EXPECT_EQ(button->m_DragButtons, static_cast<uint32_t>(MouseBitLeft));
    // The press point read during the drag is 17, where the drag began, and not 12, where the
    // button went down.
    EXPECT_EQ(button->m_DragFrom.m_X, 17);
    EXPECT_FALSE(button->IsPressed());
    button->OnMouseUp(MouseButtonLeft, CPoint{17, 12});
    EXPECT_EQ(runs, 0) << "a drag does not click";
}
