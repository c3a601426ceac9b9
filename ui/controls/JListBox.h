#pragma once

#include "core/strings/JString.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFrame;
class CJHeader;
class CJScrollBar;
class CListItemFilter;
class CVirtualArray;
class CVirtualTree;
class CVirtualTreeToVirtualArrayBridge;

// The items of a data source as rows: a flat list, or a tree whose folder rows expand and collapse, drawn with tree
// lines and folder and file icons. One row is selected; the list scrolls smoothly with its own scroll bar, searches
// as the player types, sorts its rows (by text, or by the sort column of a header) and splits row texts at tabs
// into the header's columns. It tells its parent code 1 when the selection changes and code 0 on a double click.
class CJListBox : public CJWindow {
public:
    // Compare two rows when sorting: negative, 0 or positive, as strcmp.
    using CTextComparer = int32_t (*)(int32_t column, const CJString& a, const CJString& b, CVirtualTree* source,
                                      int32_t itemA, int32_t itemB);
    using CRowComparer = int32_t (*)(int32_t column, CVirtualTree* source, int32_t itemA, int32_t itemB);

    // One shown item.
    struct SRow {
        int32_t m_Item = 0;
        bool m_Expanded = false;
        bool m_HasChildren = false;
        int32_t m_Depth = 0;
        int32_t m_Parent = 0;
        // Bit k: the branch at depth k ends at or above this row, so no line goes on down there.
        uint32_t m_LineMask = 0;
    };

    // The width is in toolkit units (a column is the font's capital height / 5).
    CJListBox(CJWindow* parent, CVirtualTree* tree, const CListItemFilter* filter, int32_t widthInColumns,
              bool sortable);
    CJListBox(CJWindow* parent, CVirtualArray* list, const CListItemFilter* filter, int32_t widthInColumns,
              bool sortable);
    ~CJListBox() override;

    void Draw(CFrameInterface* frame) override;
    bool IsDimmed() const override;
    // A folder row toggles; the parent hears code 0.
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    // A press or drag inside the list selects the row under it.
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    // Navigation, the tree's keys and the type-ahead search.
    bool OnKey(int32_t key) override;
    // The scroll bar's position scrolls the rows.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    void SetRect(const CRect& rect) override;
    // The text of a cut-off cell over itself, or the entry's description at the mouse.
    bool OnHover(const CPoint& point) override;

    // Operations list boxes add, in their fixed order.
    virtual void DrawList(CFrameInterface* frame, bool raised);
    // The selected row's item; -1 for none.
    virtual int32_t GetSelectedItem();
    virtual CJString& GetSelectedText(CJString& out);
    virtual int32_t GetValue();
    // -1 clears the selection; an item without a row has its folders expanded first.
    virtual void SelectItemByData(int32_t item, bool quiet);
    // A tip of the list's own for a cell; empty in the base.
    virtual CJString& GetCellToolTip(CJString& out, int32_t row, int32_t column);
    virtual void DrawRow(CFrameInterface* frame, int32_t row, int32_t x, int32_t y);
    virtual void DrawRowText(CFrameInterface* frame, int32_t row, int32_t x, int32_t y);
    virtual void DrawCell(CFrameInterface* frame, const CJString& text, int32_t column, int32_t x, int32_t y);
    // The source's text of the row's item; row -1 gives an empty text.
    virtual CJString& GetRowText(CJString& out, int32_t row);
    virtual int32_t GetRowHeight();
    virtual int32_t GetRowSpacing();
    virtual int32_t GetIndentWidth();
    virtual void Expand(int32_t row);
    virtual void DrawCornerLine(CFrameInterface* frame, int32_t x, int32_t y);
    virtual void DrawFirstChildLine(CFrameInterface* frame, int32_t x, int32_t y);
    virtual void DrawTeeLine(CFrameInterface* frame, int32_t x, int32_t y);
    virtual void DrawVerticalLine(CFrameInterface* frame, int32_t x, int32_t y);
    virtual void DrawSelectionBar(CFrameInterface* frame, int32_t y);
    virtual void DrawOpenFolderIcon(CFrameInterface* frame, int32_t x, int32_t y);
    virtual void DrawClosedFolderIcon(CFrameInterface* frame, int32_t x, int32_t y);
    virtual void DrawFileIcon(CFrameInterface* frame, int32_t x, int32_t y);
    virtual int32_t GetIconWidth();
    virtual CJScrollBar* CreateScrollBar();

    // Shows a source (the flat list behind it, when it has one, through the tree's own view of it). With a single
    // root the root itself is the first row.
    void SetTree(CVirtualTree* source, const CListItemFilter* filter, bool singleRoot);
    void SetList(CVirtualArray* list, const CListItemFilter* filter);
    // Removes the entry from the flat list and shows the list again.
    void RemoveListItem(int32_t index);
    // SelectItemByData on the list box the window is or holds (a combo box's list); false when it holds none.
    static bool SelectItemByDataOfWindow(int32_t item, CJWindow* window, bool quiet);
    // While set, showing a source again keeps the scroll where it was (for a refresh that must not jump).
    static bool& KeepScroll();

    // Selects the row (-1: none) unless the source says its item cannot be chosen; scrolls it into view.
    void SetSelection(int32_t row, bool quiet);
    int32_t GetSelection() const { return m_Selection; }
    void SetVisibleRows(int32_t rows);
    int32_t GetVisibleRows() const { return m_VisibleRows; }
    void FitWidth();
    // Sets where the smooth scroll heads, clamped to the rows.
    void ScrollTo(int32_t pixels);
    void CenterSelection();
    void ExpandAll();
    void CollapseAll();
    void Collapse(int32_t row);
    // Sorts all rows whenever the header's sort column changes.
    void SetHeader(CJHeader* header);
    // Sorts all rows again (the header's command).
    void SortAllRows();

    // The width the row's text may take before the list cuts it: from where the text starts to the scroll bar (or
    // the border), less a pixel as on its left.
    int32_t GetRowTextRoom(int32_t row);
    int32_t GetRowCount() const { return static_cast<int32_t>(m_Rows.size()); }
    const SRow& GetRow(int32_t row) const { return m_Rows[static_cast<size_t>(row)]; }
    int32_t FindRowOfItem(int32_t item) const;
    CVirtualTree* GetSource() const { return m_Source; }
    const CListItemFilter* GetFilter() const { return m_Filter; }
    bool IsSortable() const { return m_Sortable; }
    bool HasFolders() const { return m_HasFolders; }
    int32_t GetScroll() const { return m_Scroll; }
    int32_t GetTargetScroll() const { return m_TargetScroll; }
    int32_t GetWidestText() const { return m_WidestText; }
    const CJString& GetSearchText() const { return m_SearchText; }
    CJScrollBar* GetScrollBar() const { return m_ScrollBar; }
    CJHeader* GetHeader() const { return m_Header; }

    // Settings that the code making the list sets directly.
    bool m_CaretMode = false;
    bool m_ComboMode = false;
    bool m_RowsFollowHeight = false;
    int32_t m_FirstLineLevel = 0;
    bool m_FirstChildCorner = false;
    bool m_LeavesAsOpenFolders = false;
    CTextComparer m_TextComparer = nullptr;
    CRowComparer m_RowComparer = nullptr;
    bool m_ToolTips = true;
    bool m_DrawBackground = true;
    bool m_NoScrollBar = false;
    bool m_Dimmed = false;
    bool m_ErrorSound = true;

protected:
    // The row under a point of the list's own coordinates; -1 outside the rows.
    int32_t RowAtY(int32_t y) const;
    // Where the row's text starts: past the border, the indents and the icon.
    int32_t GetTextX(int32_t row);
    // The list's border, a toolkit unit.
    int32_t GetBorder() const { return GetUnit(); }
    // The width the rows may use, short of the scroll bar.
    int32_t GetRowRight();
    // The part of a row text shown in a header column: the text between that column's tabs.
    static CJString GetColumnText(const CJString& text, int32_t column);
    // Whether the tree's flat list is small enough for every folder to show open (fewer than 15 entries).
    static bool IsSmallTree(const CVirtualTree& source);
    // The widest row text, and whether any row is a folder.
    void MeasureWidths();

private:
    void Construct(int32_t widthInColumns, bool sortable);
    // Sized to the widest text (within the maximum width) and the rows shown; the rows then follow the height.
    void FinishConstruction();
    // Adds rows for the item's children from `at` on; answers how many.
    int32_t AddChildren(int32_t item, int32_t depth, int32_t at, uint32_t lineMask);
    bool Passes(int32_t item) const;
    bool AnyEntryBelowPasses(int32_t item) const;
    void SortRows(int32_t first, int32_t count);
    int32_t CompareRows(const SRow& a, const SRow& b);
    void UpdateScrollBar();
    // The rows shown: those the height holds once the rows follow it, else the rows asked for (at most the count).
    void CountVisibleRows();
    // After rows came or went, the selection follows its item (or the row that took its place).
    void FollowSelectedItem(int32_t item, int32_t fallbackRow);
    void StepSmoothScroll();
    // The first (or last) row at or after (before) `from` whose item may be chosen; -1.
    int32_t SelectableFrom(int32_t from, int32_t step) const;
    void SelectByKey(int32_t row);
    bool OnTreeKey(int32_t key);
    bool OnNavigationKey(int32_t key);
    bool SearchNextWithTab();
    bool TypeAhead(int32_t key);
    void PlayErrorSound();

    std::vector<SRow> m_Rows;
    int32_t m_Selection = -1;
    int32_t m_Scroll = 0;
    int32_t m_TargetScroll = 0;
    int32_t m_VisibleRows = 1;
    int32_t m_RequestedRows = 1;
    bool m_Sortable = false;
    CVirtualTree* m_Source = nullptr;
    int32_t m_WidestText = 0;
    const CListItemFilter* m_Filter = nullptr;
    CJString m_SearchText;
    int32_t m_MatchOffset = 0;
    uint32_t m_SearchTime = 0;
    int32_t m_MaximumWidth = 0;
    bool m_HasFolders = false;
    int32_t m_RowSpacing = 0;
    CJHeader* m_Header = nullptr;
    CJScrollBar* m_ScrollBar = nullptr;
    std::unique_ptr<CVirtualTreeToVirtualArrayBridge> m_Bridge;
};
