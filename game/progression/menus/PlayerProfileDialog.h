#pragma once

#include "ui/MenuWindow.h"

#include <memory>

class CCommand;
class CJButton;
class CJEdit;
class CPlayerStats;

// Names a new player profile or renames one, and sets its play mode, on the game's board with its plaques. Saving
// adds a fresh profile to the statistics, makes it current, saves the statistics and then runs the completion
// command once.
class CPlayerProfileDialog : public CMenuWindow {
public:
    // Names are at most this long: they fit the menus that show them.
    static constexpr int32_t kMaximumNameLength = 13;

    // Without a profile the dialog makes a fresh one and owns it until it is saved. Takes the command.
    CPlayerProfileDialog(CJWindow* parent, const CJString& title, CPlayerStats* player, CCommand* completion);
    ~CPlayerProfileDialog() override;

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    CJEdit* GetNameEdit() const { return m_NameEdit; }
    CJButton* GetSaveButton() const { return m_Save; }

private:
    void Save();
    // Focuses the name again and tells the player what is wrong with it.
    void RefuseName(const CJString& title, const CJString& text);

    CPlayerStats* m_Player;
    std::unique_ptr<CPlayerStats> m_OwnedPlayer;
    std::unique_ptr<CCommand> m_Completion;
    CJEdit* m_NameEdit = nullptr;
    CJButton* m_KidsMode = nullptr;
    CJButton* m_StandardMode = nullptr;
    CJButton* m_Save = nullptr;
    CJButton* m_Cancel = nullptr;
};
