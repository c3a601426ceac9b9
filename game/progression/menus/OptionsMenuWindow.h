#pragma once

#include "game/progression/menus/MenuScreen.h"

// The options menu, from the main menu or from the pause menu (then over the paused level): the sound and display
// windows, help and credits. Each replaces the menu, which comes back when it closes.
class COptionsMenuWindow : public CMenuScreen {
public:
    COptionsMenuWindow(CJWindow* parent, bool fromPause);
    ~COptionsMenuWindow() override;

    void Draw(CFrameInterface* frame) override;
    void SetActive(bool active) override;

    void OpenSoundOptions();
    void OpenDisplayOptions();
    void OpenHelp();
    void OpenCredits();

private:
    CFrameOverlayOptions& GetLayout() const;

    bool m_FromPause;
};

// The open options menu, or null.
COptionsMenuWindow* GetOptionsMenuWindow();
// The level's name and decade, as the options and pause menus show them.
void AddCurrentLevelSubstitutions(CTextSubstitutionList& substitutions);
