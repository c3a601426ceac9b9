#pragma once

#include "game/progression/menus/MenuScreen.h"

#include <vector>

class CJButton;
class CTextSubstitutionList;

// The first screen after start-up and the one every return to the menu comes back to: drawn over the main menu's
// own shop floor, with the buttons to play, change the player, dress the mannequins, open the options and quit.
class CMainMenuWindow : public CMenuScreen {
public:
    CMainMenuWindow();
    ~CMainMenuWindow() override;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    // Esc puts the mannequin down; no other key is taken.
    bool OnKey(int32_t key) override;
    void SetActive(bool active) override;
    // The title, the greeting and the version its layout shows, which a tool tip over the menu leaves readable.
    void AddReadableRects(std::vector<CRect>& rects) const override;

    void PlayGame();
    void StartPlaying();
    // The finished profile goes on as "<name> Retired" and a fresh profile takes its name.
    void StartOver();
    void ChangePlayer();
    void StartDressUp();
    void StopDressUp();
    void OpenOptions();
    void Exit();
    // The tokens of the menu's layout: the player's name and whether the player has played yet (greeted as new
    // until then), the channel, the version and whether the dress-up is showing.
    void AddScreenSubstitutions(CTextSubstitutionList& substitutions) const;

private:
    // Opens the profile dialog named "New Player" on the current profile; saving it plays.
    void AskForNewPlayerName();

    // In the order the player meets them; the window's children own them.
    std::vector<CJButton*> m_MainButtons;
    CJButton* m_StopDressUp = nullptr;
};

// The main menu while one exists, else null.
CMainMenuWindow* GetMainMenuWindow();
