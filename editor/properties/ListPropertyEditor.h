#pragma once

#include "ui/JWindowPointer.h"
#include "editor/objects/PropertyEditor.h"

#include <cstdint>
#include <memory>
#include <vector>

class CJButton;
class CImageBrowserFrameWindow;
class CJComboBox;
class CListPropertyABC;
class CNewFileOptions;
class CVirtualArray;

// The row of a list choice: a combo box of the list's entries, an "Edit" button that opens the chosen entry's
// object, the list's own action on it (the sound list's "Play"), and "New" and "Duplicate", which make a new entry
// through the new-file dialog. Each choice is one undo step; making an entry is none.
class CListPropertyEditor : public CPropertyEditor {
public:
    CListPropertyEditor(const CListPropertyABC& property, const CProperty& root, CObjectEditor& editor,
                        void* object);
    // Closes a new-file dialog that is still open: its options belong to the row.
    ~CListPropertyEditor() override;

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    CJComboBox* GetComboBox() const { return m_ComboBox; }
    CJButton* GetEditButton() const { return m_EditButton; }
    CJButton* GetNewButton() const { return m_NewButton; }
    CJButton* GetDuplicateButton() const { return m_DuplicateButton; }
    CJButton* GetBrowseButton() const { return m_BrowseButton; }
    // The open image browser, or null.
    CImageBrowserFrameWindow* GetBrowser() const;
    // The open new-file dialog, or null.
    CJWindow* GetNewFileDialog() const { return m_Dialog.Get(); }

private:
    CVirtualArray* GetList() const;
    // The widest the combo box may be: what the page has room for right of the row's label, less the buttons that
    // follow it.
    int32_t RoomForComboBox(const CJWindow& pane, const std::vector<CJButton*>& buttons) const;
    void Choose(int32_t index);
    // Opens the new-file dialog in the folder of the combo box's row; `duplicate` writes a copy of the chosen entry.
    void OpenNewFileDialog(bool duplicate);
    // The dialog's completion: the list makes the entry, which the member then chooses.
    void CreateFromDialog();
    // Whether the list's entries can be browsed as thumbnails: it is a registered library with a folder tree, and
    // the property passes no option value to it.
    bool CanBrowse() const;
    void OpenBrowser();
    // The browser's "Select": its entry becomes the member's choice, as though the combo box chose it.
    void ChooseFromBrowser();

    const CListPropertyABC& m_List;
    CJComboBox* m_ComboBox = nullptr;
    CJButton* m_EditButton = nullptr;
    CJButton* m_ActionButton = nullptr;
    CJButton* m_NewButton = nullptr;
    CJButton* m_DuplicateButton = nullptr;
    CJButton* m_BrowseButton = nullptr;
    CJWindowPointer m_Browser;
    std::unique_ptr<CNewFileOptions> m_NewFileOptions;
    CJWindowPointer m_Dialog;
    bool m_RebuildOnChange;
    bool m_ShowEdit;
    bool m_ShowCreate;
};
