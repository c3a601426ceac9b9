/*
 * Shows a tree of items as a flat vector of rows in display order, where the rows under an open
 * folder follow it directly with a greater depth. A flat list takes the same path through a bridge
 * that presents it as a tree. Opening a folder inserts rows and closing one erases them. The
 * selection is a row index, so code that changes the rows notes the selected item first and finds
 * its row again afterwards. Scrolling keeps a current and a target position in pixels, which the
 * scroll bar, wheel, keys and selection all work on. Keys pass from the base window to the tree
 * keys, navigation and finally the typed search.
 */
#include "ui/controls/JListBox.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/lists/VirtualArray.h"
#include "core/lists/VirtualTree.h"
#include "core/lists/VirtualTreeToVirtualArrayBridge.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/properties/ListPropertyABC.h"
#include "text/fonts/Font.h"
#include "ui/controls/JHeader.h"
#include "ui/controls/JScrollBar.h"
#include "ui/ToolkitSounds.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// A tree whose flat list has fewer entries opens with every folder expanded.
constexpr uint32_t kSmallTreeEntries = 15;
// Typed search characters belong together while they come within this time of each other.
constexpr uint32_t kSearchMemoryMs = 2000;
// A line mask has a bit per depth; deeper rows share the last one.
constexpr int32_t kDeepestMaskBit = 31;

const CJString& ListBoxWindowText()
{
    static const CJString text("~CJListBox");
    return text;
}

uint32_t MaskBit(int32_t depth)
{
    // A shift by 32 or more is undefined for a 32-bit value, so the depth is limited first: depth
    // 3 gives 8, and depth 40 gives the same bit as depth 31.
    return 1u << std::clamp(depth, 0, kDeepestMaskBit);
}

bool IsEntryOf(const CVirtualArray* list, int32_t item)
{
    // Callers treat an item outside the list's index range as a folder, so this test is what
    // separates entries from folders.
    return list && item >= 0 && static_cast<uint32_t>(item) < list->GetCount();
}

// The file-name part of an entry's name: after its last "/" or "\".
CJString FileNamePart(const char* name)
{
    // A name without a separator comes back whole, and one that ends in a separator gives an empty
    // text. For example, "maps/dm/arena" gives "arena".
    const char* part = name;
    for (const char* c = name; *c; ++c)
        if (*c == '/' || *c == '\\')
            part = c + 1;
    return CJString(part);
}

} // namespace

CJListBox::CJListBox(CJWindow* parent, CVirtualTree* tree, const CListItemFilter* filter, int32_t widthInColumns,
                     bool sortable)
    : CJWindow(parent, ListBoxWindowText())
{
    // Construct comes first because SetTree sorts by m_Sortable and needs m_RowSpacing for the row
    // height. FinishConstruction comes last because it needs the widths SetTree measured. Virtual
    // calls made in here reach this class's own versions, not those of a derived list box.
    Construct(widthInColumns, sortable);
    SetTree(tree, filter, false);
    FinishConstruction();
}

CJListBox::CJListBox(CJWindow* parent, CVirtualArray* list, const CListItemFilter* filter, int32_t widthInColumns,
                     bool sortable)
    : CJWindow(parent, ListBoxWindowText())
{
    Construct(widthInColumns, sortable);
    SetList(list, filter);
    FinishConstruction();
}

// Defined here, where the bridge's type is complete, because the header only declares it and
// m_Bridge has to delete it. The source, filter and header are plain pointers that this class does
// not delete.
CJListBox::~CJListBox() = default;

void CJListBox::Construct(int32_t widthInColumns, bool sortable)
{
    SetTabStop(true);
    SetOutlined(true);
    m_Sortable = sortable;
    m_MaximumWidth = widthInColumns * GetUnit();
    m_RowSpacing = GetUnit() * 2;
}

void CJListBox::FinishConstruction()
{
    // The rows do not follow the height yet, so the visible count still comes from
    // m_RequestedRows: the list starts one row tall, or with no row's height when it is empty.
    // Once the flag is set, a resize decides the count.
    const int32_t border = GetBorder();
    SetSize(std::min(m_WidestText, m_MaximumWidth) + 2 * border + 3, GetRowHeight() * m_VisibleRows + 2 * border + 2);
    m_RowsFollowHeight = true;
}

bool& CJListBox::KeepScroll()
{
    // One flag serves every list box, so a caller that sets it for one refresh has to clear it
    // again before other lists are shown anew.
    static bool keep = false;
    return keep;
}

// Rows, sources and sorting.

void CJListBox::SetTree(CVirtualTree* source, const CListItemFilter* filter, bool singleRoot)
{
    // Read before the rows are cleared, since the selection is only an index into them.
    const int32_t remembered = GetSelectedItem();
    m_Source = source;
    m_Filter = filter;
    if (!KeepScroll()) {
        m_Scroll = 0;
        m_TargetScroll = 0;
        if (m_ScrollBar)
            m_ScrollBar->SetScrollValue(0.0f, true);
    }
    // With nothing selected, the Expand calls below have no item to follow while the rows are
    // being built.
    m_Selection = -1;
    m_HasFolders = false;
    m_Rows.clear();
    if (source) {
        const int32_t root = source->Root();
        if (singleRoot) {
            // The root row starts closed so that Expand adds its children at depth 1. Its mask of
            // 1 sets bit 0, as no sibling follows it.
            m_Rows.push_back(SRow{root, false, true, 0, root, 1});
            Expand(0);
        } else {
            AddChildren(root, 0, 0, 0);
            if (IsSmallTree(*source))
                ExpandAll();
        }
    }
    // Widths and the visible count both depend on the finished rows, and SetSelection below needs
    // the visible count to scroll the row into view.
    MeasureWidths();
    CountVisibleRows();
    // The item chosen before stays chosen when the new rows still show it.
    const int32_t row = remembered >= 0 ? FindRowOfItem(remembered) : -1;
    m_Selection = -1;
    // Quiet, so showing a source again does not reach the parent as a change by the player.
    if (row >= 0)
        SetSelection(row, true);
    UpdateScrollBar();
}

void CJListBox::SetList(CVirtualArray* list, const CListItemFilter* filter)
{
    // The bridge the rows read from goes only after the new one is in place.
    std::unique_ptr<CVirtualTreeToVirtualArrayBridge> previous = std::move(m_Bridge);
    // A null list leaves m_Bridge empty after the move above, so SetTree gets a null source and
    // the list box shows no rows.
    if (list)
        m_Bridge = std::make_unique<CVirtualTreeToVirtualArrayBridge>(*list);
    SetTree(m_Bridge.get(), filter, false);
}

void CJListBox::RemoveListItem(int32_t index)
{
    // Works only for a source given through SetList. The selection is kept by item number: with
    // item 3 selected and removed, whatever row has item 3 afterwards is looked up and selected.
    CVirtualArray* const list = m_Bridge ? m_Bridge->GetSource() : nullptr;
    if (!IsEntryOf(list, index))
        return;
    list->RemoveItem(index);
    SetList(list, m_Filter);
}

bool CJListBox::AnyEntryBelowPasses(int32_t item) const
{
    // Searches depth first and stops at the first entry that passes. A folder with no entry
    // anywhere below it gives false. The caller must have checked that there is a filter.
    const CVirtualArray* const list = m_Source->GetSource();
    const int32_t count = m_Source->GetChildCount(item);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = m_Source->GetChild(item, i);
        if (IsEntryOf(list, child) ? m_Filter->PassesItem(*list, child) : AnyEntryBelowPasses(child))
            return true;
    }
    return false;
}

bool CJListBox::Passes(int32_t item) const
{
    const CVirtualArray* const list = m_Source->GetSource();
    // Filtering needs both a filter and a flat list behind the tree; without either of them every
    // item shows.
    if (!m_Filter || !list)
        return true;
    if (IsEntryOf(list, item)) {
        // Entry 0 of a list that starts with a "none" entry stands for no choice and always shows.
        if (item == 0 && CJString(list->GetItemName(0)).FindNoCase("none") >= 0)
            return true;
        return m_Filter->PassesItem(*list, item);
    }
    // The filter chooses how a folder is judged: by whether some entry below it passes, or by the
    // folder's own name.
    if (m_Filter->JudgesFoldersByEntries())
        return AnyEntryBelowPasses(item);
    CJString name;
    return m_Filter->PassesName(m_Source->GetName(name, item).GetText());
}

int32_t CJListBox::AddChildren(int32_t item, int32_t depth, int32_t at, uint32_t lineMask)
{
    // The children are collected first and inserted together, so the rows after them move only
    // once.
    std::vector<SRow> added;
    const int32_t count = m_Source->GetChildCount(item);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = m_Source->GetChild(item, i);
        if (!m_Source->IsItemIncluded(child) || !Passes(child))
            continue;
        // Each child starts with its parent's mask, which carries the branches that have already
        // ended further up.
        added.push_back(SRow{child, false, m_Source->GetChildCount(child) != 0, depth, item, lineMask});
    }
    // The code below addresses the last added row, so it must not run for an empty group.
    if (added.empty())
        return 0;
    m_Rows.insert(m_Rows.begin() + at, added.begin(), added.end());
    const int32_t addedCount = static_cast<int32_t>(added.size());
    SortRows(at, addedCount);
    // Done after sorting, because only then is it known which sibling is last. With a parent mask
    // of 1 and children at depth 1, the last child gets 3 and the others keep 1.
    m_Rows[static_cast<size_t>(at + addedCount - 1)].m_LineMask |= MaskBit(depth);
    for (const SRow& row : added)
        m_HasFolders = m_HasFolders || row.m_HasChildren;
    // A folder of one or two shows its last child opened as well.
    if (addedCount <= 2)
        Expand(at + addedCount - 1);
    // Counts direct children only. Rows that the Expand above inserted further down are not
    // included.
    return addedCount;
}

CJString CJListBox::GetColumnText(const CJString& text, int32_t column)
{
    // Steps over one tab per column, then cuts at the next tab or the end. For "Arena", "12" and
    // "Open" joined by tabs, column 1 starts at 6 and ends at 8, giving "12". A text with too few
    // tabs gives an empty result.
    int32_t start = 0;
    for (int32_t i = 0; i < column && start >= 0; ++i) {
        start = text.Find('\t', start);
        if (start >= 0)
            ++start;
    }
    if (start < 0)
        return CJString();
    const int32_t end = text.Find('\t', start);
    return text.Mid(start, (end < 0 ? text.GetLength() : end) - start);
}

int32_t CJListBox::CompareRows(const SRow& a, const SRow& b)
{
    // A negative result puts row a first. A row comparer decides alone: it gets no prepared texts
    // and its result is not reversed for a descending column, so it has to deal with the direction
    // itself.
    const int32_t column = m_Header ? m_Header->GetSortColumn() : 0;
    if (m_RowComparer)
        return m_RowComparer(column, m_Source, a.m_Item, b.m_Item);
    CJString textA;
    CJString textB;
    m_Source->GetText(textA, a.m_Item);
    m_Source->GetText(textB, b.m_Item);
    bool numeric = false;
    bool descending = false;
    if (m_Header && m_Header->GetColumnCount() > 0 && column >= 0 && column < m_Header->GetColumnCount()) {
        textA = GetColumnText(textA, column);
        textB = GetColumnText(textB, column);
        numeric = m_Header->IsNumericColumn(column);
        descending = m_Header->GetSortDirection(column) == 1;
        // Everything but digits and dots goes before the conversion, so "1,200 KB" compares as
        // 1200.
        if (numeric) {
            textA.KeepOnlyChars("0123456789.");
            textB.KeepOnlyChars("0123456789.");
        }
    }
    // Leading blanks are dropped so that padding in a text does not affect its place.
    for (CJString* text : {&textA, &textB}) {
        int32_t blanks = 0;
        while (blanks < text->GetLength() && std::string(" \t\r\n").find(static_cast<char>(text->GetAt(blanks))) !=
                                                 std::string::npos)
            ++blanks;
        text->Delete(0, blanks);
    }
    // The text comparer has first say, then the numeric column, then empty texts, which go before
    // others, and last a comparison that ignores case. The direction is applied to whichever
    // result came out, so a descending column puts empty texts last.
    int32_t result = 0;
    if (m_TextComparer)
        result = m_TextComparer(column, textA, textB, m_Source, a.m_Item, b.m_Item);
    else if (numeric)
        result = textA.ToInt() < textB.ToInt() ? -1 : (textA.ToInt() > textB.ToInt() ? 1 : 0);
    else if (textA.IsEmpty() || textB.IsEmpty())
        result = textA.IsEmpty() ? (textB.IsEmpty() ? 0 : -1) : 1;
    else
        result = textA.CompareNoCase(textB);
    return descending ? -result : result;
}

void CJListBox::SortRows(int32_t first, int32_t count)
{
    // Sorts rows that were just added, before any of them is opened, so no deeper rows lie between
    // the siblings. Once some do, SortAllRows has to be used. Rows that compare equal may end up
    // in any order.
    if (!m_Sortable || count <= 0)
        return;
    std::sort(m_Rows.begin() + first, m_Rows.begin() + first + count,
              [this](const SRow& a, const SRow& b) { return CompareRows(a, b) < 0; });
}

void CJListBox::SortAllRows()
{
    const int32_t selected = GetSelectedItem();
    // Each group of siblings is sorted with the rows under each of them carried along, so the tree stays whole.
    struct SBlock {
        std::vector<SRow> m_Rows;
    };
    // A std::function, because the lambda has to call itself for the rows under each sibling.
    const std::function<std::vector<SRow>(size_t, size_t)> sortGroup = [&](size_t begin, size_t end) {
        std::vector<SBlock> blocks;
        for (size_t i = begin; i < end;) {
            SBlock block;
            // A block is one row and the deeper rows right after it. Depths 0 1 1 0 make two
            // blocks: the first three rows, and the last row alone.
            const int32_t depth = m_Rows[i].m_Depth;
            size_t next = i + 1;
            while (next < end && m_Rows[next].m_Depth > depth)
                ++next;
            block.m_Rows.push_back(m_Rows[i]);
            // A row with nothing under it passes an empty range and gets an empty result, which
            // ends the recursion.
            const std::vector<SRow> inner = sortGroup(i + 1, next);
            block.m_Rows.insert(block.m_Rows.end(), inner.begin(), inner.end());
            blocks.push_back(std::move(block));
            i = next;
        }
        if (m_Sortable)
            std::sort(blocks.begin(), blocks.end(), [this](const SBlock& a, const SBlock& b) {
                return CompareRows(a.m_Rows.front(), b.m_Rows.front()) < 0;
            });
        std::vector<SRow> sorted;
        for (size_t b = 0; b < blocks.size(); ++b) {
            // The last of a group of siblings ends its branch.
            SRow& head = blocks[b].m_Rows.front();
            head.m_LineMask &= ~MaskBit(head.m_Depth);
            if (b + 1 == blocks.size())
                head.m_LineMask |= MaskBit(head.m_Depth);
            sorted.insert(sorted.end(), blocks[b].m_Rows.begin(), blocks[b].m_Rows.end());
        }
        return sorted;
    };
    m_Rows = sortGroup(0, m_Rows.size());
    // Sorting only moves rows, so the selected item is found again and the fallback does not come
    // into play.
    FollowSelectedItem(selected, -1);
}

void CJListBox::Expand(int32_t row)
{
    // Row -1 is accepted and ignored, so callers can pass on a failed FindRowOfItem or an empty
    // selection without checking.
    if (row < 0 || row >= GetRowCount())
        return;
    SRow& expanded = m_Rows[static_cast<size_t>(row)];
    if (expanded.m_Expanded || !expanded.m_HasChildren)
        return;
    expanded.m_Expanded = true;
    const int32_t selected = GetSelectedItem();
    // AddChildren inserts into m_Rows, which can move its storage and leave the reference
    // dangling, so the values are taken from a copy.
    const SRow copy = expanded;
    AddChildren(copy.m_Item, copy.m_Depth + 1, row + 1, copy.m_LineMask);
    FollowSelectedItem(selected, m_Selection);
    CountVisibleRows();
    UpdateScrollBar();
}

void CJListBox::Collapse(int32_t row)
{
    if (row < 0 || row >= GetRowCount() || !m_Rows[static_cast<size_t>(row)].m_Expanded)
        return;
    // Noted before any row goes. The nested Collapse calls move the selection to inner folders,
    // and the call at the end corrects this from the item that was selected at the start.
    const int32_t selected = GetSelectedItem();
    m_Rows[static_cast<size_t>(row)].m_Expanded = false;
    const int32_t item = m_Rows[static_cast<size_t>(row)].m_Item;
    while (row + 1 < GetRowCount() && m_Rows[static_cast<size_t>(row + 1)].m_Parent == item) {
        // An open child is closed first so that its own rows leave before it does, and its next
        // sibling then comes up to row + 1. With A holding B and D, and B holding C, the rows go
        // in the order C, B, D.
        if (m_Rows[static_cast<size_t>(row + 1)].m_Expanded)
            Collapse(row + 1);
        m_Rows.erase(m_Rows.begin() + row + 1);
    }
    // A selected row that went with the folder passes the selection to the folder.
    FollowSelectedItem(selected, row);
    CountVisibleRows();
    UpdateScrollBar();
}

void CJListBox::ExpandAll()
{
    // The row count is read again on each pass, so folders that an Expand has just inserted are
    // reached and opened too.
    for (int32_t row = 0; row < GetRowCount(); ++row)
        if (m_Rows[static_cast<size_t>(row)].m_HasChildren && !m_Rows[static_cast<size_t>(row)].m_Expanded)
            Expand(row);
}

void CJListBox::CollapseAll()
{
    // Each Collapse removes everything below its row, so the loop goes from one top-level row to
    // the next.
    for (int32_t row = 0; row < GetRowCount(); ++row)
        Collapse(row);
}

void CJListBox::FollowSelectedItem(int32_t item, int32_t fallbackRow)
{
    // Sets the index directly, without scrolling or telling the parent, because the chosen item is
    // normally still the same. With no item, the selection is left as it is.
    if (item < 0)
        return;
    const int32_t row = FindRowOfItem(item);
    m_Selection = row >= 0 ? row : std::min(fallbackRow, GetRowCount() - 1);
}

int32_t CJListBox::FindRowOfItem(int32_t item) const
{
    for (int32_t row = 0; row < GetRowCount(); ++row)
        if (m_Rows[static_cast<size_t>(row)].m_Item == item)
            return row;
    return -1;
}

void CJListBox::MeasureWidths()
{
    // Measures only the rows present now; opening a folder later does not measure again. Without a
    // font the text width counts as 0.
    m_WidestText = 0;
    m_HasFolders = false;
    CFont* const font = GetFont();
    CJString text;
    for (int32_t row = 0; row < GetRowCount(); ++row) {
        if (font)
            m_WidestText = std::max(m_WidestText, font->GetMaxLineWidth(GetRowText(text, row)));
        m_HasFolders = m_HasFolders || m_Rows[static_cast<size_t>(row)].m_HasChildren;
    }
    // Folders add room for four indents and an icon, then half as much again. A widest text of 100
    // with an indent of 8 and an icon of 10 gives 142, then 213.
    if (m_HasFolders) {
        m_WidestText += 4 * GetIndentWidth() + GetIconWidth();
        m_WidestText += m_WidestText / 2;
    }
}

// Selection and scrolling.

int32_t CJListBox::GetRowHeight()
{
    return (GetFont() ? GetFont()->GetCapitalHeight() : 0) + m_RowSpacing;
}

int32_t CJListBox::GetRowSpacing()
{
    return m_RowSpacing;
}

int32_t CJListBox::GetIndentWidth()
{
    return GetUnit() * 4;
}

void CJListBox::SetSelection(int32_t row, bool quiet)
{
    // An empty list always ends up with no selection. A row past the end, or one whose item is
    // disabled, is refused and the old selection stays.
    if (m_Rows.empty())
        row = -1;
    else if (row >= GetRowCount() || (row >= 0 && !m_Source->IsItemEnabled(m_Rows[static_cast<size_t>(row)].m_Item)))
        return;
    const int32_t old = m_Selection;
    m_Selection = row < 0 ? -1 : row;
    if (m_Selection >= 0) {
        const int32_t height = GetRowHeight();
        const int32_t top = m_Selection * height;
        // Measured against the target, not the current position, so quick steps build on where the
        // scroll is heading. With rows 10 high, 5 visible and a target of 0, row 7 ends at 80, so
        // the target becomes 30 and rows 3 to 7 show.
        int32_t target = m_TargetScroll;
        if (top < target)
            target = top;
        if (top + height > target + m_VisibleRows * height)
            target = top + height - m_VisibleRows * height;
        ScrollTo(target);
    }
    // A list of one row shows the new row at once.
    if (m_VisibleRows < 2) {
        m_Scroll = m_TargetScroll;
        if (m_ScrollBar)
            m_ScrollBar->SetScrollValue(static_cast<float>(m_Scroll), true);
    }
    // The parent is told last, so it finds the new selection and scroll target already in place if
    // it asks for them.
    if (m_Selection != old && !quiet)
        NotifyParent(ChildChanged);
}

void CJListBox::ScrollTo(int32_t pixels)
{
    // With 20 rows, 5 visible and a height of 10, the limit is 150. The max keeps it at 0 when all
    // rows fit, as std::clamp needs a low bound no greater than the high one.
    const int32_t bottom = GetRowHeight() * std::max(GetRowCount() - m_VisibleRows, 0);
    m_TargetScroll = std::clamp(pixels, 0, bottom);
}

void CJListBox::CenterSelection()
{
    // With 20 rows, 5 visible and row 10 selected, the top row is 8 and row 10 sits in the middle.
    // Near either end the clamp wins over centring. Current and target position are set together,
    // so nothing glides.
    const int32_t top = std::clamp(m_Selection - m_VisibleRows / 2, 0, std::max(GetRowCount() - m_VisibleRows, 0));
    m_TargetScroll = m_Scroll = top * GetRowHeight();
    if (m_ScrollBar)
        m_ScrollBar->SetScrollValue(static_cast<float>(m_Scroll), true);
}

void CJListBox::StepSmoothScroll()
{
    // A long way is cut to one row's height at once, and the rest goes 4 pixels a call. From 0 to
    // 100 with rows 10 high, the positions are 90, 94, 98 and 100.
    const int32_t distance = m_TargetScroll - m_Scroll;
    const int32_t height = GetRowHeight();
    const int32_t direction = distance < 0 ? -1 : 1;
    if (std::abs(distance) > height)
        m_Scroll = m_TargetScroll - direction * height;
    else if (std::abs(distance) > 4)
        m_Scroll += direction * 4;
    else
        m_Scroll = m_TargetScroll;
    if (m_ScrollBar)
        m_ScrollBar->SetScrollValue(static_cast<float>(m_Scroll), true);
}

void CJListBox::SetVisibleRows(int32_t rows)
{
    // The request is kept apart from the visible count so that CountVisibleRows can show more rows
    // when a short list grows. The height is that of the rows asked for, even if fewer exist.
    m_RequestedRows = rows;
    m_VisibleRows = std::min(rows, GetRowCount());
    const int32_t border = GetBorder();
    SetHeight(rows * GetRowHeight() + 2 * border + 2);
}

void CJListBox::FitWidth()
{
    SetWidth(std::min(m_WidestText, m_MaximumWidth) + 2 * GetBorder() + 3);
}

CJScrollBar* CJListBox::CreateScrollBar()
{
    return new CJScrollBar(this, 1);
}

void CJListBox::UpdateScrollBar()
{
    if (m_NoScrollBar)
        return;
    const int32_t count = GetRowCount();
    // A bar appears only when the list has a size and shows more than one row but not all of them.
    // It goes when every row fits; in the remaining cases an existing bar stays untouched.
    if (GetWidth() > 0 && GetHeight() > 0 && m_VisibleRows > 1 && m_VisibleRows < count) {
        if (!m_ScrollBar) {
            // The member is set before SetRect runs, because SetRect places the bar and can come
            // back here, where it must find this bar instead of making a second one.
            m_ScrollBar = CreateScrollBar();
            // Inside the list's own width, at its right edge (SetRect keeps it there).
            AddChild(m_ScrollBar, PlaceBesideParent, nullptr, kDefaultOffset, kDefaultOffset, LayoutNoGrowParent);
            SetRect(GetRect());
        } else {
            m_ScrollBar->SetHeight(GetHeight());
        }
        const int32_t height = GetRowHeight();
        // The range is in pixels and ends where ScrollTo stops, so the bar and the rows share one
        // scale.
        m_ScrollBar->SetRange(0.0f, static_cast<float>(height * (count - m_VisibleRows)));
        m_ScrollBar->m_LineStep = static_cast<float>(height);
        m_ScrollBar->m_PageStep = static_cast<float>(GetHeight());
        m_ScrollBar->SetScrollValue(static_cast<float>(m_Scroll), true);
    } else if (m_ScrollBar && m_VisibleRows >= count) {
        CJScrollBar* const bar = m_ScrollBar;
        // Cleared before Destroy, so that anything running during the destruction no longer
        // reaches the bar through this list.
        m_ScrollBar = nullptr;
        bar->Destroy();
    }
}

void CJListBox::SetRect(const CRect& rect)
{
    // The base goes first because the bar is placed from the list's new width and height.
    CJWindow::SetRect(rect);
    if (m_ScrollBar)
        m_ScrollBar->SetRect(
            CRect{GetWidth() - m_ScrollBar->GetWidth(), 0, GetWidth(), GetHeight()});
    if (m_RowsFollowHeight) {
        // UpdateScrollBar can call SetRect again. Acting only on a changed count ends that loop,
        // as the same height gives the same count the second time.
        const int32_t before = m_VisibleRows;
        CountVisibleRows();
        if (m_VisibleRows != before)
            UpdateScrollBar();
    }
}

void CJListBox::CountVisibleRows()
{
    // A list sized by its window shows what its height holds, however many rows it has at the moment: counting the
    // rows asked for at construction instead would scroll a tall list as though it showed one row.
    const int32_t height = GetRowHeight();
    // Takes off the same border and 2 pixels that SetVisibleRows adds. A height of 54 with a
    // border of 1 and rows 10 high holds (54 - 2 - 2) / 10 = 5 rows. A row that fits only in part
    // is not counted.
    if (m_RowsFollowHeight && height > 0 && GetHeight() > 0)
        m_VisibleRows = std::max((GetHeight() - 2 * GetBorder() - 2) / height, 0);
    else
        m_VisibleRows = std::min(m_RequestedRows, GetRowCount());
}

int32_t CJListBox::GetRowRight()
{
    return m_ScrollBar ? m_ScrollBar->GetRect().m_Left : GetWidth();
}

int32_t CJListBox::OnChildCommand(CJWindow* child, int32_t code)
{
    if (child && child == m_ScrollBar && code == ChildChanged) {
        // The bar's position applies at once: ScrollTo clamps it and stores it as the target, and
        // copying the target back leaves no distance for the smooth scroll.
        m_Scroll = static_cast<int32_t>(m_ScrollBar->GetPosition());
        ScrollTo(m_Scroll);
        m_Scroll = m_TargetScroll;
        return code;
    }
    return CJWindow::OnChildCommand(child, code);
}

void CJListBox::SetHeader(CJHeader* header)
{
    m_Header = header;
    // The command calls back into this object, so the list must still exist whenever the header
    // runs it. Rows already shown keep their order until then.
    if (header)
        header->SetCommand(new CObjectFunctionCommand<CJListBox>(this, &CJListBox::SortAllRows));
}

int32_t CJListBox::GetSelectedItem()
{
    // A selection index beyond the rows also counts as none, so callers get either an item of a
    // present row or -1.
    return m_Selection >= 0 && m_Selection < GetRowCount() ? m_Rows[static_cast<size_t>(m_Selection)].m_Item : -1;
}

CJString& CJListBox::GetSelectedText(CJString& out)
{
    return GetRowText(out, m_Selection);
}

int32_t CJListBox::GetValue()
{
    return GetSelectedItem();
}

CJString& CJListBox::GetRowText(CJString& out, int32_t row)
{
    if (row < 0 || row >= GetRowCount() || !m_Source) {
        out = CJString();
        return out;
    }
    return m_Source->GetText(out, m_Rows[static_cast<size_t>(row)].m_Item);
}

void CJListBox::SelectItemByData(int32_t item, bool quiet)
{
    if (item < 0 || !m_Source) {
        SetSelection(-1, quiet);
        return;
    }
    if (FindRowOfItem(item) < 0) {
        // The folders above the item open, from the top down.
        std::vector<int32_t> ancestors;
        // Collected from the nearest folder up, stopping below the root, then walked in reverse
        // because a folder has a row only once the one above it is open.
        for (int32_t parent = m_Source->Parent(item); parent >= 0 && parent != m_Source->Root();
             parent = m_Source->Parent(parent))
            ancestors.push_back(parent);
        for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
            Expand(FindRowOfItem(*it));
    }
    // An item that still has no row, for example because the filter hides it, leaves the selection
    // as it was.
    const int32_t row = FindRowOfItem(item);
    if (row >= 0)
        SetSelection(row, quiet);
}

bool CJListBox::IsSmallTree(const CVirtualTree& source)
{
    const CVirtualArray* const list = source.GetSource();
    // Without a flat list there is nothing to count, so the tree does not count as small and its
    // folders start closed.
    return list && list->GetCount() < kSmallTreeEntries;
}

bool CJListBox::SelectItemByDataOfWindow(int32_t item, CJWindow* window, bool quiet)
{
    if (!window)
        return false;
    if (auto* const list = dynamic_cast<CJListBox*>(window)) {
        list->SelectItemByData(item, quiet);
        return true;
    }
    // Looks only at direct children and takes the first list box among them. True means that a
    // list was found, not that the item could be selected.
    for (CJWindow* child = window->GetFrontChild(); child; child = child->GetNextSibling())
        if (auto* const list = dynamic_cast<CJListBox*>(child)) {
            list->SelectItemByData(item, quiet);
            return true;
        }
    return false;
}

CJString& CJListBox::GetCellToolTip(CJString& out, int32_t, int32_t)
{
    out = CJString();
    return out;
}

bool CJListBox::IsDimmed() const
{
    return m_Dimmed;
}

// Mouse.

int32_t CJListBox::RowAtY(int32_t y) const
{
    const int32_t height = const_cast<CJListBox*>(this)->GetRowHeight();
    if (height <= 0)
        return -1;
    // Uses the current scroll position, not the target. With rows 10 high, a border of 1 and a
    // scroll of 25, y = 8 gives 32 and so row 3. Negative offsets are refused before dividing, as
    // -5 / 10 would round to row 0.
    const int32_t offset = m_Scroll + y - GetBorder();
    if (offset < 0)
        return -1;
    const int32_t row = offset / height;
    return row < GetRowCount() ? row : -1;
}

bool CJListBox::OnMouseDown(int32_t button, const CPoint& point)
{
    return CJWindow::OnMouseDown(button, point);
}

bool CJListBox::OnMouse(const CPoint& point, const CPoint&, uint32_t buttons, int32_t&)
{
    if (!(buttons & MouseBitLeft) || !GetScreenRect().Contains(point))
        return false;
    // A list showing a single row takes a click only while nothing is selected, so clicking it
    // does not change a value already chosen.
    if (m_VisibleRows > 1 || (m_VisibleRows == 1 && m_Selection < 0)) {
        const int32_t row = RowAtY(point.m_Y - GetScreenRect().m_Top);
        if (row >= 0)
            SetSelection(row, false);
    }
    return true;
}

bool CJListBox::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    if (button != MouseButtonLeft)
        return false;
    if (CJWindow::OnDoubleClick(button, point, handled))
        return true;
    if (m_Selection < 0)
        return false;
    // This reference must not be used once Collapse or Expand has run, since both change m_Rows.
    const SRow& row = m_Rows[static_cast<size_t>(m_Selection)];
    if (row.m_HasChildren) {
        if (row.m_Expanded)
            Collapse(m_Selection);
        else
            Expand(m_Selection);
    }
    NotifyParent(ChildActivated);
    return true;
}

bool CJListBox::OnMouseWheel(int32_t notches, const CPoint& point)
{
    // A one-row list is a combo box's value: the wheel changes it only when the player aims at it.
    if (m_VisibleRows < 2) {
        if (!IsAimedAtByWheel(point))
            return false;
        // One event moves the selection by one row, whatever the number of notches.
        OnNavigationKey(notches < 0 ? TypedArrowDown : TypedArrowUp);
        return true;
    }
    NoteWheelScrolled(point);
    // Notches add to the target, so turning the wheel quickly adds up while the rows still glide.
    // Positive notches scroll up: a target of 100 with rows 10 high and 2 notches becomes 80.
    ScrollTo(m_TargetScroll - notches * GetRowHeight());
    return true;
}

// Keys.

void CJListBox::PlayErrorSound()
{
    PlayToolkitSound(kPlayerErrorSound);
}

int32_t CJListBox::SelectableFrom(int32_t from, int32_t step) const
{
    // A start outside the rows gives -1, so callers can pass the row after the last without
    // checking. The step has to be 1 or -1.
    for (int32_t row = from; row >= 0 && row < GetRowCount(); row += step)
        if (m_Source->IsItemEnabled(m_Rows[static_cast<size_t>(row)].m_Item))
            return row;
    return -1;
}

void CJListBox::SelectByKey(int32_t row)
{
    // Moving by key ends the typed search, so the next character starts a new one. This happens
    // even when no row can be chosen and the selection stays.
    m_SearchText = CJString();
    if (row >= 0)
        SetSelection(row, false);
}

bool CJListBox::OnTreeKey(int32_t key)
{
    const int32_t selected = m_Selection;
    switch (key) {
    case TypedArrowLeft:
        // Left closes an open folder first; on a closed row or a leaf it goes to the parent's row.
        // The key counts as used even when nothing changes, so it does not go on to the search.
        if (selected >= 0) {
            const SRow& row = m_Rows[static_cast<size_t>(selected)];
            if (row.m_Expanded)
                Collapse(selected);
            else if (row.m_Depth > 0)
                SetSelection(FindRowOfItem(row.m_Parent), false);
        }
        return true;
    case TypedArrowRight:
    case '+':
        Expand(selected);
        return true;
    case '*':
        ExpandAll();
        return true;
    case '-':
        Collapse(selected);
        return true;
    case '/':
        CollapseAll();
        return true;
    default:
        return false;
    }
}

bool CJListBox::OnNavigationKey(int32_t key)
{
    const int32_t count = GetRowCount();
    const int32_t selected = m_Selection;
    switch (key) {
    case TypedArrowUp:
        if (selected < 0)
            SelectByKey(SelectableFrom(0, 1));
        else if (selected > 0)
            SelectByKey(SelectableFrom(selected - 1, -1));
        else
            m_SearchText = CJString();
        return true;
    case TypedHome:
        SelectByKey(SelectableFrom(0, 1));
        return true;
    case TypedPageUp:
        // A page up lands on the row a page above or, if that one is disabled, on the next enabled
        // row below it. From row 12 with 5 visible it tries 7, then 8.
        if (selected < 0 || selected < m_VisibleRows)
            SelectByKey(SelectableFrom(0, 1));
        else
            SelectByKey(SelectableFrom(selected - m_VisibleRows, 1));
        return true;
    case TypedArrowDown:
        SelectByKey(selected < 0 ? SelectableFrom(0, 1) : SelectableFrom(selected + 1, 1));
        return true;
    case TypedPageDown:
        // The mirror of page up: from row 12 with 5 visible it tries 17, then 16. When less than a
        // page is left, it takes the last row that can be chosen.
        if (selected + m_VisibleRows < count)
            SelectByKey(selected < 0 ? SelectableFrom(0, 1) : SelectableFrom(selected + m_VisibleRows, -1));
        else
            SelectByKey(SelectableFrom(count - 1, -1));
        return true;
    case TypedEnd:
        SelectByKey(SelectableFrom(count - 1, -1));
        return true;
    default:
        return false;
    }
}

bool CJListBox::SearchNextWithTab()
{
    CVirtualArray* const list = m_Source ? m_Source->GetSource() : nullptr;
    // Without a running search, Tab is reported as unused. With one it is used up even when
    // nothing matches.
    if (m_SearchText.IsEmpty() || !list || list->GetCount() == 0)
        return false;
    // Renewed so that the search does not expire while the player goes through its matches.
    m_SearchTime = platform::GetTicks32();
    const int32_t count = static_cast<int32_t>(list->GetCount());
    const int32_t selected = GetSelectedItem();
    const int32_t start = IsEntryOf(list, selected) ? selected + 1 : 0;
    for (int32_t i = 0; i < count; ++i) {
        // Starts after the selected entry and wraps round, testing that entry last. With 5 entries
        // and entry 3 selected, the order is 4, 0, 1, 2, 3. This is the order of the flat list,
        // not of the rows.
        const int32_t entry = (start + i) % count;
        if (CJString(list->GetItemName(entry)).FindNoCase(m_SearchText) >= 0) {
            SelectItemByData(entry, false);
            break;
        }
    }
    return true;
}

bool CJListBox::TypeAhead(int32_t key)
{
    if ((key < 32 || key > 126) && key != TypedBackspace) {
        m_SearchText = CJString();
        return false;
    }
    const uint32_t now = platform::GetTicks32();
    // Unsigned subtraction stays right when the tick counter wraps: a last time of 4294967290 and
    // a present time of 5 give 11.
    if (now - m_SearchTime > kSearchMemoryMs)
        m_SearchText = CJString();
    m_SearchTime = now;
    const bool wasEmpty = m_SearchText.IsEmpty();
    if (key == TypedBackspace) {
        if (wasEmpty)
            return false;
        m_SearchText.Delete(m_SearchText.GetLength() - 1, 1);
    } else {
        m_SearchText.AppendChar(static_cast<char>(key));
    }

    CJString text;
    // A leaf that begins with the search, then a leaf that holds it, then any row that holds it.
    for (int32_t row = 0; row < GetRowCount(); ++row)
        if (!m_Rows[static_cast<size_t>(row)].m_HasChildren &&
            GetRowText(text, row).CompareNoCaseN(m_SearchText, m_SearchText.GetLength()) == 0) {
            m_MatchOffset = 0;
            SetSelection(row, false);
            return true;
        }
    for (const bool leavesOnly : {true, false})
        for (int32_t row = 0; row < GetRowCount(); ++row) {
            if (leavesOnly && m_Rows[static_cast<size_t>(row)].m_HasChildren)
                continue;
            const int32_t found = GetRowText(text, row).FindNoCase(m_SearchText);
            if (found >= 0) {
                // Keeps where in the row's text the match starts; a match at the beginning stores
                // 0.
                m_MatchOffset = found;
                SetSelection(row, false);
                return true;
            }
        }
    // Entries under folders not yet open are found by their file names.
    if (CVirtualArray* const list = m_Source ? m_Source->GetSource() : nullptr) {
        const int32_t count = static_cast<int32_t>(list->GetCount());
        for (int32_t entry = 0; entry < count; ++entry)
            if (FileNamePart(list->GetItemName(entry)).FindNoCase(m_SearchText) >= 0) {
                m_MatchOffset = 0;
                SelectItemByData(entry, false);
                return true;
            }
    }
    if (wasEmpty)
        return true;
    // After a typed character that matches nothing, the search goes back to what it was before it,
    // so the player can go on from there.
    m_SearchText.Delete(m_SearchText.GetLength() - 1, 1);
    if (m_ErrorSound)
        PlayErrorSound();
    return true;
}

bool CJListBox::OnKey(int32_t key)
{
    // The order decides what a key means. With folders, the characters + - * / work the tree and
    // never reach the search; in a flat list they are typed into it.
    if (CJWindow::OnKey(key))
        return true;
    if (m_HasFolders && OnTreeKey(key))
        return true;
    if (OnNavigationKey(key))
        return true;
    if (key == TypedTab)
        return SearchNextWithTab();
    if (key == '/' && !m_HasFolders) {
        // Completes a path: the search takes the selected name up to its next folder.
        CJString selected;
        GetSelectedText(selected);
        // With "maps/dm/arena" selected and "ma" typed, the slash at 4 makes the search "maps",
        // and TypeAhead then adds the typed slash to give "maps/". A second slash leads to
        // "maps/dm/" in the same way.
        const int32_t slash = selected.Find('/', m_SearchText.GetLength());
        if (m_SearchText.GetLength() < selected.GetLength() && slash >= 0) {
            m_SearchText = selected.Mid(0, slash);
            // Without the new time, TypeAhead could find the search expired and clear the text
            // just completed.
            m_SearchTime = platform::GetTicks32();
        }
    }
    return TypeAhead(key);
}
