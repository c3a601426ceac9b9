/*
 * Supplies the shared behaviour of an editor row: defaults that a property kind can override,
 * clipboard commands on the member's text form, and routes back to the object editor. Copy, Delete
 * and Cut need both SupportsClipboard and a non-empty text, while Paste needs text on the
 * clipboard instead. SupportsClipboard answers false here, so a kind that keeps these defaults
 * offers no clipboard command.
 */
#include "editor/objects/PropertyEditor.h"

#include "core/strings/JString.h"
#include "core/input/TextClipboard.h"
#include "object/classes/Object.h"
#include "object/properties/Property.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/objects/PropertyPane.h"

CPropertyEditor::CPropertyEditor(const CProperty& property, const CProperty& root, CObjectEditor& editor,
                                 void* object)
    : m_Editor(editor), m_Object(object), m_Property(property), m_RootProperty(root)
{
}

CPropertyEditor::~CPropertyEditor() = default;

int32_t CPropertyEditor::LabelHeight()
{
    return 0;
}

void CPropertyEditor::CreateControls(bool) {}

bool CPropertyEditor::OnControlCommand(CJWindow*, int32_t)
{
    return false;
}

bool CPropertyEditor::SupportsClipboard()
{
    return false;
}

bool CPropertyEditor::GetClipboardValue(CJString& text) const
{
    m_Property.ToText(m_Object, text);
    return text.IsNotEmpty();
}

bool CPropertyEditor::Copy(bool testOnly)
{
    CJString text;
    if (!SupportsClipboard() || !GetClipboardValue(text))
        return false;
    if (!testOnly)
        GetTextClipboard().SetText(text);
    return true;
}

bool CPropertyEditor::Paste(bool testOnly)
{
    if (!SupportsClipboard())
        return false;
    CJString text;
    if (!GetTextClipboard().GetText(text))
        return false;
    // The member is written first and the controls refreshed after, so that they show the value as
    // the property read it.
    if (!testOnly) {
        SetTextFromEditor(text);
        Refresh();
    }
    return true;
}

bool CPropertyEditor::Delete(bool testOnly)
{
    CJString text;
    if (!SupportsClipboard() || !GetClipboardValue(text))
        return false;
    if (!testOnly) {
        // Clearing reads an empty text into the member, so the property's kind decides which value
        // remains.
        SetTextFromEditor(CJString());
        Refresh();
    }
    return true;
}

bool CPropertyEditor::Cut(bool testOnly)
{
    // Copy must go first, because Delete removes the text it needs; when Copy fails, the member is
    // left alone.
    return Copy(testOnly) && Delete(testOnly);
}

void CPropertyEditor::SetEnabled(bool) {}

void CPropertyEditor::Refresh() {}

CJWindow* CPropertyEditor::GetWindow() const
{
    return m_Editor.GetCategoryPane(*this);
}

CObject* CPropertyEditor::GetNotifiedObject() const
{
    return m_Editor.GetEditedObject();
}

void CPropertyEditor::NotifyObject()
{
    if (CObject* const object = GetNotifiedObject())
        object->OnPropertyEdited(const_cast<CProperty*>(&m_Property), &m_Editor);
}

void CPropertyEditor::RebuildEditor()
{
    // This closes the editor that owns the row, so a caller should make it its last step.
    m_Editor.Rebuild();
}

void CPropertyEditor::SetTextFromEditor(const CJString& text)
{
    m_Property.FromText(m_Object, text, nullptr);
}
