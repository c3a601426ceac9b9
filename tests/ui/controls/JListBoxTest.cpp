#include "ui/controls/JListBox.h"

#include "core/input/TypedKey.h"
#include "core/lists/DirectoryTree.h"
#include "core/lists/DynamicList.h"
#include "ui/controls/JHeader.h"

#include "../ToolkitRootTest.h"
#include "RecordingParentWindow.h"
#include "support/TestClockScope.h"

#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

std::string SelectedListText(CJListBox& list)
{
    CJString text;
    return list.GetSelectedText(text).GetText();
}

std::vector<std::string> RowTexts(CJListBox& list)
{
    std::vector<std::string> texts;
    CJString text;
    for (int32_t row = 0; row < list.GetRowCount(); ++row)
        texts.emplace_back(list.GetRowText(text, row).GetText());
    return texts;
}

class JListBoxTest : public ToolkitRootTest {
protected:
    // A list box of the names in a parent that records its codes, on the root.
    CJListBox* MakeList(const std::vector<const char*>& names, int32_t rows = 5)
    {
        for (const char* name : names)
            m_Names.AddItem(name);
        m_Parent = Add(new CRecordingParentWindow(200, 100));
        auto* const list = new CJListBox(m_Parent, &m_Names, nullptr, 60, true);
        m_Parent->AddChild(list, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        list->SetVisibleRows(rows);
        return list;
    }

    CDynamicList m_Names;
    const TestClockScope m_Clock{100000};
    CRecordingParentWindow* m_Parent = nullptr;
};

} // namespace

TEST_F(JListBoxTest, TypingSearchesTheRowsForTwoSecondsAndAMissSoundsAnError)
{
    CSoundRecorder sounds;
    CJListBox* const list = MakeList({"Corset", "Apron", "Bonnet", "Bodice", "Cape"});
    EXPECT_EQ(RowTexts(*list), (std::vector<std::string>{"Apron", "Bodice", "Bonnet", "Cape", "Corset"}));
    struct Key {
        uint32_t pauseMs;
        int32_t key;
        const char* selected;
        const char* search;
    } const keys[] = {
        {0, 'b', "Bodice", "b"},
        {500, 'o', "Bodice", "bo"},
        {500, 'n', "Bonnet", "bon"},
        {2100, 'c', "Cape", "c"},      // after a pause the search starts afresh
        {100, 'x', "Cape", "c"},       // no row holds "cx": the x goes again, with the error sound
        {100, 'r', "Cape", "c"},       // nor "cr"
        {100, 'o', "Corset", "co"},
        {100, TypedBackspace, "Cape", "c"},
    };
    for (const Key& key : keys) {
        platform::AdvanceTestClock(key.pauseMs);
        list->OnKey(key.key);
        EXPECT_EQ(SelectedListText(*list), key.selected) << key.key;
        EXPECT_EQ(std::string(list->GetSearchText().GetText()), key.search) << key.key;
    }
    EXPECT_EQ(sounds.m_Sounds, (std::vector<std::string>{"Player Error.wav", "Player Error.wav"}));
}

TEST_F(JListBoxTest, NavigationSkipsRowsThatCannotBeChosenAndTellsTheParent)
{
    CJListBox* const list = MakeList({"A", "B", "C", "D", "E", "F", "G"}, 3);
    m_Names.SetItemEnabled(1, false);
    m_Names.SetItemEnabled(6, false);
    struct Key {
        int32_t key;
        const char* selected;
    } const keys[] = {
        {TypedArrowDown, "A"}, {TypedArrowDown, "C"}, {TypedArrowUp, "A"}, {TypedEnd, "F"},
        {TypedPageUp, "C"},    {TypedHome, "A"},      {TypedPageDown, "D"}, {TypedArrowUp, "C"},
    };
    for (const Key& key : keys) {
        EXPECT_TRUE(list->OnKey(key.key));
        EXPECT_EQ(SelectedListText(*list), key.selected) << key.key;
    }
    EXPECT_EQ(m_Parent->m_Codes.size(), 8u) << "code 1 for every change";
    list->SetSelection(1, false);
    EXPECT_EQ(SelectedListText(*list), "C") << "a row that cannot be chosen is refused";
}

TEST_F(JListBoxTest, AOneRowListMovesItsSelectionWithTheWheel)
{
    CJListBox* const list = MakeList({"Lace", "Linen", "Silk"}, 1);
    list->SetSelection(0, true);
    Click(2, 2);
    list->OnMouseWheel(-1, CPoint{});
    EXPECT_EQ(SelectedListText(*list), "Linen");
    list->OnMouseWheel(1, CPoint{});
    EXPECT_EQ(SelectedListText(*list), "Lace");

    CJListBox* const tall = new CJListBox(m_Parent, &m_Names, nullptr, 60, true);
    tall->SetVisibleRows(2);
    tall->OnMouseWheel(-1, CPoint{});
    EXPECT_EQ(tall->GetTargetScroll(), tall->GetRowHeight()) << "a taller list scrolls a row a notch";
    delete tall;
}

// A one-row list is a combo box's value: the wheel changes it only when the player aims at it, having chosen it,
// with the keyboard's focus still on it and the pointer over it, and not while the wheel goes on scrolling a window
// from where the pointer rests. Declined, the wheel goes on to the windows behind it.
TEST_F(JListBoxTest, AOneRowListTakesTheWheelOnlyWhenAimedAt)
{
    CJListBox* const list = MakeList({"Lace", "Linen", "Silk"}, 1);
    list->SetSelection(0, true);
    const CRect& shown = list->GetScreenRect();
    const CPoint on{shown.m_Left + 2, shown.m_Top + 2};
    const CPoint off{shown.m_Right + 5, shown.m_Top + 2};
    ASSERT_TRUE(list->IsActive());
    EXPECT_FALSE(list->OnMouseWheel(-1, on)) << "focused, but not chosen";
    Click(on.m_X, on.m_Y);
    ASSERT_EQ(SelectedListText(*list), "Lace");

    EXPECT_FALSE(list->OnMouseWheel(-1, off)) << "the pointer elsewhere";
    CJWindow::NoteWheelScrolled(on);
    EXPECT_FALSE(list->OnMouseWheel(-1, on)) << "the wheel still scrolling from where the pointer rests";
    EXPECT_EQ(SelectedListText(*list), "Lace");
    const CPoint moved{on.m_X + 1, on.m_Y};
    EXPECT_TRUE(list->OnMouseWheel(-1, moved)) << "the pointer moved onto the focused list";
    EXPECT_EQ(SelectedListText(*list), "Linen");

    // Another window takes the focus: the list under the pointer declines.
    auto* const other = new CJWindow(m_Parent);
    m_Parent->AddChild(other, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    m_Parent->BringChildToFront(other);
    ASSERT_FALSE(list->IsActive());
    EXPECT_FALSE(list->OnMouseWheel(-1, moved));
    EXPECT_EQ(SelectedListText(*list), "Linen");
}

TEST_F(JListBoxTest, TreesOpenSmallListsWholeAndShowTheLastOfOneOrTwoChildren)
{
    for (const char* name : {"Hats/Bonnet", "Hats/Cap", "Shoes/Boot"})
        m_Names.AddItem(name);
    CDirectoryTree small(m_Names);
    CJListBox smallList(nullptr, &small, nullptr, 60, true);
    EXPECT_EQ(RowTexts(smallList), (std::vector<std::string>{"Hats", "Bonnet", "Cap", "Shoes", "Boot"}))
        << "fewer than 15 entries: every folder open";

    CDynamicList many;
    for (const char* name : {"Gowns/Ball/Silk", "Gowns/Ball/Tulle", "Gowns/Day", "Gowns/Night", "Gowns/Tea",
                             "Coats/Opera", "Coats/Rain", "Coats/Frock", "Hats/Top", "Hats/Straw", "Hats/Cloche",
                             "Hats/Bowler", "Gloves/Kid", "Gloves/Lace", "Gloves/Silk", "Veil"})
        many.AddItem(name);
    CDirectoryTree big(many);
    CJListBox bigList(nullptr, &big, nullptr, 60, true);
    // Four folders and a file at the top: nothing opens by itself there.
    EXPECT_EQ(RowTexts(bigList), (std::vector<std::string>{"Coats", "Gloves", "Gowns", "Hats", "Veil"}));
    bigList.Expand(2);
    // Gowns holds the folder Ball and three gowns: four rows, none opened by itself.
    EXPECT_EQ(RowTexts(bigList), (std::vector<std::string>{"Coats", "Gloves", "Gowns", "Ball", "Day", "Night", "Tea",
                                                           "Hats", "Veil"}));
    bigList.Expand(3);
    EXPECT_EQ(bigList.GetRowCount(), 11);
    // A folder of one or two children opens the last of them by itself.
    CDynamicList nested;
    for (const char* name : {"A/B/C/D1", "A/B/C/D2", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "F1", "F2",
                             "F3", "F4"})
        nested.AddItem(name);
    CDirectoryTree chain(nested);
    CJListBox chainList(nullptr, &chain, nullptr, 60, true);
    chainList.Expand(0);
    EXPECT_EQ(RowTexts(chainList)[1], "B");
    EXPECT_EQ(chainList.GetRowCount(), 14 + 4) << "A's B and B's C opened by themselves, with C's D1 and D2";
    bigList.SelectItemByData(many.Find("Hats/Straw", -1), true);
    EXPECT_EQ(SelectedListText(bigList), "Straw") << "selecting an item opens its folders";
    bigList.SetSelection(3, true);
    bigList.OnKey(TypedArrowLeft);
    EXPECT_EQ(RowTexts(bigList)[4], "Day") << "Left closes an open folder";
    bigList.OnKey(TypedArrowLeft);
    EXPECT_EQ(SelectedListText(bigList), "Gowns") << "then goes to its parent";
}

// A list sized by its window (the image browser's folder tree) shows every row its height holds, whatever rows it
// was made with: a new tree, a folder opened or closed, never makes it scroll rows that all fit.
TEST_F(JListBoxTest, AListSizedByItsWindowKeepsEveryRowThatFitsInViewAsItsTreeChanges)
{
    for (const char* name : {"Editor UI/Textures/Grain", "Fonts/Sequins", "Cape"})
        m_Names.AddItem(name);
    CDirectoryTree tree(m_Names);
    CJListBox list(nullptr, &tree, nullptr, 60, true);
    const int32_t tall = 10 * list.GetRowHeight() + 2 * list.GetUnit() + 2;
    list.SetRect(CRect{0, 0, 200, tall});
    ASSERT_EQ(list.GetVisibleRows(), 10);
    const std::function<void()> changes[] = {
        [&] { list.SetTree(&tree, nullptr, true); },
        [&] { list.Collapse(0); },
        [&] { list.Expand(0); },
    };
    for (const std::function<void()>& change : changes) {
        change();
        EXPECT_EQ(list.GetVisibleRows(), 10);
        list.SetSelection(list.GetRowCount() - 1, true);
        EXPECT_EQ(list.GetTargetScroll(), 0) << RowTexts(list).size() << " rows fit in ten";
        list.SetSelection(0, true);
    }
    EXPECT_GE(list.GetRowCount(), 4);
}

TEST_F(JListBoxTest, TheHeadersSortColumnSortsTheRowsAsNumbersOrTextBothWays)
{
    CJListBox* const list = MakeList({"Cape\t30", "Apron\t5", "Bonnet\t120"});
    auto* const header = new CJHeader(m_Parent);
    header->AddColumn(CJString("Name"), 60, nullptr, 0, 1, 0);
    header->AddColumn(CJString("Price"), 40, nullptr, 2, 0, 0);
    m_Parent->AddChild(header, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    list->SetHeader(header);
    header->SetRectXYWH(0, 80, 100, 12);

    // A click on "Price": the sort column, ascending; a second click, descending.
    const auto clickTitle = [&](int32_t x) {
        MoveTo(x, 85);
        Press();
        Release();
    };
    clickTitle(80);
    EXPECT_EQ(RowTexts(*list), (std::vector<std::string>{"Apron\t5", "Cape\t30", "Bonnet\t120"}));
    clickTitle(80);
    EXPECT_EQ(RowTexts(*list), (std::vector<std::string>{"Bonnet\t120", "Cape\t30", "Apron\t5"}));
    clickTitle(20);
    EXPECT_EQ(RowTexts(*list), (std::vector<std::string>{"Apron\t5", "Bonnet\t120", "Cape\t30"}));
}

TEST_F(JListBoxTest, ACutOffRowShowsItsWholeTextOverItself)
{
    CJListBox* const list = MakeList({"Short", "A very long name for a gown"});
    list->SetRect(CRect{10, 10, 60, 60});
    const int32_t rowHeight = list->GetRowHeight();
    const int32_t border = list->GetUnit();
    // The rows are sorted: the long name comes first.
    MoveTo(30, 10 + border + 3);
    EXPECT_EQ(std::string(m_Root->GetToolTipText().GetText()), "A very long name for a gown");
    EXPECT_EQ(m_Root->GetToolTipRect().m_Left, 10 + border + 1);
    MoveTo(30, 10 + border + rowHeight + 3);
    EXPECT_TRUE(m_Root->GetToolTipText().IsEmpty()) << "a row that fits shows no tip";
}

TEST_F(JListBoxTest, DrawsTheRowsTheSelectionBarAndTheSunkenBorder)
{
    CTinyFont font;
    GetJWindowDefaults().m_DefaultFont = &font;
    GetJWindowDefaults().m_BevelWidth = -1;
    for (const char* name : {"Hem", "Cuff", "Sleeve"})
        m_Names.AddItem(name);
    CJListBox list(nullptr, &m_Names, nullptr, 8, false);
    list.SetSelectRGB(120, 84, 60);
    list.SetVisibleRows(2);
    list.SetWidth(12);
    list.SetSelection(1, true);
    CFrame canvas;
    MakeCanvas(canvas, list.GetWidth(), list.GetHeight());
    list.Draw(&canvas);
    // A row is 5 + 2 pixels high and the border 1 pixel, so the list is 2 x 7 + 4 high; the bar runs between the
    // borders over the second row.
    // a: the corner where the dark top and left edges meet; b: dark; c: light; d: the selection bar.
    EXPECT_EQ(ShadePicture(canvas), JoinRows({
                                        "abbbbbbbbbbb",
                                        "b..........c",
                                        "b..........c",
                                        "b..........c",
                                        "b..........c",
                                        "b..........c",
                                        "b..........c",
                                        "b..........c",
                                        "b..........c",
                                        "b.dddddddd.c",
                                        "b.dddddddd.c",
                                        "b.dddddddd.c",
                                        "b.dddddddd.c",
                                        "b.dddddddd.c",
                                        "b.dddddddd.c",
                                        "b.dddddddd.c",
                                        "b..........c",
                                        "bccccccccccc",
                                    }));
}
