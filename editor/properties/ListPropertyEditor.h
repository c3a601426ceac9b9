#pragma once

#include "editor/objects/PropertyEditor.h"

#include <cstdint>

class CJButton;
class CJComboBox;
class CListPropertyABC;
class CVirtualArray;

// The row of a list choice: a combo box of the list's entries, an "Edit" button that opens the chosen entry's
// object, and the list's own action on it (the sound list's "Play"). Each choice is one undo step.
class CListPropertyEditor : public CPropertyEditor {
public:
    CListPropertyEditor(const CListPropertyABC& property, const CProperty& root, CObjectEditor& editor,
                        void* object);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    CJComboBox* GetComboBox() const { return m_ComboBox; }

private:
    CVirtualArray* GetList() const;
    void Choose(int32_t index);

    const CListPropertyABC& m_List;
    CJComboBox* m_ComboBox = nullptr;
    CJButton* m_EditButton = nullptr;
    CJButton* m_ActionButton = nullptr;
    bool m_RebuildOnChange;
    bool m_ShowEdit;
};
