/*
 * Checks how a menu window takes another window's place under a root, and what becomes of the
 * replaced window afterwards. The fixture swaps the shared window defaults for test ones and gives
 * the root one child; ReplaceShop then puts a menu in that child's place. From there the tests
 * close the menu, discard the window it replaced, or send it keys and read back which button was
 * pressed.
 */
#include "ui/MenuWindow.h"

#include "themes/ThemeTestSupport.h"

#include "core/input/TypedKey.h"
#include "core/strings/JString.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/controls/JButton.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The six-pixel font and the classic theme, put back at the end; a root holding one window to replace.
class MenuWindowTest : public testing::Test {
protected:
    MenuWindowTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.PrepareTextures();
        // Copied again after PrepareTextures, so the restored defaults keep whatever that call set
        // up. The copy must also come before the font assignment below, or the destructor would
        // put back a pointer to this fixture's own font.
        m_Saved = defaults;
        defaults.m_DefaultFont = &m_Font;
        m_Root.SetFont(&m_Font);
        m_Root.SetRect(CRect{0, 0, 300, 200});
        m_Shop = new CJWindow(&m_Root, CJString("Shop"));
        m_Root.AddChild(m_Shop, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        m_Shop->SetRect(CRect{20, 30, 120, 90});
    }
    // The body runs before members are destroyed, so the defaults drop m_Font's address while the
    // font still exists.
    ~MenuWindowTest() override { GetJWindowDefaults() = m_Saved; }

    CMenuWindow* ReplaceShop()
    {
        auto* const menu = new CMenuWindow(&m_Root, CJString("Options"));
        menu->SetRect(CRect{0, 0, 60, 40});
        m_Shop->ReplaceWith(menu, false);
        return menu;
    }

    CJWindowDefaults m_Saved;
    // Declared before m_Root so that it outlives the root, which is given its address.
    CSixPixelFont m_Font;
    CJWindow m_Root{nullptr};
    CJWindow* m_Shop = nullptr;
};

} // namespace

TEST_F(MenuWindowTest, ClosingTheMenuPutsTheReplacedWindowBackWhereItWas)
{
    m_Shop->SetModal(true);
    CMenuWindow* const menu = ReplaceShop();
    EXPECT_EQ(m_Root.GetFrontChild(), menu);
    EXPECT_EQ(menu->GetNextSibling(), nullptr) << "the replaced window left the parent";
    EXPECT_EQ(menu->GetReplacedWindow(), m_Shop);
    EXPECT_FALSE(m_Shop->IsVisible());
    EXPECT_TRUE(menu->IsModal());
    EXPECT_FALSE(menu->IsMovable());
    EXPECT_TRUE(menu->IsMenuWindow());

    // Changed while the shop is out of the tree: the 20 and 90 expected below must come from the
    // place remembered at the swap, not from this 5 by 5 rectangle.
    m_Shop->SetRect(CRect{0, 0, 5, 5});
    menu->Close();
    EXPECT_EQ(m_Root.GetFrontChild(), m_Shop);
    EXPECT_EQ(m_Shop->GetParent(), &m_Root);
    EXPECT_TRUE(m_Shop->IsVisible());
    EXPECT_EQ(m_Shop->GetRect().m_Left, 20);
    EXPECT_EQ(m_Shop->GetRect().m_Bottom, 90);
}

TEST_F(MenuWindowTest, DiscardedReplacedWindowDoesNotComeBack)
{
    CMenuWindow* const menu = ReplaceShop();
    // A second menu over the first: discarding the outer one discards the whole chain.
    auto* const inner = new CMenuWindow(&m_Root);
    menu->ReplaceWith(inner, true);
    EXPECT_EQ(inner->GetReplacedWindow(), menu);
    inner->DiscardReplacedWindow();
    EXPECT_EQ(inner->GetReplacedWindow(), nullptr);
    inner->Close();
    // An empty root shows that neither the menu nor the shop behind it returned.
    EXPECT_EQ(m_Root.GetFrontChild(), nullptr);
}

TEST_F(MenuWindowTest, EnterEscapeAndArrowsReachTheMenusButtons)
{
    CMenuWindow* const menu = ReplaceShop();
    auto* const ok = new CJButton(menu, "OK");
    auto* const cancel = new CJButton(menu, "Cancel");
    auto* const label = new CJWindow(menu, CJString("Pick one"));
    menu->AddChild(ok);
    menu->AddChild(cancel);
    // On top, so the label is the front child when Enter arrives.
    menu->AddChildOnTop(label);
    ok->SetTabStop(true);
    cancel->SetTabStop(true);
    menu->SetDefaultButton(ok);
    menu->SetCancelButton(cancel);

    EXPECT_TRUE(menu->OnKey(TypedReturn));
    EXPECT_TRUE(ok->TakeClicked()) << "the label has no hot-key action, so the default button is pressed";
    EXPECT_TRUE(menu->OnKey(TypedEscape));
    EXPECT_TRUE(cancel->TakeClicked());
    EXPECT_TRUE(menu->OnKey(CMenuWindow::kPressDefaultButtonKey));
    EXPECT_TRUE(ok->TakeClicked());
    EXPECT_FALSE(menu->OnKey('a'));

    EXPECT_TRUE(menu->OnKey(TypedArrowDown));
    EXPECT_EQ(menu->GetFrontChild(), ok) << "Down goes to the next tab stop";
    // Now ok is in front and cancel is the default, so the checks can tell which of the two takes
    // Enter.
    menu->SetDefaultButton(cancel);
    EXPECT_TRUE(menu->OnKey(TypedReturn));
    EXPECT_TRUE(ok->TakeClicked()) << "the front child's own action";
    EXPECT_FALSE(cancel->TakeClicked()) << "the default button only when the front child takes nothing";

    // Enter that nothing acts on is left for the windows and the game behind.
    menu->BringChildToFront(label);
    menu->SetDefaultButton(nullptr);
    EXPECT_FALSE(menu->OnKey(TypedReturn));
    menu->SetDefaultButton(cancel);
    cancel->SetEnabled(false);
    EXPECT_FALSE(menu->OnKey(TypedReturn)) << "a disabled default button acts on nothing";
}
