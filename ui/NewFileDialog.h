#pragma once

#include "ui/JFrameWindow.h"

class CJButton;
class CJEdit;
class CJStatic;
class CNewFileOptions;

// The dialog through which the editor creates a new object file: the location (a folder under the library's root
// folder) and the name are edited, the extension is fixed. Save checks the path, offers to create a missing folder,
// and runs the options' command, which writes the file.
class CNewFileDialog : public CJFrameWindow {
public:
    // The options must outlive the dialog.
    CNewFileDialog(CJWindow* parent, CNewFileOptions& options);

    // Enter saves, Esc closes.
    bool OnKey(int32_t key) override;
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    // Operations the dialog adds, in their fixed order.

    // The edits' texts into the options, and the relative path from them.
    virtual void GatherFields();
    // True when the path was free and the options' command ran; otherwise a box says why.
    virtual bool Create();
    virtual void CreateFolder();

    CJEdit* GetLocationEdit() const { return m_LocationEdit; }
    CJEdit* GetNameEdit() const { return m_NameEdit; }
    CJEdit* GetExtensionEdit() const { return m_ExtensionEdit; }
    CJButton* GetSaveButton() const { return m_SaveButton; }
    CJButton* GetCancelButton() const { return m_CancelButton; }

protected:
    CNewFileOptions& GetOptions() const { return *m_Options; }
    // A label under the last one, right-aligned with it; answers it.
    CJStatic* AddLabelBelow(const char* text);

private:
    // A modal error box over the dialog; answers it for further buttons.
    class CJMessageBox* ShowError(const CJString& text);

    CNewFileOptions* m_Options;
    CJStatic* m_LocationLabel = nullptr;
    CJEdit* m_LocationEdit = nullptr;
    CJStatic* m_NameLabel = nullptr;
    CJEdit* m_NameEdit = nullptr;
    CJStatic* m_ExtensionLabel = nullptr;
    CJEdit* m_ExtensionEdit = nullptr;
    CJButton* m_SaveButton = nullptr;
    CJButton* m_CancelButton = nullptr;
    CJStatic* m_LastLabel = nullptr;
};

// The dialog the options ask for: with a class chooser for options whose object's class is chosen.
CNewFileDialog* MakeNewFileDialog(CJWindow* parent, CNewFileOptions& options);
