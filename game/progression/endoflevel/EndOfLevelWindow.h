#pragma once

#include "game/progression/menus/MenuScreen.h"

// The result of a level over its still-running floor: the money the level took, its goals and the win or fail
// message, with the buttons that lead on to the world map, a replay of the level or the main menu's dress-up.
class CEndOfLevelWindow : public CMenuScreen {
public:
    explicit CEndOfLevelWindow(bool won);
    ~CEndOfLevelWindow() override;

    void Draw(CFrameInterface* frame) override;
    void SetActive(bool active) override;

    void OnContinue();
    void OnReplay();
    void OnStoreWindow();

    bool HasWon() const { return m_Won; }

private:
    void BuildButtons();

    bool m_Won;
    CJString m_Message;
};

// The open end-of-level screen, or null.
CEndOfLevelWindow* GetEndOfLevelWindow();
