/*
 * Checks that a column header sorts on title clicks, resizes on border drags, respects a fill
 * width and keeps its widths in an ini file. The fixture puts a header under a parent that records
 * the codes sent to it, and gives it a command that counts the sorts. Two tests work through mouse
 * presses and releases, the other two call the header directly. Each test starts from a new
 * header.
 */
#include "ui/controls/JHeader.h"

#include "core/settings/IniSection.h"
#include "ui/JWindowDefaults.h"

#include "../ToolkitRootTest.h"
#include "RecordingParentWindow.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A header of three columns, 50, 60 and 40 wide, at (0, 0) of a parent on the root.
class JHeaderTest : public ToolkitRootTest {
protected:
    JHeaderTest()
    {
        m_Parent = Add(new CRecordingParentWindow(200, 100));
        m_Header = new CJHeader(m_Parent);
        m_Parent->AddChild(m_Header, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        m_Header->SetRectXYWH(0, 0, 150, 12);
        // The widths put the column borders at x = 50, 110 and 150, and the mouse positions in the
        // tests depend on that. Column 0 starts as the sort column with direction 0, so its first
        // click gives 1.
        m_Header->AddColumn(CJString("Name"), 50, nullptr, 0, 1, 0);
        m_Header->AddColumn(CJString("Price"), 60, nullptr, 2, 0, 0);
        m_Header->AddColumn(CJString("Size"), 40, nullptr, 0, 1, 0);
        m_Header->SetCommand(new CCountingCommand(m_Sorts));
    }

    // Presses at one x and releases at another, at a height inside the 12-pixel header. Equal
    // positions make a plain click.
    void Drag(int32_t fromX, int32_t toX)
    {
        MoveTo(fromX, 5);
        Press();
        MoveTo(toX, 5);
        Release();
    }

    CRecordingParentWindow* m_Parent = nullptr;
    CJHeader* m_Header = nullptr;
    int m_Sorts = 0;
};

} // namespace

TEST_F(JHeaderTest, ClickingTheSortColumnTurnsItsDirectionAndAnotherTitleMovesTheSort)
{
    // The rows run in order on one header: each expects the sort state and running count left by
    // the rows before it.
    struct Click {
        int32_t fromX;
        int32_t toX;
        int32_t sortColumn;
        int32_t direction; // of the sort column
        int sorts;
    } const clicks[] = {
        {20, 20, 0, 1, 1},  // the sort column: descending
        {20, 20, 0, 0, 2},  // and back
        {70, 70, 1, 0, 3},  // another title
        {70, 120, 1, 0, 3}, // pressed, moved off and released elsewhere: nothing
    };
    for (const Click& click : clicks) {
        Drag(click.fromX, click.toX);
        EXPECT_EQ(m_Header->GetSortColumn(), click.sortColumn) << click.fromX << " to " << click.toX;
        EXPECT_EQ(m_Header->GetSortDirection(click.sortColumn), click.direction) << click.fromX;
        EXPECT_EQ(m_Sorts, click.sorts) << click.fromX;
    }
    EXPECT_EQ(m_Parent->m_Codes, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(JHeaderTest, DraggingABorderResizesTheColumnDownToFourPixelsAndTellsTheParentTwice)
{
    EXPECT_EQ(m_Header->GetCursor(CJWindow::CPoint{49, 5}), 7) << "over the border of the first column";
    // The width follows the distance dragged: 20 pixels left turns 50 into 30, and the next column
    // then starts at 30.
    Drag(49, 29);
    EXPECT_EQ(m_Header->GetColumnWidth(0), 30);
    EXPECT_EQ(m_Header->GetColumn(1)->m_Left, 30);
    EXPECT_EQ(m_Parent->m_Codes, (std::vector<int32_t>{1, 1}));
    // The border now lies at 30, so the press moves to 29. Dragging 29 pixels left would leave a
    // width of 1, but it stops at 4.
    Drag(29, 0);
    EXPECT_EQ(m_Header->GetColumnWidth(0), 4);
    EXPECT_EQ(m_Sorts, 0) << "a drag sorts nothing";
}

TEST_F(JHeaderTest, WithAFillWidthNoColumnSqueezesTheLastBelowFourPixels)
{
    m_Header->SetFillWidth(150);
    m_Header->RecomputeColumnOffsets();
    EXPECT_EQ(m_Header->GetColumnWidth(2), 40);
    m_Header->ResizeColumn(1, 200, true);
    EXPECT_EQ(m_Header->GetColumnWidth(1), 150 - 4 - 50);
    EXPECT_EQ(m_Header->GetColumnWidth(2), 4);
}

TEST_F(JHeaderTest, WidthsAreKeptUnderTheParentsSectionByCaption)
{
    TempFolder folder;
    const std::string file = folder / "Editor.ini";
    GetJWindowDefaults().m_EditorSettingsFile = file.c_str();
    m_Parent->SetText(CJString("Browser"));
    m_Header->ResizeColumn(1, 75, true);
    m_Header->SaveColumnWidths();
    EXPECT_EQ(GetIniInt(file.c_str(), "Browser", "Price Column Width", 0), 75);

    // Going back to 60 first proves that the 75 read below comes from the file.
    m_Header->ResizeColumn(1, 60, true);
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Browser", "Size Column Width", 33));
    m_Header->LoadColumnWidths();
    EXPECT_EQ(m_Header->GetColumnWidth(1), 75);
    EXPECT_EQ(m_Header->GetColumnWidth(2), 33);
    EXPECT_EQ(m_Header->GetColumn(2)->m_Left, 50 + 75);
}
