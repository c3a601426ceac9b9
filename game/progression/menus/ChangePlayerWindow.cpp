#include "game/progression/menus/ChangePlayerWindow.h"

#include "core/localisation/LocalizableText.h"
#include "object/commands/Command.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/Font.h"
#include "text/fonts/TextCut.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JListBox.h"
#include "ui/JMessageBox.h"
#include "game/framework/game/BoardMessageBox.h"
#include "game/framework/game/BoardTheme.h"
#include "game/framework/game/ChannelName.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include <algorithm>
#include <cmath>

namespace {

CLocalizableText g_ChangePlayerTitle("Change Player");
CLocalizableText g_NewPlayerRow("New Player");
CLocalizableText g_EditPlayerTitle("Edit Player");
CLocalizableText g_DayWord("Day");
CLocalizableText g_DeleteButton("Delete");
CLocalizableText g_CancelButton("Cancel");
CLocalizableText g_AddFirstTitle("Add new player first.");
CLocalizableText g_AddFirstText("You must add a new player before deleting this one.");
CLocalizableText g_DeleteTitle("Delete Player");
CLocalizableText g_DeleteText("Are you sure you want to permanently delete %s[PlayerName]?  All high scores for "
                              "%s[PlayerName] will be deleted and %s[PlayerName] will have to restart from level 1.");

// The window's picture, its emblem, drawn by the content tools at the window's size below its title; the size
// stands here too for a content folder without it. The board's margin keeps the list and the buttons inside its
// stitching; the list starts a little below the title.
constexpr const char* kBoardName = "MenuScreen_Button_ChangePlayer";
constexpr int32_t kBoardWidth = 720;
constexpr int32_t kBoardHeight = 420;
constexpr int32_t kBoardTopMargin = 8;
constexpr int32_t kBoardListGap = 16;
constexpr int32_t kBoardButtonGap = 12;

using CChangePlayerCommand = CObjectFunctionCommand<CChangePlayerWindow>;

// Profiles of the running channel, which the list offers.
int32_t CountChannelProfiles(const CStats& stats)
{
    int32_t count = 0;
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
        if (const CPlayerStats* const player = stats.GetPlayer(i); player && player->m_Channel.Compare(GetChannelName()) == 0)
            ++count;
    return count;
}

// The number of the day a player plays next, as the day's screen numbers it (its index + 1), after the completed
// level of that index (-1 for none: day 1); a player past the last standard day stays on its number.
int32_t NextDayNumber(int32_t completed)
{
    const CLevelSet& levels = GetLevelSet();
    int32_t next = completed + 1;
    for (int32_t i = 0; i < levels.GetCount() && i < next; ++i)
        if (const CLevelOptions* const level = levels.GetLevel(i); level && level->m_IsLastStandardLevel)
            next = i;
    return next + 1;
}

// What a player's row tells after the name: the day the player plays next and the money, a player's who has not
// played yet too (day 1, nothing earned), since a bare name would read as a profile the list failed to describe.
CJString DayAndMoney(const CPlayerStats& player)
{
    CJString money;
    money.SetIntGrouped(static_cast<int32_t>(std::lround(player.GetNetWorth())));
    CJString day;
    day.Format(" %d - $", NextDayNumber(player.GetLastCompletedLevel()));
    CJString tail(" (");
    tail += g_DayWord.GetString();
    tail += day;
    tail += money;
    tail += ")";
    return tail;
}

} // namespace

CChangePlayerWindow::CChangePlayerWindow(CJWindow* parent, CCommand* completion)
    : CMenuWindow(CBoardTheme(parent).Lend(), g_ChangePlayerTitle), m_Completion(completion)
{
    // The list and the row of buttons stand on the board inside its stitched edge, and the row stops short of the
    // emblem in the board's bottom right corner.
    SetBackgroundFrame(kBoardName);
    const CFrame* const board = FindMenuPicture(kBoardName);
    const int32_t boardWidth = board ? board->GetWidth() : kBoardWidth;
    const int32_t boardHeight = board ? board->GetHeight() : kBoardHeight;
    const int32_t left = GetLeftInset();
    const int32_t top = GetTopInset();
    const int32_t margin = GetMargin();

    m_Select = &CreateMenuButton("Menu Window Buttons", "Select");
    m_Edit = &CreateMenuButton("Menu Window Buttons", "Edit");
    m_Delete = &CreateMenuButton("Menu Window Buttons", "Delete");
    m_Cancel = &CreateMenuButton("Menu Window Buttons", "Cancel");
    const int32_t buttonHeight = m_Select->GetHeight();
    const int32_t listWidth = boardWidth - 2 * margin;
    const int32_t listHeight = boardHeight - kBoardTopMargin - kBoardListGap - buttonHeight - margin;

    m_List = new CJListBox(this, &m_Rows, nullptr, 0, false);
    AddChild(m_List, PlaceTopLeft);
    // The list shows every row its height holds (inside its border of one unit); it would otherwise keep its first
    // row's worth, and choosing the current profile's row would scroll the new-player row out of sight.
    if (const int32_t rowHeight = m_List->GetRowHeight(); rowHeight > 0)
        m_List->SetVisibleRows(std::max((listHeight - 2 * m_List->GetUnit() - 2) / rowHeight, 1));
    m_List->SetRectXYWH(left + margin, top + kBoardTopMargin, listWidth, listHeight);

    int32_t rowWidth = -kBoardButtonGap;
    for (CJButton* const button : {m_Select, m_Edit, m_Delete, m_Cancel})
        rowWidth += button->GetWidth() + kBoardButtonGap;
    int32_t x = left + (boardWidth - rowWidth) / 2;
    const int32_t y = top + kBoardTopMargin + listHeight + kBoardListGap;
    for (CJButton* const button : {m_Select, m_Edit, m_Delete, m_Cancel}) {
        AddChild(button, PlaceKeepRect);
        button->SetPosition(x, y);
        x += button->GetWidth() + kBoardButtonGap;
    }
    const CRect& rect = GetRect();
    SetRectXYWH(rect.m_Left, rect.m_Top, left + boardWidth, top + boardHeight);
    FillList();
    BringChildToFront(m_Select);
    SetDefaultButton(m_Select);
    SetCancelButton(m_Cancel);
}

CChangePlayerWindow::~CChangePlayerWindow() = default;

void CChangePlayerWindow::FillList()
{
    const CStats& stats = CStats::Get();
    m_Rows.Clear();
    CJString newRow("(");
    newRow += g_NewPlayerRow.GetString();
    newRow += ")";
    m_Rows.AddEntry(newRow, static_cast<unsigned int>(stats.GetPlayerCount()));
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i) {
        const CPlayerStats* const player = stats.GetPlayer(i);
        if (!player || player->m_Channel.Compare(GetChannelName()) != 0)
            continue;
        CJString row = player->m_Name;
        row += DayAndMoney(*player);
        m_Rows.AddEntry(row, static_cast<unsigned int>(i));
    }
    m_List->SetList(&m_Rows, nullptr);
    // A players' file may hold a name of any length: one too long for its row ends in "...", so that the row still
    // tells the day and the money. The rows are measured once the list shows them, and with them the scroll bar
    // that takes its room from them.
    if (CFont* const font = m_List->GetFont()) {
        bool shortened = false;
        for (int32_t row = 1; row < static_cast<int32_t>(m_Rows.GetCount()); ++row) {
            CDynamicList::CEntry* const entry = m_Rows.GetEntry(row);
            const int32_t room = m_List->GetRowTextRoom(row);
            if (font->GetStringWidth(entry->m_Name) <= room)
                continue;
            const CPlayerStats& player = *stats.GetPlayer(static_cast<int32_t>(entry->m_Value));
            const CJString tail = DayAndMoney(player);
            entry->m_Name = FitTextToWidth(*font, player.m_Name, "...", room - font->GetStringWidth(tail));
            entry->m_Name += tail;
            shortened = true;
        }
        if (shortened)
            m_List->SetList(&m_Rows, nullptr);
    }
    SelectCurrentRow();
}

void CChangePlayerWindow::SelectCurrentRow()
{
    const int32_t row = m_Rows.FindByValue(static_cast<unsigned int>(CStats::Get().GetCurrentPlayerIndex()));
    // The new-player row carries the profile count, never a profile's index.
    m_List->SetSelection(row > 0 ? row : -1, true);
}

int32_t CChangePlayerWindow::GetSelectedProfile() const
{
    const int32_t row = m_List->GetSelection();
    return row > 0 && row < static_cast<int32_t>(m_Rows.GetCount()) ? static_cast<int32_t>(m_Rows.GetValue(row)) : -1;
}

int32_t CChangePlayerWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildActivated) {
        if (child == m_Select || child == m_List) {
            Select();
            return 1;
        }
        if (child == m_Edit) {
            Edit();
            return 1;
        }
        if (child == m_Delete) {
            Delete();
            return 1;
        }
        if (child == m_Cancel) {
            RequestClose();
            return 1;
        }
    } else if (code == ChildChanged && child == m_List && m_List->GetSelection() == 0) {
        SelectCurrentRow();
        NewPlayer();
        return 1;
    }
    return CMenuWindow::OnChildCommand(child, code);
}

void CChangePlayerWindow::Select()
{
    const int32_t row = m_List->GetSelection();
    if (row < 0)
        return;
    if (row == 0) {
        SelectCurrentRow();
        NewPlayer();
        return;
    }
    CStats& stats = CStats::Get();
    stats.m_CurrentPlayer = static_cast<uint32_t>(GetSelectedProfile());
    stats.SetDirty();
    Complete();
}

void CChangePlayerWindow::Complete()
{
    std::unique_ptr<CCommand> completion = std::move(m_Completion);
    RequestClose();
    if (completion)
        completion->Execute();
}

void CChangePlayerWindow::NewPlayer()
{
    auto* const dialog = new CPlayerProfileDialog(nullptr, g_NewPlayerRow, nullptr,
                                                  new CChangePlayerCommand(this, &CChangePlayerWindow::Complete));
    dialog->SetModal(true);
    ReplaceWith(dialog, true);
}

void CChangePlayerWindow::Edit()
{
    const int32_t profile = GetSelectedProfile();
    if (profile < 0)
        return;
    CStats& stats = CStats::Get();
    stats.m_CurrentPlayer = static_cast<uint32_t>(profile);
    stats.SetDirty();
    AddModalWindow(new CPlayerProfileDialog(nullptr, g_EditPlayerTitle, stats.GetPlayer(profile),
                                            new CChangePlayerCommand(this, &CChangePlayerWindow::FillList)),
                   PlaceCentred);
}

void CChangePlayerWindow::Delete()
{
    const int32_t profile = GetSelectedProfile();
    if (profile < 0)
        return;
    const CStats& stats = CStats::Get();
    // Counted in this channel: deleting the last profile offered here would leave no current profile to play.
    if (CountChannelProfiles(stats) < 2) {
        AddModalWindow(NewBoardMessageBox(g_AddFirstTitle, g_AddFirstText), PlaceCentred);
        return;
    }
    // A name of any length from a players' file takes half a line of the box at most, so that the question around
    // it still reads.
    const CJString& whole = stats.GetPlayer(profile)->m_Name;
    CFont* const font = GetFont();
    CTextSubstitutionList name;
    name.AddString("%s[PlayerName]", font ? FitTextToWidth(*font, whole, "...", kBoardMessageWidth / 2) : whole, 0);
    const CJString text = name.Apply(g_DeleteText);
    CJMessageBox* const box = NewBoardMessageBox(g_DeleteTitle, text, &g_CancelButton.GetString());
    box->SetMovable(false);
    box->AddButton(g_DeleteButton, new CChangePlayerCommand(this, &CChangePlayerWindow::DeleteSelected));
    AddModalWindow(box, PlaceCentred);
}

void CChangePlayerWindow::DeleteSelected()
{
    const int32_t profile = GetSelectedProfile();
    if (profile < 0)
        return;
    CStats& stats = CStats::Get();
    stats.DeletePlayer(profile);
    FillList();
}
