/*
 * Drives menus with simulated mouse and key input and checks what opens, what runs and what
 * closes. The tests build menus from text items that carry commands, hang them on a bar or put
 * them straight on the root, and click at the centre of an item's screen rectangle. The root's
 * front child then tells which menu is open, and counters raised by the commands tell what ran.
 * The separator and drawing tests use a menu on the stack that is never added to the root.
 */
#include "ui/menus/JMenu.h"

#include "core/input/TypedKey.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "ui/controls/JEdit.h"
#include "ui/menus/CloseNotification.h"
#include "ui/menus/JMenuBar.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"
#include "ui/menus/SeparatorMenuItem.h"

#include "../ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CPoint = CJWindow::CPoint;

// A command that may be switched off.
class CSwitchableCommand : public CCommand {
public:
    explicit CSwitchableCommand(int& runs, bool& allowed) : m_Runs(runs), m_Allowed(allowed) {}
    void Execute() override { ++m_Runs; }
    bool CanExecute() override { return m_Allowed; }
    bool HasCanExecute() override { return true; }

private:
    // Both refer to the test's own variables, so the count can still be read after the menu has
    // closed, and both variables must outlive the command.
    int& m_Runs;
    bool& m_Allowed;
};

// Integer division cuts half pixels: edges at 10 and 15 give 12.
CPoint MenuCentreOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

class JMenuTest : public ToolkitRootTest {
protected:
    // The menu is both the item's parent and the list it joins. The default of no command and key
    // 0 is enough for items that only open a sub-menu or take up room.
    CJTextMenuItem* AddItem(CJMenu& menu, const char* caption, CCommand* command = nullptr, int32_t key = 0)
    {
        auto* const item = new CJTextMenuItem(&menu, CJString(caption), command, key);
        menu.AddItem(item);
        return item;
    }
    // Works out the centre at each call, since an item's place on the screen depends on where its
    // menu was opened.
    void ClickOn(const CJWindow& window)
    {
        const CPoint centre = MenuCentreOf(window);
        Click(centre.m_X, centre.m_Y);
    }
};

} // namespace

TEST_F(JMenuTest, ANestedItemRunsItsCommandAndClosesThePullDownsUpToTheBarWhichStays)
{
    // Both commands count into this one variable, so a final 1 means that just one of them ran.
    int opens = 0;
    auto* const bar = Add(new CJMenuBar(nullptr));
    CJTextMenuItem* const file = AddItem(*bar, "&File");
    auto* const fileMenu = new CJPullDownMenu(bar);
    AddItem(*fileMenu, "&Open", new CCountingCommand(opens));
    CJTextMenuItem* const recent = AddItem(*fileMenu, "&Recent");
    auto* const recentMenu = new CJPullDownMenu(fileMenu);
    CJTextMenuItem* const last = AddItem(*recentMenu, "&Last", new CCountingCommand(opens));
    // The flag chooses the side: with false the sub-menu opens below its item, with true to the
    // right of it, as the position checks further down show.
    file->SetSubMenu(fileMenu, false);
    recent->SetSubMenu(recentMenu, true);

    ClickOn(*file);
    ASSERT_EQ(m_Root->GetFrontChild(), fileMenu) << "the press opened the pull-down";
    EXPECT_EQ(fileMenu->GetScreenRect().m_Top, file->GetScreenRect().m_Bottom) << "below the bar's item";
    EXPECT_EQ(fileMenu->GetScreenRect().m_Left, file->GetScreenRect().m_Left);
    MoveTo(MenuCentreOf(*recent).m_X, MenuCentreOf(*recent).m_Y);
    EXPECT_TRUE(recent->IsHovered());
    ClickOn(*recent);
    ASSERT_EQ(m_Root->GetFrontChild(), recentMenu);
    EXPECT_EQ(recentMenu->GetScreenRect().m_Left, recent->GetScreenRect().m_Right) << "beside the nested item";
    MoveTo(MenuCentreOf(*last).m_X, MenuCentreOf(*last).m_Y);
    ClickOn(*last);

    EXPECT_EQ(opens, 1);
    EXPECT_EQ(m_Root->GetFrontChild(), bar) << "every pull-down closed; the bar stays";
    // The bar is in front and has no next sibling, so it is the root's only child and both
    // pull-downs have left.
    EXPECT_EQ(bar->GetNextSibling(), nullptr);
    EXPECT_EQ(file->GetHeldSubMenu(), fileMenu) << "the sub-menus survive for the next opening";
    EXPECT_EQ(recent->GetHeldSubMenu(), recentMenu);
    // The same pull-down object comes back, so closing took it off the root without destroying it.
    ClickOn(*file);
    EXPECT_EQ(m_Root->GetFrontChild(), fileMenu);
    Type(TypedEscape);
    EXPECT_EQ(m_Root->GetFrontChild(), bar);
}

TEST_F(JMenuTest, AContextMenuGoesWhenAnItemIsChosenOrThePlayerPressesOutsideIt)
{
    // Each round builds its own menu: the first ends by a choice, the second by a press at 190,
    // 90, away from the menu placed at 20, 20.
    for (const bool choose : {true, false}) {
        int chosen = 0;
        int gone = 0;
        auto* const menu = new CJPullDownMenu(m_Root.get());
        CJTextMenuItem* const item = AddItem(*menu, "Hem", new CCountingCommand(chosen));
        // The notification is a plain child of the menu and not an item, hence AddChild instead of
        // AddItem. Its counter shows that the menu went exactly once on either path.
        menu->AddChild(new CCloseNotification(new CCountingCommand(gone)), CJWindow::PlaceKeepRect, nullptr, 0, 0,
                       CJWindow::LayoutNoGrowParent);
        m_Root->AddChildOnTop(menu, CJWindow::PlaceAtOffsets, nullptr, 20, 20, CJWindow::LayoutPixelOffsets);
        if (choose) {
            MoveTo(MenuCentreOf(*item).m_X, MenuCentreOf(*item).m_Y);
            ClickOn(*item);
        } else {
            Click(190, 90);
        }
        EXPECT_EQ(m_Root->GetFrontChild(), nullptr) << (choose ? "choice" : "press outside");
        EXPECT_EQ(gone, 1) << "the notification ran as the menu went";
        EXPECT_EQ(chosen, choose ? 1 : 0);
    }
}

TEST_F(JMenuTest, ADisabledItemTakesNeitherTheMouseNorItsHotKeyAndEnterRunsOnlyWhatCanRun)
{
    int runs = 0;
    bool allowed = false;
    auto* const menu = new CJPullDownMenu(m_Root.get());
    CJTextMenuItem* const item = AddItem(*menu, "&Alter", new CSwitchableCommand(runs, allowed));
    AddItem(*menu, "&Press");
    m_Root->AddChildOnTop(menu, CJWindow::PlaceAtOffsets, nullptr, 20, 20, CJWindow::LayoutPixelOffsets);
    EXPECT_FALSE(item->IsEnabled()) << "activation asked the command";

    MoveTo(MenuCentreOf(*item).m_X, MenuCentreOf(*item).m_Y);
    EXPECT_TRUE(item->IsActive()) << "the highlight moves over a disabled item";
    ClickOn(*item);
    // The letter after the ampersand is the hot key, so 'a' typed while key 56 is held addresses
    // "&Alter". The command refuses, so the count stays 0 and the menu stays open.
    HoldKey(56);
    Type('a');
    LetGoKey(56);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(m_Root->GetFrontChild(), menu);

    Type(TypedReturn);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(m_Root->GetFrontChild(), nullptr) << "Enter closes the menus whatever the item could do";
}

TEST_F(JMenuTest, APullDownThatDoesNotFitBelowTheBarOpensAboveIt)
{
    auto* const bar = Add(new CJMenuBar(nullptr));
    CJTextMenuItem* const item = AddItem(*bar, "Tools");
    // Puts the bar so low that three items have no room beneath it. The flag passed to SetSubMenu
    // is still false, yet the menu's bottom edge now meets the item's top edge.
    bar->SetPosition(0, 80);
    auto* const menu = new CJPullDownMenu(bar);
    for (const char* caption : {"Needle", "Thread", "Thimble"})
        AddItem(*menu, caption);
    item->SetSubMenu(menu, false);
    ClickOn(*item);
    EXPECT_EQ(menu->GetScreenRect().m_Bottom, item->GetScreenRect().m_Top);
}

TEST_F(JMenuTest, SeparatorsOnlyComeBetweenItems)
{
    CJPullDownMenu menu(nullptr);
    menu.AddSeparator();
    EXPECT_EQ(menu.GetFrontChild(), nullptr) << "an empty menu takes no separator";
    AddItem(menu, "Cut");
    menu.AddSeparator();
    menu.AddSeparator();
    AddItem(menu, "Paste");
    int32_t separators = 0;
    // Each child came in through AddItem or AddSeparator, which is what makes the cast to a menu
    // item valid.
    for (CJWindow* child = menu.GetFrontChild(); child; child = child->GetNextSibling())
        separators += static_cast<CJMenuItem*>(child)->IsSeparator() ? 1 : 0;
    // Three requests leave one separator: the first met an empty menu, and the two in a row after
    // "Cut" count as one.
    EXPECT_EQ(separators, 1);
    // "Cut" has fewer letters than "Paste", so equal widths mean that the narrower item was
    // stretched.
    EXPECT_EQ(menu.GetBackChild()->GetWidth(), menu.GetFrontChild()->GetWidth()) << "every item as wide as the widest";
}

TEST_F(JMenuTest, TheEditsContextMenuEnablesWhatTheEditCanDoAndDoesIt)
{
    // Tall enough for the whole menu below the mouse.
    MakeCanvas(m_Canvas, 200, 200);
    m_Root->SizeToFrame(&m_Canvas);
    auto* const edit = Add(new CJEdit(nullptr, CJString("Silk")));
    edit->SetRect(CRect{10, 10, 110, 30});
    edit->m_Editable = false;
    MoveTo(20, 20);
    Press(MouseButtonRight);
    Release(MouseButtonRight);
    auto* const menu = dynamic_cast<CJPullDownMenu*>(m_Root->GetFrontChild());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(edit->GetContextMenu(), menu);
    EXPECT_EQ(menu->GetScreenRect().m_Left, 20) << "at the mouse";
    // Joins the captions in menu order, with + for enabled and - for disabled, so one comparison
    // checks order, wording and state together.
    std::string enabled;
    for (CJWindow* item = menu->GetFrontChild(); item; item = item->GetNextSibling())
        if (!static_cast<CJMenuItem*>(item)->IsSeparator())
            enabled += std::string(item->GetText().GetText()) + (item->IsEnabled() ? "+ " : "- ");
    EXPECT_EQ(enabled, "Undo- Cut- Copy+ Paste- Delete- Select All+ ") << "a read-only edit with its text selected";

    // Leaves only one letter selected, so that the later anchor of 0 and caret of 4, the length of
    // "Silk", must come from the chosen command.
    edit->SetCaret(0, 1);
    CJWindow* selectAll = menu->GetFrontChild();
    while (selectAll->GetText().Compare("Select All") != 0)
        selectAll = selectAll->GetNextSibling();
    MoveTo(MenuCentreOf(*selectAll).m_X, MenuCentreOf(*selectAll).m_Y);
    ClickOn(*selectAll);
    EXPECT_EQ(m_Root->GetFrontChild(), edit);
    // The edit gives up its pointer once the menu has closed, so it does not keep the address of a
    // menu that is no longer shown.
    EXPECT_EQ(edit->GetContextMenu(), nullptr);
    EXPECT_EQ(edit->GetAnchor(), 0);
    EXPECT_EQ(edit->GetCaret(), 4);
}

TEST_F(JMenuTest, DrawsTheMenuTheHighlightedItemAndAnEtchedSeparator)
{
    CTinyFont font;
    GetJWindowDefaults().m_DefaultFont = &font;
    GetJWindowDefaults().m_BevelWidth = -1;
    CJPullDownMenu menu(nullptr);
    auto* const cut = new CJTextMenuItem(&menu, CJString("Cut"), nullptr, 0);
    menu.AddItem(cut);
    menu.AddSeparator();
    menu.AddItem(new CJTextMenuItem(&menu, CJString("Sew"), nullptr, 0));
    menu.SetActive(true);
    int32_t cursor = 0;
    // The menu is on no root that could route input, so the move is handed straight to the item to
    // highlight it. The menu was made active first.
    cut->OnMouseMove(MenuCentreOf(*cut), CPoint{}, cursor);

    // The canvas has exactly the menu's size, so all four outer edges are in the picture. The band
    // of c rows is the highlighted "Cut". The row with the d is the separator's first: its dark
    // top and left lines cross there, and light lines close it on the right and below. "Sew" is
    // not highlighted and leaves its rows bare.
    CFrame canvas;
    MakeCanvas(canvas, menu.GetWidth(), menu.GetHeight());
    menu.Draw(&canvas);
    // a: the menu's top-left corner, lit twice; b: light edges; c: dark edges and the highlight; d: dark twice.
    EXPECT_EQ(ShadePicture(canvas), JoinRows({
                                        "abbbbbbbbbbbbb",
                                        "b............c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.cccccccccc.c",
                                        "b.dccccccccc.c",
                                        "b.c........b.c",
                                        "b.c........b.c",
                                        "b.cbbbbbbbbb.c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "b............c",
                                        "bccccccccccccc",
                                    }));
}
