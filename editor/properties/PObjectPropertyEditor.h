#pragma once

#include "core/lists/DynamicList.h"
#include "editor/objects/PropertyEditor.h"

#include <memory>
#include <vector>

class CClassInfo;
class CDirectoryTree;
class CJButton;
class CJComboBox;
class CJPopUpMenu;
class CPObjectProperty;
class CTranslator;

// The row of an owned object. Without an object, or above the object's own nested rows, it is a chooser of the
// classes the member may hold, grouped by category; with an object it is a button that opens the object, a
// "Delete" button and a ".Convert to..." menu of the translators that fit. A change of object rebuilds the editor, so
// that the rows follow the new object.
class CPObjectPropertyEditor : public CPropertyEditor {
public:
    // `typeRow`: the row above the object's nested rows, which never offers "(none)".
    CPObjectPropertyEditor(const CPObjectProperty& property, const CProperty& root, CObjectEditor& editor,
                           void* object, bool typeRow);
    ~CPObjectPropertyEditor() override;

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    // On the object clipboard.
    bool Copy(bool testOnly) override;
    bool Paste(bool testOnly) override;
    bool Delete(bool testOnly) override;
    bool SupportsClipboard() override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    CJComboBox* GetChooser() const { return m_Chooser; }
    CJButton* GetButton() const { return m_Button; }
    CJButton* GetDeleteButton() const { return m_DeleteButton; }
    CJPopUpMenu* GetConvertMenu() const { return m_ConvertMenu; }
    // The chooser's entries ("Category/Name"), each with its index in the class list as its value.
    const CDynamicList& GetShownNames() const { return m_ShownNames; }
    // The class of a chooser entry; null for "(none)".
    CClassInfo* GetEntryClass(int32_t entry) const;

private:
    CObject* GetHeld() const;
    bool AllowsNone() const;
    void RebuildClassLists();
    void BuildConvertMenu(CObject& held);
    void ChooseClass(int32_t entry);
    void DeleteHeld();
    void Convert(int32_t entry);
    // Stores the new object (through the change callback, else deleting the old one) and rebuilds the editor.
    void SetPointedObject(CObject* object);

    const CPObjectProperty& m_Pointer;
    const bool m_TypeRow;
    CDynamicList m_ShownNames;
    // Parallel to the chooser's values; null for "(none)".
    std::vector<CClassInfo*> m_Classes;
    std::unique_ptr<CDirectoryTree> m_Tree;
    CDynamicList m_ConvertEntries;
    // Aligned with the menu's entries; the title entry has none.
    std::vector<CTranslator*> m_Translators;
    CJComboBox* m_Chooser = nullptr;
    CJButton* m_Button = nullptr;
    CJButton* m_DeleteButton = nullptr;
    CJPopUpMenu* m_ConvertMenu = nullptr;
    bool m_Enabled = false;
};
