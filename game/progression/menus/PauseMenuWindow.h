#pragma once

#include "game/progression/menus/MenuScreen.h"

class CJButton;

// The menu over a paused level: go on, restart or stop the level, or open help and the options. The engine's tick
// clock stands still while it is open.
class CPauseMenuWindow : public CMenuScreen {
public:
    explicit CPauseMenuWindow(CJWindow* parent);
    ~CPauseMenuWindow() override;

    void Draw(CFrameInterface* frame) override;
    void SetActive(bool active) override;
    // Continue's click (it has no command of its own) closes the menu.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    // Each asks first once the player has touched the level.
    void OnQuit();
    void OnReset();
    void OpenHelp();
    void OpenOptions();
    void QuitLevel();
    void RestartLevel();

private:
    // Writes how the level ended ("Aborted" or "Restarted") into the game's play record.
    static void RecordPlay(const char* how);

    CJButton* m_Continue = nullptr;
};

// The open pause menu, or null.
CPauseMenuWindow* GetPauseMenuWindow();
