/*
 * Lets the user pick a list entry for a property through a combo box, with optional buttons to
 * edit, browse, create or duplicate entries. The member's index, read through m_List, is the truth
 * that the combo box mirrors. Choices from the combo box and the image browser both pass through
 * Choose, which records undo, stores the index and notifies the object. A created entry takes its
 * own path through CreateFromDialog. The dialog and the browser call back into this row, so at
 * most one of each is tracked and both are destroyed with it.
 */
#include "editor/properties/ListPropertyEditor.h"

#include "core/files/FileListList.h"
#include "core/files/PathRoutines.h"
#include "core/lists/DirectoryTree.h"
#include "core/lists/VirtualArray.h"
#include "object/classes/Object.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/libraries/NewFileOptions.h"
#include "object/properties/ListPropertyABC.h"
#include "object/services/GameOptionsService.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/ScreenWindow.h"
#include "object/history/EditHistory.h"
#include "editor/level/LevelEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/browsers/ImageBrowserFrameWindow.h"
#include "editor/browsers/NewElementDialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The combo box's width in toolkit units when the property asks for none.
constexpr int32_t kDefaultComboWidth = 60;

} // namespace

CListPropertyEditor::CListPropertyEditor(const CListPropertyABC& property, const CProperty& root,
                                         CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_List(property),
      m_RebuildOnChange(property.GetRebuildOnChange()), m_ShowEdit(property.GetShowEdit()),
      m_ShowCreate(property.GetShowCreate())
{
}

CListPropertyEditor::~CListPropertyEditor()
{
    // Besides the options, the dialog holds a completion command that points to this row, so it
    // must not outlive it.
    if (CJWindow* const dialog = m_Dialog.Get())
        dialog->Destroy();
    // The browser's "Select" calls back into the row.
    if (CJWindow* const browser = m_Browser.Get())
        browser->Destroy();
}

CImageBrowserFrameWindow* CListPropertyEditor::GetBrowser() const
{
    return static_cast<CImageBrowserFrameWindow*>(m_Browser.Get());
}

bool CListPropertyEditor::CanBrowse() const
{
    CVirtualArray* const list = GetList();
    return GetBrowserItemFactoryOf(list) && list->GetDirectoryTree() && m_List.GetListOption() == 0;
}

CVirtualArray* CListPropertyEditor::GetList() const
{
    return m_List.GetList(GetObjectData());
}

void CListPropertyEditor::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    // A property without a list gets an empty row. The combo box stays null then, which is why the
    // other methods test it before use.
    CVirtualArray* const list = GetList();
    if (!list)
        return;
    // The buttons are made first, as the combo box takes the room they leave on the page.
    std::vector<CJButton*> buttons;
    if (list->IsObjectFileList() && m_ShowEdit && GetGameOptionsService().Get().IsOptionEnabled("Edit Asset")) {
        m_EditButton = new CJButton(pane, "Edit");
        buttons.push_back(m_EditButton);
    }
    if (list->HasItemAction()) {
        m_ActionButton = new CJButton(pane, list->GetItemActionName());
        buttons.push_back(m_ActionButton);
    }
    if (CanBrowse()) {
        m_BrowseButton = new CJButton(pane, "Browse");
        m_BrowseButton->SetEnabled(enabled);
        buttons.push_back(m_BrowseButton);
    }
    // The options are kept for the row's lifetime: the dialog works on them by reference and
    // CreateFromDialog reads them afterwards. A null result means the list cannot make entries,
    // and no "New" or "Duplicate" appears.
    m_NewFileOptions.reset(list->CreateNewItemOptions());
    if (m_NewFileOptions && m_ShowCreate && GetGameOptionsService().Get().IsOptionEnabled("Create New Asset")) {
        m_NewButton = new CJButton(pane, "New");
        m_NewButton->SetEnabled(enabled);
        buttons.push_back(m_NewButton);
        m_DuplicateButton = new CJButton(pane, "Duplicate");
        m_DuplicateButton->SetEnabled(enabled);
        buttons.push_back(m_DuplicateButton);
    }

    // A property that asks for no width gets a combo box as wide as its longest entry, up to what the page has
    // room for beside its label and its buttons, and never narrower than it was given before it could grow.
    const bool fitsItsEntries = m_List.GetEditorWidth() == -1;
    // This must run before the buttons are added to the pane, while only their widths count. It
    // stays 0, unused, when the property sets its own width.
    const int32_t room = fitsItsEntries ? RoomForComboBox(*pane, buttons) : 0;
    const int32_t unit = pane->GetUnit();
    // The room is turned from pixels into toolkit units. With a unit of 4, a room of 500 gives 125
    // columns, while a room of 200 gives 50 and is raised to 60. The test on the unit avoids a
    // division by zero.
    const int32_t columns =
        fitsItsEntries ? std::max(kDefaultComboWidth, unit > 0 ? room / unit : 0) : m_List.GetEditorWidth();
    m_ComboBox = new CJComboBox(pane, list, columns, m_List.GetItemFilter());
    // The list fits its longest entry within the columns; its bevel and the drop button come on top of them.
    if (fitsItsEntries && m_ComboBox->GetWidth() > room && room >= kDefaultComboWidth * unit)
        m_ComboBox->SetWidth(room);
    m_ComboBox->SetEnabled(enabled);
    // The activation notice leads only to a rebuild in OnControlCommand, so it is of use just for
    // properties that rebuild on change.
    m_ComboBox->m_EnterNotifies = m_RebuildOnChange;
    // The combo box is added before the buttons, though made after them, so that it stands to
    // their left.
    pane->AddChild(m_ComboBox, CJWindow::PlaceRightOfPrevious);
    for (CJButton* const button : buttons)
        pane->AddChild(button, CJWindow::PlaceRightOfPrevious);
    Refresh();
}

// Starts from the page's width and takes away what is already spoken for. With a page room of 600,
// a margin of 10, a scroll bar of 16, a label ending at 120, a spacing of 5 and one button 60
// wide, it gives 600 - 26 - 125 - 65 = 384. On a narrow page the result can be negative; the
// caller's minimum width covers that.
int32_t CListPropertyEditor::RoomForComboBox(const CJWindow& pane, const std::vector<CJButton*>& buttons) const
{
    const int32_t spacing = pane.GetHorizontalSpacing();
    // The page keeps its margin at the right, and room for the scroll bar a tall page gets along its right edge.
    int32_t room = GetObjectEditor().GetPageRoom() - pane.GetMargin() - CJWindow::kScrollBarThickness;
    const CJWindow* const label = pane.GetBackChild();
    // Without a label the row starts at the left margin instead.
    room -= label ? label->GetRect().m_Right + spacing : pane.GetMargin();
    for (const CJButton* const button : buttons)
        room -= spacing + button->GetWidth();
    return room;
}

void CListPropertyEditor::Choose(int32_t index)
{
    CVirtualArray* const list = GetList();
    // Folder rows and the member's own entry change nothing.
    if (!list || index < 0 || static_cast<uint32_t>(index) >= list->GetCount() ||
        index == m_List.GetIndex(GetObjectData()))
        return;
    // The checkpoint has to come before SetIndex so that undo returns to the old choice. The guard
    // above keeps a repeated choice from adding an empty undo step.
    MakeUndoCheckpoint("ListPropertyCheckpoint", GetProperty().GetName());
    m_List.SetIndex(GetObjectData(), index);
    NotifyObject();
    list->ActivateItem(index);
    if (m_RebuildOnChange)
        RebuildEditor();
    // The new choice becomes the baseline for later edits, so this comes after the index is stored
    // and the object notified.
    SetEditBaseline();
}

bool CListPropertyEditor::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_ComboBox || !window)
        return false;
    if (window == m_ComboBox) {
        if (code == CJWindow::ChildChanged) {
            Choose(m_ComboBox->GetSelectedItem());
            return true;
        }
        if (code == CJWindow::ChildActivated) {
            if (m_RebuildOnChange)
                RebuildEditor();
            return true;
        }
        return false;
    }
    if (code != CJWindow::ChildActivated)
        return false;
    // The buttons act on the stored choice, not on the combo box's row, which may be a folder.
    // With no choice the index is negative; the press is still consumed but does nothing.
    const int32_t index = m_List.GetIndex(GetObjectData());
    CVirtualArray* const list = GetList();
    if (window == m_EditButton) {
        if (list && index >= 0) {
            CObject* const element = list->GetItemObjectForEditing(index);
            CLevelEditor::EditObject(element, element);
        }
        return true;
    }
    if (window == m_BrowseButton) {
        OpenBrowser();
        return true;
    }
    if (window == m_ActionButton) {
        if (list && index >= 0)
            list->PerformItemAction(index);
        return true;
    }
    if (window == m_NewButton || window == m_DuplicateButton) {
        OpenNewFileDialog(window == m_DuplicateButton);
        return true;
    }
    return false;
}

void CListPropertyEditor::OpenNewFileDialog(bool duplicate)
{
    CVirtualArray* const list = GetList();
    CScreenWindow* const root = CScreenWindow::Get();
    // A dialog that is still open blocks a second one, since both would share m_NewFileOptions and
    // m_Dialog.
    if (!list || !m_NewFileOptions || !root || m_Dialog.Get())
        return;
    const int32_t index = m_List.GetIndex(GetObjectData());
    const CObject* original = nullptr;
    if (duplicate) {
        // Duplicating needs an object to copy, so without a chosen entry or its object no dialog
        // opens. For "New" the original stays null.
        original = index >= 0 ? list->GetItemObject(index) : nullptr;
        if (!original)
            return;
    }
    // The folder of the new file: the combo box's row when it is a folder of the tree, else the chosen entry's.
    const CJString folder = NewFileFolderFor(m_ComboBox->GetListSource(), m_ComboBox->GetSelectedItem(), *list, index);
    m_Dialog.Set(OpenNewElementDialog(
        *root, *m_NewFileOptions, folder, original,
        new CObjectFunctionCommand<CListPropertyEditor>(this, &CListPropertyEditor::CreateFromDialog)));
}

void CListPropertyEditor::OpenBrowser()
{
    CScreenWindow* const root = CScreenWindow::Get();
    // CanBrowse is asked again because the list is fetched afresh each time and may no longer
    // qualify. Only one browser is open per row.
    if (!root || !CanBrowse() || m_Browser.Get())
        return;
    CVirtualArray* const list = GetList();
    CJString title(GetFileListList().FindEntryByObject(dynamic_cast<CFileBackedList*>(list))->m_Name);
    title += " Browser";
    auto* const browser = new CImageBrowserFrameWindow(
        root, title, CImageBrowserFrameWindow::ModePlain, "Select",
        new CObjectFunctionCommand<CListPropertyEditor>(this, &CListPropertyEditor::ChooseFromBrowser), list);
    m_Browser.Set(browser);
    root->AddModalWindow(browser, CJWindow::PlaceKeepRect);
    // The browser opens with the member's present entry selected, if it has one.
    const int32_t index = m_List.GetIndex(GetObjectData());
    if (index >= 0)
        browser->SelectItem(index);
}

void CListPropertyEditor::ChooseFromBrowser()
{
    CImageBrowserFrameWindow* const browser = GetBrowser();
    // The pointer is cleared before Choose runs, since Choose may rebuild the editor, and this
    // row's destructor would destroy a browser that is still tracked while its own command is
    // running. Clearing it also lets OpenBrowser open a new one.
    m_Browser.Set(nullptr);
    if (!browser || !m_ComboBox)
        return;
    const int32_t chosen = browser->GetSelectedItem();
    // The combo box is brought into line first; Choose then stores the entry, and does nothing if
    // the member already has it.
    m_ComboBox->SelectItemByData(chosen, true);
    Choose(chosen);
}

void CListPropertyEditor::CreateFromDialog()
{
    CVirtualArray* const list = GetList();
    if (!list || !m_NewFileOptions)
        return;
    const int32_t made = list->AddItemFromOptions(m_NewFileOptions.get());
    // A negative index means that no entry was made, and the member keeps its choice.
    if (made < 0)
        return;
    // The combo box must reload its entries before the new one can be selected in it.
    m_ComboBox->RefreshList();
    m_List.SetIndex(GetObjectData(), made);
    // The index is read back from the member rather than taken from `made`, so the combo box shows
    // what was really stored.
    m_ComboBox->SelectItemByData(m_List.GetIndex(GetObjectData()), true);
    NotifyObject();
    // A new entry of an object library opens in the editor at once, provided the list can supply
    // its object.
    if (list->IsObjectFileList())
        if (CObject* const element = list->GetItemObjectForEditing(made))
            CLevelEditor::EditObject(element, element);
}

void CListPropertyEditor::SetEnabled(bool enabled)
{
    if (m_ComboBox)
        m_ComboBox->SetEnabled(enabled);
    if (m_BrowseButton)
        m_BrowseButton->SetEnabled(enabled);
}

void CListPropertyEditor::Refresh()
{
    // Selection goes by the list index, not by the row's position, because folder rows in the
    // combo box make the two differ.
    if (m_ComboBox)
        m_ComboBox->SelectItemByData(m_List.GetIndex(GetObjectData()), true);
}
