/*
 * Edits an object owned through a pointer member: choosing its class, opening, deleting,
 * converting, copying and pasting it. CreateControls makes either a class chooser or a button with
 * its companions, depending on whether an object is held and whether this is the type row.
 * OnControlCommand passes each control's event to the method that acts on it. A replacement object
 * ends up in SetPointedObject, which stores it, notifies the owner and rebuilds the editor, so the
 * controls are made anew rather than updated in place.
 */
#include "editor/properties/PObjectPropertyEditor.h"

#include "core/lists/DirectoryTree.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/classes/Translator.h"
#include "object/properties/PObjectProperty.h"
#include "object/streams/ObjectClipboard.h"
#include "text/fonts/Font.h"
#include "text/fonts/TextCut.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JPopUpMenu.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"

#include <algorithm>
#include <cstring>

namespace {

// The chooser's width in toolkit units.
constexpr int32_t kChooserColumns = 90;
// The object's button is cut to the width of this text.
constexpr const char* kWidestObjectButton = "Max Button Width Example Text. Testing, testing, 123";
constexpr const char* kConvertTitle = ".Convert to...";

// What display names leave out: the required class's name without its "C", less a trailing "ABC", then less a
// trailing "Base" ("CSpriteAIBase" gives "SpriteAI", so "CSpriteAIWander" shows as "Wander").
CJString ClassNameStem(const CClassInfo& required)
{
    CJString stem(required.GetNameWithoutC());
    // The order matters: "FooBaseABC" loses "ABC" and then "Base", leaving "Foo". The length test
    // keeps a name that is nothing but a suffix, so "Base" stays "Base" instead of becoming empty.
    for (const char* suffix : {"ABC", "Base"})
        if (stem.GetLength() > static_cast<int32_t>(std::strlen(suffix)))
            stem.RemoveSuffix(suffix);
    return stem;
}

} // namespace

CPObjectPropertyEditor::CPObjectPropertyEditor(const CPObjectProperty& property, const CProperty& root,
                                               CObjectEditor& editor, void* object, bool typeRow)
    : CPropertyEditor(property, root, editor, object), m_Pointer(property), m_TypeRow(typeRow)
{
}

CPObjectPropertyEditor::~CPObjectPropertyEditor() = default;

CObject* CPObjectPropertyEditor::GetHeld() const
{
    return m_Pointer.GetObject(GetObjectData());
}

// Decides in one place whether the member may be emptied: the "(none)" entry, the "Delete" button
// and the Delete command all ask here.
bool CPObjectPropertyEditor::AllowsNone() const
{
    return m_Pointer.GetEditorOption1() && !m_TypeRow;
}

// Null also comes back for an entry out of range, such as the -1 of no selection, so callers need
// only one test.
CClassInfo* CPObjectPropertyEditor::GetEntryClass(int32_t entry) const
{
    if (entry < 0 || static_cast<uint32_t>(entry) >= m_ShownNames.GetCount())
        return nullptr;
    return m_Classes[m_ShownNames.GetValue(entry)];
}

void CPObjectPropertyEditor::RebuildClassLists()
{
    m_ShownNames.Clear();
    m_Classes.clear();
    if (AllowsNone()) {
        m_ShownNames.Add("(none)", 0);
        m_Classes.push_back(nullptr);
    }
    CClassInfo* const required = m_Pointer.GetRequiredClass();
    // The required class is dereferenced without a test, so the property must have one.
    const CJString stem = ClassNameStem(*required);
    for (CClassInfo* const info : GetClassInfoList().GetConcreteClassesDerivedFrom(required)) {
        CJString shown;
        // The category becomes a folder in the tree. With category "AI" and required class
        // "CSpriteAIBase", the class "CSpriteAIWander" is listed as "AI/Wander".
        if (info->GetCategory().IsNotEmpty()) {
            shown = info->GetCategory();
            shown += "/";
        }
        CJString name;
        info->GetDisplayName(name, stem.GetText());
        shown += name;
        // The value is the class's index in m_Classes, taken before the push. The returned entry
        // is kept because the description below is attached by entry, not by value.
        const int32_t entry = m_ShownNames.AddEntry(shown, static_cast<uint32_t>(m_Classes.size()));
        m_Classes.push_back(info);
        CJString description(info->GetNameWithoutC());
        if (info->GetDescription().IsNotEmpty()) {
            description += ": ";
            description += info->GetDescription();
        }
        m_ShownNames.SetItemDescription(entry, description);
    }
    // Built last, from the finished list, because the chooser shows the tree and not the list
    // itself.
    m_Tree = std::make_unique<CDirectoryTree>(m_ShownNames);
}

void CPObjectPropertyEditor::BuildConvertMenu(CObject& held)
{
    m_ConvertEntries.Clear();
    m_Translators.clear();
    // The title takes entry 0 with a null translator, which keeps both lists aligned and lets
    // Convert ignore it.
    m_ConvertEntries.Add(kConvertTitle, 0);
    m_Translators.push_back(nullptr);
    for (CTranslator* translator = GetTranslatorList(); translator; translator = translator->GetNext()) {
        CClassInfo* target = nullptr;
        const char* const name = translator->CanTranslate(&held, &target);
        // A translator is offered only if it accepts this object and its result is of a class the
        // member may hold.
        if (!name || !target || !target->IsDerivedFrom(m_Pointer.GetRequiredClass()))
            continue;
        m_ConvertEntries.Add(name, static_cast<uint32_t>(m_Translators.size()));
        m_Translators.push_back(translator);
    }
    // A size of 1 means only the title was added, so no menu is made and m_ConvertMenu stays null.
    if (m_Translators.size() < 2)
        return;
    CJWindow* const pane = GetWindow();
    // As wide as its longest entry, up to the class chooser's width: half of it cut its own title, ".Convert to...".
    m_ConvertMenu = new CJPopUpMenu(pane, &m_ConvertEntries, kChooserColumns, nullptr);
    m_ConvertMenu->SelectItemByData(0, true);
    m_ConvertMenu->SetEnabled(m_Enabled);
    pane->AddChild(m_ConvertMenu, CJWindow::PlaceRightOfPrevious);
}

void CPObjectPropertyEditor::CreateControls(bool enabled)
{
    // Kept for BuildConvertMenu, which is not passed the flag.
    m_Enabled = enabled;
    CJWindow* const pane = GetWindow();
    CObject* const held = GetHeld();
    const bool classChanges = m_Pointer.GetEditorOption2();
    if (!held || m_TypeRow) {
        RebuildClassLists();
        m_Chooser = new CJComboBox(pane, m_Tree.get(), kChooserColumns, nullptr);
        m_Chooser->SetEnabled(enabled && classChanges);
        // The arrow keys only move through the classes; Enter, like a click in the pop-up, chooses.
        m_Chooser->m_EnterNotifies = true;
        pane->AddChild(m_Chooser, CJWindow::PlaceRightOfPrevious);
        Refresh();
        return;
    }
    CJString caption;
    // The stem is a temporary, but it lives until the end of this statement, so its text stays
    // valid during the call.
    held->GetDescription(caption, ClassNameStem(*m_Pointer.GetRequiredClass()).GetText());
    m_Button = new CJButton(pane, caption);
    if (CFont* const font = m_Button->GetFont()) {
        const int32_t widest = font->GetTextWidth(kWidestObjectButton);
        if (m_Button->GetWidth() > widest) {
            // A long description (a story page's text) reads from its start and ends in "...", as the row's label
            // does, and its tool tip tells it whole; centred in the cut button it would show only its middle. The
            // button is cut before it joins the pane, which grows to hold what it is given.
            const int32_t room = widest - 2 * m_Button->GetBevelWidth() - 2;
            m_Button->SetText(CutTextToWidth(*font, caption, "...", room));
            m_Button->SetToolTip(caption, 1);
            m_Button->SetWidth(widest);
        }
    }
    pane->AddChild(m_Button, CJWindow::PlaceRightOfPrevious);
    if (AllowsNone() && classChanges) {
        m_DeleteButton = new CJButton(pane, "Delete");
        m_DeleteButton->SetEnabled(enabled);
        pane->AddChild(m_DeleteButton, CJWindow::PlaceRightOfPrevious);
    }
    BuildConvertMenu(*held);
}

bool CPObjectPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    // Controls that were not made are null, so a null window would match one of them below and
    // lead to a call through a null pointer.
    if (!window)
        return false;
    if (window == m_Chooser) {
        // A selection moving through the list is no choice yet.
        if (code == CJWindow::ChildActivated)
            ChooseClass(m_Chooser->GetSelectedItem());
        // A mere change of selection is reported as handled although nothing is done with it.
        return code == CJWindow::ChildActivated || code == CJWindow::ChildChanged;
    }
    if (window == m_ConvertMenu) {
        if (code == CJWindow::ChildActivated)
            Convert(m_ConvertMenu->GetSelectedItem());
        return code == CJWindow::ChildActivated || code == CJWindow::ChildChanged;
    }
    if (code != CJWindow::ChildActivated)
        return false;
    if (window == m_Button) {
        if (CObject* const held = GetHeld())
            CLevelEditor::EditObject(held, GetObjectEditor().GetOwner());
        return true;
    }
    if (window == m_DeleteButton) {
        DeleteHeld();
        return true;
    }
    return false;
}

void CPObjectPropertyEditor::ChooseClass(int32_t entry)
{
    CClassInfo* const chosen = GetEntryClass(entry);
    CObject* const held = GetHeld();
    // "(none)" and folder rows change nothing: only "Delete" empties the member.
    if (!chosen || chosen->IsAbstract() || !chosen->IsDerivedFrom(m_Pointer.GetRequiredClass()) ||
        (held && held->GetClassInfo() == chosen))
        return;
    CObject* const made = GetClassInfoList().CreateObject(chosen->GetName(), 0, -1, false);
    if (!made)
        return;
    // Defaults are set first so that they cannot overwrite what CopyFrom carries over from the old
    // object. The old object must still exist at this point; it is replaced only by
    // SetPointedObject.
    made->ResetToDefaults();
    if (held)
        made->CopyFrom(*held);
    SetPointedObject(made);
}

void CPObjectPropertyEditor::DeleteHeld()
{
    if (!GetHeld())
        return;
    // In this case the member is reset through the property instead of being set to null. The
    // notification and the rebuild still follow, as in SetPointedObject.
    if (m_Pointer.GetDefaultEditsInline() && m_Pointer.GetExpandMode() == 2) {
        m_Pointer.Reset(GetObjectData());
        NotifyObject();
        GetObjectEditor().RebuildFocusing(GetObjectData(), &GetProperty());
        return;
    }
    SetPointedObject(nullptr);
}

void CPObjectPropertyEditor::Convert(int32_t entry)
{
    // Entry 0 is the title, and a negative entry means no selection; neither converts anything.
    if (entry <= 0 || static_cast<uint32_t>(entry) >= m_ConvertEntries.GetCount())
        return;
    CTranslator* const translator = m_Translators[m_ConvertEntries.GetValue(entry)];
    CObject* const held = GetHeld();
    if (!translator || !held)
        return;
    // The translator deletes the old object once it made the new one; the member must not keep it meanwhile.
    // A refusal keeps the old object, which goes back into the member.
    CObject*& member = *static_cast<CObject**>(m_Pointer.MemberOf(GetObjectData()));
    member = nullptr;
    // Must precede the translation, because the editor may not go on referring to an object that
    // is about to be deleted.
    ForgetEditedObject(held);
    CObject* const converted = translator->Translate(held);
    if (!converted) {
        member = held;
        return;
    }
    // The member is still null here, so storing the new object finds no old one to delete a second
    // time.
    SetPointedObject(converted);
}

// The rebuild comes last because it replaces the rows, this one included. Callers do nothing after
// this call but return, and new code should keep to that.
void CPObjectPropertyEditor::SetPointedObject(CObject* object)
{
    m_Pointer.SetValue(GetObjectData(), object);
    NotifyObject();
    GetObjectEditor().RebuildFocusing(GetObjectData(), &GetProperty());
}

bool CPObjectPropertyEditor::SupportsClipboard()
{
    return true;
}

bool CPObjectPropertyEditor::Copy(bool testOnly)
{
    CObject* const held = GetHeld();
    if (!held)
        return false;
    if (!testOnly)
        GetObjectClipboard().CopyObject(held);
    return true;
}

bool CPObjectPropertyEditor::Paste(bool testOnly)
{
    // Answers from the clipboard's class alone, so a test creates no object.
    if (!GetObjectClipboard().HasObjectOfClassOnClipboard(m_Pointer.GetRequiredClass()))
        return false;
    if (testOnly)
        return true;
    CObject* const pasted = GetObjectClipboard().Paste(false);
    if (!pasted)
        return false;
    // The object actually made is checked again before it is stored. Until SetPointedObject takes
    // it, it belongs to this method, which has to delete it on refusal.
    if (!pasted->GetClassInfo()->IsDerivedFrom(m_Pointer.GetRequiredClass())) {
        delete pasted;
        return false;
    }
    SetPointedObject(pasted);
    return true;
}

bool CPObjectPropertyEditor::Delete(bool testOnly)
{
    // The type row always refuses, since AllowsNone is false there: the object's nested rows
    // depend on it.
    if (!GetHeld() || !AllowsNone())
        return false;
    if (!testOnly)
        SetPointedObject(nullptr);
    return true;
}

// The object's own button is left out, so a disabled row still lets the user open the object.
void CPObjectPropertyEditor::SetEnabled(bool enabled)
{
    if (m_Chooser)
        m_Chooser->SetEnabled(enabled && m_Pointer.GetEditorOption2());
    if (m_DeleteButton)
        m_DeleteButton->SetEnabled(enabled);
    if (m_ConvertMenu)
        m_ConvertMenu->SetEnabled(enabled);
}

void CPObjectPropertyEditor::Refresh()
{
    // The button form has no chooser and nothing to update here; its caption is renewed when the
    // editor is rebuilt.
    if (!m_Chooser)
        return;
    CObject* const held = GetHeld();
    for (uint32_t entry = 0; entry < m_ShownNames.GetCount(); ++entry)
        if (held && m_Classes[m_ShownNames.GetValue(static_cast<int32_t>(entry))] == held->GetClassInfo()) {
            m_Chooser->SelectItemByData(static_cast<int32_t>(entry), true);
            return;
        }
    // A held object whose class is not in the list selects -1, so the chooser does not name a
    // wrong class.
    m_Chooser->SelectItemByData(held ? -1 : 0, true);
}
