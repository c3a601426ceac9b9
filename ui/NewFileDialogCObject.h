#pragma once

#include "core/lists/DynamicList.h"
#include "ui/NewFileDialog.h"

#include <vector>

class CClassInfo;
class CJComboBox;
class CNewFileOptionsCObject;

// The new-file dialog that also chooses the class of the new object among the concrete classes derived from the
// options' base class (by their display names), when there is a choice and no object to copy.
class CNewFileDialogCObject : public CNewFileDialog {
public:
    CNewFileDialogCObject(CJWindow* parent, CNewFileOptionsCObject& options);

    // A choice in the class combo box sets the class of the new object.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    CJComboBox* GetClassChooser() const { return m_ClassChooser; }
    const CDynamicList& GetClassNames() const { return m_ClassNames; }

private:
    CNewFileOptionsCObject& m_ClassOptions;
    // The display names, their values the indices into m_Classes.
    CDynamicList m_ClassNames;
    std::vector<CClassInfo*> m_Classes;
    CJStatic* m_ClassLabel = nullptr;
    CJComboBox* m_ClassChooser = nullptr;
};
