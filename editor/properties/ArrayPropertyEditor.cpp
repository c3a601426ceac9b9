/*
 * Builds the object editor's rows for an array property and lets the user grow or shrink the array
 * from them. CreateArrayRows lays out a count row, one row per element and, where the property
 * asks for it, an add row; an array with item names gets the element rows alone. The count row
 * does the resizing: it follows the focus to know which element is selected, and the add row's
 * button calls back into it. A resize changes the count, fills the new slot if there is one,
 * notifies the object and last rebuilds the rows around the element to focus.
 */
#include "editor/properties/ArrayPropertyEditor.h"

#include "core/input/TypedKey.h"
#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JStatic.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/properties/PropertyRows.h"

#include <algorithm>

namespace {

// The object an element slot holds, for arrays of owned objects; null otherwise.
CObject* HeldObject(const CPropertyArrayProperty& array, void* element)
{
    const auto* const pointer = dynamic_cast<const CPObjectProperty*>(array.GetElementProperty());
    return pointer ? pointer->GetObject(element) : nullptr;
}

// A new slot of owned objects holds an object of the required class when that class can be made: the owners of such
// arrays (a playfield's layers) rely on every slot holding one, as they do after a read.
void FillNewSlot(const CPropertyArrayProperty& array, void* object, int32_t index)
{
    const auto* const pointer = dynamic_cast<const CPObjectProperty*>(array.GetElementProperty());
    void* const element = array.GetElement(object, index);
    // The slot stays as it is when the array does not own objects, when resizing already put an
    // object there, or when the required class is abstract and cannot be made.
    if (!pointer || pointer->GetObject(element) || pointer->GetRequiredClass()->IsAbstract())
        return;
    // Reading the class name as the property's text makes the object, so the slot is filled the
    // way a read would fill it.
    pointer->FromText(element, CJString(pointer->GetRequiredClass()->GetName()), nullptr);
}

CJString CountText(const CPropertyArrayProperty& array, const void* object)
{
    CJString text;
    text.Format("%u", static_cast<uint32_t>(array.GetCount(object)));
    return text;
}

} // namespace

CTopArrayPropertyEditor::CTopArrayPropertyEditor(const CPropertyArrayProperty& property, const CProperty& root,
                                                 CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_Array(property)
{
}

void CTopArrayPropertyEditor::CreateControls(bool enabled)
{
    m_Enabled = enabled;
    CJWindow* const pane = GetWindow();
    m_CountText = new CJStatic(pane, CountText(m_Array, GetObjectData()));
    pane->AddChild(m_CountText, CJWindow::PlaceRightOfPrevious);
    m_DeleteButton = new CJButton(pane, "&Del&ete Slot");
    m_DeleteButton->SetHotKeyChar(TypedDelete);
    pane->AddChild(m_DeleteButton, CJWindow::PlaceRightOfPrevious);
    m_InsertButton = new CJButton(pane, "&Ins& Slot Before");
    m_InsertButton->SetHotKeyChar(TypedInsert);
    pane->AddChild(m_InsertButton, CJWindow::PlaceRightOfPrevious);
    // m_Selected starts at -1, so both buttons are disabled until the focus enters an element's
    // row.
    UpdateButtons();
}

bool CTopArrayPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    // The object editor's own notice that the focus moved to another row.
    if (window == &GetObjectEditor() && code == CJWindow::ChildChanged) {
        // A focus move to a row outside the array gives -1 and keeps the last selection, so the
        // buttons go on acting on the element that was focused before.
        if (const int32_t focused = FindFocusedElement(); focused >= 0) {
            m_Selected = focused;
            UpdateButtons();
        }
        return false;
    }
    // The null test matters before CreateControls has run: the button pointers are null then, and
    // a null window would compare equal to them.
    if (code != CJWindow::ChildActivated || !window || (window != m_DeleteButton && window != m_InsertButton))
        return false;
    if (window == m_DeleteButton)
        DeleteSelected();
    else
        InsertBeforeSelected();
    return true;
}

void CTopArrayPropertyEditor::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    UpdateButtons();
}

void CTopArrayPropertyEditor::Refresh()
{
    if (m_CountText)
        m_CountText->SetText(CountText(m_Array, GetObjectData()));
}

// Matches the focused row to an element by address. A row over the slot itself carries the slot's
// address, while the rows of an owned object carry that object's address, so both are compared for
// each element.
int32_t CTopArrayPropertyEditor::FindFocusedElement()
{
    const CPropertyEditor* const row = GetObjectEditor().GetCurrentRow();
    if (!row)
        return -1;
    for (int32_t i = 0; i < m_Array.GetCount(GetObjectData()); ++i) {
        void* const element = m_Array.GetElement(GetObjectData(), i);
        const CObject* const held = HeldObject(m_Array, element);
        if (row->GetObjectData() == element || (held && row->GetObjectData() == held))
            return i;
    }
    return -1;
}

void CTopArrayPropertyEditor::DeleteSelected()
{
    const int32_t count = m_Array.GetCount(GetObjectData());
    if (m_Selected < 0 || m_Selected >= count)
        return;
    // The third argument is the position of the slot that goes, so the elements after it move down
    // by one.
    m_Array.SetCount(GetObjectData(), count - 1, m_Selected);
    NotifyObject();
    // The focus goes to the element that took the deleted one's place, or to the new last one.
    // With 3 elements and index 2 deleted, min(2, 1) gives 1; deleting the only element gives
    // min(0, -1) = -1, which rebuilds without a focus.
    RebuildFocusingElement(std::min(m_Selected, count - 2));
}

void CTopArrayPropertyEditor::InsertBeforeSelected()
{
    const int32_t count = m_Array.GetCount(GetObjectData());
    if (m_Selected < 0 || m_Selected >= count)
        return;
    // The new slot opens at m_Selected and the selected element moves up by one: inserting at 1 in
    // an array of 3 makes 4, with the old element 1 now at 2. The focus then goes to the new slot.
    m_Array.SetCount(GetObjectData(), count + 1, m_Selected);
    FillNewSlot(m_Array, GetObjectData(), m_Selected);
    NotifyObject();
    RebuildFocusingElement(m_Selected);
}

void CTopArrayPropertyEditor::AppendElement()
{
    const int32_t count = m_Array.GetCount(GetObjectData());
    // Without a position the array grows at its end, so the old count is the new element's index.
    // No selection is needed, which lets this work on an empty array.
    m_Array.SetCount(GetObjectData(), count + 1);
    FillNewSlot(m_Array, GetObjectData(), count);
    NotifyObject();
    RebuildFocusingElement(count);
}

void CTopArrayPropertyEditor::RebuildFocusingElement(int32_t index)
{
    if (index < 0) {
        RebuildEditor();
        return;
    }
    // The element's address is looked up here, after the count has changed, and must not be
    // carried over from before the resize. The element property goes with it to identify the row
    // to focus.
    GetObjectEditor().RebuildFocusing(m_Array.GetElement(GetObjectData(), index), m_Array.GetElementProperty());
}

void CTopArrayPropertyEditor::UpdateButtons()
{
    // The selection is checked against the current count because the array may have shrunk since
    // the element was focused.
    const bool selected = m_Selected >= 0 && m_Selected < m_Array.GetCount(GetObjectData());
    if (m_DeleteButton)
        m_DeleteButton->SetEnabled(m_Enabled && selected);
    if (m_InsertButton)
        m_InsertButton->SetEnabled(m_Enabled && selected);
}

CAddNewElementPropertyEditor::CAddNewElementPropertyEditor(const CPropertyArrayProperty& property,
                                                           const CProperty& root, CObjectEditor& editor, void* object,
                                                           CTopArrayPropertyEditor& countRow)
    : CPropertyEditor(property, root, editor, object), m_Array(property), m_CountRow(countRow)
{
}

void CAddNewElementPropertyEditor::CreateControls(bool enabled)
{
    CJString elementName(m_Array.GetElementProperty()->GetName());
    // An element property named "Layer" gives the caption "<new layer slot>".
    elementName.MakeLower();
    CJString caption;
    caption.Format("<new %s slot>", elementName.GetText());
    CJWindow* const pane = GetWindow();
    m_Button = new CJButton(pane, caption);
    m_Button->SetEnabled(enabled);
    pane->AddChild(m_Button, CJWindow::PlaceRightOfPrevious);
}

bool CAddNewElementPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_Button || window != m_Button || code != CJWindow::ChildActivated)
        return false;
    // The count row appends and rebuilds on this row's behalf, so it must still exist whenever
    // this button is pressed.
    m_CountRow.AppendElement();
    return true;
}

void CAddNewElementPropertyEditor::SetEnabled(bool enabled)
{
    if (m_Button)
        m_Button->SetEnabled(enabled);
}

void CreateArrayRows(CObjectEditor& editor, const CPropertyArrayProperty& array, void* object, const CProperty& root,
                     const CJString& label)
{
    const CProperty& element = *array.GetElementProperty();
    // A hidden element property suppresses the whole array, its count and add rows included.
    if (CObjectEditor::GetEffectiveVisibility(element) == kPropertyHidden)
        return;
    const CVirtualArray* const itemNames = array.GetItemNames();
    CTopArrayPropertyEditor* countRow = nullptr;
    if (!itemNames) {
        CJString countLabel;
        countLabel.Format("%s Count", label.GetText());
        countRow = new CTopArrayPropertyEditor(array, root, editor, object);
        editor.AddPropertyEditor(countRow, countLabel.GetText());
    }
    for (int32_t i = 0; i < array.GetCount(object); ++i) {
        CJString elementLabel;
        // Elements beyond the named ones fall back to numbers counted from 1: with two names, the
        // element at index 2 of "Layer" is labelled "Layer 3".
        if (itemNames && static_cast<uint32_t>(i) < itemNames->GetCount())
            elementLabel.Format("%s %s", element.GetName(), itemNames->GetItemName(i));
        else
            elementLabel.Format("%s %d", element.GetName(), i + 1);
        CreatePropertyEditor(editor, element, array.GetElement(object, i), root, elementLabel);
    }
    // The add row needs the count row to do its work, so an array with item names gets neither.
    if (countRow && array.HasAddElementRow())
        editor.AddPropertyEditor(new CAddNewElementPropertyEditor(array, root, editor, object, *countRow), "");
}
