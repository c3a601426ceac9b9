/*
 * Runs the modal level table: it fills a list from the level set, changes the set through its
 * buttons and keys, and saves it on closing. Each command that changes the set goes through the
 * same steps: check m_MayEdit and the selected row, change the set, correct the current level
 * index, then call RebuildRows. That rebuild refills the list and writes the CSV file from the
 * same fields. The commands use FindLevelSet without a null check and rely on Open, which creates
 * no window without a set.
 */
#include "editor/sorter/LevelSorterWindow.h"

#include "core/input/TypedKey.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/Utf8Text.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/streams/ObjectClipboard.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "shell/GameBase.h"
#include "ui/ModifierKeys.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JListBox.h"
#include "text/fonts/Font.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "editor/level/LevelEditor.h"
#include "editor/sorter/LevelDataTable.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int32_t kTableHeight = 528;
// Rows beyond this cannot be jumped to.
constexpr int32_t kLastJumpableRow = 999;

// Set by the constructor and cleared by the destructor; while it is set, Open does nothing, so
// there is one sorter at a time.
CLevelSorterWindow* g_Sorter = nullptr;

CJString MoveCaption(const char* arrow, const char* words)
{
    // The arrow goes on both sides of the words, and the whole caption is converted from UTF-8.
    return JStringFromUtf8((std::string(arrow) + words + arrow).c_str());
}

} // namespace

void CLevelSorterWindow::Open(CJWindow& parent)
{
    if (g_Sorter || !FindLevelSet())
        return;
    auto* const sorter = new CLevelSorterWindow(parent);
    // The level editor's window carries the sorter when there is one, otherwise the window passed
    // in.
    CJWindow* const over = CLevelEditor::GetWindow() ? static_cast<CJWindow*>(CLevelEditor::GetWindow()) : &parent;
    over->AddChildOnTop(sorter, PlaceCentred);
    sorter->SetModal(true);
}

CLevelSorterWindow::CLevelSorterWindow(CJWindow& parent) : CJFrameWindow(&parent, CJString("Level Sorter"))
{
    g_Sorter = this;
    CLevelSet& levels = *FindLevelSet();
    // The result decides for the whole life of the window whether levels may be moved, inserted,
    // deleted or pasted, and whether closing saves the set.
    m_MayEdit = CheckOutObjectFile(levels.GetLevelSet());
    CreateCloseButton();
    m_Header = new CJHeader(this);
    // A column is at least as wide as its title with the header's insets: a narrower one cuts its title, from the
    // left where it is right-aligned ("ustomers").
    CFont* const font = m_Header->GetFont();
    for (const CLevelDataColumn& column : GetLevelDataColumns()) {
        const int32_t title = font ? font->GetTextWidth(column.m_Title) + 2 * m_Header->GetTextInset() : 0;
        m_Header->AddColumn(CJString(column.m_Title), std::max(column.m_Width, title), nullptr,
                            column.m_AlignRight ? JustifyRight : JustifyLeft, 0, 0);
    }
    // As wide as the columns, so that the figures of the last ones show too.
    m_Header->SetWidth(m_Header->GetColumnsWidth());
    AddChild(m_Header, PlaceTopLeft);
    m_List = new CJListBox(this, &m_Rows, nullptr, 1, false);
    m_List->SetHeader(m_Header);
    AddChild(m_List, PlaceBelowPrevious);
    m_List->SetSize(m_Header->GetWidth(), kTableHeight);
    // The list must exist by now, since RebuildRows hands it the rows. The selection follows
    // because SelectRow turns a row the list does not yet have into no selection.
    RebuildRows();
    SelectRow(GetCurrentLevelIndex());
    AddButton("Edit", &CLevelSorterWindow::OnEdit, 0, true);
    AddButton(MoveCaption("\xE2\x96\xB2", " Move Up "), &CLevelSorterWindow::OnMoveUp, 'U', false);
    AddButton(MoveCaption("\xE2\x96\xBC", " Move Down "), &CLevelSorterWindow::OnMoveDown, 'D', false);
    AddButton("Insert", &CLevelSorterWindow::OnInsert, 0, false);
    AddButton("Delete", &CLevelSorterWindow::OnDelete, 0, false);
    AddButton("Copy", &CLevelSorterWindow::OnCopy, 0, false);
    AddButton("Copy All", &CLevelSorterWindow::OnCopyAll, 0, false);
    AddButton("Paste", &CLevelSorterWindow::OnPaste, 0, false);
    AddButton("Properties", &CLevelSorterWindow::OnProperties, 0, false);
    LoadPlacement("List Of levels In boardset", false);
}

CLevelSorterWindow::~CLevelSorterWindow()
{
    if (g_Sorter == this)
        g_Sorter = nullptr;
    // This save also covers a sorter destroyed without RequestClose. The window is already going,
    // so a failure can be reported but can no longer keep it open. Nothing is saved while the game
    // is quitting.
    if (CLevelSet* const levels = FindLevelSet(); levels && !IsQuitting() && m_MayEdit)
        SaveObjectFileReportingFailure(levels->GetLevelSet());
}

void CLevelSorterWindow::RequestClose()
{
    // A level set that cannot be written keeps the sorter open with its changes, and says so.
    if (CLevelSet* const levels = FindLevelSet(); levels && m_MayEdit && !SaveObjectFile(levels->GetLevelSet())) {
        ShowMessageBox(CJString("Can't save"),
                       CJString("The level set could not be saved, so the sorter stays open with your changes."));
        return;
    }
    CJFrameWindow::RequestClose();
}

void CLevelSorterWindow::AddButton(const CJString& caption, void (CLevelSorterWindow::*command)(), int32_t hotKey,
                                   bool firstInRow)
{
    auto* const button = new CJButton(this, caption);
    button->SetCommand(new CObjectFunctionCommand<CLevelSorterWindow>(this, command));
    if (hotKey)
        button->SetHotKeyChar(hotKey);
    // The first button of a row goes below the list and the others to the right of the one added
    // before, so the order of the calls is the order on screen.
    AddChild(button, firstInRow ? PlaceBelow : PlaceRightOfPrevious, firstInRow ? m_List : nullptr);
    m_LastButton = button;
}

void CLevelSorterWindow::RebuildRows()
{
    // Read before the rows are cleared, so that the same row can be selected again at the end.
    const int32_t selected = GetSelectedRow();
    m_Rows.Clear();
    const CLevelSet* const levels = FindLevelSet();
    std::vector<std::vector<std::string>> table;
    // Without a level set the loop does not run, which leaves an empty list and a file with titles
    // only.
    for (int32_t i = 0; levels && i < levels->GetCount(); ++i) {
        table.push_back(GetLevelDataFields(*levels, i));
        std::string text;
        // Each field ends with a tab, and the row carries the level's index as its value.
        for (const std::string& field : table.back())
            text += field + "\t";
        m_Rows.Add(text.c_str(), static_cast<uint32_t>(i));
    }
    // The file is a convenience for the designers: a failure to write it leaves the table as shown, and says so.
    if (!WriteLevelDataCsv(kCsvFile, table))
        ReportSaveFailureOf("the level table", kCsvFile);
    if (m_List) {
        m_List->SetList(&m_Rows, nullptr);
        // If the selected row no longer exists, SelectRow leaves nothing selected.
        SelectRow(selected);
    }
}

int32_t CLevelSorterWindow::GetSelectedRow() const
{
    return m_List ? m_List->GetSelection() : -1;
}

void CLevelSorterWindow::SelectRow(int32_t row)
{
    // Any row outside the list, -1 included, clears the selection, so callers need not check the
    // range.
    if (m_List)
        m_List->SetSelection(row >= 0 && row < m_List->GetRowCount() ? row : -1, true);
}

void CLevelSorterWindow::OnEdit()
{
    const int32_t row = GetSelectedRow();
    if (row < 0 || row > kLastJumpableRow)
        return;
    // The row and the editor are held in locals because the code after RequestClose must not
    // depend on this window's members.
    CLevelEditor* const editor = CLevelEditor::GetWindow();
    RequestClose();
    // The jump is made only in level editing mode and only to a level other than the current one.
    if (editor && editor->GetMode() == ELevelEditorMode::LevelEditing && row != GetCurrentLevelIndex())
        editor->GoToLevel(row);
}

void CLevelSorterWindow::Move(int32_t from, int32_t to)
{
    CLevelSet& levels = *FindLevelSet();
    levels.SwapLevels(from, to);
    // The editor keeps showing the level it showed, wherever that moved.
    const int32_t current = GetCurrentLevelIndex();
    // With level 3 current, swapping 3 and 2 makes 2 the current index. A current level that is
    // neither of the two keeps its index.
    if (current == from)
        SetCurrentLevelIndex(to);
    else if (current == to)
        SetCurrentLevelIndex(from);
    RebuildRows();
    // RebuildRows selects the old row again, so the selection is moved afterwards. It then stays
    // on the moved level, and repeating the command carries that level further.
    SelectRow(to);
}

void CLevelSorterWindow::OnMoveUp()
{
    const int32_t row = GetSelectedRow();
    // A row above 0 rules out both the first level and no selection (-1).
    if (m_MayEdit && row > 0)
        Move(row, row - 1);
}

void CLevelSorterWindow::OnMoveDown()
{
    const int32_t row = GetSelectedRow();
    // The test for 0 is needed because no selection, -1, would pass the second test: -1 + 1 is
    // below the count of any filled list.
    if (m_MayEdit && row >= 0 && row + 1 < m_List->GetRowCount())
        Move(row, row + 1);
}

void CLevelSorterWindow::OnInsert()
{
    if (!m_MayEdit)
        return;
    const int32_t row = GetSelectedRow();
    // The new level goes in at the selected row, or at the end when none is selected, and becomes
    // the current one.
    const int32_t at = row >= 0 ? row : m_List->GetRowCount();
    FindLevelSet()->InsertLevel(at, nullptr);
    SetCurrentLevelIndex(at);
    RebuildRows();
}

void CLevelSorterWindow::OnDelete()
{
    const int32_t row = GetSelectedRow();
    if (!m_MayEdit || row < 0 || row >= m_List->GetRowCount())
        return;
    CLevelSet& levels = *FindLevelSet();
    // The set always keeps at least one level here, so the index correction below cannot fall
    // under 0.
    if (levels.GetCount() <= 1) {
        ShowMessageBox(CJString("Cannot Delete"),
                       CJString("You must add at least one other level before you can delete this one."));
        return;
    }
    const int32_t current = GetCurrentLevelIndex();
    // Taken before the removal, which changes the count.
    const bool wasLast = current == levels.GetCount() - 1;
    levels.RemoveLevel(row);
    // With five levels and 3 current, deleting 1 moves the current index to 2. Deleting 4 while it
    // is current gives 3, the new last level. Deleting 2 while it is current leaves the index at
    // 2, now the level that followed.
    if (row < current || (row == current && wasLast))
        SetCurrentLevelIndex(current - 1);
    RebuildRows();
}

void CLevelSorterWindow::OnCopy()
{
    const int32_t row = GetSelectedRow();
    if (row >= 0 && row < m_List->GetRowCount())
        GetObjectClipboard().CopyObject(FindLevelSet()->GetLevel(row));
}

void CLevelSorterWindow::OnCopyAll()
{
    GetObjectClipboard().CopyObject(FindLevelSet()->GetLevelSet());
}

void CLevelSorterWindow::OnPaste()
{
    if (!m_MayEdit)
        return;
    const int32_t row = GetSelectedRow();
    const int32_t at = row >= 0 ? row : m_List->GetRowCount();
    // The pasted object belongs to this function until it is released, so one of an unexpected
    // type is deleted on return.
    std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(false));
    CLevelSet& levels = *FindLevelSet();
    int32_t inserted = 0;
    if (auto* const level = dynamic_cast<CLevelOptions*>(pasted.get())) {
        // Ownership passes to the level set here; without the release the level would be deleted
        // when this function ends.
        pasted.release();
        levels.InsertLevel(at, level);
        inserted = 1;
    } else if (auto* const set = dynamic_cast<CLevelSet*>(pasted.get())) {
        // The pasted set is deleted on return, so its levels are cloned. The offset grows only for
        // levels that exist: three levels pasted at 2 land at 2, 3 and 4 in their old order, with
        // no gap for a null one.
        for (int32_t i = 0; i < set->GetCount(); ++i)
            if (const CLevelOptions* const level = set->GetLevel(i))
                levels.InsertLevel(at + inserted++, static_cast<CLevelOptions*>(level->Clone()));
    }
    // An empty or unsuitable clipboard leaves the current level and the rows as they are.
    if (inserted == 0)
        return;
    // The first pasted level becomes the current one.
    SetCurrentLevelIndex(at);
    RebuildRows();
}

void CLevelSorterWindow::OnProperties()
{
    CLevelSet* const levels = FindLevelSet();
    RequestClose();
    CLevelEditor::EditObject(levels->GetLevelSet(), levels->GetLevelSet());
}

bool CLevelSorterWindow::OnKey(int32_t key)
{
    // Escape closes the sorter alone, as it closes the editor's other windows: left to the level editor, it would
    // close the editor with it.
    if (CloseOnEscape(key))
        return true;
    // Shift with an arrow moves the selected level; an arrow alone goes on to the base class. The
    // key counts as handled even when the level cannot move.
    if (IsShiftHeld() && key == TypedArrowUp) {
        OnMoveUp();
        return true;
    }
    if (IsShiftHeld() && key == TypedArrowDown) {
        OnMoveDown();
        return true;
    }
    return CJFrameWindow::OnKey(key);
}

bool CLevelSorterWindow::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    // Only a double click inside the visible part of the list opens a level; elsewhere the base
    // class handles it.
    if (button == 0 && m_List && m_List->GetScreenClipRect().Contains(point)) {
        handled = true;
        OnEdit();
        return true;
    }
    return CJFrameWindow::OnDoubleClick(button, point, handled);
}
