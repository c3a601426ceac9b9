/*
 * Provides a window with a library pop-up, a list of the chosen library's elements and an optional
 * "Edit" button. The controls have to be added before FinishConstruction, which picks the starting
 * library and does the first layout through them. Choosing a library, by code or by the user, ends
 * in ShowLibrary, which records the index and refills the element list. The other methods look the
 * list up again from that index instead of keeping a pointer to it.
 */
#include "editor/browsers/LibraryBrowserWindow.h"

#include "core/files/FileListList.h"
#include "core/input/TypedKey.h"
#include "core/lists/DirectoryTree.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JListBox.h"
#include "editor/browsers/BrowserSettings.h"
#include "editor/browsers/EditListElement.h"

#include <algorithm>

namespace {

constexpr int32_t kLibraryPopUpColumns = 60;
constexpr int32_t kNarrowestElementList = 10;
constexpr int32_t kNarrowestPopUp = 30;

} // namespace

CLibraryBrowserWindow::CLibraryBrowserWindow(CJWindow* parent, const char* title)
    : CJFrameWindow(parent, CJString(title))
{
    CreateCloseButton();
    CreateTransparencyButton();
    CreateResizeHandle();
}

CLibraryBrowserWindow::~CLibraryBrowserWindow() = default;

void CLibraryBrowserWindow::AddLibraryControls(CJWindow* below, int32_t elementRows)
{
    m_LibraryPopUp = new CJComboBox(this, &GetFileListList(), kLibraryPopUpColumns, nullptr);
    AddChild(m_LibraryPopUp, below ? PlaceBelow : PlaceTopLeft, below);
    // The element list starts without a source; ShowLibrary supplies one. It takes the pop-up's
    // width so that the two line up.
    m_ElementList = new CJListBox(this, static_cast<CVirtualArray*>(nullptr), nullptr, kLibraryPopUpColumns, false);
    m_ElementList->SetWidth(m_LibraryPopUp->GetWidth());
    m_ElementList->SetVisibleRows(elementRows);
    AddChild(m_ElementList, PlaceBelow, m_LibraryPopUp);
}

void CLibraryBrowserWindow::AddEditButton(CJWindow* anchor)
{
    m_EditButton = new CJButton(this, "Edit");
    AddChild(m_EditButton, PlaceBelow, anchor);
    m_LastButton = m_EditButton;
}

void CLibraryBrowserWindow::FinishConstruction()
{
    const int32_t remembered = ReadSelectedLibrary(*this);
    // With nothing remembered the first library is tried. ChooseLibrary ignores an index outside
    // the registry, so an empty registry leaves the element list unfilled.
    ChooseLibrary(remembered >= 0 ? remembered : 0);
    BringChildToFront(m_ElementList);
    LoadPlacement(nullptr, true);
    // Set after the placement is loaded: SetRect calls LayOut from here on, and the call below
    // does it once for the size reached so far.
    m_LaidOut = true;
    LayOut();
}

CFileBackedList* CLibraryBrowserWindow::GetLibraryList() const
{
    CFileListList& registry = GetFileListList();
    return m_Library >= 0 && static_cast<uint32_t>(m_Library) < registry.GetCount() ? registry.GetItem(m_Library).m_List
                                                                                     : nullptr;
}

int32_t CLibraryBrowserWindow::GetChosenElement() const
{
    CFileBackedList* const list = GetLibraryList();
    const int32_t item = m_ElementList->GetSelectedItem();
    // Items at or past the element count are not elements: in a library of 5, item 7 gives -1.
    if (!list || item < 0 || static_cast<uint32_t>(item) >= list->GetCount())
        return -1;
    // A tree names its folders past the elements, but a tree built before the list grew may not.
    const CDirectoryTree* const tree = list->GetDirectoryTree();
    return tree && tree == m_ElementList->GetSource() && tree->IsFolder(item) ? -1 : item;
}

// Selects a library from code. Unlike a choice in the pop-up, this does not itself store the
// library as the remembered one.
void CLibraryBrowserWindow::ChooseLibrary(int32_t library)
{
    if (library < 0 || static_cast<uint32_t>(library) >= GetFileListList().GetCount())
        return;
    m_LibraryPopUp->SelectItemByData(library, true);
    ShowLibrary(library, -1);
}

void CLibraryBrowserWindow::ShowLibrary(int32_t library, int32_t select)
{
    // The index must be set first, because GetLibraryList reads it.
    m_Library = library;
    CFileBackedList* const list = GetLibraryList();
    CDirectoryTree* const tree = list ? list->GetDirectoryTree() : nullptr;
    // A library with a directory tree is shown by folder, any other as a plain list; a null list
    // also takes the second way.
    if (tree)
        m_ElementList->SetTree(tree, nullptr, false);
    else
        m_ElementList->SetList(list, nullptr);
    if (m_EditButton)
        m_EditButton->SetEnabled(list && list->IsObjectFileList());
    OnLibraryShown();
    // The element is selected last, once the list box has its new content and OnLibraryShown has
    // run. A negative value selects nothing.
    if (select >= 0)
        m_ElementList->SelectItemByData(select, true);
}

void CLibraryBrowserWindow::EditChosenElement()
{
    CFileBackedList* const list = GetLibraryList();
    const int32_t element = GetChosenElement();
    if (list && element >= 0)
        EditListElement(*this, *list, element);
}

int32_t CLibraryBrowserWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child == m_LibraryPopUp && code == ChildChanged) {
        const int32_t library = m_LibraryPopUp->GetSelectedItem();
        // A change that leaves no library selected is still handled, but neither stored nor shown.
        if (library >= 0) {
            WriteSelectedLibrary(*this, library);
            ShowLibrary(library, -1);
        }
        return 1;
    }
    if (child == m_ElementList) {
        if (code == ChildChanged)
            OnElementChosen();
        else if (code == ChildActivated)
            EditChosenElement();
        return 1;
    }
    if (child == m_EditButton && code == ChildActivated) {
        EditChosenElement();
        return 1;
    }
    return CJFrameWindow::OnChildCommand(child, code);
}

bool CLibraryBrowserWindow::OnKey(int32_t key)
{
    if (key == TypedEscape) {
        RequestClose();
        return true;
    }
    return CJFrameWindow::OnKey(key);
}

void CLibraryBrowserWindow::SetRect(const CRect& rect)
{
    CJFrameWindow::SetRect(rect);
    if (m_LaidOut)
        LayOut();
}

void CLibraryBrowserWindow::LayOut()
{
    // Both margins come off the client width. A control keeps its former width when the result is
    // too small for it: at 20 the element list still follows, while the pop-up, which needs more
    // than 30, stays as it was.
    const int32_t width = GetClientWidth() - 2 * GetMargin();
    if (width > kNarrowestElementList)
        m_ElementList->SetWidth(width);
    if (width > kNarrowestPopUp)
        m_LibraryPopUp->SetWidth(width);
}
