#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCommand;
class CFont;
class CFrame;

// The row of column titles over a list box of several columns. Dragging a column's right border resizes it;
// clicking a title makes that column the sort column (again: the other direction) and runs the sort command. The
// widths are kept in the window-placement settings under the parent's section.
class CJHeader : public CJWindow {
public:
    // Column justification and alignment modes: 0 left, 1 centred, 2 right; the mode kUseJustification follows the
    // column's justification, any other mode draws no caption.
    static constexpr int32_t kUseJustification = 3;

    struct SColumn {
        int32_t m_Left = 0;
        int32_t m_Width = 0;
        // The width over the header's width when the column was added.
        float m_WidthFraction = 0.0f;
        CJString m_Caption;
        CFont* m_Font = nullptr;
        // Drawn centred instead of the caption.
        std::unique_ptr<CFrame> m_Image;
        bool m_Resizable = true;
        // The list draws the column's characters each centred in a cell as wide as "8".
        bool m_FixedCells = false;
        int32_t m_Justification = 0;
        int32_t m_AlignmentMode = kUseJustification;
        // 0: the column sorts as numbers.
        int32_t m_TextSort = 1;
        // 1: descending.
        int32_t m_SortDirection = 0;
        bool m_Clip = true;
    };

    explicit CJHeader(CJWindow* parent);
    ~CJHeader() override;

    void Draw(CFrameInterface* frame) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    int32_t GetCursor(const CPoint& point) const override;

    // At the right of the last column; null font: the header's.
    void AddColumn(const CJString& caption, int32_t width, CFont* font, int32_t justification, int32_t textSort,
                   int32_t sortDirection);
    int32_t GetColumnCount() const { return static_cast<int32_t>(m_Columns.size()); }
    // Null outside the columns.
    SColumn* GetColumn(int32_t index);
    void SetColumnResizable(int32_t index, bool resizable);
    int32_t GetSortDirection(int32_t index);
    void SetSortDirection(int32_t index, int32_t direction);
    bool IsNumericColumn(int32_t index);
    int32_t GetColumnWidth(int32_t index);
    // The right edge of the last column: the width that shows every column whole.
    int32_t GetColumnsWidth() const;
    CJString GetColumnCaption(int32_t index);
    int32_t GetSortColumn() const { return m_SortColumn; }
    // Replaces (and deletes) the command run when a click changed the sort.
    void SetCommand(CCommand* command);
    // Replaces (and deletes) the command run after every width change.
    void SetWidthCommand(CCommand* command);
    // With a fill width the last column stretches to end there, and no other column may squeeze it below 4 pixels.
    void SetFillWidth(int32_t width) { m_FillWidth = width; }
    void SetFixed(bool fixed) { m_Fixed = fixed; }
    int32_t GetTextInset() const { return m_TextInset; }

    void RecomputeColumnOffsets();
    // Clamped: at least 4 pixels, and with a fill width no wider than leaves the last column 4.
    void ResizeColumn(int32_t index, int32_t width, bool clamp);
    void ResizeColumnBy(int32_t index, int32_t delta, bool clamp);
    // "<caption> Column Width" under the parent's placement section of the window-placement settings.
    void SaveColumnWidths();
    void LoadColumnWidths();

    // The first resizable column whose right border is within 3 pixels of x (the header's own coordinates); -1.
    int32_t BorderAt(int32_t x) const;
    // The first column whose right edge is at or right of x; -1.
    int32_t ColumnAt(int32_t x) const;

private:
    CJString GetSettingsSection();

    std::vector<std::unique_ptr<SColumn>> m_Columns;
    CColor m_LineColor;
    int32_t m_DraggedColumn = -1;
    int32_t m_FillWidth = 0;
    int32_t m_TextInset = 3;
    int32_t m_SortColumn = 0;
    bool m_StillOverPressed = false;
    bool m_Pressed = false;
    bool m_Fixed = false;
    int32_t m_PressedColumn = -1;
    std::unique_ptr<CCommand> m_SortCommand;
    std::unique_ptr<CCommand> m_WidthCommand;
};
