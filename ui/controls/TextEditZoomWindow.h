#pragma once

#include "ui/JFrameWindow.h"
#include "ui/JWindowPointer.h"

class CJButton;
class CJEdit;

// A larger editor for the text of an edit: a modal "Text Editor" window with a 25-line edit. "DONE" hands the text
// back to the edit through its validation and closes the window.
class CTextEditZoomWindow : public CJFrameWindow {
public:
    // Built under the source edit, so it takes the edit's theme; OpenZoomWindow adds it to the edit's root.
    CTextEditZoomWindow(CJWindow* parent, CJEdit& sourceEdit);
    ~CTextEditZoomWindow() override;

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    CJEdit* GetEdit() const { return m_Edit; }
    CJButton* GetDoneButton() const { return m_DoneButton; }

private:
    // The source may go first; the window then only closes.
    CJWindowPointer m_SourceEdit;
    CJEdit* m_Edit = nullptr;
    CJButton* m_DoneButton = nullptr;
};
