// The image browser in the running game: a font row's "Browse" opens the font library as thumbnails with the row's
// font selected after its folder's "Parent Folder", a click picks another thumbnail, the arrow keys step along the cells, and "Select" makes the
// picked font the row's choice and closes the browser.
#include "core/input/TypedKey.h"
#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"
#include "object/properties/ListPropertyABC.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JStatic.h"
#include "ui/ScreenWindow.h"
#include "editor/browsers/ImageBrowser.h"
#include "editor/browsers/ImageBrowserCell.h"
#include "editor/browsers/ImageBrowserFrameWindow.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/properties/ListPropertyEditor.h"
#include "ui/controls/JTabControl.h"

#include "EditorMenuSteps.h"
#include "GameScenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Finds the row afresh on each call, by property name without regard to case. The cast passes over
// a row of that name that some other kind of editor handles. Finish does not come back, so callers
// can use the reference without a check.
CListPropertyEditor& FontRow()
{
    CObjectEditor* const editor = CObjectEditor::GetCurrent();
    if (!editor)
        Finish("no property window is open\n");
    for (const auto& row : editor->GetPropertyEditors())
        if (CJString(row->GetProperty().GetName()).CompareNoCase("Editor Font") == 0)
            if (auto* const list = dynamic_cast<CListPropertyEditor*>(row.get()))
                return *list;
    Finish("the property window has no \"Editor Font\" row\n");
}

// Reads the index stored in the edited object's data, not what the combo box shows, so a step can
// tell a choice really made from one only displayed.
int32_t RowChoice()
{
    CListPropertyEditor& row = FontRow();
    return static_cast<const CListPropertyABC&>(row.GetProperty()).GetIndex(row.GetObjectData());
}

// For steps that need the browser open: with none open it ends the scenario instead of handing
// back null.
CImageBrowserFrameWindow& Browser()
{
    CImageBrowserFrameWindow* const browser = FontRow().GetBrowser();
    if (!browser)
        Finish("no image browser is open\n");
    return *browser;
}

// The middle in screen coordinates, halved as whole numbers: a cell from 100 to 181 across gives
// 140.
CJWindow::CPoint CentreOfImageCell(int32_t cell)
{
    const CRect rect = Browser().GetBrowser()->GetCellScreenRect(cell);
    return CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

// The name of the selected cell's font entry, for messages.
std::string SelectedName()
{
    // The selected item is an index into the browser's list, not a cell number, and is negative
    // when nothing is selected. That case must be caught before the name is looked up.
    const int32_t node = Browser().GetSelectedItem();
    CVirtualArray* const list = Browser().GetBrowser()->GetList();
    return node >= 0 && list ? list->GetItemName(node) : "nothing";
}

// The steps are separate lambdas without captures, so what one picks is kept here for the later
// ones. -1 means no cell is picked yet, which also keeps the search for one going.
int32_t g_PickedCell = -1;
// The list index of the picked cell, the number that the row's choice and the browser's selected
// item are compared with.
int32_t g_PickedEntry = -1;

} // namespace

using ImageBrowserInTheGame = GameScenarioTest;

TEST_F(ImageBrowserInTheGame, PicksAFontForARowByMouseAndKeys)
{
    // The scenario runs in a child process that must exit with code 0 and print "all held". What
    // the steps change, the globals included, never reaches the test's own process.
    EXPECT_EXIT(
        Play({
            [] { CLevelEditor::EditObject(&CLevelEditorOptions::Get(), &CLevelEditorOptions::Get()); },
            [] {
                CJTabControl& tabs = *CObjectEditor::GetCurrent()->GetTabControl();
                for (int32_t i = 0; i < tabs.GetPageCount(); ++i)
                    if (CJString(tabs.GetPage(i)->GetTextCStr()).CompareNoCase("General") == 0) {
                        const CRect& tab = tabs.GetTabRect(i);
                        const CRect& screen = tabs.GetScreenRect();
                        // The tab's rectangle is relative to the tab control, so the control's
                        // screen corner is added: a tab from 60 to 120 in a control at 200 is
                        // pressed at 200 + 90 = 290.
                        PressEditorAt(CJWindow::CPoint{screen.m_Left + (tab.m_Left + tab.m_Right) / 2,
                                                       screen.m_Top + (tab.m_Top + tab.m_Bottom) / 2});
                    }
            },
            ReleaseEditorPress,
            [] {
                CJButton* const browse = FontRow().GetBrowseButton();
                if (!browse || !browse->IsEnabled())
                    Finish("the font row has no enabled \"Browse\"\n");
                PressEditorAt(CentreOf(*browse));
            },
            ReleaseEditorPress,
            // The browser opens on the row's font, over the font library's folder.
            [] {
                CImageBrowser& cells = *Browser().GetBrowser();
                if (Browser().GetText().Compare("Fonts Browser") != 0)
                    Finish(std::string("the browser is titled \"") + Browser().GetText().GetText() + "\"\n");
                // Both numbers index the same font list, so they compare directly.
                if (Browser().GetSelectedItem() != RowChoice())
                    Finish("the browser opened on " + SelectedName() + ", not the row's font\n");
                if (cells.GetCellCount() < 3)
                    Finish("the browser shows " + std::to_string(cells.GetCellCount()) + " cells\n");
                // The fonts lie in a folder below the library's root: its "Parent Folder" comes first, alone.
                for (int32_t cell = 0; cell < cells.GetCellCount(); ++cell)
                    if (cells.GetCell(cell).IsFolder() != (cell == 0))
                        Finish("cell " + std::to_string(cell) + " of the fonts' folder is wrongly a folder or not\n");
                // An entry the row does not choose, with a next cell to step to.
                for (int32_t cell = 1; cell + 1 < cells.GetCellCount() && g_PickedCell < 0; ++cell)
                    if (cell != cells.GetSelectedCell())
                        g_PickedCell = cell;
                // Taken before the click, so the later checks compare with the entry aimed at and
                // not with whatever became selected.
                g_PickedEntry = cells.GetCell(g_PickedCell).GetNode();
                PressEditorAt(CentreOfImageCell(g_PickedCell));
            },
            ReleaseEditorPress,
            [] {
                if (Browser().GetSelectedItem() != g_PickedEntry)
                    Finish("the click selected " + SelectedName() + "\n");
                if (!Browser().GetActionButton()->IsEnabled())
                    Finish("\"Select\" stays disabled with an entry selected\n");
                // A click only selects inside the browser; the row must keep its old choice until
                // "Select".
                if (RowChoice() == g_PickedEntry)
                    Finish("the click alone changed the row's choice\n");
                if (Browser().GetNameField()->GetText().Compare(Browser().GetBrowser()->GetCell(g_PickedCell).GetName()) != 0)
                    Finish("the name field does not show the picked font\n");
                // Only queued here; the next step sees its effect.
                QueueTyped(TypedArrowRight);
            },
            [] {
                // The search took only a cell with another after it, so this neighbour exists.
                if (Browser().GetBrowser()->GetSelectedCell() != g_PickedCell + 1)
                    Finish("Right selected " + SelectedName() + "\n");
                QueueTyped(TypedArrowLeft);
            },
            [] {
                // Back on the picked cell, so that "Select" takes the entry remembered in
                // g_PickedEntry.
                if (Browser().GetBrowser()->GetSelectedCell() != g_PickedCell)
                    Finish("Left selected " + SelectedName() + "\n");
                PressEditorAt(CentreOf(*Browser().GetActionButton()));
            },
            ReleaseEditorPress,
            // "Select" takes the picked font into the row and closes the browser.
            [] {
                // Asks the row directly, since Browser() would end the scenario with a failure
                // once the browser is closed.
                if (FontRow().GetBrowser())
                    Finish("\"Select\" left the browser open\n");
                if (RowChoice() != g_PickedEntry)
                    Finish("the row chose " + std::to_string(RowChoice()) + ", not the picked font\n");
                // The stored choice and the combo box are read separately, so one updated without
                // the other is noticed.
                if (FontRow().GetComboBox()->GetSelectedItem() != g_PickedEntry)
                    Finish("the row's combo box does not show the picked font\n");
                // An empty message is the successful end; every other Finish in these steps gives
                // a reason for failing.
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
