/*
 * Shows a folder of a tree over a list as wrapped rows of picture cells, with selection, keys, a
 * context menu and dragging out. SetList or ReplaceTree empties the cells, then ShowFolder fills
 * and lays them out. Entries not yet loaded start as text; Update swaps them for pictures one at a
 * time once m_NextLoadTime is reached, zero meaning that nothing is due. A new size only marks the
 * layout stale, and Draw or Select redoes it. The parent learns of selections, opens and created
 * entries through NotifyParent.
 */
#include "editor/browsers/ImageBrowser.h"

#include "core/lists/VirtualArray.h"
#include "core/lists/VirtualTree.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "editor/browsers/AssetDependencyBrowserWindow.h"
#include "editor/browsers/BrowserItemDroppedMessage.h"
#include "editor/browsers/FrameImageBrowserItemBridge.h"
#include "editor/browsers/ImageBrowserCell.h"
#include "editor/browsers/NewElementDialog.h"
#include "editor/browsers/NoImageBrowserItemBridge.h"
#include "editor/browsers/TextImageBrowserItemBridge.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/libraries/NewFileOptions.h"
#include "object/services/GameOptionsService.h"
#include "platform/system/Clock.h"
#include "text/fonts/FontList.h"
#include "ui/ScreenWindow.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"
#include "ui/themes/Bevel.h"

#include <algorithm>

namespace {

constexpr int32_t kBrowserMargin = 4;
// Stands in as the content height until the first Layout computes the real one.
constexpr int32_t kFirstContentHeight = 2001;
constexpr float kDraggedOpacity = 0.65f;

CFont* FindBrowserFont(const char* name)
{
    CFontList& fonts = GetFontList();
    const int32_t index = fonts.Find(name, -1);
    return index >= 0 ? fonts.GetAt(index) : nullptr;
}

CFrame* FindFolderIcon(const char* name)
{
    const int32_t index = GetDefaultFrameList().Find(name, -1);
    return index >= 0 ? GetFirstFrameOfSequence(index) : nullptr;
}

} // namespace

CImageBrowser::CImageBrowser(CJWindow* parent) : CJWindow(parent)
{
    SetText(CJString("Image Browser Window"));
    EnableScrollBars(true);
    SetContentSize(0, kFirstContentHeight);
    // The fill of the selected cell.
    CColor highlight;
    highlight.SetRGBA(101, 91, 85, 255);
    SetHighlightColor(highlight);
}

CImageBrowser::~CImageBrowser()
{
    // The dialog's command points at this browser, so a dialog still open must go before the
    // browser does.
    if (CJWindow* const dialog = m_Dialog.Get())
        dialog->Destroy();
}

CFont* CImageBrowser::GetNameFont()
{
    // Can still be null when the window has no font of its own; Draw then leaves the names out.
    CFont* const font = FindBrowserFont("Small Gold");
    return font ? font : GetFont();
}

void CImageBrowser::SetList(CVirtualArray* list, CVirtualTree* tree, CBrowserItemFactory factory)
{
    // The old cells' items were made with the old tree, so they go before the list and tree
    // change.
    Clear();
    m_List = list;
    m_Tree = tree;
    m_Factory = factory ? factory : &CNoImageBrowserItemBridge::Make;
    // Takes ownership of the options. They stay null when there is no list or it offers none, and
    // the menu then has no "Create new" item.
    m_NewFileOptions.reset(list ? list->CreateNewItemOptions() : nullptr);
}

// Keeps the list, factory and new-file options, which suits a tree rebuilt over the same list. The
// caller must show a folder afterwards, since the browser is now empty.
void CImageBrowser::ReplaceTree(CVirtualTree* tree)
{
    Clear();
    m_Tree = tree;
}

void CImageBrowser::Clear()
{
    m_Cells.clear();
    SetScrollPosition(0, 0);
    // Both are indexes into m_Cells and would point at the wrong cell, or past the end, once the
    // cells are replaced.
    m_Selected = -1;
    m_Hovered = -1;
    m_NextLoadTime = 0;
    m_Dragging = false;
}

std::unique_ptr<CImageBrowserItemBridge> CImageBrowser::MakeItem(int32_t entry, bool& notLoaded)
{
    notLoaded = false;
    // An unloaded entry of an object file list goes to the factory here only if that is the
    // default one; for other factories the picture waits for LoadCell, so showing a folder does
    // not load all its objects. A factory that returns null falls through to the text item.
    if (!m_List->IsObjectFileList() || m_List->IsItemLoaded(entry) || m_Factory == &CNoImageBrowserItemBridge::Make)
        if (CImageBrowserItemBridge* const item = m_Factory(m_Tree, entry))
            return std::unique_ptr<CImageBrowserItemBridge>(item);
    CFont* font = FindBrowserFont("Character Dialog");
    if (!font)
        font = FindBrowserFont("Med Gold");
    // Index 1 exists only when there are at least two fonts.
    if (!font && GetFontList().GetCount() > 1)
        font = GetFontList().GetAt(1);
    // Tells the two texts apart: "Not Loaded" can still become a picture later, while "No Picture"
    // is final.
    notLoaded = m_List->IsObjectFileList() && !m_List->IsItemLoaded(entry);
    return std::make_unique<CTextImageBrowserItemBridge>(m_Tree, entry,
                                                         CJString(notLoaded ? "Not Loaded" : "No Picture"), font);
}

// The cell's node is a tree folder, not a list entry. If the icon is missing, the item draws
// nothing but the name still shows.
void CImageBrowser::AddFolderCell(int32_t node, const char* icon)
{
    CJString name;
    m_Tree->GetName(name, node);
    m_Cells.push_back(std::make_unique<CImageBrowserCell>(
        std::make_unique<CFrameImageBrowserItemBridge>(m_Tree, node, FindFolderIcon(icon)), name, GetNameFont(),
        true, false));
}

void CImageBrowser::AddEntryCell(int32_t entry)
{
    bool notLoaded = false;
    std::unique_ptr<CImageBrowserItemBridge> item = MakeItem(entry, notLoaded);
    // Each unloaded entry pushes the time back, so the wait runs from the last one added.
    if (notLoaded)
        m_NextLoadTime = platform::GetTicks32() + kFirstLoadWait;
    m_Cells.push_back(std::make_unique<CImageBrowserCell>(std::move(item), CJString(m_List->GetItemName(entry)),
                                                          GetNameFont(), false, notLoaded));
}

// Flattens the folder by recursion, adding entries in tree order and no folder cells. A node with
// children is a folder; a childless node is taken as an entry whose number is its list index. With
// 10 entries, a childless node 12 is no entry and is skipped.
void CImageBrowser::AddEntriesBelow(int32_t folder)
{
    const int32_t count = m_Tree->GetChildCount(folder);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = m_Tree->GetChild(folder, i);
        if (m_Tree->GetChildCount(child) > 0)
            AddEntriesBelow(child);
        else if (child >= 0 && static_cast<uint32_t>(child) < m_List->GetCount())
            AddEntryCell(child);
    }
}

// Appending keeps the present cells and their selection and adds the folder's cells after them.
// Without a tree, a list or a valid folder the function stops early, leaving the browser empty
// unless it was appending.
void CImageBrowser::ShowFolder(int32_t folder, bool append, bool flat)
{
    if (!append)
        Clear();
    if (!m_Tree || !m_List || folder < 0)
        return;
    // CreateNewEntry hands this path to the dialog; after several appended folders it is the last
    // one's.
    m_Tree->GetPath(m_CurrentFolder, folder);
    if (flat) {
        AddEntriesBelow(folder);
    } else {
        // The root has no parent to go up to, so it gets no such cell.
        if (folder != m_Tree->Root())
            AddFolderCell(m_Tree->Parent(folder), "Parent Folder");
        const int32_t count = m_Tree->GetChildCount(folder);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t child = m_Tree->GetChild(folder, i);
            if (m_Tree->GetChildCount(child) > 0)
                AddFolderCell(child, "Large Folder");
        }
        // A second pass over the same children puts the entries after all the folders.
        for (int32_t i = 0; i < count; ++i) {
            const int32_t child = m_Tree->GetChild(folder, i);
            if (m_Tree->GetChildCount(child) == 0 && child >= 0 && static_cast<uint32_t>(child) < m_List->GetCount())
                AddEntryCell(child);
        }
    }
    Layout();
}

// Fills rows from left to right. With a client width of 200 the right limit is 196: a first cell
// 100 wide sits at x 4 and moves x to 104, and a second would end at 204, so it starts a new row
// at x 4.
void CImageBrowser::Layout()
{
    m_RelayoutNeeded = false;
    const int32_t right = GetClientWidth() - kBrowserMargin;
    int32_t x = kBrowserMargin;
    int32_t y = kBrowserMargin;
    int32_t widest = 0;
    size_t rowStart = 0;
    int32_t rowHeight = 0;
    const auto closeRow = [&](size_t end) {
        // Cells are placed at the row's top first, because its height is known only at its end.
        // Moving each down by the difference lines up the bottoms: in a row 60 high, a cell 40
        // high moves down 20.
        for (size_t i = rowStart; i < end; ++i)
            m_Cells[i]->MoveDown(rowHeight - m_Cells[i]->GetHeight());
        widest = std::max(widest, x);
        y += rowHeight;
    };
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        CImageBrowserCell& cell = *m_Cells[i];
        // The first cell of a row is never wrapped, so one wider than the window gets a row to
        // itself instead of leaving empty rows before it.
        if (i > rowStart && x + cell.GetWidth() > right) {
            closeRow(i);
            rowStart = i;
            rowHeight = 0;
            x = kBrowserMargin;
        }
        cell.PlaceAt(x, y);
        x += cell.GetWidth();
        rowHeight = std::max(rowHeight, cell.GetHeight());
    }
    // The loop closes a row only when the next one starts, so the last row is closed here.
    closeRow(m_Cells.size());
    SetContentSize(widest, y + kBrowserMargin);
}

void CImageBrowser::SetRect(const CRect& rect)
{
    CJWindow::SetRect(rect);
    // Laying out waits for the next Draw or Select, so several size changes in a row cost one
    // layout.
    m_RelayoutNeeded = true;
}

void CImageBrowser::Draw(CFrameInterface* frame)
{
    if (!frame)
        return;
    // Must come before the cells are drawn, since LoadCell may have put in a cell that has no
    // place yet.
    if (m_RelayoutNeeded)
        Layout();
    // Drawing uses content coordinates, so adding the scroll position keeps the bevel fixed at the
    // window's edge.
    DrawBevel(GetFont(), *frame, CRect{GetScrollX(), GetScrollY(), GetScrollX() + GetWidth(), GetScrollY() + GetHeight()},
              false, BevelAllSides, false);
    CFont* const nameFont = GetNameFont();
    const CPoint pointer = ToContentPoint(m_Pointer);
    const bool hoverable = IsEnabled() && !m_Dragging && GetScreenClipRect().Contains(m_Pointer);
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        const CImageBrowserCell& cell = *m_Cells[i];
        const CRect& rect = cell.GetRect();
        if (static_cast<int32_t>(i) == m_Selected)
            frame->FillRect(rect, GetHighlightColor());
        if (hoverable && rect.Contains(pointer)) {
            // Remembered after the pointer leaves, because NextCellToLoad loads this cell ahead of
            // the others.
            m_Hovered = static_cast<int32_t>(i);
            DrawBevel(GetFont(), *frame, rect, true, BevelAllSides, false);
            DrawBevel(GetFont(), *frame, CRect{rect.m_Left + 1, rect.m_Top + 1, rect.m_Right - 1, rect.m_Bottom - 1},
                      true, BevelAllSides, false);
        }
        cell.GetItem().Draw(*frame, cell.GetImagePosition());
        if (!nameFont)
            continue;
        const int32_t nameTop = rect.m_Top + cell.GetImageHeight();
        // Narrow cells centre and wrap the name within their own width; wider ones draw it on one
        // line from the left edge.
        if (cell.GetWidth() < CNoImageBrowserItemBridge::kWidth)
            nameFont->DrawWrappedText(frame, rect.m_Left + cell.GetWidth() / 2, nameTop, cell.GetName(),
                                      cell.GetWidth(), 0, JustifyCenter);
        else
            nameFont->DrawText(*frame, rect.m_Left, nameTop, cell.GetName());
    }
    // The scroll bars, over the cells.
    CJWindow::Draw(frame);
    if (IsDraggingShown()) {
        const CImageBrowserCell& cell = *m_Cells[static_cast<size_t>(m_Selected)];
        COpacityProxyFrame faded(frame, kDraggedOpacity);
        // The grab offset keeps the picture under the pointer at the spot where it was picked up.
        cell.GetItem().Draw(faded, CPoint{pointer.m_X + m_GrabOffset.m_X, pointer.m_Y + m_GrabOffset.m_Y});
    }
}

bool CImageBrowser::Update(float dt)
{
    // The signed difference stays correct when the 32-bit tick count wraps: a due time of
    // 0xFFFFFFF0 and a present tick of 0x10 give 32, which is due.
    if (m_NextLoadTime != 0 && static_cast<int32_t>(platform::GetTicks32() - m_NextLoadTime) >= 0) {
        // Cleared first, so that with automatic loading off the timer simply stops; LoadCell sets
        // it again while unloaded cells remain.
        m_NextLoadTime = 0;
        if (m_AutoLoad) {
            const int32_t cell = NextCellToLoad();
            if (cell >= 0)
                LoadCell(cell);
        }
    }
    for (const auto& cell : m_Cells)
        cell->GetItem().Update(dt);
    return CJWindow::Update(dt);
}

// The selected cell comes first, then the one last under the pointer, then the others in order.
// The range check also covers -1, which stands for no cell.
int32_t CImageBrowser::NextCellToLoad() const
{
    const auto unloaded = [this](int32_t cell) {
        return cell >= 0 && cell < GetCellCount() && m_Cells[static_cast<size_t>(cell)]->IsNotLoaded();
    };
    if (unloaded(m_Selected))
        return m_Selected;
    if (unloaded(m_Hovered))
        return m_Hovered;
    for (int32_t cell = 0; cell < GetCellCount(); ++cell)
        if (unloaded(cell))
            return cell;
    return -1;
}

void CImageBrowser::LoadCell(int32_t index)
{
    CImageBrowserCell& cell = *m_Cells[static_cast<size_t>(index)];
    if (!cell.IsNotLoaded() || !m_List)
        return;
    const uint32_t start = platform::GetTicks32();
    const int32_t entry = cell.GetNode();
    // Called for its effect: it loads the object, so that the factory below can make a picture
    // from it.
    if (m_List->IsObjectFileList())
        m_List->GetItemObject(entry);
    CImageBrowserItemBridge* const item = m_Factory(m_Tree, entry);
    // An entry that cannot be read keeps its "Not Loaded" text, without being tried again and again.
    std::unique_ptr<CImageBrowserItemBridge> made =
        item ? std::unique_ptr<CImageBrowserItemBridge>(item)
             : std::make_unique<CNoImageBrowserItemBridge>(m_Tree, entry);
    // This destroys the old cell, so the `cell` reference must not be used from here on; the entry
    // was copied out beforehand.
    m_Cells[static_cast<size_t>(index)] = std::make_unique<CImageBrowserCell>(
        std::move(made), CJString(m_List->GetItemName(entry)), GetNameFont(), false, false);
    m_RelayoutNeeded = true;
    const uint32_t took = platform::GetTicks32() - start;
    // The pause grows with the cost of loading, up to a limit, to leave time for other work. A
    // load begun at tick 1000 that took 30 puts the next at 1090, if the limit is at least 60.
    m_NextLoadTime = HasUnloadedCells() ? start + took + std::min(2 * took, kLongestLoadWait) : 0;
    // Zero means nothing is due, so a sum that wraps to exactly zero is replaced by 1.
    if (m_NextLoadTime == 0 && HasUnloadedCells())
        m_NextLoadTime = 1;
}

bool CImageBrowser::HasUnloadedCells() const
{
    return std::any_of(m_Cells.begin(), m_Cells.end(), [](const auto& cell) { return cell->IsNotLoaded(); });
}

void CImageBrowser::LoadAll()
{
    for (int32_t cell = 0; cell < GetCellCount(); ++cell)
        LoadCell(cell);
    // Cancels the time that the LoadCell calls may have left behind.
    m_NextLoadTime = 0;
}

void CImageBrowser::SetAutoLoad(bool on)
{
    m_AutoLoad = on;
    // Switching off drops the pending load. Switching on makes one due at the next Update if cells
    // are still unloaded, because the timer may have run out while loading was off.
    if (!on)
        m_NextLoadTime = 0;
    else if (m_NextLoadTime == 0 && HasUnloadedCells())
        m_NextLoadTime = platform::GetTicks32();
}

int32_t CImageBrowser::FindCellOfNode(int32_t node) const
{
    // Folder cells are passed over, so the result is an entry's cell or -1.
    for (int32_t cell = 0; cell < GetCellCount(); ++cell)
        if (!m_Cells[static_cast<size_t>(cell)]->IsFolder() && m_Cells[static_cast<size_t>(cell)]->GetNode() == node)
            return cell;
    return -1;
}

int32_t CImageBrowser::CellAt(const CPoint& screenPoint) const
{
    // A cell scrolled out of view still has a content rectangle, so points outside the visible
    // area are refused first.
    if (!GetScreenClipRect().Contains(screenPoint))
        return -1;
    const CPoint point = ToContentPoint(screenPoint);
    for (int32_t cell = 0; cell < GetCellCount(); ++cell)
        if (m_Cells[static_cast<size_t>(cell)]->GetRect().Contains(point))
            return cell;
    return -1;
}

CRect CImageBrowser::GetCellScreenRect(int32_t cell) const
{
    CRect rect = m_Cells[static_cast<size_t>(cell)]->GetRect();
    // Goes from content to screen: a cell top of 300 with the window at 100 and scrolled by 250
    // gives 150.
    rect.Offset(GetScreenRect().m_Left - GetScrollX(), GetScreenRect().m_Top - GetScrollY());
    return rect;
}

// The number is a list index for an entry but a tree node for a folder, so check IsFolderSelected
// before using it on the list.
int32_t CImageBrowser::GetSelectedNode() const
{
    return m_Selected >= 0 ? m_Cells[static_cast<size_t>(m_Selected)]->GetNode() : -1;
}

bool CImageBrowser::IsFolderSelected() const
{
    return m_Selected >= 0 && m_Cells[static_cast<size_t>(m_Selected)]->IsFolder();
}

// An index outside the cells clears the selection, and the parent is told in that case too.
// Loading comes before the layout and the layout before scrolling, because a loaded picture can
// change the cell's size and position.
void CImageBrowser::Select(int32_t cell)
{
    m_Selected = cell >= 0 && cell < GetCellCount() ? cell : -1;
    if (m_Selected >= 0) {
        LoadCell(m_Selected);
        if (m_RelayoutNeeded)
            Layout();
        ScrollIntoView(m_Selected);
    }
    NotifyParent(ChildChanged);
}

// Scrolls just far enough: a cell above the view goes to its top, and one below goes to its
// bottom, so a bottom of 500 in a view 300 high scrolls to 200. A cell already in view does not
// move.
void CImageBrowser::ScrollIntoView(int32_t cell)
{
    const CRect& rect = m_Cells[static_cast<size_t>(cell)]->GetRect();
    const int32_t height = GetClientHeight();
    if (rect.m_Top < GetScrollY())
        SetScrollY(rect.m_Top);
    else if (rect.m_Bottom > GetScrollY() + height)
        SetScrollY(std::max(rect.m_Bottom - height, 0));
}

bool CImageBrowser::OnMouseDown(int32_t button, const CPoint& point)
{
    m_Pointer = point;
    if (button != 0 && button != 1)
        return CJWindow::OnMouseDown(button, point);
    const int32_t cell = CellAt(point);
    // Either button selects first, so the context menu acts on the cell under the pointer; a click
    // on empty space clears the selection.
    Select(cell);
    if (button == 1) {
        OpenContextMenu();
        return true;
    }
    m_Dragging = false;
    m_DragDistance = CPoint{};
    // Folders cannot be dragged. A press only arms the drag, which shows once the pointer has
    // moved far enough.
    if (m_DragAllowed && cell >= 0 && !m_Cells[static_cast<size_t>(cell)]->IsFolder()) {
        m_Dragging = true;
        const CPoint image = m_Cells[static_cast<size_t>(cell)]->GetImagePosition();
        const CPoint pointer = ToContentPoint(point);
        // With the image at (40, 60) and the pointer at (50, 75) the offset is (-10, -15), which
        // Draw adds to the pointer's position.
        m_GrabOffset = CPoint{image.m_X - pointer.m_X, image.m_Y - pointer.m_Y};
    }
    CJWindow::OnMouseDown(button, point);
    return true;
}

bool CImageBrowser::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    (void)cursor;
    m_Pointer = point;
    if (m_Dragging && buttons != 0) {
        // Signed steps add up to the net movement since the press, so moving back to the start
        // brings the distance to zero again.
        m_DragDistance.m_X += delta.m_X;
        m_DragDistance.m_Y += delta.m_Y;
    }
    return buttons != 0;
}

bool CImageBrowser::IsDraggingShown() const
{
    // Compares the squared distance, so the threshold is in squared units as well: a move of (3,
    // 4) counts as 25.
    return m_Dragging && m_Selected >= 0 &&
           m_DragDistance.m_X * m_DragDistance.m_X + m_DragDistance.m_Y * m_DragDistance.m_Y > kDragThreshold;
}

bool CImageBrowser::OnMouseUp(int32_t button, const CPoint& point)
{
    m_Pointer = point;
    return CJWindow::OnMouseUp(button, point);
}

void CImageBrowser::OnMouseRelease(const CPoint& point, uint32_t buttons)
{
    CJWindow::OnMouseRelease(point, buttons);
    EndDrag(point);
}

void CImageBrowser::EndDrag(const CPoint& point)
{
    // Must be read before m_Dragging is cleared, because IsDraggingShown depends on it.
    const bool dropped = IsDraggingShown();
    m_Dragging = false;
    CJWindow* const frameWindow = GetParent();
    // Letting go anywhere over the browser's own frame window cancels the drop; the message goes
    // out only for points outside it.
    if (!dropped || !frameWindow || frameWindow->GetScreenRect().Contains(point))
        return;
    CBrowserItemDroppedMessage message(frameWindow, point.m_X, point.m_Y);
    GetGamePlugInList().Broadcast(message);
}

bool CImageBrowser::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    // The cell under the pointer must be the selected one, so a double click on empty space opens
    // nothing.
    if (button == 0 && m_Selected >= 0 && CellAt(point) == m_Selected) {
        handled = true;
        OpenSelection();
        return true;
    }
    return CJWindow::OnDoubleClick(button, point, handled);
}

void CImageBrowser::OpenSelection()
{
    // The browser opens nothing itself; the parent decides what activation means for a folder or
    // an entry.
    NotifyParent(ChildActivated);
}

// Arrows step through the cells in order, up like left and down like right, and stop at either
// end. With nothing selected, up or left picks the first cell and down or right the last. In an
// empty browser last is -1, so no cell is selected, yet the key still counts as handled.
bool CImageBrowser::OnKey(int32_t key)
{
    const int32_t last = GetCellCount() - 1;
    switch (key) {
    case TypedArrowUp:
    case TypedArrowLeft:
        if (m_Selected < 0 && last >= 0)
            Select(0);
        else if (m_Selected > 0)
            Select(m_Selected - 1);
        return true;
    case TypedArrowDown:
    case TypedArrowRight:
        if (m_Selected < 0 && last >= 0)
            Select(last);
        else if (m_Selected >= 0 && m_Selected < last)
            Select(m_Selected + 1);
        return true;
    case TypedReturn:
        OpenSelection();
        return true;
    case TypedContextMenu:
        OpenContextMenu();
        return true;
    default:
        return CJWindow::OnKey(key);
    }
}

void CImageBrowser::OpenContextMenu()
{
    CJWindow* const root = CScreenWindow::Get();
    if (!root)
        return;
    auto* const menu = new CJPullDownMenu(root);
    using CCall = CObjectFunctionCommand<CImageBrowser>;
    auto* const open = new CJTextMenuItem(menu, CJString("Open"), new CCall(this, &CImageBrowser::OpenSelection), 0);
    // Open stays in the menu but is disabled without a selection, whereas the two items below are
    // left out when they do not apply.
    open->SetEnabled(m_Selected >= 0);
    menu->AddItem(open);
    if (GetGameOptionsService().Get().IsOptionEnabled("Brows Asset Dependencies"))
        menu->AddItem(new CJTextMenuItem(menu, CJString("Brows Asset Dependencies"),
                                         new CCall(this, &CImageBrowser::BrowseAssetDependencies), 0));
    if (m_NewFileOptions && GetGameOptionsService().Get().IsOptionEnabled("Create New Asset")) {
        CJString caption("Create new ");
        caption += m_NewFileOptions->m_DefaultClassName;
        menu->AddItem(new CJTextMenuItem(menu, caption, new CCall(this, &CImageBrowser::CreateNewEntry), 0));
    }
    root->AddChildOnTop(menu, CJWindow::PlaceAtMouse);
}

// The new window is placed over the frame window's parent, so a browser without both windows above
// it does nothing.
void CImageBrowser::BrowseAssetDependencies()
{
    CJWindow* const frameWindow = GetParent();
    CJWindow* const over = frameWindow ? frameWindow->GetParent() : nullptr;
    if (!over)
        return;
    auto* const browser = new CAssetDependencyBrowserWindow(over);
    over->AddChildOnTop(browser, CJWindow::PlaceCentred);
    // An unregistered list, or a folder, gives the browser no element to start from.
    const int32_t library = GetFileListList().IndexOfObject(dynamic_cast<CFileBackedList*>(m_List));
    if (library >= 0 && m_Selected >= 0 && !IsFolderSelected())
        browser->SetTarget(library, GetSelectedNode());
}

void CImageBrowser::CreateNewEntry()
{
    CScreenWindow* const root = CScreenWindow::Get();
    // A dialog that is still open blocks a second one, as both would work on the same options
    // object.
    if (!root || !m_NewFileOptions || m_Dialog.Get())
        return;
    using CCall = CObjectFunctionCommand<CImageBrowser>;
    m_Dialog.Set(OpenNewElementDialog(*root, *m_NewFileOptions, m_CurrentFolder, nullptr,
                                      new CCall(this, &CImageBrowser::CreateFromDialog)));
}

void CImageBrowser::CreateFromDialog()
{
    if (!m_List || !m_NewFileOptions)
        return;
    // Reads the options object that was passed to the dialog. A negative result means that no
    // entry was added, and the parent is not told.
    const int32_t made = m_List->AddItemFromOptions(m_NewFileOptions.get());
    if (made < 0)
        return;
    // The parent rebuilds its tree over the grown list and selects the entry.
    m_CreatedEntry = made;
    NotifyParent(kCreatedCode);
}
