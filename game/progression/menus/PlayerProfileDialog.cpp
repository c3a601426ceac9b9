/*
 * Runs a small form that creates a player profile or edits an existing one. The constructor points
 * m_Player at the caller's profile or at a fresh one held in m_OwnedPlayer, places the controls
 * relative to one another and fills them from it. The profile stays as it was until Save has
 * accepted the name, so Cancel has nothing to undo. Save then writes the play mode and name,
 * passes a fresh profile to the statistics, saves them, closes the dialog and runs the completion
 * command.
 */
#include "game/progression/menus/PlayerProfileDialog.h"

#include "core/localisation/LocalizableText.h"
#include "core/services/DataProblemReports.h"
#include "core/system/SystemServices.h"
#include "object/commands/Command.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JRadioButton.h"
#include "ui/controls/JStatic.h"
#include "ui/JMessageBox.h"
#include "game/framework/game/BoardMessageBox.h"
#include "game/framework/game/BoardTheme.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include <algorithm>

namespace {

CLocalizableText g_PlayerName("Player Name:");
CLocalizableText g_PlayMode("&Play Mode:");
CLocalizableText g_KidsMode("Kids Mode");
CLocalizableText g_KidsModeTip(" Impossible to lose\n Customers never lose their patience \n No takings goal to meet "
                               "to finish a day");
CLocalizableText g_StandardMode("Standard Mode");
CLocalizableText g_StandardModeTip(" Must serve customers in a timely fashion \n Must meet each day's takings goal to "
                                   "finish it");
CLocalizableText g_Save("Save");
CLocalizableText g_Cancel("Cancel");
CLocalizableText g_IncompleteTitle("Incomplete Player");
CLocalizableText g_IncompleteText("You must enter a name for the new player.");
CLocalizableText g_NameUsedTitle("Name Already Used");
CLocalizableText g_NameUsedText("You must enter a name that has not already been used.");

constexpr uint32_t kKidsDifficulty = CPlayerStats::kKidsDifficulty;
constexpr uint32_t kStandardDifficulty = CPlayerStats::kStandardDifficulty;
constexpr int32_t kNameEditWidth = 200;

} // namespace

CPlayerProfileDialog::CPlayerProfileDialog(CJWindow* parent, const CJString& title, CPlayerStats* player,
                                           CCommand* completion)
    : CMenuWindow(CBoardTheme(parent).Lend(), title), m_Player(player), m_Completion(completion)
{
    if (!m_Player) {
        m_OwnedPlayer = std::make_unique<CPlayerStats>();
        m_OwnedPlayer->ResetToDefaults();
        m_OwnedPlayer->ApplyMannequinDefaults();
        // Emptied after both sets of defaults, so the edit opens blank and Save refuses the
        // profile until a name is typed.
        m_OwnedPlayer->m_Name.Empty();
        m_OwnedPlayer->m_BuildNumberCreatedWith = static_cast<uint32_t>(GetBuildNumber());
        // From here on the code works through m_Player alone; m_OwnedPlayer only records that the
        // profile still has to be handed over.
        m_Player = m_OwnedPlayer.get();
    }

    auto* const nameLabel = new CJStatic(this, g_PlayerName.GetString());
    AddChild(nameLabel, PlaceTopLeft);
    m_NameEdit = new CJEdit(this, m_Player->m_Name);
    m_NameEdit->m_MaximumLength = kMaximumNameLength;
    // A name is one line of plain text: the file keeps it whatever it holds, and no key can break it in two.
    m_NameEdit->SetEnterInsertsLineBreak(false);
    // Wide enough for the longest name of the widest letter with the caret after it, so that a name shows whole as
    // it is typed; sized before it joins the dialog, which would otherwise grow to the edit's first width, that of
    // the name it holds (a players' file may hold one of any length, which the edit then scrolls).
    int32_t editWidth = kNameEditWidth;
    if (CFont* const font = m_NameEdit->GetFont()) {
        CJString widest;
        widest.AssignRepeated('W', kMaximumNameLength);
        // The fixed width is the lower bound. If a W takes 12 pixels and the bevel 2, the name
        // needs 13 * 12 + 4 + 3 = 163 and the edit stays at 200; at 16 pixels it needs 215 and
        // gets that.
        editWidth = std::max(editWidth, font->GetStringWidth(widest) + 2 * m_NameEdit->GetBevelWidth() + 3);
    }
    m_NameEdit->SetWidth(editWidth);
    AddChild(m_NameEdit, PlaceRightOfCentredPrevious);
    auto* const modeLabel = new CJStatic(this, g_PlayMode.GetString());
    // The anchor is named because the child added last is the edit, while this label belongs under
    // the name label.
    AddChild(modeLabel, PlaceBelowRightAligned, nameLabel);
    m_KidsMode = new CJRadioButton(this, g_KidsMode.GetString());
    m_KidsMode->SetToolTip(g_KidsModeTip, 0);
    AddChild(m_KidsMode, PlaceRightOfCentredPrevious, nullptr, 5, kDefaultOffset);
    m_StandardMode = new CJRadioButton(this, g_StandardMode.GetString(), m_KidsMode);
    m_StandardMode->SetToolTip(g_StandardModeTip, 0);
    AddChild(m_StandardMode, PlaceRightOfCentredPrevious, nullptr, 5, kDefaultOffset);
    m_Save = new CJButton(this, g_Save.GetString());
    AddChild(m_Save, PlaceBelow, modeLabel, 0, 10);
    m_Cancel = new CJButton(this, g_Cancel.GetString());
    AddChild(m_Cancel, PlaceRightOfPrevious);
    const int32_t rowWidth = m_Cancel->GetRect().m_Right - m_Save->GetRect().m_Left;
    // Centres the two buttons as one row. In a dialog 300 wide with the row from 10 to 130, the
    // row is 120 wide and the shift is 90 - 10 = 80, so it ends up from 90 to 210. Both buttons
    // must already be placed, as their rectangles are measured here.
    const int32_t shift = (GetWidth() - rowWidth) / 2 - m_Save->GetRect().m_Left;
    for (CJButton* const button : {m_Save, m_Cancel})
        button->SetPosition(button->GetRect().m_Left + shift, button->GetRect().m_Top);

    // A difficulty that is neither of the two leaves both buttons unchecked; Save then stores the
    // standard one.
    m_KidsMode->SetChecked(m_Player->m_Difficulty == kKidsDifficulty ? 1 : 0);
    m_StandardMode->SetChecked(m_Player->m_Difficulty == kStandardDifficulty ? 1 : 0);
    BringChildToFront(m_NameEdit);
    SetDefaultButton(m_Save);
    SetCancelButton(m_Cancel);
}

CPlayerProfileDialog::~CPlayerProfileDialog() = default;

int32_t CPlayerProfileDialog::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildActivated && child == m_Cancel) {
        RequestClose();
        return 1;
    }
    if (code == ChildActivated && child == m_Save) {
        Save();
        return 1;
    }
    return CMenuWindow::OnChildCommand(child, code);
}

void CPlayerProfileDialog::RefuseName(const CJString& title, const CJString& text)
{
    // Save calls this before it writes anything, so the profile is still unchanged and the dialog
    // stays open for another try.
    BringChildToFront(m_NameEdit);
    AddModalWindow(NewBoardMessageBox(title, text), PlaceCentred);
}

void CPlayerProfileDialog::Save()
{
    const CJString name = m_NameEdit->GetText();
    CStats& stats = CStats::Get();
    if (name.IsBlank()) {
        RefuseName(g_IncompleteTitle, g_IncompleteText);
        return;
    }
    // The edited profile is passed along so that keeping its own name does not count as a clash.
    if (stats.IsNameTaken(name, m_Player)) {
        RefuseName(g_NameUsedTitle, g_NameUsedText);
        return;
    }
    // Standard is both the first test and the fallback, so the profile gets a valid mode even with
    // nothing checked.
    m_Player->m_Difficulty = m_StandardMode->IsChecked() != 0 ? kStandardDifficulty
                             : m_KidsMode->IsChecked() != 0   ? kKidsDifficulty
                                                              : kStandardDifficulty;
    m_Player->m_Name = name;
    // Releasing the pointer gives the fresh profile to the statistics, so the dialog no longer
    // deletes it. An existing profile was changed in place and only needs the statistics marked as
    // changed.
    if (m_OwnedPlayer)
        stats.AddPlayer(m_OwnedPlayer.release());
    else
        stats.SetDirty();
    // The profile is kept for this run either way and saved again at the next chance.
    if (!stats.Save())
        ReportSaveFailureOf("the players' progress in", CStats::kFileName);
    // Moved into a local so that the command outlives whatever closing does to the dialog, and so
    // that the emptied member cannot run it a second time.
    std::unique_ptr<CCommand> completion = std::move(m_Completion);
    RequestClose();
    if (completion)
        completion->Execute();
}
