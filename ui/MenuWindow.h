#pragma once

#include "ui/JFrameWindow.h"

#include <cstdint>

class CJButton;

// A frame window that stands in for another window of its parent, the game's menu screens and option windows:
// the replaced window waits hidden, owned by the menu window, and gets its place back when the menu window goes.
class CMenuWindow : public CJFrameWindow {
public:
    // Not a key of the keyboard: the code a menu is sent through OnKey to press its default button.
    static constexpr int32_t kPressDefaultButtonKey = 250;

    explicit CMenuWindow(CJWindow* parent);
    CMenuWindow(CJWindow* parent, const CJString& title);
    // Puts a replaced window back on top of the parent where it was and shows it; deletes it without a parent.
    ~CMenuWindow() override;

    // Arrows move between tab stops, Return presses the front child's or else the default button,
    // kPressDefaultButtonKey the default button and Escape the cancel button.
    bool OnKey(int32_t key) override;
    // Nothing comes back when this window goes: the replaced window (and whatever it replaced) is deleted.
    void DiscardReplacedWindow() override;
    bool IsMenuWindow() const override;

    // Deletes the window held before; the new one is hidden, keeping its rectangle for its return.
    void SetReplacedWindow(CJWindow* window);
    CJWindow* GetReplacedWindow() const { return m_ReplacedWindow; }
    // Children of this window, or null.
    void SetDefaultButton(CJButton* button) { m_DefaultButton = button; }
    void SetCancelButton(CJButton* button) { m_CancelButton = button; }

private:
    void ConstructMenu();

    CJWindow* m_ReplacedWindow = nullptr;
    CJButton* m_DefaultButton = nullptr;
    CJButton* m_CancelButton = nullptr;
    CRect m_ReplacedRect;
};
