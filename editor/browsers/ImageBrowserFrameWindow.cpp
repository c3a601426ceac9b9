/*
 * Pairs a list box of a tree's folders with a pane of thumbnails and keeps both on the same
 * folder. SetTree feeds both from one tree, so a node number means the same thing in the folder
 * list, in the browser and in the window's own calls. Input from the child controls arrives in
 * OnChildCommand, which changes the folder, opens the selection or stores a setting.
 * SelectionChanged then brings the name field and action button into line. The controls are placed
 * by Layout, which needs them to exist and therefore waits for the end of construction.
 */
#include "editor/browsers/ImageBrowserFrameWindow.h"

#include "core/input/TypedKey.h"
#include "core/lists/DirectoryTree.h"
#include "core/strings/Utf8Text.h"
#include "editor/browsers/BrowserSettings.h"
#include "editor/browsers/EditListElement.h"
#include "editor/browsers/ImageBrowser.h"
#include "editor/browsers/PrunedTree.h"
#include "editor/browsers/SplitBarVertical.h"
#include "object/commands/Command.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JPopUpMenu.h"
#include "ui/ModifierKeys.h"
#include "ui/controls/JStatic.h"
#include "text/fonts/Font.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int32_t kBrowserFrameWidth = 600;
constexpr int32_t kBrowserFrameHeight = 400;
constexpr int32_t kBrowserFramePosition = 20;
constexpr int32_t kDefaultSplitBarPos = 130;
constexpr int32_t kSplitBarEdge = 20;
constexpr int32_t kFolderListColumns = 40;
constexpr int32_t kLayoutGap = 4;


// The toggle's captions: the folder list drops down from one row, or stands beside the thumbnails.
const char* const kPopupTreeOn = "\xE2\x96\xBC";
const char* const kPopupTreeOff = "\xE2\x97\x84";

} // namespace

CImageBrowserFrameWindow::CImageBrowserFrameWindow(CJWindow* parent, const CJString& title, int32_t mode,
                                                   const char* actionText, CCommand* command, CVirtualArray* list)
    : CJFrameWindow(parent, title), m_Command(command), m_Mode(mode)
{
    CreateCloseButton();
    CreateTransparencyButton();
    CreateResizeHandle();
    SetSize(kBrowserFrameWidth, kBrowserFrameHeight);
    SetPosition(kBrowserFramePosition, kBrowserFramePosition);

    CFileListList& registry = GetFileListList();
    // In pop-up mode a remembered library takes the place of the list passed in; a negative index
    // means none is remembered and the argument stands.
    if (m_Mode == ModeListPopUp) {
        m_ListPopUp = new CJPopUpMenu(this, &registry, kFolderListColumns, nullptr);
        AddChild(m_ListPopUp, PlaceTopLeft);
        const int32_t index = ReadSelectedLibrary(*this);
        if (index >= 0) {
            list = registry.GetItem(index).m_List;
            m_ListPopUp->SelectItemByData(index, true);
        }
    }
    // The list box starts without a source, and the cast tells the constructor which kind of
    // pointer the null is. SetTree gives it its folders later.
    m_FolderList = new CJListBox(this, static_cast<CVirtualArray*>(nullptr), nullptr, kFolderListColumns, false);
    AddChild(m_FolderList, m_ListPopUp ? PlaceBelow : PlaceTopLeft, m_ListPopUp);
    m_AutoLoadBox = new CJCheckBox(this, "Auto Load");
    AddChild(m_AutoLoadBox, PlaceTopLeft);
    m_LoadNowButton = new CJButton(this, "Load Now");
    AddChild(m_LoadNowButton, PlaceTopLeft);
    m_SplitBar = new CSplitBarVertical(this);
    AddChild(m_SplitBar, PlaceTopLeft);
    m_ToggleButton = new CJButton(this, "<");
    AddChild(m_ToggleButton, PlaceTopLeft);
    m_Browser = new CImageBrowser(this);
    AddChild(m_Browser, PlaceTopLeft);
    // The name field and the action button are made together or not at all, so code that finds the
    // button may use the field without a test of its own.
    if (actionText) {
        m_NameField = new CJStatic(this, CJString(""));
        AddChild(m_NameField, PlaceTopLeft);
        m_ActionButton = new CJButton(this, actionText);
        m_ActionButton->SetEnabled(false);
        AddChild(m_ActionButton, PlaceTopLeft);
    }

    LoadPlacement(nullptr, true);
    // Just the bar's horizontal position is restored here; Layout clamps it to the window and sets
    // its height.
    m_SplitBar->SetPosition(ReadBrowserSetting(*this, "Split Bar Pos", kDefaultSplitBarPos),
                            m_SplitBar->GetRect().m_Top);
    m_PopupTree = ReadBrowserSetting(*this, "Popup Tree", 0) != 0;
    const bool autoLoad = ReadBrowserSetting(*this, "Auto Load", 1) != 0;
    m_AutoLoadBox->SetChecked(autoLoad ? 1 : 0);
    m_Browser->SetAutoLoad(autoLoad);
    m_ToggleButton->SetText(JStringFromUtf8(m_PopupTree ? kPopupTreeOn : kPopupTreeOff));
    // Until this point SetRect leaves Layout out, because Layout reads the split bar, browser and
    // buttons without null tests and resizing starts before they are made.
    m_LayoutReady = true;
    Layout();

    // The first registered library is the last resort, after the remembered one and the argument.
    // With no library at all the window stays empty.
    if (!list && registry.GetCount() > 0)
        list = registry.GetItem(0).m_List;
    if (list)
        SetTree(list->GetDirectoryTree(), GetBrowserItemFactoryOf(list));
    BringChildToFront(m_Browser);
}

CImageBrowserFrameWindow::~CImageBrowserFrameWindow() = default;

// A null list, or one that is not file-backed, fails the cast and gives a null factory, as does a
// file-backed list the registry does not know.
CBrowserItemFactory GetBrowserItemFactoryOf(CVirtualArray* list)
{
    auto* const fileList = dynamic_cast<CFileBackedList*>(list);
    const CFileListListItem* const entry = fileList ? GetFileListList().FindEntryByObject(fileList) : nullptr;
    return entry ? entry->m_BrowserItemFactory : nullptr;
}

// Replaces the whole content of the window. The list box gets a pruned copy owned here, while the
// browser gets the full tree and the list behind it. A null tree clears both, and no folder is
// chosen; otherwise the root is selected and shown.
void CImageBrowserFrameWindow::SetTree(CVirtualTree* tree, CBrowserItemFactory factory)
{
    m_Factory = factory;
    m_Tree = tree;
    m_FolderTree.reset(tree ? new CPrunedTree(*tree) : nullptr);
    m_FolderList->SetTree(m_FolderTree.get(), nullptr, true);
    m_Browser->SetList(tree ? tree->GetSource() : nullptr, tree, factory);
    if (tree) {
        m_FolderList->SelectItemByData(tree->Root(), true);
        ShowChosenFolder();
    }
}

void CImageBrowserFrameWindow::ShowRegisteredList(int32_t registryIndex)
{
    CFileListList& registry = GetFileListList();
    // The sign is tested first, so that the cast to unsigned cannot turn -1 into a huge index. A
    // registered entry without a list passes on and empties the window.
    if (registryIndex < 0 || static_cast<uint32_t>(registryIndex) >= registry.GetCount())
        return;
    const CFileListListItem& entry = registry.GetItem(registryIndex);
    SetTree(entry.m_List ? entry.m_List->GetDirectoryTree() : nullptr, entry.m_BrowserItemFactory);
}

// Shows the folder list's selection in the browser, reading the modifier keys at the moment of the
// call. Ctrl adds to the cells already shown, Alt lists the entries of the subfolders too, and
// both may be held together. The name field is refreshed afterwards, since the browser's selection
// may have changed with its cells.
void CImageBrowserFrameWindow::ShowChosenFolder()
{
    const int32_t folder = m_FolderList->GetSelectedItem();
    if (folder < 0)
        return;
    const bool append = IsCtrlHeld();
    const bool flat = IsAltHeld();
    m_Browser->ShowFolder(folder, append, flat);
    SelectionChanged();
}

void CImageBrowserFrameWindow::ShowCreatedEntry(int32_t entry)
{
    // Adding the entry rebuilt the list's tree, whose folder handles moved with the count: the folder list and the
    // cells are made again. The list and its new-file options stay, since the dialog's command that got here belongs
    // to them.
    CVirtualArray* const list = m_Browser->GetList();
    CVirtualTree* const tree = list ? list->GetDirectoryTree() : nullptr;
    if (!tree)
        return;
    m_Tree = tree;
    // The new pruned tree is held in a local until the list box points to it. Assigning it to the
    // member first would destroy the old tree while the list box still used it.
    auto folders = std::make_unique<CPrunedTree>(*tree);
    m_FolderList->SetTree(folders.get(), nullptr, true);
    m_FolderTree = std::move(folders);
    m_Browser->ReplaceTree(tree);
    // Selecting comes last, as it looks up the entry's parent in m_Tree and its cell in the
    // refilled browser.
    SelectItem(entry);
}

int32_t CImageBrowserFrameWindow::GetSelectedItem() const
{
    return m_Browser->GetSelectedNode();
}

// Moves the folder list and the browser to the node's parent, ignoring modifier keys, and then
// selects the node. The folder must be shown first, because FindCellOfNode searches the cells
// currently in the browser.
void CImageBrowserFrameWindow::SelectItem(int32_t node)
{
    if (!m_Tree || node < 0)
        return;
    const int32_t folder = m_Tree->Parent(node);
    m_FolderList->SelectItemByData(folder, true);
    m_Browser->ShowFolder(folder, false, false);
    m_Browser->Select(m_Browser->FindCellOfNode(node));
}

void CImageBrowserFrameWindow::SetDragAllowed(bool allowed)
{
    m_Browser->SetDragAllowed(allowed);
}

// Without a selection the name field is set to an empty text. A selected folder shows its name but
// leaves the action button disabled, as the action is meant for entries.
void CImageBrowserFrameWindow::SelectionChanged()
{
    const int32_t node = m_Browser->GetSelectedNode();
    if (m_NameField) {
        CJString name;
        if (node >= 0 && m_Tree)
            m_Tree->GetName(name, node);
        m_NameField->SetText(name);
    }
    if (m_ActionButton)
        m_ActionButton->SetEnabled(node >= 0 && !m_Browser->IsFolderSelected());
}

// A folder is entered, whatever the window's mode. An entry goes to the command if the window has
// one, and is otherwise opened for editing.
void CImageBrowserFrameWindow::OpenSelection()
{
    const int32_t node = m_Browser->GetSelectedNode();
    if (node < 0)
        return;
    if (m_Browser->IsFolderSelected()) {
        m_FolderList->SelectItemByData(node, true);
        m_Browser->ShowFolder(node, false, false);
        SelectionChanged();
        return;
    }
    if (m_Command) {
        // The command runs before Close, while the window's selection can still be read.
        m_Command->Execute();
        Close();
        return;
    }
    if (CVirtualArray* const list = m_Browser->GetList())
        EditListElement(*this, *list, node);
}

int32_t CImageBrowserFrameWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child == m_FolderList && code == ChildChanged) {
        ShowChosenFolder();
        return 1;
    }
    if (child == m_SplitBar && code == ChildChanged) {
        // The stored value is the bar's own left edge, taken before Layout clamps it.
        WriteBrowserSetting(*this, "Split Bar Pos", m_SplitBar->GetRect().m_Left);
        Layout();
        return 1;
    }
    // The pop-up exists in one mode only, so its pointer is tested before the comparison;
    // otherwise a null child would match it.
    if (m_ListPopUp && child == m_ListPopUp && code == ChildChanged) {
        const int32_t index = m_ListPopUp->GetSelectedItem();
        ShowRegisteredList(index);
        WriteSelectedLibrary(*this, index);
        return 1;
    }
    if (child == m_Browser) {
        if (code == ChildChanged)
            SelectionChanged();
        else if (code == ChildActivated)
            OpenSelection();
        else if (code == CImageBrowser::kCreatedCode)
            ShowCreatedEntry(m_Browser->GetCreatedEntry());
        return 1;
    }
    if (code == ChildActivated && child == m_ToggleButton) {
        m_PopupTree = !m_PopupTree;
        WriteBrowserSetting(*this, "Popup Tree", m_PopupTree ? 1 : 0);
        m_ToggleButton->SetText(JStringFromUtf8(m_PopupTree ? kPopupTreeOn : kPopupTreeOff));
        Layout();
        return 1;
    }
    if (code == ChildActivated && child == m_AutoLoadBox) {
        const bool on = m_AutoLoadBox->IsChecked() != 0;
        WriteBrowserSetting(*this, "Auto Load", on ? 1 : 0);
        m_Browser->SetAutoLoad(on);
        return 1;
    }
    if (code == ChildActivated && child == m_LoadNowButton) {
        m_Browser->LoadAll();
        return 1;
    }
    // Without an action text m_ActionButton is null, and a null child would then compare equal to
    // it; the extra test rules that out.
    if (code == ChildActivated && child && child == m_ActionButton) {
        OpenSelection();
        return 1;
    }
    return CJFrameWindow::OnChildCommand(child, code);
}

bool CImageBrowserFrameWindow::OnKey(int32_t key)
{
    // Backspace goes up one folder. At the root, or with no folder selected, nothing moves, but
    // the key still counts as handled and does not reach the base class.
    if (key == TypedBackspace && m_Tree) {
        const int32_t folder = m_FolderList->GetSelectedItem();
        if (folder >= 0 && folder != m_Tree->Root()) {
            m_FolderList->SelectItemByData(m_Tree->Parent(folder), true);
            ShowChosenFolder();
        }
        return true;
    }
    if (key == TypedEscape) {
        Close();
        return true;
    }
    return CJFrameWindow::OnKey(key);
}

bool CImageBrowserFrameWindow::Update(float dt)
{
    // Cells are also loaded in the background, with no command sent here for it, so the button's
    // state is polled on each update.
    m_LoadNowButton->SetEnabled(m_Browser->HasUnloadedCells());
    return CJFrameWindow::Update(dt);
}

void CImageBrowserFrameWindow::SetRect(const CRect& rect)
{
    CJFrameWindow::SetRect(rect);
    if (m_LayoutReady)
        Layout();
}

// Places the controls from the current size in one of two arrangements: folder list beside the
// thumbnails, or folder list as a single row above them. Both set browserLeft and browserTop, from
// which the shared code at the end sizes the browser and the action row. Computed widths and
// heights are kept at 1 or more, so a very small window gives no negative sizes.
void CImageBrowserFrameWindow::Layout()
{
    const int32_t left = GetLeftInset();
    const int32_t top = GetTopInset();
    const int32_t width = GetWidth() - 2 * left;
    const int32_t bottom = GetHeight() - left;
    const int32_t titleHeight = std::max(top - 2, 8);
    // "Auto Load" and "Load Now" ride in the title bar, left of its buttons: "Load Now" as high as the toggle
    // button beside it.
    CJButton* const titleButton = GetTransparencyButton() ? GetTransparencyButton() : GetCloseButton();
    // The title bar is filled from right to left, with titleRight as the running edge. If the
    // title button starts at 500 and "Load Now" is 70 wide, that button spans 426 to 496 and "Auto
    // Load" ends at 422.
    int32_t titleRight = titleButton ? titleButton->GetRect().m_Left - kLayoutGap : GetWidth();
    const int32_t loadNowTop = titleButton ? titleButton->GetRect().m_Top : 1;
    const int32_t loadNowHeight = titleButton ? titleButton->GetHeight() : titleHeight;
    m_LoadNowButton->SetRectXYWH(titleRight - m_LoadNowButton->GetWidth(), loadNowTop, m_LoadNowButton->GetWidth(),
                                 loadNowHeight);
    titleRight = m_LoadNowButton->GetRect().m_Left - kLayoutGap;
    m_AutoLoadBox->SetRectXYWH(titleRight - m_AutoLoadBox->GetWidth(), 1, m_AutoLoadBox->GetWidth(), titleHeight);

    const int32_t actionHeight = m_ActionButton ? m_ActionButton->GetHeight() + kLayoutGap : 0;
    const int32_t toggleHeight = m_ToggleButton->GetHeight();
    // The bar's column is as wide as the toggle's arrow needs, so that the arrow shows whole above the bar.
    CFont* const toggleFont = m_ToggleButton->GetFont();
    const int32_t columnWidth = std::max(m_SplitBar->GetWidth(),
                                         toggleFont ? toggleFont->GetStringWidth(m_ToggleButton->GetText()) + 2 : 0);
    // In a window 600 wide the bar stays between 20 and 580. The inner maximum matters below a
    // width of 40, where the upper limit would drop under the lower one, which std::clamp does not
    // allow.
    const int32_t barX = std::clamp(m_SplitBar->GetRect().m_Left, kSplitBarEdge, std::max(GetWidth() - kSplitBarEdge,
                                                                                           kSplitBarEdge));
    m_SplitBar->SetLimits(kSplitBarEdge, GetWidth() - kSplitBarEdge);
    int32_t browserLeft = left;
    int32_t browserTop = top;
    if (!m_PopupTree) {
        const int32_t listWidth = std::max(barX - left - kLayoutGap, 1);
        int32_t y = top;
        if (m_ListPopUp) {
            m_ListPopUp->SetRectXYWH(left, y, listWidth, m_ListPopUp->GetHeight());
            y += m_ListPopUp->GetHeight() + kLayoutGap;
        }
        m_FolderList->SetRectXYWH(left, y, listWidth, std::max(bottom - y, 1));
        m_ToggleButton->SetRectXYWH(barX, top, columnWidth, toggleHeight);
        m_SplitBar->Show(true, false);
        m_SplitBar->SetRectXYWH(barX, top + toggleHeight, m_SplitBar->GetWidth(),
                                std::max(bottom - top - toggleHeight, 1));
        browserLeft = barX + columnWidth + kLayoutGap;
    } else {
        int32_t x = left;
        if (m_ListPopUp) {
            m_ListPopUp->SetRectXYWH(left, top, m_ListPopUp->GetWidth(), toggleHeight);
            x += m_ListPopUp->GetWidth() + kLayoutGap;
        }
        // The toggle is a square at the right end of the row. With a left inset of 4, a width of
        // 592, a toggle height of 20 and no pop-up, the list is 568 wide and the toggle spans 576
        // to 596, the right edge of the content.
        const int32_t listWidth = std::max(width - (x - left) - toggleHeight - kLayoutGap, 1);
        m_FolderList->SetRectXYWH(x, top, listWidth, toggleHeight);
        m_ToggleButton->SetRectXYWH(x + listWidth + kLayoutGap, top, toggleHeight, toggleHeight);
        m_SplitBar->Show(false, false);
        browserTop = top + toggleHeight + kLayoutGap;
    }
    const int32_t browserWidth = std::max(left + width - browserLeft, 1);
    // actionHeight already includes the gap above the button and is 0 without one, so the browser
    // then reaches the bottom inset.
    m_Browser->SetRectXYWH(browserLeft, browserTop, browserWidth, std::max(bottom - browserTop - actionHeight, 1));
    if (m_ActionButton) {
        const int32_t y = bottom - m_ActionButton->GetHeight();
        const int32_t buttonWidth = m_ActionButton->GetWidth();
        m_NameField->SetRectXYWH(browserLeft, y, std::max(browserWidth - buttonWidth - kLayoutGap, 1),
                                 m_ActionButton->GetHeight());
        m_ActionButton->SetRectXYWH(browserLeft + browserWidth - buttonWidth, y, buttonWidth,
                                    m_ActionButton->GetHeight());
    }
}
