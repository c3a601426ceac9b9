#pragma once

#include "core/lists/DynamicList.h"
#include "editor/objects/PropertyEditor.h"

#include <vector>

class CClassInfo;
class CJComboBox;
class CPClassInfoProperty;

// The row of a class choice: a drop-down of "(none)" and the concrete classes derived from the required base.
class CPClassInfoPropertyEditor : public CPropertyEditor {
public:
    CPClassInfoPropertyEditor(const CPClassInfoProperty& property, const CProperty& root, CObjectEditor& editor,
                              void* object);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    // The class name travels on the text clipboard.
    bool Copy(bool testOnly) override;
    bool Paste(bool testOnly) override;
    bool Delete(bool testOnly) override;
    bool SupportsClipboard() override;
    void SetEnabled(bool enabled) override;
    void Refresh() override;

    CJComboBox* GetComboBox() const { return m_ComboBox; }
    const CDynamicList& GetShownNames() const { return m_ShownNames; }

private:
    void Store(CClassInfo* classInfo);

    const CPClassInfoProperty& m_ClassProperty;
    // The shown names, each with its index in m_Classes as its value; entry 0 is "(none)".
    CDynamicList m_ShownNames;
    std::vector<CClassInfo*> m_Classes;
    CJComboBox* m_ComboBox = nullptr;
};
