#pragma once

#include "ui/JFrameWindow.h"

#include <cstdint>

class CCommand;
class CJButton;

// The toolkit's modal message window: a wrapped text over a row of buttons, the first of which is the default
// button that Enter and Esc press. A button without a command closes the box; a button with one runs it and closes
// the box at the next update.
class CJMessageBox : public CJFrameWindow {
public:
    // The text wraps at `width` pixels. A null caption is the localised "OK"; with a command and closeAfterCommand
    // the first button closes the box after running it. The maker adds the box where it shows, once its buttons are
    // in place (centred on top of the screen's windows, as a rule).
    CJMessageBox(CJWindow* parent, const CJString& title, const CJString& text, const CJString* buttonCaption,
                 CCommand* command, bool closeAfterCommand, int32_t width);

    // Code 0 from any button closes the box.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    // The window's keys and hot keys; Left and Right move between the buttons; Enter and Esc press the default
    // button.
    bool OnKey(int32_t key) override;

    // Another button in the row, which closes the box after its command; the row is laid out again, the buttons
    // of equal width while they fit.
    CJButton* AddButton(const CJString& caption, CCommand* command);

    CJButton* GetFirstButton() const { return m_FirstButton; }
    CJButton* GetDefaultButton() const { return m_DefaultButton; }
    void SetEqualizeWidths(bool equalize) { m_EqualizeWidths = equalize; }

private:
    // The command followed by the box's RequestClose.
    CCommand* ThenClose(CCommand* command);

    CJButton* m_FirstButton = nullptr;
    CJButton* m_DefaultButton = nullptr;
    bool m_EqualizeWidths = true;
};
