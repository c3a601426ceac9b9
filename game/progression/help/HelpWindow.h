#pragma once

#include "game/progression/menus/MenuScreen.h"

#include <cstdint>

class CJButton;
class CTextSubstitutionList;

// The paged explanation of the game, opened in place of the options or pause menu and returning to it on Continue.
// The level is hidden behind it while it is open.
class CHelpWindow : public CMenuScreen {
public:
    explicit CHelpWindow(CJWindow* parent);
    ~CHelpWindow() override;

    void Draw(CFrameInterface* frame) override;

    void NextPage();
    void PrevPage();

    int32_t GetPage() const { return m_Page; }
    int32_t GetPageCount() const;

    // The figures of the game's tuning the page texts may quote: coin values, the hearts a customer needs for a
    // bonus item and the returns rewards.
    static void AddFigures(CTextSubstitutionList& substitutions);

private:
    void BuildButtons();

    int32_t m_Page = 0;
    CJButton* m_Next = nullptr;
    CJButton* m_Prev = nullptr;
};
