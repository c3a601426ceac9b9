#include "ui/controls/JComboBox.h"

#include "core/input/TypedKey.h"
#include "core/lists/DirectoryTree.h"
#include "core/lists/DynamicList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JPopUpListBox.h"
#include "ui/controls/JPopUpMenu.h"

#include "../ToolkitRootTest.h"
#include "RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

std::string SelectedText(CJComboBox& combo)
{
    CJString text;
    return combo.GetSelectedText(text).GetText();
}

CPoint CentreOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

// A combo of five fabrics in a parent that records its codes, on the root; "Linen" chosen.
class JComboBoxTest : public ToolkitRootTest {
protected:
    JComboBoxTest()
    {
        for (const char* name : {"Cotton", "Lace", "Linen", "Silk", "Velvet"})
            m_Fabrics.AddItem(name);
        // Room for a pop-up of all five rows under a combo near the top.
        MakeCanvas(m_Canvas, 200, 200);
        m_Root->SizeToFrame(&m_Canvas);
        m_Parent = Add(new CRecordingParentWindow(200, 200));
    }

    CJComboBox* MakeCombo(int32_t y)
    {
        auto* const combo = new CJComboBox(m_Parent, &m_Fabrics, 30, nullptr);
        m_Parent->AddChild(combo, CJWindow::PlaceAtOffsets, nullptr, 10, y, CJWindow::LayoutPixelOffsets);
        combo->SelectItemByData(m_Fabrics.Find("Linen", -1), true);
        m_Parent->m_Codes.clear();
        return combo;
    }

    // Opens the combo's pop-up with a click on its button and clicks the pop-up's fourth row, Silk; false where no
    // pop-up opened.
    bool ClickTheFourthRowOfItsPopUp(CJComboBox& combo)
    {
        const CPoint button = CentreOf(*combo.GetDropButton());
        Click(button.m_X, button.m_Y);
        CJPopUpListBox* const popUp = combo.GetPopUp();
        if (!popUp)
            return false;
        const int32_t rowHeight = popUp->GetRowHeight();
        const CRect& list = popUp->GetScreenRect();
        Click(list.m_Left + 10, list.m_Top + popUp->GetUnit() + 3 * rowHeight + rowHeight / 2 - popUp->GetScroll());
        return true;
    }

    CDynamicList m_Fabrics;
    CRecordingParentWindow* m_Parent = nullptr;
};

} // namespace

TEST_F(JComboBoxTest, ThePopUpOpensUnderTheComboItsArrowsMoveTheComboAndEscapePutsTheFirstChoiceBack)
{
    CJComboBox* const combo = MakeCombo(10);
    m_Parent->BringChildToFront(combo);
    Type(TypedArrowDown);
    CJPopUpListBox* const popUp = combo->GetPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(m_Root->GetFrontChild(), popUp);
    EXPECT_EQ(popUp->GetScreenRect().m_Top, combo->GetScreenRect().m_Bottom);
    EXPECT_EQ(popUp->GetScreenRect().m_Left, combo->GetScreenRect().m_Left);
    EXPECT_EQ(SelectedText(*combo), "Silk") << "the key went on to the pop-up";
    Type(TypedArrowDown);
    EXPECT_EQ(SelectedText(*combo), "Velvet");
    Type(TypedEscape);
    EXPECT_EQ(combo->GetPopUp(), nullptr);
    EXPECT_EQ(SelectedText(*combo), "Linen");
    EXPECT_EQ(m_Parent->m_Codes, (std::vector<int32_t>{1, 1, 1})) << "each step and the restore";
}

TEST_F(JComboBoxTest, AClickOnTheButtonOpensAClickOnARowChoosesAndAClickOutsideCancels)
{
    CJComboBox* const combo = MakeCombo(10);
    ASSERT_TRUE(ClickTheFourthRowOfItsPopUp(*combo));
    EXPECT_EQ(combo->GetPopUp(), nullptr);
    EXPECT_EQ(SelectedText(*combo), "Silk");
    EXPECT_EQ(m_Parent->m_Codes.back(), 0) << "a choice tells the parent code 0";

    const CPoint button = CentreOf(*combo->GetDropButton());
    Click(button.m_X, button.m_Y);
    ASSERT_NE(combo->GetPopUp(), nullptr);
    Type(TypedArrowUp);
    Click(195, 195);
    EXPECT_EQ(combo->GetPopUp(), nullptr);
    EXPECT_EQ(SelectedText(*combo), "Silk") << "a press outside cancels";
}

TEST_F(JComboBoxTest, AnEntryIsChosenThroughTheWindowThatHoldsTheList)
{
    CJComboBox* const combo = MakeCombo(10);
    EXPECT_TRUE(CJListBox::SelectItemByDataOfWindow(m_Fabrics.Find("Velvet", -1), combo, false));
    EXPECT_EQ(SelectedText(*combo), "Velvet");
    EXPECT_EQ(m_Parent->m_Codes, std::vector<int32_t>{1});
    EXPECT_FALSE(CJListBox::SelectItemByDataOfWindow(0, m_Parent, false)) << "the parent holds a combo, no list";
}

TEST_F(JComboBoxTest, APopUpWithoutRoomBelowOpensAbove)
{
    CJComboBox* const combo = MakeCombo(170);
    combo->OpenPopUp();
    EXPECT_EQ(combo->GetPopUp()->GetScreenRect().m_Bottom, combo->GetScreenRect().m_Top);
}

TEST_F(JComboBoxTest, FoldersOfAPopUpOverATreeOpenInPlace)
{
    CDynamicList names;
    for (const char* name : {"Hats/Bonnet", "Hats/Cap", "Hats/Top", "Shoes/Boot", "Shoes/Clog", "Shoes/Pump",
                             "Gloves/Kid", "Gloves/Lace", "Gloves/Silk", "Belts/Sash", "Belts/Cord", "Veils/Net",
                             "Veils/Tulle", "Capes/Opera", "Capes/Rain", "Coats/Frock"})
        names.AddItem(name);
    CDirectoryTree tree(names);
    auto* const combo = new CJComboBox(m_Parent, &tree, 30, nullptr);
    m_Parent->AddChild(combo, CJWindow::PlaceAtOffsets, nullptr, 10, 2, CJWindow::LayoutPixelOffsets);
    combo->OpenPopUp();
    CJPopUpListBox* const popUp = combo->GetPopUp();
    ASSERT_NE(popUp, nullptr);
    const int32_t rows = popUp->GetRowCount();
    popUp->SetSelection(0, false);
    Type(TypedArrowRight);
    EXPECT_GT(popUp->GetRowCount(), rows);
    EXPECT_EQ(combo->GetPopUp(), popUp) << "opening a folder keeps the pop-up open";
    combo->GetPopUp()->Destroy();
}

TEST_F(JComboBoxTest, APopUpMenuOpensWhenItsRowIsPressed)
{
    auto* const menu = new CJPopUpMenu(m_Parent, &m_Fabrics, 30, nullptr);
    m_Parent->AddChild(menu, CJWindow::PlaceAtOffsets, nullptr, 10, 10, CJWindow::LayoutPixelOffsets);
    EXPECT_FALSE(menu->GetList()->m_CaretMode);
    const CPoint row = CentreOf(*menu->GetList());
    MoveTo(row.m_X, row.m_Y);
    Press();
    EXPECT_NE(menu->GetPopUp(), nullptr);
    Release();
}

// The wheel over a combo the player chose steps its choice, and a letter typed on it moves it to an entry of that
// letter; the parent hears either as it hears a choice made in the pop-up: the change of selection, then code 0, on
// which the palette and the property windows act. A notch past the last entry changes nothing and tells nothing; a
// pop-up menu, whose entries are only ever picked from its list, leaves the wheel alone.
TEST_F(JComboBoxTest, AWheelStepOrATypedLetterIsToldToTheParentAsAChoiceInThePopUpIs)
{
    CJComboBox* const combo = MakeCombo(10);
    ASSERT_TRUE(ClickTheFourthRowOfItsPopUp(*combo));
    ASSERT_EQ(SelectedText(*combo), "Silk");
    const std::vector<int32_t> choiceInThePopUp = m_Parent->m_Codes;
    EXPECT_EQ(choiceInThePopUp, (std::vector<int32_t>{1, 0}));

    const CPoint row = CentreOf(*combo->GetList());
    MoveTo(row.m_X, row.m_Y);
    m_Parent->m_Codes.clear();
    Wheel(-1.0f);
    EXPECT_EQ(SelectedText(*combo), "Velvet");
    EXPECT_EQ(m_Parent->m_Codes, choiceInThePopUp) << "a step of the wheel";
    m_Parent->m_Codes.clear();
    Wheel(-1.0f);
    EXPECT_EQ(SelectedText(*combo), "Velvet");
    EXPECT_EQ(m_Parent->m_Codes, std::vector<int32_t>{}) << "a notch past the last entry";
    m_Parent->m_Codes.clear();
    Type('c');
    EXPECT_EQ(SelectedText(*combo), "Cotton");
    EXPECT_EQ(m_Parent->m_Codes, choiceInThePopUp) << "a typed letter";

    auto* const menu = new CJPopUpMenu(m_Parent, &m_Fabrics, 30, nullptr);
    m_Parent->AddChild(menu, CJWindow::PlaceAtOffsets, nullptr, 10, 40, CJWindow::LayoutPixelOffsets);
    menu->SelectItemByData(m_Fabrics.Find("Linen", -1), true);
    const CPoint menuRow = CentreOf(*menu->GetList());
    Click(menuRow.m_X, menuRow.m_Y);
    ASSERT_NE(menu->GetPopUp(), nullptr);
    // Enter picks the entry the menu opened on: the menu is chosen, as far as the wheel is concerned.
    Type(TypedReturn);
    ASSERT_EQ(menu->GetPopUp(), nullptr);
    MoveTo(menuRow.m_X, menuRow.m_Y);
    m_Parent->m_Codes.clear();
    Wheel(-1.0f);
    EXPECT_EQ(SelectedText(*menu), "Linen") << "the wheel stepped a pop-up menu";
    EXPECT_EQ(m_Parent->m_Codes, std::vector<int32_t>{}) << "the wheel over a pop-up menu";
}

TEST_F(JComboBoxTest, DrawsTheRowTheSelectionAndTheDropButton)
{
    CTinyFont font;
    GetJWindowDefaults().m_DefaultFont = &font;
    GetJWindowDefaults().m_BevelWidth = -1;
    CJComboBox combo(nullptr, &m_Fabrics, 16, nullptr);
    combo.SelectItemByData(m_Fabrics.Find("Silk", -1), true);
    combo.SetRectXYWH(0, 0, combo.GetWidth(), combo.GetHeight());
    CFrame canvas;
    MakeCanvas(canvas, combo.GetWidth(), combo.GetHeight());
    combo.Draw(&canvas);
    // The one-row list, sunken (b dark, d light), and the raised drop button overlapping its right edge by a
    // pixel (e: both light edges; c: the button's light top over the list's dark one). A one-row list of several
    // rows shows no selection bar: its row is the selection.
    EXPECT_EQ(ShadePicture(canvas), JoinRows({
                                        "abbbbbbbbbbbcddddddd",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "b...........e......b",
                                        "bdddddddddddebbbbbbb",
                                    }));
}
