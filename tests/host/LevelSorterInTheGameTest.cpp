// The level sorter's commands in the running game: a level copied and pasted at a row, the whole set copied and
// pasted at the end, a new level inserted, "Edit" taking the editor to a level and "Properties" opening the level
// set in the property window; every change rewrites "LevelData.csv" and the editor shows the level just added. Its
// table's columns show their whole titles, the level button's tip goes when its press opens the sorter, and Escape
// closes the sorter alone.
#include "core/input/TypedKey.h"
#include "text/fonts/Font.h"
#include "ui/ScreenWindow.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JListBox.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "editor/level/LevelEditor.h"
#include "editor/level/LevelPalette.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/sorter/LevelSorterWindow.h"

#include "GameScenario.h"
#include "LevelEditorSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A row selected as a click on it would, then the command's button pressed.
void SelectRowAndPress(int32_t row, const char* caption)
{
    LevelSorterOnScreen().SelectRow(row);
    PressInLevelSorter(caption);
}

std::string NameOfLevel(int32_t index)
{
    const CLevelSet& levels = GetLevelSet();
    return index >= 0 && index < levels.GetCount() ? levels.GetLevelName(index).GetText() : "(none)";
}

// The levels' names in order, joined by commas.
std::string LevelNames()
{
    std::string names;
    for (int32_t i = 0; i < GetLevelSet().GetCount(); ++i)
        names += (i ? "," : "") + NameOfLevel(i);
    return names;
}

int32_t CsvRows()
{
    const std::string csv = ReadWorkingFile(CLevelSorterWindow::kCsvFile);
    return static_cast<int32_t>(std::count(csv.begin(), csv.end(), '\n')) - 1;
}

// What the sorter shows and writes, and the level the editor shows, after a change.
void ExpectLevels(const std::string& names, int32_t current, const char* after)
{
    std::string failures;
    if (LevelNames() != names)
        failures += std::string(after) + " left the levels " + LevelNames() + "\n";
    if (GetCurrentLevelIndex() != current)
        failures += std::string(after) + " made level " + std::to_string(GetCurrentLevelIndex()) + " current\n";
    if (LevelSorterOnScreen().GetList()->GetRowCount() != GetLevelSet().GetCount() || CsvRows() != GetLevelSet().GetCount())
        failures += std::string(after) + " left the rows or LevelData.csv behind the level set\n";
    if (!failures.empty())
        Finish(failures);
}

// Each column of the sorter's table shows its whole title inside its insets, and the sorter stands on the screen.
void ExpectEveryTitleWhole()
{
    CJHeader* const header = LevelSorterOnScreen().GetList()->GetHeader();
    if (!header)
        Finish("the sorter's table has no header\n");
    for (int32_t i = 0; i < header->GetColumnCount(); ++i) {
        const CJHeader::SColumn& column = *header->GetColumn(i);
        const int32_t title = column.m_Font->GetStringWidth(column.m_Caption) + 2 * header->GetTextInset();
        if (column.m_Width < title)
            Finish(std::string("the sorter's column \"") + column.m_Caption.GetText() + "\" is " +
                   std::to_string(column.m_Width) + " pixels wide for a title of " + std::to_string(title) + "\n");
    }
    const CRect& sorter = LevelSorterOnScreen().GetScreenRect();
    if (sorter.m_Left < 0 || sorter.m_Top < 0 || sorter.m_Right > 1024 || sorter.m_Bottom > 768)
        Finish("the sorter runs off the screen\n");
}

// A spot of the shop floor that no window of the level editor covers.
const CJWindow::CPoint kOnTheFloor{1000, 740};

// The three levels of the sample content.
std::string g_Levels;

void OpenSorterFromThePalette()
{
    PressEditorCentreOf(EditorWindow().GetPalette()->GetLevelButton(), "level button");
}

} // namespace

using LevelSorterInTheGame = GameScenarioTest;

TEST_F(LevelSorterInTheGame, CopiesPastesInsertsJumpsToALevelAndOpensTheSetsProperties)
{
    EXPECT_EXIT(
        Play({
            [] {
                GetGame()->StartFirstLevel();
                QueueTyped(TypedF6);
            },
            // The level button's tip shows while the pointer rests on it, and goes as the pointer moves onto the
            // floor, and as the button's press opens the sorter.
            [] { QueuePointerTo(CentreOf(*EditorWindow().GetPalette()->GetLevelButton())); },
            [] {
                const std::string tip = CScreenWindow::Get()->GetToolTipText().GetText();
                if (tip != "Select Level / Level Sorter")
                    Finish("the level button's tip reads \"" + tip + "\"\n");
                QueuePointerTo(kOnTheFloor);
            },
            [] {
                if (!CScreenWindow::Get()->GetToolTipText().IsEmpty())
                    Finish("the level button's tip stayed with the pointer on the floor\n");
                QueuePointerTo(CentreOf(*EditorWindow().GetPalette()->GetLevelButton()));
            },
            OpenSorterFromThePalette,
            ReleaseEditorPress,
            [] {
                if (!CScreenWindow::Get()->GetToolTipText().IsEmpty())
                    Finish("the level button's tip stayed over the sorter it opened\n");
                g_Levels = LevelNames();
                if (GetLevelSet().GetCount() < 2 || !LevelSorterOnScreen().MayEdit())
                    Finish("the sorter cannot edit a set of two levels or more: " + g_Levels + "\n");
                ExpectEveryTitleWhole();
                SelectRowAndPress(0, "Copy");
            },
            ReleaseEditorPress,
            [] { SelectRowAndPress(1, "Paste"); },
            ReleaseEditorPress,
            // The copy of the first level goes in before the second, and the editor shows it.
            [] {
                const std::string first = NameOfLevel(0);
                ExpectLevels(first + "," + first + g_Levels.substr(first.size()), 1, "pasting a level");
                if (GetCurrentLevel() != GetLevelSet().GetLevel(1) || GetCurrentLevel() == GetLevelSet().GetLevel(0))
                    Finish("the editor does not show the pasted level, a level of its own\n");
                g_Levels = LevelNames();
                PressInLevelSorter("Copy All");
            },
            ReleaseEditorPress,
            // The whole set, pasted with no row selected, follows at the end.
            [] { SelectRowAndPress(-1, "Paste"); },
            ReleaseEditorPress,
            [] {
                const int32_t count = static_cast<int32_t>(std::count(g_Levels.begin(), g_Levels.end(), ',')) + 1;
                ExpectLevels(g_Levels + "," + g_Levels, count, "pasting the whole set");
                g_Levels = LevelNames();
                SelectRowAndPress(1, "Insert");
            },
            ReleaseEditorPress,
            // A new level with its defaults before the second; the editor shows it and keeps running.
            [] {
                ExpectLevels(NameOfLevel(0) + "," + NameOfLevel(1) + g_Levels.substr(NameOfLevel(0).size()), 1,
                             "inserting a level");
                if (GetLevelSet().GetLevel(1) == GetLevelSet().GetLevel(0) || !GetCurrentLevel())
                    Finish("the inserted level is not a level of its own\n");
                SelectRowAndPress(0, "Edit");
            },
            ReleaseEditorPress,
            // "Edit" closes the sorter and takes the editor to the row's level.
            [] {
                if (FindInTree<CLevelSorterWindow>(CScreenWindow::Get()))
                    Finish("\"Edit\" left the sorter open\n");
                if (GetCurrentLevelIndex() != 0 || !EditorWindow().IsEditable() || !GetCurrentPlayfield())
                    Finish("\"Edit\" did not take the editor to the first level\n");
                OpenSorterFromThePalette();
            },
            ReleaseEditorPress,
            // Escape closes the sorter alone, as it closes the editor's other windows, and leaves the editor open.
            [] {
                LevelSorterOnScreen();
                QueueTyped(TypedEscape);
            },
            [] {},
            [] {
                if (FindInTree<CLevelSorterWindow>(CScreenWindow::Get()) || !CLevelEditor::IsOpen())
                    Finish("Escape in the sorter closed " +
                           std::string(CLevelEditor::IsOpen() ? "nothing" : "the level editor") + "\n");
                OpenSorterFromThePalette();
            },
            ReleaseEditorPress,
            [] { PressInLevelSorter("Properties"); },
            ReleaseEditorPress,
            [] {
                if (FindInTree<CLevelSorterWindow>(CScreenWindow::Get()))
                    Finish("\"Properties\" left the sorter open\n");
                CObjectEditor* const properties = CObjectEditor::GetCurrent();
                if (!properties || properties->GetEditedObject() != GetLevelSet().GetLevelSet())
                    Finish("\"Properties\" opened no property window on the level set\n");
                // The sorter's closing wrote the set with every level it added.
                const std::string file = ReadContentFile("Resources/Levels.Object.txt");
                const int32_t written = [&file] {
                    int32_t levels = 0;
                    for (size_t at = file.find("Level=CLevelOptions"); at != std::string::npos;
                         at = file.find("Level=CLevelOptions", at + 1))
                        ++levels;
                    return levels;
                }();
                if (written != GetLevelSet().GetCount())
                    Finish("the level set file holds " + std::to_string(written) + " levels of " +
                           std::to_string(GetLevelSet().GetCount()) + "\n");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}
