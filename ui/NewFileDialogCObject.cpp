/*
 * Collects the candidate classes once, in the constructor, and turns a combo box choice back into
 * a class, written to the options that the base dialog also holds.
 */
#include "ui/NewFileDialogCObject.h"

#include "core/localisation/LocalizableText.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/libraries/NewFileOptions.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JStatic.h"

namespace {

CLocalizableText g_Class("Class:");

// Wide enough for the longest class names of the editor.
constexpr int32_t kChooserColumns = 120;

} // namespace

CNewFileDialogCObject::CNewFileDialogCObject(CJWindow* parent, CNewFileOptionsCObject& options)
    : CNewFileDialog(parent, options), m_ClassOptions(options)
{
    for (CClassInfo* const info : GetClassInfoList().GetConcreteClassesDerivedFrom(options.m_BaseClass)) {
        CJString name;
        info->GetDisplayName(name, nullptr);
        m_ClassNames.AddEntry(name, static_cast<uint32_t>(m_Classes.size()));
        m_Classes.push_back(info);
    }
    // Preset even when no chooser follows, so a single candidate is chosen by itself; with none,
    // m_ChosenClass stays as it was.
    if (!m_Classes.empty())
        options.m_ChosenClass = m_Classes.front();
    if (m_Classes.size() < 2 || options.GetObject())
        return;
    m_ClassLabel = AddLabelBelow(g_Class.GetString().GetText());
    m_ClassChooser = new CJComboBox(this, &m_ClassNames, kChooserColumns, nullptr);
    AddChild(m_ClassChooser, PlaceRightOfPrevious);
    m_ClassChooser->SelectItemByData(0, true);
}

int32_t CNewFileDialogCObject::OnChildCommand(CJWindow* child, int32_t code)
{
    // m_ClassChooser is null when no chooser was built, so a command with a null child must not
    // match it.
    if (code == ChildChanged && child && child == m_ClassChooser) {
        const int32_t item = m_ClassChooser->GetSelectedItem();
        // The entry's value, not its position, indexes m_Classes; an item out of range keeps the
        // earlier choice.
        if (item >= 0 && static_cast<uint32_t>(item) < m_ClassNames.GetCount())
            m_ClassOptions.m_ChosenClass = m_Classes[m_ClassNames.GetValue(item)];
        return code;
    }
    return CNewFileDialog::OnChildCommand(child, code);
}
