/*
 * Shows one library's elements and lets the user add to them. The base window owns the pop-up and
 * the list and calls OnLibraryShown when a library is shown, which fetches that library's new-file
 * options and sets the buttons to match. New and Duplicate open a dialog over those options, and
 * its command comes back to CreateFromDialog, which adds the element and shows the library again
 * with it chosen. The options must outlive the dialog, so the destructor destroys the dialog
 * first.
 */
#include "editor/browsers/ListBrowserWindow.h"

#include "core/files/FileListList.h"
#include "core/input/TypedKey.h"
#include "object/classes/Object.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/libraries/NewFileOptions.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JListBox.h"
#include "editor/browsers/NewElementDialog.h"

#include <algorithm>

namespace {

constexpr int32_t kListBrowserRows = 15;
// The list takes a new height only above this value: 30 is applied, 29 is not.
constexpr int32_t kShortestListBrowserList = 29;

} // namespace

CListBrowserWindow::CListBrowserWindow(CJWindow* parent) : CLibraryBrowserWindow(parent, "List Browser")
{
    AddLibraryControls(nullptr, kListBrowserRows);
    AddEditButton(GetElementList());
    m_NewButton = new CJButton(this, "New");
    AddChild(m_NewButton, PlaceRightOf, GetEditButton());
    m_DuplicateButton = new CJButton(this, "Duplicate");
    AddChild(m_DuplicateButton, PlaceRightOf, m_NewButton);
    SetLastButton(m_DuplicateButton);
    // Both offsets are distances from the window's bottom edge, measured once the controls are in
    // place, and LayOut keeps them. With a height of 400 and the buttons at 370 the offset is 30,
    // so at a height of 500 the row moves to 470.
    m_ButtonRowOffset = GetHeight() - GetEditButton()->GetRect().m_Top;
    m_ListBottomOffset = GetHeight() - GetElementList()->GetRect().m_Bottom;
    // Comes last so that OnLibraryShown finds both buttons and can set their state.
    FinishConstruction();
}

CListBrowserWindow::~CListBrowserWindow()
{
    // The dialog works on the options this window owns.
    if (CJWindow* const dialog = m_Dialog.Get())
        dialog->Destroy();
}

void CListBrowserWindow::OnLibraryShown()
{
    CFileBackedList* const list = GetLibraryList();
    // The options of a library stay while it is shown again, since an open dialog and its command work on them.
    if (GetLibrary() != m_OptionsLibrary) {
        m_NewFileOptions.reset(list ? list->CreateNewItemOptions() : nullptr);
        m_OptionsLibrary = GetLibrary();
    }
    if (m_NewButton)
        m_NewButton->SetEnabled(m_NewFileOptions != nullptr);
    if (m_DuplicateButton)
        m_DuplicateButton->SetEnabled(m_NewFileOptions != nullptr && list && list->IsObjectFileList());
}

void CListBrowserWindow::OpenNewFileDialog(bool duplicate)
{
    CFileBackedList* const list = GetLibraryList();
    CJWindow* const root = GetScreenWindowOf();
    // An open dialog blocks a second one, since both would work on the same options.
    if (!list || !m_NewFileOptions || !root || m_Dialog.Get())
        return;
    const int32_t element = GetChosenElement();
    const CObject* original = nullptr;
    if (duplicate) {
        // A folder row gives element -1, so Duplicate does nothing there.
        original = element >= 0 && list->IsObjectFileList() ? list->GetItemObject(element) : nullptr;
        if (!original)
            return;
    }
    const CJString folder =
        NewFileFolderFor(GetElementList()->GetSource(), GetElementList()->GetSelectedItem(), *list, element);
    m_Dialog.Set(OpenNewElementDialog(
        *root, *m_NewFileOptions, folder, original,
        new CObjectFunctionCommand<CListBrowserWindow>(this, &CListBrowserWindow::CreateFromDialog)));
}

void CListBrowserWindow::CreateFromDialog()
{
    CFileBackedList* const list = GetLibraryList();
    if (!list || !m_NewFileOptions)
        return;
    const int32_t made = list->AddItemFromOptions(m_NewFileOptions.get());
    // A negative answer means there is no element to choose, so the list stays as it is.
    if (made < 0)
        return;
    // The library's tree was rebuilt around the new element, its folders under new handles.
    ShowLibrary(GetLibrary(), made);
}

int32_t CListBrowserWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildActivated && child && (child == m_NewButton || child == m_DuplicateButton)) {
        OpenNewFileDialog(child == m_DuplicateButton);
        return 1;
    }
    return CLibraryBrowserWindow::OnChildCommand(child, code);
}

bool CListBrowserWindow::OnKey(int32_t key)
{
    if (key == TypedReturn) {
        EditChosenElement();
        return true;
    }
    return CLibraryBrowserWindow::OnKey(key);
}

void CListBrowserWindow::LayOut()
{
    CLibraryBrowserWindow::LayOut();
    CJListBox& list = *GetElementList();
    // In a window too low for the list it keeps its last height, while the buttons still follow
    // the bottom edge.
    const int32_t listHeight = GetHeight() - m_ListBottomOffset - list.GetRect().m_Top;
    if (listHeight > kShortestListBrowserList)
        list.SetHeight(listHeight);
    const int32_t buttonTop = GetHeight() - m_ButtonRowOffset;
    for (CJButton* const button : {GetEditButton(), m_NewButton, m_DuplicateButton})
        button->SetPosition(button->GetRect().m_Left, buttonTop);
}
