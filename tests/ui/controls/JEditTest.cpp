/*
 * Drives a text edit through its key, mouse and clipboard calls and checks the text, the caret and
 * anchor, the scroll, the sounds and the codes sent to the parent. The selection lies between
 * anchor and caret, and the font's 6-pixel characters turn widths and click points into plain
 * sums. Insert mode and the window defaults are shared state, so the fixture restores both after
 * each test. Context menus come from a bound service, replaced here by one that counts requests or
 * one that answers with a given window.
 */
#include "ui/controls/JEdit.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/TextClipboard.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/controls/TextEditZoomWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/services/MenusService.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"
#include "../ToolkitRootTest.h"

#include "RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

// Menus that count the context menus asked for, and open none.
class CMenuCounter final : public CNoMenus {
public:
    // Answers null, so the edit is told of no open menu; the vector keeps one entry for each
    // request, in order.
    CJWindow* OpenEditContextMenu(CJEdit& edit, const CPoint&) override
    {
        m_OpenedFor.push_back(&edit);
        return nullptr;
    }
    std::vector<CJEdit*> m_OpenedFor;
};

// Menus that open the same window as every context menu.
class CMenuOpener final : public CNoMenus {
public:
    explicit CMenuOpener(CJWindow& menu) : m_Menu(menu) {}
    CJWindow* OpenEditContextMenu(CJEdit&, const CPoint&) override { return &m_Menu; }

private:
    // Held by reference and handed out as it is, so the window must outlive this object.
    CJWindow& m_Menu;
};

class JEditTest : public testing::Test {
protected:
    JEditTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
        m_Parent.SetFont(&m_Font);
    }
    ~JEditTest() override
    {
        // InsertMode gives access to the shared value itself. A test that left it at 0 would make
        // typing in the next test overwrite.
        CJEdit::InsertMode() = 1;
        GetJWindowDefaults() = m_Saved;
    }

    // An edit of the parent at (10, 10), 100 wide unless given.
    CJEdit* AddEdit(const char* text, int32_t width = 100)
    {
        auto* const edit = new CJEdit(&m_Parent, CJString(text));
        // The edit is built first so that its own height, worked out from the font, can be kept;
        // only the width is replaced.
        edit->SetRectXYWH(10, 10, width, edit->GetHeight());
        m_Parent.AddChild(edit, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                          CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
        return edit;
    }
    // Drops the answers of OnKey. A test that cares whether a key was taken calls OnKey itself.
    static void Type(CJEdit& edit, const std::vector<int32_t>& keys)
    {
        for (const int32_t key : keys)
            edit.OnKey(key);
    }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font; // characters 6 wide, unit 2, bevel 4
    CRecordingParentWindow m_Parent{400, 200};
    // Listens for the whole life of the fixture, so a test that counts sounds clears the list just
    // before the step it measures.
    CSoundRecorder m_Sounds;
};

} // namespace

TEST_F(JEditTest, StartsSizedToItsTextWithTheWholeTextSelected)
{
    // A line of text, 2 pixels more, and the bevel of 4 at top and bottom.
    const int32_t height = m_Font.GetLineHeight() + 2 + 8;
    // An empty edit is 12 characters wide: 72 + 8 = 80. "Hi" takes its own 12 pixels, 4 + 1 more,
    // four further character widths of 24 and the bevels of 8, which makes 49.
    struct Case {
        const char* text;
        int32_t width;
    } const cases[] = {
        {"", 12 * 6 + 8},
        {"Hi", 2 * 6 + 4 + 1 + 4 * 6 + 8},
    };
    for (const Case& c : cases) {
        CJEdit edit(&m_Parent, CJString(c.text));
        EXPECT_EQ(edit.GetWidth(), c.width) << c.text;
        EXPECT_EQ(edit.GetHeight(), height);
        EXPECT_EQ(edit.GetAnchor(), 0);
        EXPECT_EQ(edit.GetCaret(), static_cast<int32_t>(std::string(c.text).size()));
        EXPECT_TRUE(edit.IsTabStop());
        EXPECT_TRUE(edit.IsOutlined());
    }
    // An ampersand is plain text here, whereas a button caption takes it as the mark of a
    // highlighted letter.
    CJEdit ampersand(&m_Parent, CJString("R&D"));
    EXPECT_STREQ(ampersand.GetTextCStr(), "R&D");
}

TEST_F(JEditTest, TypingPassesTheFiltersLimitsAndRange)
{
    struct Case {
        const char* what;
        const char* text;
        std::function<void(CJEdit&)> setUp;
        std::vector<int32_t> keys;
        const char* result;
        // The caret can move while the text stays: in the read-only row it goes from 2 to 1
        // although "ab" is untouched.
        int32_t caret;
        // One sound for each character refused. In the fit-width row 16 characters take 96 pixels
        // and a 17th would make 102 in an edit 100 wide, so 4 of the 20 keys sound.
        size_t errorSounds;
        // A character refused by a filter or by the range sends no code, but one refused for lack
        // of room still sends 1: the full row types three keys, keeps two and sends three codes.
        // Backspace or Delete sends two codes when it removes text, and Delete at the end of the
        // text sends one.
        std::vector<int32_t> codes;
    } const cases[] = {
        {"typed", "", nullptr, {'a', 'b', 'c'}, "abc", 3, 0, {1, 1, 1}},
        {"replaces the selection", "hello", nullptr, {'x'}, "x", 1, 0, {1}},
        {"inserts at the caret", "ac", nullptr, {TypedEnd, TypedArrowLeft, 'b'}, "abc", 2, 0, {1}},
        {"full", "", [](CJEdit& e) { e.m_MaximumLength = 2; }, {'a', 'b', 'c'}, "ab", 2, 1, {1, 1, 1}},
        {"numbers only", "", [](CJEdit& e) { e.m_NumbersOnly = true; }, {'1', 'x', '-', '.'}, "1-.", 3, 1,
         {1, 1, 1}},
        {"forbidden", "", [](CJEdit& e) { e.SetForbiddenCharacters(CJString(",;")); }, {'a', ';', 'b'}, "ab", 2, 1,
         {1, 1}},
        {"upper case", "", [](CJEdit& e) { e.m_UpperCase = true; }, {'a', 'B', '1'}, "AB1", 3, 0, {1, 1, 1}},
        {"out of range", "", [](CJEdit& e) { e.m_Minimum = 1; e.m_Maximum = 10; }, {'0'}, "", 0, 1, {}},
        {"in range", "", [](CJEdit& e) { e.m_Minimum = 1; e.m_Maximum = 10; }, {'5'}, "5", 1, 0, {1}},
        {"fit width", "", [](CJEdit& e) { e.m_FitWidth = true; }, std::vector<int32_t>(20, 'w'), "wwwwwwwwwwwwwwww",
         16, 4, std::vector<int32_t>(20, 1)},
        {"read-only", "ab", [](CJEdit& e) { e.m_Editable = false; }, {TypedEnd, 'c', TypedBackspace, TypedDelete}, "ab",
         1, 0, {1, 1}},
        {"overwrite", "abc", [](CJEdit&) { CJEdit::InsertMode() = 0; }, {TypedHome, 'X', 'Y', 'Z', 'W'}, "XYZW", 4, 0,
         {1, 1, 1, 1}},
        {"line break", "a", [](CJEdit& e) { e.SetEnterInsertsLineBreak(true); }, {TypedEnd, TypedReturn}, "a\n", 2, 0,
         {1}},
        {"backspace", "abc", nullptr, {TypedEnd, TypedBackspace}, "ab", 2, 0, {1, 1}},
        {"backspace at the start", "abc", nullptr, {TypedHome, TypedBackspace}, "abc", 0, 0, {}},
        {"backspace over a selection to the start", "abc", [](CJEdit& e) { e.SetCaret(2, 1); e.SetCaret(0, 2); },
         {TypedBackspace}, "c", 0, 0, {1, 1}},
        {"delete", "abc", nullptr, {TypedHome, TypedDelete}, "bc", 0, 0, {1, 1}},
        {"delete at the end", "abc", nullptr, {TypedEnd, TypedDelete}, "abc", 3, 0, {1}},
        {"delete the selection", "abc", nullptr, {TypedDelete}, "", 0, 0, {1, 1}},
    };
    for (const Case& c : cases) {
        CJEdit* const edit = AddEdit(c.text);
        if (c.setUp)
            c.setUp(*edit);
        // Cleared after the set-up, so that only the keys of this case are counted, not the
        // building of the edit or a SetCaret call.
        m_Parent.m_Codes.clear();
        m_Sounds.m_Sounds.clear();
        Type(*edit, c.keys);
        EXPECT_STREQ(edit->GetTextCStr(), c.result) << c.what;
        EXPECT_EQ(edit->GetCaret(), c.caret) << c.what;
        EXPECT_EQ(m_Sounds.m_Sounds.size(), c.errorSounds) << c.what;
        for (const std::string& sound : m_Sounds.m_Sounds)
            EXPECT_EQ(sound, "Player Error.wav");
        EXPECT_EQ(m_Parent.m_Codes, c.codes) << c.what;
        // The overwrite row sets the shared mode to 0, and the rows after it expect insertion.
        CJEdit::InsertMode() = 1;
        delete edit;
    }
}

TEST_F(JEditTest, KeysThatMoveTheCaretAndTheirAnswers)
{
    CJEdit* const edit = AddEdit("0123456789012345678901234");
    // The rows share one edit, so each starts where the last one ended. The caret begins at 25,
    // behind the text: Page Up goes back 20 to 5, Page Down returns to 25, then come 24 and 0. On
    // a single line, Up and Down are not taken.
    struct Case {
        int32_t key;
        bool taken;
        int32_t caret;
    } const cases[] = {
        {TypedPageUp, true, 5}, {TypedPageDown, true, 25}, {TypedArrowLeft, true, 24}, {TypedHome, true, 0},
        {TypedArrowUp, false, 0},    {TypedArrowDown, false, 0},     {TypedF2, false, 0},   {3, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit->OnKey(c.key), c.taken) << c.key;
        EXPECT_EQ(edit->GetCaret(), c.caret) << c.key;
        // The edit starts with all its text selected, so the first move already has to drop the
        // selection.
        EXPECT_FALSE(edit->HasSelection()) << c.key;
    }
    // The same F2 was refused in the table above; this flag is what lets it open the zoom window
    // in front of the edit.
    edit->SetZoomAllowed(true);
    EXPECT_TRUE(edit->OnKey(TypedF2));
    EXPECT_NE(dynamic_cast<CTextEditZoomWindow*>(m_Parent.GetFrontChild()), nullptr);
    // Insert toggles the mode shared by every edit.
    EXPECT_TRUE(edit->OnKey(TypedInsert));
    // The mode stays at 0 when the test ends, and the fixture's destructor sets it back.
    EXPECT_EQ(CJEdit::InsertMode(), 0);
}

TEST_F(JEditTest, UndoSwapsWithTheTextOfTheLastActivation)
{
    CJEdit* const edit = AddEdit("old");
    // Activation stores the current text for undo. Text and stored copy are then equal, so the
    // Undo call below answers false.
    edit->SetActive(true);
    EXPECT_FALSE(edit->Undo(false));
    EXPECT_STREQ(edit->GetUndoText().GetText(), "old");
    // The whole of "old" is still selected, so the n replaces it and the other letters follow.
    Type(*edit, {'n', 'e', 'w'});
    m_Parent.m_Codes.clear();
    // Text and stored copy change places, so a second Ctrl+Z brings "new" back. The restored text
    // is selected from 0 to 3, and the parent gets one code for the whole swap.
    EXPECT_TRUE(edit->OnKey(TypedCtrlZ));
    EXPECT_STREQ(edit->GetTextCStr(), "old");
    EXPECT_EQ(edit->GetAnchor(), 0);
    EXPECT_EQ(edit->GetCaret(), 3);
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{1});
    edit->OnKey(TypedCtrlZ);
    EXPECT_STREQ(edit->GetTextCStr(), "new");
}

TEST_F(JEditTest, TheClipboardCommandsFollowTheFlags)
{
    CJEdit* const edit = AddEdit("abcd");
    // The first call puts anchor and caret together at 1, the second moves the caret alone to 3.
    // That selects the characters at 1 and 2, "bc".
    edit->SetCaret(1, 1);
    edit->SetCaret(3, 2);
    EXPECT_TRUE(edit->Cut(true));
    EXPECT_STREQ(edit->GetTextCStr(), "ad");
    CJString clip;
    ASSERT_TRUE(GetTextClipboard().GetText(clip));
    EXPECT_STREQ(clip.GetText(), "bc");
    EXPECT_TRUE(edit->Paste(true));
    EXPECT_STREQ(edit->GetTextCStr(), "abcd");
    // The paste went in at 1, where the cut left the caret, and the caret ends behind the two new
    // characters.
    EXPECT_EQ(edit->GetCaret(), 3);

    // Pasted text meets the same filters as typed text.
    GetTextClipboard().SetText(CJString("x;"));
    edit->SetForbiddenCharacters(CJString(";"));
    m_Sounds.m_Sounds.clear();
    EXPECT_TRUE(edit->Paste(true));
    // The x goes in at caret 3. The semicolon is dropped with one sound, and does not stop the
    // rest of the paste.
    EXPECT_STREQ(edit->GetTextCStr(), "abcxd");
    EXPECT_EQ(m_Sounds.m_Sounds.size(), 1u);

    edit->m_Editable = false;
    edit->SelectAll();
    // Given false, these commands only answer whether they could act: Delete(false) answers true
    // below with everything selected, yet the text is still "abcxd" at the end.
    EXPECT_TRUE(edit->Copy(false));
    EXPECT_FALSE(edit->Cut(false));
    EXPECT_FALSE(edit->Paste(false));
    EXPECT_FALSE(edit->Delete(false));
    edit->m_Editable = true;
    edit->m_Selectable = false;
    EXPECT_FALSE(edit->Copy(false));
    EXPECT_TRUE(edit->Delete(false));

    // A password never reaches the clipboard in clear.
    GetTextClipboard().SetText(CJString("kept"));
    // Made selectable again so that the password flag alone is the reason for the refusals that
    // follow.
    edit->m_Selectable = true;
    edit->m_Password = true;
    edit->SelectAll();
    EXPECT_FALSE(edit->Copy(true));
    EXPECT_FALSE(edit->Cut(true));
    EXPECT_STREQ(edit->GetTextCStr(), "abcxd");
    ASSERT_TRUE(GetTextClipboard().GetText(clip));
    EXPECT_STREQ(clip.GetText(), "kept");
}

TEST_F(JEditTest, SetTextValidatedKeepsTheOldTextWhenTheNewOneIsOutOfRange)
{
    CJEdit* const edit = AddEdit("12");
    edit->m_Maximum = 255;
    edit->SetTextValidated(CJString("300"));
    EXPECT_STREQ(edit->GetTextCStr(), "12");
    // The list was not cleared beforehand, so this shows that neither the set-up nor the refused
    // 300 told the parent anything.
    EXPECT_TRUE(m_Parent.m_Codes.empty());
    edit->SetTextValidated(CJString("200"));
    EXPECT_STREQ(edit->GetTextCStr(), "200");
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{1});
}

TEST_F(JEditTest, MapsTextIndicesAndPointsAcrossWrappedLines)
{
    // A client width of 30 wraps "aaa bbb" after the blank: the display text is "aaa \nbbb".
    CJEdit* const edit = AddEdit("aaa bbb", 38);
    edit->m_MultiLine = true;
    EXPECT_STREQ(edit->GetDisplayText().GetText(), "aaa \nbbb");
    const int32_t step = m_Font.GetLineHeight() + 2;
    // Indices count the text without the inserted break. Index 4 is therefore still at the end of
    // the first line, x 4 + 4 * 6 = 28, and index 5 is one character into the second line, x 4 + 6
    // = 10.
    struct PointCase {
        int32_t index;
        int32_t x;
        int32_t y;
    } const points[] = {{0, 4, 4}, {3, 4 + 18, 4}, {4, 4 + 24, 4}, {5, 4 + 6, 4 + step}, {7, 4 + 18, 4 + step}};
    for (const PointCase& c : points) {
        const CPoint point = edit->GetCaretPoint(c.index);
        EXPECT_EQ(point.m_X, c.x) << c.index;
        EXPECT_EQ(point.m_Y, c.y) << c.index;
    }
    // A point goes to the nearest gap between characters, and a tie goes left: x 19 is 15 past the
    // bevel, or 2.5 characters, and gives 2, while x 20 gives 3. A point below the text counts for
    // the last line, so (5, 500) gives 4, where "bbb" begins.
    struct HitCase {
        CPoint point;
        int32_t index;
    } const hits[] = {
        {{4, 5}, 0}, {{18, 5}, 2}, {{19, 5}, 2}, {{20, 5}, 3}, {{200, 5}, 4}, {{200, 4 + step}, 7}, {{5, 500}, 4},
    };
    for (const HitCase& c : hits)
        EXPECT_EQ(edit->GetIndexAtPoint(c.point), c.index) << c.point.m_X << "," << c.point.m_Y;

    // Up and Down keep the column: 7 is three characters into the second line, and 3 is three into
    // the first. On the first line a further Up is still taken but leaves the caret alone.
    edit->SetCaret(7, 1);
    EXPECT_TRUE(edit->OnKey(TypedArrowUp));
    EXPECT_EQ(edit->GetCaret(), 3);
    EXPECT_TRUE(edit->OnKey(TypedArrowUp));
    EXPECT_EQ(edit->GetCaret(), 3);
    EXPECT_TRUE(edit->OnKey(TypedArrowDown));
    EXPECT_EQ(edit->GetCaret(), 7);

    edit->m_MultiLine = false;
    edit->m_Password = true;
    // One star stands for each of the 7 characters, the blank included, and with wrapping off
    // there is no break.
    EXPECT_STREQ(edit->GetDisplayText().GetText(), "*******");
}

TEST_F(JEditTest, TheMouseSetsExtendsAndSelectsWords)
{
    CJEdit* const edit = AddEdit("one two three", 200);
    // Screen x of the middle of character i: 10 (edit) + 4 (bevel) + 6 i + 3.
    const auto at = [](int32_t i) { return CPoint{10 + 4 + 6 * i + 1, 15}; };
    // at(5) is x 45, one pixel into character 5, so the nearest gap is the one before that
    // character.
    EXPECT_TRUE(edit->OnMouseDown(MouseButtonLeft, at(5)));
    EXPECT_EQ(edit->GetCaret(), 5);
    EXPECT_FALSE(edit->HasSelection());
    int32_t cursor = 0;
    // Moving with the left button held extends the selection: the caret follows to 9 and the
    // anchor stays where the press put it.
    EXPECT_TRUE(edit->OnMouse(at(9), CPoint{}, MouseBitLeft, cursor));
    EXPECT_EQ(edit->GetAnchor(), 5);
    EXPECT_EQ(edit->GetCaret(), 9);
    bool handled = false;
    EXPECT_TRUE(edit->OnDoubleClick(MouseButtonLeft, at(5), handled));
    // Character 5 is the w of "two", which fills indices 4 to 6. The anchor goes before the word
    // and the caret just behind it, at 7.
    EXPECT_EQ(edit->GetAnchor(), 4);
    EXPECT_EQ(edit->GetCaret(), 7);

    CMenuCounter menus;
    const CServiceBinding<CMenusService> binding(GetMenusService(), menus);
    edit->m_Editable = false;
    EXPECT_TRUE(edit->OnMouseDown(MouseButtonRight, at(1)));
    // A read-only edit still asks for its context menu, once, and passes itself along.
    EXPECT_EQ(menus.m_OpenedFor, (std::vector<CJEdit*>{edit}));
    EXPECT_EQ(edit->GetCursor(at(1)), 1);
}

TEST_F(JEditTest, ScrollsToKeepTheCaretInView)
{
    // A client width of 32 shows five of the ten characters.
    CJEdit* const edit = AddEdit("0123456789", 40);
    edit->SetActive(true);
    CFrame canvas;
    MakeCanvas(canvas, 40, 30);
    // The text is 60 pixels wide, so a scroll of 60 - 32 = 28 brings its last character to the
    // right edge. With the caret behind that character the scroll is 2 more, 30.
    struct Case {
        int32_t key;
        int32_t scroll;
    } const cases[] = {{TypedEnd, 30}, {TypedArrowLeft, 28}, {TypedHome, 0}, {TypedEnd, 30}};
    for (const Case& c : cases) {
        edit->OnKey(c.key);
        edit->Draw(&canvas);
        EXPECT_EQ(edit->GetScroll(), c.scroll) << c.key;
    }
    // Without the keyboard the edit shows its text from the start; with it back, the caret at the end again.
    edit->SetActive(false);
    edit->Draw(&canvas);
    EXPECT_EQ(edit->GetScroll(), 0) << "without the keyboard";
    edit->SetActive(true);
    edit->Draw(&canvas);
    EXPECT_EQ(edit->GetScroll(), 30) << "with the keyboard back";
    // Its context menu takes the keyboard, and the text stays where it was, the selection drawn over it.
    CJWindow menu(nullptr);
    // This opener answers with a real window, so the edit has an open menu when it loses the
    // keyboard. Without one, the same SetActive(false) sent the scroll back to 0 above.
    CMenuOpener menus(menu);
    const CServiceBinding<CMenusService> binding(GetMenusService(), menus);
    edit->OnMouseDown(MouseButtonRight, CPoint{20, 15});
    edit->SetActive(false);
    edit->Draw(&canvas);
    EXPECT_EQ(edit->GetScroll(), 30) << "while the context menu is open";
    // New text resets the scroll at once, with no draw in between, and puts the caret at its end,
    // 2.
    edit->SetText(CJString("ab"));
    EXPECT_EQ(edit->GetScroll(), 0);
    EXPECT_EQ(edit->GetCaret(), 2);
}
