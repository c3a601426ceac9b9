/*
 * Lets the user pick a class for a property from a drop-down or paste it by name. CreateControls
 * fills two lists together: the shown names, and the classes those names point to by index.
 * Choices, pastes and deletions all go through Store, which writes the property and notifies the
 * object, while Refresh moves the selection to the class now held.
 */
#include "editor/properties/PClassInfoPropertyEditor.h"

#include "core/input/TextClipboard.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/PClassInfoProperty.h"
#include "ui/controls/JComboBox.h"

namespace {

constexpr int32_t kClassComboColumns = 90;

} // namespace

CPClassInfoPropertyEditor::CPClassInfoPropertyEditor(const CPClassInfoProperty& property, const CProperty& root,
                                                     CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_ClassProperty(property)
{
}

void CPClassInfoPropertyEditor::CreateControls(bool enabled)
{
    // The null class takes index 0 in both lists. Both are appended to without being cleared, so
    // this is to run once for each editor.
    m_ShownNames.Add("(none)", 0);
    m_Classes.push_back(nullptr);
    CClassInfo* const base = m_ClassProperty.GetRequiredBase();
    // The stem is the part that display names may leave out; with no required base there is none.
    const char* const stem = base ? base->GetNameWithoutC() : nullptr;
    for (CClassInfo* const info : GetClassInfoList().GetConcreteClassesDerivedFrom(base)) {
        CJString name;
        info->GetDisplayName(name, stem);
        // The value is taken before the push, so it equals the index the class is about to get.
        // Lookups go through this value and do not depend on the order of the entries.
        m_ShownNames.AddEntry(name, static_cast<uint32_t>(m_Classes.size()));
        m_Classes.push_back(info);
    }
    CJWindow* const pane = GetWindow();
    m_ComboBox = new CJComboBox(pane, &m_ShownNames, kClassComboColumns, nullptr);
    m_ComboBox->SetEnabled(enabled);
    pane->AddChild(m_ComboBox, CJWindow::PlaceRightOfPrevious);
    Refresh();
}

bool CPClassInfoPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_ComboBox || window != m_ComboBox || code != CJWindow::ChildChanged)
        return false;
    const int32_t entry = m_ComboBox->GetSelectedItem();
    // No selection gives a negative entry, which is ignored but still counts as handled.
    if (entry >= 0 && static_cast<uint32_t>(entry) < m_ShownNames.GetCount())
        Store(m_Classes[m_ShownNames.GetValue(entry)]);
    return true;
}

void CPClassInfoPropertyEditor::Store(CClassInfo* classInfo)
{
    // The class is stored by name, through the property's own text reader.
    m_ClassProperty.FromText(GetObjectData(), CJString(classInfo ? classInfo->GetName() : ""), nullptr);
    NotifyObject();
}

bool CPClassInfoPropertyEditor::SupportsClipboard()
{
    return true;
}

bool CPClassInfoPropertyEditor::Copy(bool testOnly)
{
    const CClassInfo* const held = m_ClassProperty.GetClass(GetObjectData());
    if (!held)
        return false;
    if (!testOnly)
        GetTextClipboard().SetText(CJString(held->GetName()));
    return true;
}

bool CPClassInfoPropertyEditor::Paste(bool testOnly)
{
    CJString text;
    if (!GetTextClipboard().GetText(text))
        return false;
    // Trimming accepts a name copied with blanks around it. Text that is blank throughout leaves
    // `named` null, skips the class check below and stores no class.
    text.TrimLeft();
    text.TrimRight();
    CClassInfo* const named = text.IsEmpty() ? nullptr : GetClassInfoList().Find(text);
    // Only the classes the drop-down offers: a class outside the base would end the program when read.
    if (text.IsNotEmpty() && (!named || named->IsAbstract() || !named->IsDerivedFrom(m_ClassProperty.GetRequiredBase())))
        return false;
    if (!testOnly) {
        // Store leaves the drop-down alone, as a choice made there already shows. A change from
        // elsewhere, here and in Delete, has to call Refresh as well.
        Store(named);
        Refresh();
    }
    return true;
}

bool CPClassInfoPropertyEditor::Delete(bool testOnly)
{
    // With no class held there is nothing to delete, so the command reports itself unavailable
    // even when only tested.
    if (!m_ClassProperty.GetClass(GetObjectData()))
        return false;
    if (!testOnly) {
        Store(nullptr);
        Refresh();
    }
    return true;
}

void CPClassInfoPropertyEditor::SetEnabled(bool enabled)
{
    if (m_ComboBox)
        m_ComboBox->SetEnabled(enabled);
}

void CPClassInfoPropertyEditor::Refresh()
{
    if (!m_ComboBox)
        return;
    // A null class matches the "(none)" entry, whose class is null too, so it needs no case of its
    // own.
    const CClassInfo* const held = m_ClassProperty.GetClass(GetObjectData());
    // A held class the list does not offer (an abstract one) shows no entry rather than ending the program.
    for (uint32_t entry = 0; entry < m_ShownNames.GetCount(); ++entry)
        if (m_Classes[m_ShownNames.GetValue(static_cast<int32_t>(entry))] == held) {
            m_ComboBox->SelectItemByData(static_cast<int32_t>(entry), true);
            return;
        }
    m_ComboBox->SelectItemByData(-1, true);
}
