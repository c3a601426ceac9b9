/*
 * Checks the window class through its public calls: theme adoption, sibling order and activation,
 * deletion, child placement, hot keys, rows, saved placement, scroll bars and textures. Test
 * windows are built on the heap and linked under a root on the stack, which deletes what is still
 * linked when the test ends. The windows read one process-wide defaults object, so each fixture
 * copies it on construction and writes the copy back in its destructor, after the windows of the
 * test body are gone. Three fixtures differ in what they prepare: cleared flags, a real font for
 * the unit sizes, or a resource folder with textures.
 */
#include "ui/JWindow.h"

#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/settings/IniSection.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "ui/JWindowDefaults.h"
#include "ui/JWindowPointer.h"
#include "ui/controls/JScrollBar.h"
#include "ui/services/ScreenWindowService.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "graphics/frames/ResourceFolderTest.h"
#include "text/FontFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts deletions, answers auto hot keys, may refuse to close and records the codes its children report.
class CTestWindow : public CJWindow {
public:
    // The counter belongs to the caller and must outlive the window. Tests that count declare it
    // before their root, because children still linked are deleted as late as the root's own
    // destructor.
    explicit CTestWindow(const char* text = "", int* deletions = nullptr)
        : CJWindow(nullptr, CJString(text)), m_Deletions(deletions)
    {
    }
    // Runs once for each window of this type, whichever way it goes: by delete, by Close or along
    // with its parent. The count therefore shows how many windows a single call took with it.
    ~CTestWindow() override
    {
        if (m_Deletions)
            ++*m_Deletions;
    }

    bool WantsAutoHotKey() const override { return m_WantsAutoHotKey; }
    // A refusal returns false without reaching the base class, so the window stays linked and
    // alive, and a caller closing several windows can see that it has to stop.
    bool Close() override { return m_RefusesClose ? false : CJWindow::Close(); }
    // While recording is off the code goes to the base class, so the same type can serve as a
    // middle window that passes codes on and as a root that collects them.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override
    {
        if (!m_RecordsCommands)
            return CJWindow::OnChildCommand(child, code);
        m_Reports.push_back(code);
        // The 100 marks who answered: a recording window returns 101 for code 1, while the base
        // class at the root gives back the plain code.
        return 100 + code;
    }

    int* m_Deletions;
    // These switches are off by default and read at each call, so a test can change the behaviour
    // after the window is linked, for instance to lift a refusal and close again.
    bool m_WantsAutoHotKey = false;
    bool m_RefusesClose = false;
    bool m_RecordsCommands = false;
    std::vector<int32_t> m_Reports;
};

// The caller owns the window until it is added to a parent. The last two numbers are a width and a
// height, so (50, 30, 30, 20) covers 50 to 80 across and 30 to 50 down.
CTestWindow* MakeWindow(int32_t x, int32_t y, int32_t w, int32_t h, const char* text = "")
{
    CTestWindow* const window = new CTestWindow(text);
    window->SetRectXYWH(x, y, w, h);
    return window;
}

// Walks from the front child to the back one and relies on the back child having no next sibling.
// The result is a copy of the pointers, so it stays as it was when the order changes later, but
// not usable for windows deleted since.
std::vector<CJWindow*> ChildrenOf(const CJWindow& window)
{
    std::vector<CJWindow*> children;
    for (CJWindow* child = window.GetFrontChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    return children;
}

// Each test starts without flags, and the process-wide defaults are put back as they were after it.
class JWindowTest : public testing::Test {
protected:
    // The copy is taken in the initialiser list, before the body clears the two flags, so the
    // destructor brings back the values from before the test and not the cleared ones.
    JWindowTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_ShowFocusFrames = false;
        defaults.m_WindowsChanged = false;
    }
    // Locals of a test body are destroyed before the fixture, so windows that read or write the
    // defaults in their destructors still see the test's values and cannot disturb the restored
    // ones.
    ~JWindowTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
};

// Offsets count as pixels rather than toolkit units, and the parent keeps its size, so every case
// in a table is measured against the same rectangle.
constexpr uint32_t kPixelsNoGrow = CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent;

// A theme that records the parents of the windows it applies itself to, gives them a margin and a horizontal spacing,
// and tiles their backgrounds with the texture it is given.
class CRecordingTheme : public CSkinTheme {
public:
    // Margin and spacing get odd values, 9 and 6, and the vertical spacing is left alone on
    // purpose of contrast: a test can then tell what the theme set from what the window filled in
    // itself.
    void ApplyToWindow(CJWindow& window, CJWindow* parent) override
    {
        m_AppliedUnder.push_back(parent);
        window.SetMargin(9);
        window.SetHorizontalSpacing(6);
    }
    // Null is the answer until a test sets a texture, and it makes the window fall back to the
    // default textures.
    CFrame* GetBackgroundTexture(const CJWindow&) const override { return m_Background; }
    CButtonSkin* CreateButtonSkin(CJWindow&) override { return nullptr; }
    CStaticTextSkin* CreateStaticTextSkin(CJWindow&) override { return nullptr; }
    CFrameWindowSkin* CreateFrameWindowSkin(CJFrameWindow&) override { return nullptr; }

    // Holds one entry per application in call order, with null for a window built without a
    // parent. Both the number of applications and their parents can be compared in one step.
    std::vector<CJWindow*> m_AppliedUnder;
    CFrame* m_Background = nullptr;
};

TEST_F(JWindowTest, ANewWindowTakesItsParentsThemeAndKeepsWhatTheThemeSet)
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    CTestWindow plain;
    EXPECT_EQ(plain.GetTheme(), GetClassicTheme()) << "without a game theme the classic theme serves";

    // Both themes are declared before the windows that use them, so they outlive those windows.
    CRecordingTheme gameTheme;
    CRecordingTheme parentTheme;
    defaults.SetDefaultTheme(&gameTheme);
    CTestWindow lone;
    EXPECT_EQ(lone.GetTheme(), &gameTheme);
    EXPECT_EQ(lone.GetMargin(), 9);
    EXPECT_EQ(lone.GetHorizontalSpacing(), 6);
    EXPECT_EQ(lone.GetVerticalSpacing(), 4 * lone.GetUnit()) << "what the theme left unset takes 4 units";

    // Switching the theme of a finished window does not apply it: the list of parentTheme checked
    // below holds just the entry made by constructing the child.
    lone.SetTheme(&parentTheme);
    lone.SetTransparentRecursive(true);
    CJWindow child(&lone);
    EXPECT_EQ(child.GetTheme(), &parentTheme);
    EXPECT_TRUE(child.IsTransparent());
    EXPECT_EQ(child.GetParent(), nullptr) << "the construction parent does not link the window";
    // The default theme is a local of this test, so the process-wide defaults must let go of it
    // before it is destroyed. The fixture's restore would come too late for that.
    defaults.SetDefaultTheme(nullptr);

    // One entry with a null parent: lone took the game theme, while the child built under lone
    // took its parent's theme instead and never touched this one.
    EXPECT_EQ(gameTheme.m_AppliedUnder, (std::vector<CJWindow*>{nullptr}));
    EXPECT_EQ(parentTheme.m_AppliedUnder, (std::vector<CJWindow*>{&lone}));
}

TEST_F(JWindowTest, RaisingAChildRotatesTheRingAndMovesTheActivation)
{
    CTestWindow root;
    root.SetActive(true);
    CJWindow* const a = MakeWindow(0, 0, 10, 10);
    CJWindow* const b = MakeWindow(0, 0, 10, 10);
    CJWindow* const c = MakeWindow(0, 0, 10, 10);
    CJWindow* const d = MakeWindow(0, 0, 10, 10);
    for (CJWindow* child : {a, b, c, d})
        root.AddChild(child, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(ChildrenOf(root), (std::vector<CJWindow*>{a, b, c, d}));
    EXPECT_TRUE(a->IsActive()) << "the first child of an active window is activated";
    EXPECT_FALSE(b->IsActive());

    // Raising turns the whole ring instead of lifting one window out: from a, b, c, d the windows
    // before c move behind d in their old order, giving c, d, a, b. Lifting c alone would give c,
    // a, b, d.
    root.BringChildToFront(c);
    EXPECT_EQ(ChildrenOf(root), (std::vector<CJWindow*>{c, d, a, b}));
    EXPECT_EQ(root.GetBackChild(), b);
    EXPECT_EQ(b->GetNextSibling(), nullptr);
    EXPECT_EQ(c->GetPreviousSibling(), nullptr);
    EXPECT_TRUE(c->IsActive());
    EXPECT_FALSE(a->IsActive());

    // Removing unlinks the window without deleting it, so ownership returns to the test, which has
    // to delete it below. Both its parent and its sibling links must be null by then.
    root.RemoveChild(c);
    EXPECT_EQ(ChildrenOf(root), (std::vector<CJWindow*>{d, a, b}));
    EXPECT_TRUE(d->IsActive()) << "the new front child takes over the activation";
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(c->GetParent(), nullptr);
    EXPECT_EQ(c->GetNextSibling(), nullptr);
    delete c;

    // With d in front of a and b, sending it back leaves a, b, d. The activation moves to a
    // because it belongs to whichever child is in front.
    root.SendChildToBack(d);
    EXPECT_EQ(ChildrenOf(root), (std::vector<CJWindow*>{a, b, d}));
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(d->IsActive());

    // A window added on top takes the front and the activation at once.
    CJWindow* const top = MakeWindow(0, 0, 10, 10);
    root.AddChildOnTop(top);
    EXPECT_EQ(root.GetFrontChild(), top);
    EXPECT_TRUE(top->IsActive());
    EXPECT_FALSE(a->IsActive());
}

TEST_F(JWindowTest, ActivationFollowsFrontChildrenAndRaisingAGrandchildRaisesItsParent)
{
    CTestWindow root;
    root.SetActive(true);
    CJWindow* const first = MakeWindow(0, 0, 10, 10);
    CJWindow* const second = MakeWindow(0, 0, 10, 10);
    root.AddChild(first, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    root.AddChild(second, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    CJWindow* const inner1 = MakeWindow(0, 0, 5, 5);
    CJWindow* const inner2 = MakeWindow(0, 0, 5, 5);
    second->AddChild(inner1, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    second->AddChild(inner2, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // Its parent, second, is not the front child of root and so is inactive. Being the front child
    // passes activation on only below an active window.
    EXPECT_FALSE(inner1->IsActive());

    // The raise works on two levels: inner2 comes to the front of second, and second to the front
    // of root. This takes the activation from first and gives it to second and inner2.
    second->BringChildToFront(inner2);
    EXPECT_EQ(root.GetFrontChild(), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_TRUE(inner2->IsActive());
    EXPECT_FALSE(inner1->IsActive());
    EXPECT_FALSE(first->IsActive());

    // Deactivation runs down the chain of active windows, so the grandchild loses its state
    // together with its parent.
    root.SetActive(false);
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(inner2->IsActive());
}

TEST_F(JWindowTest, DeletingAWindowDeletesItsDescendantsAndNullsWeakPointers)
{
    int deletions = 0;
    CTestWindow* const parent = new CTestWindow("parent", &deletions);
    CTestWindow* const child = new CTestWindow("child", &deletions);
    CTestWindow* const grandchild = new CTestWindow("grandchild", &deletions);
    CTestWindow* const sibling = new CTestWindow("sibling", &deletions);
    parent->AddChild(child);
    parent->AddChild(sibling);
    child->AddChild(grandchild);
    // Two of the pointers name the same grandchild, which checks that a window clears each pointer
    // registered for it and not just the latest one.
    CJWindowPointer toParent(parent);
    CJWindowPointer toGrandchild(grandchild);
    CJWindowPointer alsoToGrandchild(grandchild);

    // Closing deletes the window and takes it out of its parent's list. The sibling pointer must
    // not be used after this line.
    sibling->Close();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(ChildrenOf(*parent), (std::vector<CJWindow*>{child}));
    EXPECT_TRUE(GetJWindowDefaults().m_WindowsChanged);

    delete parent;
    // One deletion from the close above plus parent, child and grandchild make 4. A higher count
    // would mean that a window was deleted twice.
    EXPECT_EQ(deletions, 4);
    EXPECT_EQ(toParent.Get(), nullptr);
    EXPECT_EQ(toGrandchild.Get(), nullptr);
    EXPECT_EQ(alsoToGrandchild.Get(), nullptr);
}

TEST_F(JWindowTest, UpdateRunsARequestedCloseAndCloseAllChildrenStopsAtARefusal)
{
    int deletions = 0;
    CTestWindow root;
    CTestWindow* const closing = new CTestWindow("closing", &deletions);
    CTestWindow* const staying = new CTestWindow("staying", &deletions);
    root.AddChild(closing);
    root.AddChild(staying);
    // A request only marks the window. Its deletion waits for the parent's update, so code still
    // running inside the window can finish first.
    closing->RequestClose();
    EXPECT_EQ(deletions, 0) << "the close waits for the next update";
    root.Update(1.0f / 60.0f);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(ChildrenOf(root), (std::vector<CJWindow*>{staying}));

    CTestWindow* const refusing = new CTestWindow("refusing", &deletions);
    refusing->m_RefusesClose = true;
    root.AddChild(refusing, CJWindow::PlaceKeepRect, nullptr, 0, 0, 0);
    root.AddChild(new CTestWindow("back", &deletions));
    // Closing goes from back to front over staying, refusing and back. The back window closes,
    // which raises the count from 1 to 2, then the refusal ends the walk before staying is asked.
    EXPECT_FALSE(root.CloseAllChildren());
    EXPECT_EQ(deletions, 2) << "the back child closed, the refusing one stopped the rest";
    refusing->m_RefusesClose = false;
    // Once the refusal is lifted, a second call finishes the job, so a stopped attempt leaves the
    // remaining children linked and closable.
    EXPECT_TRUE(root.CloseAllChildren());
    EXPECT_FALSE(root.HasChildren());
}

TEST_F(JWindowTest, ChildCommandsTravelUpExceptTheFirstDrawCode)
{
    CTestWindow root;
    root.m_RecordsCommands = true;
    CTestWindow* const middle = new CTestWindow("middle");
    CTestWindow* const control = new CTestWindow("control");
    root.AddChild(middle);
    middle->AddChild(control);

    // The code starts at middle, the control's parent. Middle does not record, so the base class
    // hands it on to root, which stores 1 and returns 101, and that answer travels back down to
    // the control.
    EXPECT_EQ(control->NotifyParent(CJWindow::ChildChanged), 101);
    EXPECT_EQ(middle->OnChildCommand(control, CJWindow::ChildActivated), 100);
    // The answer is 2 and not 102, so middle kept this code for itself. Root's list confirms it,
    // as it holds 1 and 0 but no 2.
    EXPECT_EQ(middle->OnChildCommand(nullptr, 2), 2);
    EXPECT_EQ(root.m_Reports, (std::vector<int32_t>{1, 0}));

    CTestWindow lone;
    EXPECT_EQ(lone.OnChildCommand(nullptr, 5), 5) << "the root answers the code itself";
}

TEST_F(JWindowTest, ShowingWithNotifyRaisesTheWindowOrHandsTheFrontOn)
{
    CTestWindow root;
    root.SetActive(true);
    CJWindow* const a = MakeWindow(0, 0, 10, 10);
    CJWindow* const b = MakeWindow(0, 0, 10, 10);
    CJWindow* const c = MakeWindow(0, 0, 10, 10);
    for (CJWindow* child : {a, b, c})
        root.AddChild(child, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);

    // The second argument asks for the notification. Hiding the front child with it hands the
    // front to the next window, so b leads although a stays linked.
    a->Show(false, true);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_EQ(root.GetFrontChild(), b);
    EXPECT_TRUE(GetJWindowDefaults().m_WindowsChanged);

    a->Show(true, true);
    EXPECT_EQ(root.GetFrontChild(), a);
    EXPECT_TRUE(a->IsShownInParents());
    // Hiding the root changes nothing in the child's own flag. The answer differs from IsVisible
    // because it also takes the windows above into account.
    root.Show(false, false);
    EXPECT_FALSE(a->IsShownInParents());
}

TEST_F(JWindowTest, TabStopsWrapAroundTheSiblingsAndSkipHiddenOnes)
{
    CTestWindow root;
    std::vector<CJWindow*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(MakeWindow(0, 0, 10, 10));
        root.AddChild(children.back(), CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    }
    children[0]->SetTabStop(true);
    children[2]->SetTabStop(true);
    children[3]->SetTabStop(true);
    // The last child remains a tab stop but is hidden, so the searches below must step over it in
    // both directions.
    children[3]->Show(false, false);

    EXPECT_EQ(children[1]->NextTabStop(), children[2]);
    // From index 2 the search passes the hidden index 3, wraps round to index 0 and stops there.
    // Going backwards from index 0 takes the same way round to index 2.
    EXPECT_EQ(children[2]->NextTabStop(), children[0]);
    EXPECT_EQ(children[0]->PreviousTabStop(), children[2]);
    EXPECT_EQ(children[2]->PreviousTabStop(), children[0]);
    // Root has no parent and therefore no siblings to search, and the result is null.
    EXPECT_EQ(root.NextTabStop(), nullptr);

    // A window joining a parent starts with its focus on its first tab stop.
    CTestWindow* const dialog = new CTestWindow("dialog");
    CJWindow* const label = MakeWindow(0, 0, 10, 10);
    CJWindow* const button = MakeWindow(0, 0, 10, 10);
    button->SetTabStop(true);
    dialog->AddChild(label, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    dialog->AddChild(button, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    root.AddChildOnTop(dialog);
    // The label was added first and would be in front. Joining root raised the button instead,
    // since it is the dialog's only tab stop.
    EXPECT_EQ(dialog->GetFrontChild(), button);
    EXPECT_FALSE(GetJWindowDefaults().m_ShowFocusFrames) << "the focus frames stay as they were";
}

TEST_F(JWindowTest, EnablingLooksOneLevelUp)
{
    CTestWindow root;
    CJWindow* const child = MakeWindow(0, 0, 10, 10);
    CJWindow* const grandchild = MakeWindow(0, 0, 5, 5);
    root.AddChild(child);
    child->AddChild(grandchild);
    // The flag is not copied down. Child answers false because its parent is disabled, while
    // grandchild looks at child's own flag, which is still true, and so reports itself as enabled.
    root.SetEnabled(false);
    EXPECT_FALSE(root.IsEnabled());
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_TRUE(grandchild->IsEnabled());
}

// Right and bottom kinds subtract the child's size and the offset: 200 - 20 - 3 = 177 and 100 - 11
// - 4 = 85. PlaceCentred ignores the offsets: (200 - 20) / 2 = 90 and 89 / 2 = 44.
// PlaceBelowCentred also centres across the parent, hence 90 and not the 55 that centring on the
// anchor gives.
TEST_F(JWindowTest, PlacementKindsPutTheWindowWhereTheTableSays)
{
    // Parent 200 x 100; anchor A (50, 30)-(80, 50); previous sibling S (100, 60)-(110, 70); the child is 20 x 11
    // and starts at (1, 2); offsets are x 3, y 4 in pixels. Odd differences check that halves drop toward zero.
    using enum CJWindow::EPlacement;
    // The negative half decides one row: PlaceRightOfCentredPrevious computes 60 + (10 - 11) / 2,
    // which is 60 because integer division drops toward zero. Rounding down would give 59.
    struct Case {
        CJWindow::EPlacement kind;
        int32_t left;
        int32_t top;
    } const cases[] = {
        {PlaceTopLeft, 3, 4},
        {PlaceTopRight, 177, 4},
        {PlaceTopRightCorner, 177, 4},
        {PlaceBottomRight, 177, 85},
        {PlaceAtOffsets, 3, 4},
        {PlaceCentred, 90, 44},
        {PlaceBelow, 50, 54},
        {PlaceBelowPrevious, 100, 74},
        {PlaceBelowRightAligned, 63, 54},
        {PlaceBelowRightAlignedPrevious, 93, 74},
        {PlaceBelowCentred, 90, 54},
        {PlaceBelowCentredPrevious, 90, 74},
        {PlaceRightOf, 83, 30},
        {PlaceRightOfPrevious, 113, 60},
        {PlaceRightOfCentred, 83, 34},
        {PlaceRightOfCentredPrevious, 113, 60},
        {PlaceRightOfBottomAligned, 83, 39},
        {PlaceRightOfBottomAlignedPrevious, 113, 59},
        {PlaceLeftOf, 27, 30},
        {PlaceLeftOfPrevious, 77, 60},
        {PlaceBottomLeft, 3, 85},
        {PlaceAbove, 55, 15},
        {PlaceAbovePrevious, 95, 45},
        {PlaceCentredOn, 55, 34},
        {PlaceCentredOnPrevious, 95, 60},
        {PlaceKeepRect, 1, 2},
        {static_cast<CJWindow::EPlacement>(28), 1, 2}, // a kind the toolkit does not know keeps the rectangle too
    };
    CTestWindow parent;
    parent.SetRectXYWH(0, 0, 200, 100);
    CJWindow* const anchor = MakeWindow(50, 30, 30, 20);
    parent.AddChild(anchor, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // This window has to be the last one added before the loop, because the kinds ending in
    // Previous refer to the child that was added just before the new one.
    parent.AddChild(MakeWindow(100, 60, 10, 10), CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    for (const Case& c : cases) {
        CJWindow* const child = MakeWindow(1, 2, 20, 11);
        parent.AddChild(child, c.kind, anchor, 3, 4, kPixelsNoGrow);
        EXPECT_EQ(child->GetRect().m_Left, c.left) << "kind " << c.kind;
        EXPECT_EQ(child->GetRect().m_Top, c.top) << "kind " << c.kind;
        EXPECT_EQ(child->GetWidth(), 20) << "kind " << c.kind;
        EXPECT_EQ(child->GetHeight(), 11) << "kind " << c.kind;
        // Deleting a linked child also unlinks it. Without this the next case would find this
        // child as its previous sibling instead of the window at (100, 60).
        delete child;
    }
    // The no-grow flag held through the whole table. The right and bottom results rest on this
    // width and height staying fixed.
    EXPECT_EQ(parent.GetWidth(), 200);

    CJWindow* const side = MakeWindow(0, 0, 20, 11);
    // The window goes to the parent's outer right edge, x 200, with the offsets 3 and 4 left out,
    // and its height changes from 11 to 100.
    parent.AddChild(side, CJWindow::PlaceBesideParent, nullptr, 3, 4, kPixelsNoGrow);
    EXPECT_EQ(side->GetRect().m_Left, 200);
    EXPECT_EQ(side->GetRect().m_Top, 0);
    EXPECT_EQ(side->GetHeight(), 100) << "PlaceBesideParent takes the parent's height";
}

// Corner kinds take the margin on both axes: 200 - 20 - 3 = 177 and 100 - 11 - 3 = 86. Kinds
// beside an anchor take the spacing along their direction and 0 across it, so PlaceBelow gives
// (50, 50 + 7) and PlaceRightOf (80 + 5, 30).
TEST_F(JWindowTest, DefaultOffsetsComeFromTheParentsMarginOrSpacing)
{
    // Margin 3, horizontal spacing 5, vertical spacing 7; anchor (50, 30)-(80, 50); child 20 x 11.
    using enum CJWindow::EPlacement;
    struct Case {
        CJWindow::EPlacement kind;
        int32_t left;
        int32_t top;
    } const cases[] = {
        {PlaceTopLeft, 3, 3}, {PlaceBottomRight, 177, 86}, {PlaceBottomLeft, 3, 86}, {PlaceBelow, 50, 57},
        {PlaceBelowRightAligned, 60, 57}, {PlaceRightOf, 85, 30}, {PlaceLeftOf, 25, 30}, {PlaceAbove, 55, 12},
    };
    CTestWindow parent;
    parent.SetRectXYWH(0, 0, 200, 100);
    // Three different values, so that a result shows which one was used. With equal values a
    // mix-up of margin and spacing would go unnoticed.
    parent.SetMargin(3);
    parent.SetHorizontalSpacing(5);
    parent.SetVerticalSpacing(7);
    CJWindow* const anchor = MakeWindow(50, 30, 30, 20);
    parent.AddChild(anchor, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    for (const Case& c : cases) {
        CJWindow* const child = MakeWindow(0, 0, 20, 11);
        parent.AddChild(child, c.kind, anchor, CJWindow::kDefaultOffset, CJWindow::kDefaultOffset,
                        CJWindow::LayoutNoGrowParent);
        EXPECT_EQ(child->GetRect().m_Left, c.left) << "kind " << c.kind;
        EXPECT_EQ(child->GetRect().m_Top, c.top) << "kind " << c.kind;
        delete child;
    }
}

TEST_F(JWindowTest, KindsWithoutTheirReferenceWindowPlaceAtTheParentsCorner)
{
    CTestWindow parent;
    parent.SetRectXYWH(0, 0, 200, 100);
    using enum CJWindow::EPlacement;
    // No anchor is passed and the parent has no other child, so neither kind of reference exists.
    // The offsets then count from the parent's top left corner, and the window's own position (40,
    // 40) is dropped.
    for (const CJWindow::EPlacement kind : {PlaceBelowPrevious, PlaceBelow, PlaceRightOfPrevious, PlaceCentredOn}) {
        CJWindow* const child = MakeWindow(40, 40, 20, 11);
        parent.AddChild(child, kind, nullptr, 3, 4, kPixelsNoGrow);
        EXPECT_EQ(child->GetRect().m_Left, 3) << "kind " << kind;
        EXPECT_EQ(child->GetRect().m_Top, 4) << "kind " << kind;
        // The parent must be empty again for the next kind, or the Previous kinds would have a
        // sibling to refer to.
        delete child;
    }
}

TEST_F(JWindowTest, KeepInsideParentClampsPlaceAtOffsets)
{
    CTestWindow parent;
    parent.SetRectXYWH(0, 0, 100, 50);
    CJWindow* const child = MakeWindow(0, 0, 30, 20);
    // The wish is (90, -5). The left side is held at 100 - 30 = 70 so that the right edge still
    // fits, and the top is raised to 0.
    parent.AddChild(child, CJWindow::PlaceAtOffsets, nullptr, 90, -5, kPixelsNoGrow | CJWindow::LayoutKeepInsideParent);
    EXPECT_EQ(child->GetRect().m_Left, 70);
    EXPECT_EQ(child->GetRect().m_Top, 0);
    // The limit for the left side would be 100 - 120 = -20 here, and the lower bound 0 wins over
    // it. The axes are handled apart: the top stays at 10 because 10 + 20 fits into 50.
    CJWindow* const wide = MakeWindow(0, 0, 120, 20);
    parent.AddChild(wide, CJWindow::PlaceAtOffsets, nullptr, 10, 10, kPixelsNoGrow | CJWindow::LayoutKeepInsideParent);
    EXPECT_EQ(wide->GetRect().m_Left, 0) << "a window as wide as the parent goes to its edge";
    EXPECT_EQ(wide->GetRect().m_Top, 10);
}

TEST_F(JWindowTest, PopUpsOpenAtTheMouseAndPullThePointerAlongWhenClamped)
{
    // At mouse (600, 470) a window of 100 x 50 would end at (700, 520), beyond 640 x 480, so it
    // opens at (600 - 100, 470 - 50) = (500, 420). In the third case 30 - 50 = -20 is pushed to 0,
    // and the pointer moves by the same 20, from 30 to 50.
    struct Case {
        int32_t mouseX, mouseY, x, y;
        int32_t left, top;
        int32_t movedMouseX, movedMouseY;
    } const cases[] = {
        {10, 20, 0, 0, 10, 20, 10, 20},        // fits to the right and below
        {600, 470, 0, 0, 500, 420, 600, 470},  // opens to the left of and above the pointer
        {30, 10, -50, 0, 0, 10, 50, 10},       // pushed back inside: the pointer follows
        {50, 30, 0, 0, 50, 30, 50, 30},
    };
    CTestWindow root;
    root.SetRectXYWH(0, 0, 640, 480);
    for (const Case& c : cases) {
        GetMouseState().SetPosition(c.mouseX, c.mouseY);
        CJWindow* const popUp = MakeWindow(0, 0, 100, 50);
        root.AddChildOnTop(popUp, CJWindow::PlaceAtMouse, nullptr, c.x, c.y, CJWindow::LayoutPixelOffsets);
        EXPECT_EQ(popUp->GetRect().m_Left, c.left) << "mouse " << c.mouseX << "," << c.mouseY;
        EXPECT_EQ(popUp->GetRect().m_Top, c.top) << "mouse " << c.mouseX << "," << c.mouseY;
        int32_t mouseX = 0;
        int32_t mouseY = 0;
        // The position is read back because placing the window may have moved the pointer, which
        // keeps its place relative to the window.
        GetMouseState().GetPosition(mouseX, mouseY);
        EXPECT_EQ(mouseX, c.movedMouseX);
        EXPECT_EQ(mouseY, c.movedMouseY);
        delete popUp;
    }
}

TEST_F(JWindowTest, BackgroundTextureFollowsTheOwnersActivationUnlessTheThemeGivesOne)
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    CFrame* const savedActive = defaults.m_WindowTexture;
    CFrame* const savedInactive = defaults.m_InactiveWindowTexture;
    // These addresses point at no frame and serve only for comparison. Nothing in this test may
    // draw a window or read from a texture.
    CFrame* const active = reinterpret_cast<CFrame*>(0x1000);
    CFrame* const inactive = reinterpret_cast<CFrame*>(0x2000);
    defaults.m_WindowTexture = active;
    defaults.m_InactiveWindowTexture = inactive;

    CTestWindow root;
    CJWindow* const child = MakeWindow(0, 0, 10, 10);
    root.AddChild(child);
    EXPECT_EQ(child->GetBackgroundTexture(), inactive);
    // Only root is activated directly. The child's texture changes because the choice depends on
    // the activation of its owner.
    root.SetActive(true);
    EXPECT_TRUE(child->IsOwnerActive());
    EXPECT_EQ(child->GetBackgroundTexture(), active);

    CRecordingTheme theme;
    theme.m_Background = reinterpret_cast<CFrame*>(0x3000);
    child->SetTheme(&theme);
    EXPECT_EQ(child->GetBackgroundTexture(), reinterpret_cast<CFrame*>(0x3000)) << "the theme's texture comes first";
    theme.m_Background = nullptr;
    EXPECT_EQ(child->GetBackgroundTexture(), active) << "a theme without one leaves the default";

    // Put back while root and its child still exist. The fixture's own restore runs only after
    // they are destroyed.
    defaults.m_WindowTexture = savedActive;
    defaults.m_InactiveWindowTexture = savedInactive;
}

TEST_F(JWindowTest, AddingAChildGrowsTheParentAndItsParentToFit)
{
    CTestWindow outer;
    outer.SetRectXYWH(0, 0, 60, 60);
    outer.SetMargin(2);
    CJWindow* const inner = MakeWindow(5, 5, 50, 40);
    inner->SetMargin(3);
    outer.AddChild(inner, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);

    // Growth travels upwards: the new child ends at 3 + 60 = 63, so inner becomes 63 + 3 = 66
    // wide. Inner then ends at 5 + 66 = 71, and outer becomes 71 + 2 = 73. The height needs just 4
    // + 10 + 3 = 17 and stays 40.
    inner->AddChild(MakeWindow(0, 0, 60, 10), CJWindow::PlaceTopLeft, nullptr, 3, 4, CJWindow::LayoutPixelOffsets);
    EXPECT_EQ(inner->GetWidth(), 66) << "child right 63 plus the margin 3";
    EXPECT_EQ(inner->GetHeight(), 40) << "never shrinks";
    EXPECT_EQ(outer.GetWidth(), 73) << "inner right 71 plus the outer margin 2";

    // The child ends at 4 + 50 = 54, and this flag leaves out the margin, so the height is 54 and
    // not 57.
    inner->AddChild(MakeWindow(0, 0, 10, 50), CJWindow::PlaceTopLeft, nullptr, 3, 4,
                    CJWindow::LayoutPixelOffsets | CJWindow::LayoutGrowWithoutMargin);
    EXPECT_EQ(inner->GetHeight(), 54);

    // The flag sits on outer itself and stops it from growing for any child. Inner still reaches 0
    // + 100 + 3 = 103, which would otherwise ask outer for 5 + 103 + 2 = 110.
    outer.SetLayoutFlags(CJWindow::LayoutNoGrowParent);
    inner->AddChild(MakeWindow(0, 0, 100, 10), CJWindow::PlaceTopLeft, nullptr, 0, 0, CJWindow::LayoutPixelOffsets);
    EXPECT_EQ(inner->GetWidth(), 103);
    EXPECT_EQ(outer.GetWidth(), 73) << "a parent with layout flag bit 0 does not grow";
}

TEST_F(JWindowTest, ScreenAndClipRectanglesFollowTheParentsOriginScrollAndClip)
{
    CTestWindow root;
    root.SetRectXYWH(0, 0, 200, 200);
    root.SetContentSize(400, 400);
    // The scroll offset is subtracted from the children's places: the child at (50, 50) shows at
    // (40, 30) and the grandchild at (40 + 90, 30 + 90) = (130, 120).
    root.SetScrollPosition(10, 20);
    CJWindow* const child = MakeWindow(50, 50, 100, 100);
    root.AddChild(child, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    CJWindow* const grandchild = MakeWindow(90, 90, 30, 30);
    child->AddChild(grandchild, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    CJWindow* const hidden = MakeWindow(300, 300, 10, 10);
    child->AddChild(hidden, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);

    // Reports each edge on its own with the name of the rectangle, so a failure shows which side
    // is off.
    const auto expectRect = [](const CRect& r, int32_t l, int32_t t, int32_t rr, int32_t b, const char* what) {
        EXPECT_EQ(r.m_Left, l) << what;
        EXPECT_EQ(r.m_Top, t) << what;
        EXPECT_EQ(r.m_Right, rr) << what;
        EXPECT_EQ(r.m_Bottom, b) << what;
    };
    expectRect(child->GetScreenRect(), 40, 30, 140, 130, "child screen");
    expectRect(child->GetContentClipRect(), 0, 0, 100, 100, "child content clip");
    expectRect(grandchild->GetScreenRect(), 130, 120, 160, 150, "grandchild screen");
    // The grandchild reaches to (160, 150), but its parent ends at (140, 130), so a corner of 10 x
    // 10 remains. In the grandchild's own content coordinates that is (0, 0) to (10, 10).
    expectRect(grandchild->GetScreenClipRect(), 130, 120, 140, 130, "grandchild clip");
    expectRect(grandchild->GetContentClipRect(), 0, 0, 10, 10, "grandchild content clip");
    // It would start at 40 + 300 = 340, beyond both its parent and root. An empty clip comes back
    // as four zeros and not as a rectangle with crossed edges.
    expectRect(hidden->GetScreenClipRect(), 0, 0, 0, 0, "window outside its parent");

    // The conversion subtracts the child's screen origin (40, 30) from the point.
    const CJWindow::CPoint point = child->ToContentPoint(CJWindow::CPoint{45, 37});
    EXPECT_EQ(point.m_X, 5);
    EXPECT_EQ(point.m_Y, 7);
    // Taken in root's content coordinates, 145 less the child's 50 is 95, which lies in the
    // grandchild's range from 90 to 120.
    EXPECT_EQ(root.DeepestChildAtPoint(CJWindow::CPoint{145, 145}), grandchild);
    EXPECT_EQ(root.DeepestChildAtPoint(CJWindow::CPoint{60, 60}), child);
    EXPECT_EQ(root.DeepestChildAtPoint(CJWindow::CPoint{5, 5}), nullptr);

    CRect area;
    // The inset moves the near edges to 2. The far edges stay at the clip's 10 instead of
    // shrinking to 8, so the inset is not taken from the part that is visible.
    ASSERT_TRUE(grandchild->GetChildArea(2, 2, area));
    expectRect(area, 2, 2, 10, 10, "grandchild's visible child area");
}

TEST_F(JWindowTest, AmpersandsMarkTheHotKeyRun)
{
    // One marker selects one character and stores its capital as the key. Two markers select the
    // run between them, as in \"&Ab&c\" with index 0 and length 2, and such a run has no single
    // key. Index 255 with length 0 means that nothing is marked.
    struct Case {
        const char* text;
        const char* shown;
        int32_t index;
        int32_t length;
        int32_t key;
    } const cases[] = {
        {"Save &As", "Save As", 5, 1, 'A'},
        {"&Ab&c", "Abc", 0, 2, 0},
        {"e&xit", "exit", 1, 1, 'X'},
        {"&\x01y", "y", 0, 1, 'Y'},
        {"Plain", "Plain", 255, 0, 0},
        {"", "", 255, 0, 0},
    };
    // One window serves all the cases, so each text must also clear what the one before it left:
    // Plain has to report key 0 right after a text that stored Y.
    CTestWindow window("&Old");
    for (const Case& c : cases) {
        window.SetText(c.text);
        EXPECT_STREQ(window.GetTextCStr(), c.shown) << c.text;
        EXPECT_EQ(window.GetHotKeyIndex(), c.index) << c.text;
        EXPECT_EQ(window.GetHotKeyLength(), c.length) << c.text;
        EXPECT_EQ(window.GetHotKeyChar(), c.key) << c.text;
    }

    // With parsing off the ampersand is ordinary text, so it stays visible and sets no key.
    window.SetParseAmpersands(false);
    window.SetText("R&D");
    EXPECT_STREQ(window.GetTextCStr(), "R&D");
    EXPECT_EQ(window.GetHotKeyChar(), 0);

    // Only the first 255 characters can carry the marker.
    window.SetParseAmpersands(true);
    // The ampersand is at index 300, past the range searched, so it stays in the text: 300 + 2 =
    // 302 characters, and the index keeps its value for no marker.
    const std::string longText = std::string(300, 'a') + "&b";
    window.SetText(longText.c_str());
    EXPECT_EQ(window.GetText().GetLength(), 302);
    EXPECT_EQ(window.GetHotKeyIndex(), 255);
}

TEST_F(JWindowTest, HotKeysAreFoundInTheTextOrAppendedAsAName)
{
    // A character found in the text is marked in place, whatever its case, and stored as a
    // capital. Otherwise the name is appended in parentheses and the mark covers the name alone:
    // in \"Go (Enter)\" it starts at 4, behind two letters, a space and the parenthesis, and is 5
    // long.
    struct Case {
        const char* text;
        int32_t key;
        const char* shown;
        int32_t index;
        int32_t length;
        int32_t storedKey;
    } const cases[] = {
        {"Go", TypedReturn, "Go (Enter)", 4, 5, TypedReturn},
        {"Start", TypedHome, "Start (Home)", 7, 4, TypedHome},
        {"Go", 'o', "Go", 1, 1, 'O'},
        {"ok", 'K', "ok", 1, 1, 'K'},
        {"Help", 'z', "Help (z)", 6, 1, 'Z'},
    };
    for (const Case& c : cases) {
        CTestWindow window(c.text);
        window.AddHotKeyToText(c.key);
        EXPECT_STREQ(window.GetTextCStr(), c.shown) << c.text << " " << c.key;
        EXPECT_EQ(window.GetHotKeyIndex(), c.index) << c.text << " " << c.key;
        EXPECT_EQ(window.GetHotKeyLength(), c.length) << c.text << " " << c.key;
        EXPECT_EQ(window.GetHotKeyChar(), c.storedKey) << c.text << " " << c.key;
    }

    CTestWindow window("Options");
    // The result is the index of the character found, here the t in Options, or -1 when nothing
    // was marked.
    EXPECT_EQ(window.SetHotKeyFromChar('t'), 2);
    EXPECT_EQ(window.GetHotKeyChar(), 'T');
    EXPECT_EQ(window.SetHotKeyFromChar('o'), -1) << "a marked run stays";
    // Clearing comes first because a marked run blocks a new one. The next call then finds the
    // same letter at index 0 that was turned down before.
    EXPECT_FALSE(window.ClearHotKey());
    EXPECT_EQ(window.SetHotKeyFromChar('O'), 0);
    window.ClearHotKey();
    // Here the mark is free, and -1 has the other cause: the text contains no q. Unlike
    // AddHotKeyToText, this call does not append the letter.
    EXPECT_EQ(window.SetHotKeyFromChar('q'), -1);
}

TEST_F(JWindowTest, AssignHotKeysGivesEachWillingChildAnUnusedCharacter)
{
    CTestWindow parent;
    const char* const texts[] = {"Open", "options", " x", "Quit", "Quiet", "Other"};
    std::vector<CTestWindow*> children;
    for (const char* text : texts) {
        children.push_back(new CTestWindow(text));
        children.back()->m_WantsAutoHotKey = true;
        parent.AddChild(children.back(), CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    }
    // This key is set by hand, without a place in the text, so its index remains 255. It still
    // counts as used, which is why Quiet has to go on to its second letter.
    children[3]->SetHotKeyChar('q');
    children[5]->m_WantsAutoHotKey = false;
    parent.AssignHotKeys();

    // Children are served in order and case does not matter: Open takes O, so options moves on to
    // P at index 1. The space in front of x is passed over. Other does not want a key and keeps 0.
    struct Expected {
        int32_t key;
        int32_t index;
    } const expected[] = {{'O', 0}, {'P', 1}, {'X', 1}, {'Q', 255}, {'U', 1}, {0, 255}};
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->GetHotKeyChar(), expected[i].key) << texts[i];
        EXPECT_EQ(children[i]->GetHotKeyIndex(), expected[i].index) << texts[i];
    }
}

TEST_F(JWindowTest, LayoutRowCentresTheRunAndShrinksTheSpacingWhenNarrow)
{
    // The windows take 20 + 30 + 40 = 90 and two gaps of 10 make 110. In 200 pixels the row starts
    // at (200 - 110) / 2 = 45, then 45 + 20 + 10 = 75 and 75 + 30 + 10 = 115. Equalized widths of
    // 40 give 140 in total and a start at 30.
    struct Case {
        int32_t width;
        // At width 100 the 110 do not fit. Without growing, the gaps drop to 0 and the 10 left
        // over are halved, so the row starts at 5, 25 and 55. With growing, the gaps stay and the
        // parent widens to 110.
        bool equalize;
        bool grow;
        int32_t lefts[3];
        int32_t parentWidth;
    } const cases[] = {
        {200, false, false, {45, 75, 115}, 200},
        {200, true, false, {30, 80, 130}, 200},
        {100, false, false, {5, 25, 55}, 100},
        {100, false, true, {0, 30, 70}, 110},
    };
    for (const Case& c : cases) {
        CTestWindow parent;
        parent.SetRectXYWH(0, 0, c.width, 50);
        // A margin of 0 leaves the full parent width for the row, so the expected numbers need no
        // further allowance.
        parent.SetMargin(0);
        CJWindow* row[3];
        const int32_t widths[] = {20, 30, 40};
        for (int i = 0; i < 3; ++i) {
            row[i] = MakeWindow(0, 10, widths[i], 10);
            parent.AddChild(row[i], CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        }
        parent.LayoutRow(row[0], row[2], 0, false, c.equalize, 10, c.grow);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(row[i]->GetRect().m_Left, c.lefts[i]) << "width " << c.width << " window " << i;
            EXPECT_EQ(row[i]->GetRect().m_Top, 10);
        }
        EXPECT_EQ(parent.GetWidth(), c.parentWidth);
    }
}

TEST_F(JWindowTest, PlacementIsSavedAndRestoredThroughTheSettingsFile)
{
    TempFolder folder;
    const std::string file = folder / "Editor Settings.ini";
    // The settings file is part of the process-wide defaults, so every load and save in this test
    // goes to the temporary folder until the fixture puts the old value back.
    GetJWindowDefaults().m_EditorSettingsFile = file.c_str();

    CTestWindow* const saved = MakeWindow(30, 40, 100, 50, "Browser");
    saved->SetTransparentRecursive(true);
    // With no section name given, the window's text names the section, so the keys land under
    // Browser.
    saved->SavePlacement(nullptr, true);
    delete saved;
    // The fallback 0 differs from each expected value, so a key that was never written fails the
    // check.
    EXPECT_EQ(GetIniInt(file.c_str(), "Browser", "Width", 0), 100);
    EXPECT_EQ(GetIniInt(file.c_str(), "Browser", "Position Y", 0), 40);
    EXPECT_EQ(GetIniInt(file.c_str(), "Browser", "Transparent Window", 0), 1);

    CTestWindow* const restored = MakeWindow(0, 0, 10, 10, "Browser");
    CJWindow* const inner = MakeWindow(0, 0, 5, 5);
    // The child must be linked before the load, because the test wants to see the restored
    // transparency reach it.
    restored->AddChild(inner, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    restored->LoadPlacement(nullptr, true);
    EXPECT_EQ(restored->GetRect().m_Left, 30);
    EXPECT_EQ(restored->GetRect().m_Top, 40);
    EXPECT_EQ(restored->GetWidth(), 100);
    EXPECT_EQ(restored->GetHeight(), 50);
    EXPECT_TRUE(restored->IsTransparent());
    EXPECT_TRUE(inner->IsTransparent()) << "transparency reaches the descendants";

    // A window whose placement was loaded saves it when it goes.
    restored->SetPosition(70, 80);
    restored->Show(false, false);
    // Only the position and the visibility were changed, with no call to save. The values read
    // below can come only from the destructor's save.
    delete restored;
    EXPECT_EQ(GetIniInt(file.c_str(), "Browser", "Position X", 0), 70);
    // The fallback is 1 here because the expected value is 0, and a key that does not exist must
    // not pass for a hidden window.
    EXPECT_EQ(GetIniInt(file.c_str(), "Browser", "Show Window", 1), 0);

    // A missing section leaves the window as it was; the named section is used in place of the text.
    CTestWindow* const fresh = MakeWindow(5, 6, 7, 8, "Browser");
    // The load finds nothing to apply but still remembers the section name. The deletion below
    // therefore saves under Nothing Here and not under the window's text.
    fresh->LoadPlacement("Nothing Here", true);
    EXPECT_EQ(fresh->GetRect().m_Left, 5);
    EXPECT_EQ(fresh->GetWidth(), 7);
    EXPECT_TRUE(fresh->IsVisible());
    fresh->SetPosition(1, 2);
    delete fresh;
    EXPECT_EQ(GetIniInt(file.c_str(), "Nothing Here", "Position X", 0), 1);
}

TEST_F(JWindowTest, ARestoredWindowStaysReachableAndStepsOffASiblingsPlace)
{
    // Folder and file name are declared before root. The panes save their placement when root
    // deletes them at the end of the test, and the folder still exists at that point.
    TempFolder folder;
    const std::string file = folder / "Editor Settings.ini";
    GetJWindowDefaults().m_EditorSettingsFile = file.c_str();
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Pane", "Position X", 10));
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Pane", "Position Y", 10));
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Far", "Position X", 700));
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Far", "Position Y", -300));

    CTestWindow root;
    root.SetRectXYWH(0, 0, 640, 480);
    root.AddChild(MakeWindow(10, 10, 100, 50), CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    root.AddChild(MakeWindow(20, 20, 100, 50), CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);

    CJWindow* const pane = MakeWindow(0, 0, 100, 50, "Pane");
    root.AddChild(pane, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // The stored place (10, 10) belongs to the first sibling, and the next step (20, 20) to the
    // second, so the window ends at (30, 30).
    pane->LoadPlacement(nullptr, false);
    EXPECT_EQ(pane->GetRect().m_Left, 30) << "stepped by 10 until no sibling has its place";
    EXPECT_EQ(pane->GetRect().m_Top, 30);

    CJWindow* const far = MakeWindow(0, 0, 100, 50, "Far");
    root.AddChild(far, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // The stored x 700 lies beyond the parent and is pulled back to 640 - 100 = 540, and the
    // stored y -300 is raised to 0.
    far->LoadPlacement(nullptr, false);
    EXPECT_EQ(far->GetRect().m_Left, 540) << "the right edge meets the parent's visible edge";
    EXPECT_EQ(far->GetRect().m_Top, 0);
}

TEST_F(JWindowTest, ADamagedSettingsFileCannotThrowAWindowOutOfReach)
{
    TempFolder folder;
    const std::string file = folder / "Editor Settings.ini";
    GetJWindowDefaults().m_EditorSettingsFile = file.c_str();
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Huge", "Width", INT32_MAX));
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Huge", "Height", INT32_MAX));
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Far", "Position X", INT32_MAX));
    ASSERT_TRUE(WriteIniInt(file.c_str(), "Far", "Position Y", INT32_MAX));
    // The screen window's area bounds the windows without a parent.
    class CScreen final : public CNoScreenWindow {
    public:
        CJWindow* GetScreenWindow() override { return &m_Window; }
        CTestWindow m_Window;
    } screen;
    screen.m_Window.SetRectXYWH(0, 0, 640, 480);
    // Declared after screen and so destroyed before it, which means that the binding ends while
    // the object it refers to still exists.
    const CServiceBinding<CScreenWindowService> binding(GetScreenWindowService(), screen);

    CTestWindow* const huge = MakeWindow(5, 5, 100, 50, "Huge");
    huge->LoadPlacement(nullptr, true);
    EXPECT_EQ(huge->GetRect().m_Left, 5);
    // The right edge is left plus width, and 5 + INT32_MAX does not fit into 32 bits. A wrapped
    // sum would be negative and fail here, so the size has to be limited before it is added.
    EXPECT_GT(huge->GetRect().m_Right, 5) << "the size must not wrap round";
    EXPECT_GT(huge->GetRect().m_Bottom, 5);
    delete huge;

    CTestWindow* const far = MakeWindow(0, 0, 100, 50, "Far");
    // Without a parent the bound screen window sets the limits: 640 - 100 = 540 and 480 - 50 =
    // 430.
    far->LoadPlacement(nullptr, false);
    EXPECT_EQ(far->GetRect().m_Left, 540) << "the right edge meets the screen's edge";
    EXPECT_EQ(far->GetRect().m_Top, 430);
    delete far;
}

TEST_F(JWindowTest, ScrollBarsComeAndGoWithTheContentExtent)
{
    CTestWindow window;
    window.SetRectXYWH(0, 0, 100, 100);
    window.EnableScrollBars(true);
    // The height 300 exceeds 100 and brings up the vertical bar. It takes 15 pixels of width, and
    // the content's 80 still fits into the remaining 85, so no horizontal bar follows. The range
    // ends at 300 - 100 = 200.
    window.SetContentSize(80, 300);
    auto* const bar = dynamic_cast<CJScrollBar*>(window.GetVerticalScrollBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(window.GetHorizontalScrollBar(), nullptr);
    EXPECT_EQ(bar->GetParent(), &window);
    EXPECT_EQ(bar->GetRect().m_Left, 85);
    EXPECT_EQ(bar->GetRect().m_Bottom, 100);
    EXPECT_EQ(window.GetClientWidth(), 85);
    EXPECT_EQ(bar->GetMinimum(), 0.0f);
    EXPECT_EQ(bar->GetMaximum(), 200.0f);

    // Children are drawn shifted by the scroll offset, so the bar's own top has to move to 150 to
    // keep it in the same place on the screen.
    window.SetScrollY(150);
    EXPECT_EQ(window.GetScrollY(), 150);
    EXPECT_EQ(bar->GetRect().m_Top, 150) << "bars sit in content coordinates";
    EXPECT_EQ(bar->GetPosition(), 150.0f);
    window.SetScrollY(500);
    EXPECT_EQ(window.GetScrollY(), 200) << "clamped to the content below the client area";

    window.SetContentSize(80, 300 + 100);
    // Now the width 300 needs a bar as well. Each bar gives up the corner where they meet, which
    // leaves 100 - 15 = 85 for the vertical one.
    window.SetContentSize(300, 400);
    EXPECT_NE(window.GetHorizontalScrollBar(), nullptr);
    EXPECT_EQ(window.GetVerticalScrollBar()->GetRect().GetHeight(), 85) << "room left for the other bar";

    // Both extents fit again. The bars are children of the window, so the empty child list shows
    // that they were really removed, and the pointer taken above is no longer used.
    window.SetContentSize(80, 90);
    EXPECT_EQ(window.GetVerticalScrollBar(), nullptr);
    EXPECT_EQ(window.GetHorizontalScrollBar(), nullptr);
    EXPECT_EQ(window.GetScrollY(), 0) << "a content extent that fits resets the offsets";
    EXPECT_FALSE(window.HasChildren());

    window.EnableScrollBars(false);
    window.SetContentSize(0, 0);
    EXPECT_FALSE(window.HasScrollRecord()) << "an all-zero record is dropped";
}

TEST_F(JWindowTest, ClipboardCommandsGoToTheFirstVisibleChildThatTakesThem)
{
    // Records the flag of each request, which tells a mere question (false) from the order to
    // paste (true) and shows whether the window was asked at all.
    struct CPasteTaker : CTestWindow {
        bool Paste(bool doIt) override
        {
            m_Asked.push_back(doIt);
            return true;
        }
        std::vector<bool> m_Asked;
    };
    CTestWindow root;
    CPasteTaker* const hidden = new CPasteTaker;
    CPasteTaker* const shown = new CPasteTaker;
    CPasteTaker* const behind = new CPasteTaker;
    for (CJWindow* child : {static_cast<CJWindow*>(hidden), static_cast<CJWindow*>(shown),
                            static_cast<CJWindow*>(behind)})
        root.AddChild(child, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    hidden->Show(false, false);

    EXPECT_TRUE(root.Paste(false));
    // The question and the order take the same way: the hidden front child is skipped, the next
    // one accepts, and the one behind it is never asked.
    EXPECT_TRUE(root.Paste(true));
    EXPECT_TRUE(hidden->m_Asked.empty());
    EXPECT_EQ(shown->m_Asked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(behind->m_Asked.empty());
    EXPECT_FALSE(root.Copy(true)) << "no child copies";
}

} // namespace

namespace {

// Windows measured with the game's default face, so that the toolkit unit is not 0.
class JWindowUnitTest : public FontFixture {
protected:
    // The point size is set before the defaults refer to the font, so the first window already
    // measures with it. The bevel width -1 stands for not yet set, which lets that window work it
    // out.
    JWindowUnitTest() : m_Saved(GetJWindowDefaults())
    {
        m_Font.SetPointSize(30.0f);
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
    }
    // The body runs before the members are destroyed, so the defaults have dropped their pointer
    // to the font by the time the font goes.
    ~JWindowUnitTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CFont m_Font;
};

TEST_F(JWindowUnitTest, SizesAreCountedInFifthsOfTheCapitalHeight)
{
    const int32_t unit = m_Font.GetCapitalHeight() / 5;
    // At a unit of 1, sizes in units and in pixels would be equal and the checks below would prove
    // nothing.
    ASSERT_GT(unit, 1);

    CTestWindow parent;
    EXPECT_EQ(parent.GetUnit(), unit);
    EXPECT_EQ(parent.GetMargin(), 4 * unit);
    EXPECT_EQ(parent.GetHorizontalSpacing(), 4 * unit);
    EXPECT_EQ(parent.GetVerticalSpacing(), 4 * unit);
    EXPECT_EQ(parent.GetBevelWidth(), 2 * unit) << "the first window's font sets the shared bevel width";

    parent.SetRectXYWH(0, 0, 50 * unit, 50 * unit);
    CJWindow* const child = MakeWindow(0, 0, 10, 10);
    // Without the pixel flag the offsets 2 and 3 are multiplied by the unit.
    parent.AddChild(child, CJWindow::PlaceTopLeft, nullptr, 2, 3, CJWindow::LayoutNoGrowParent);
    EXPECT_EQ(child->GetRect().m_Left, 2 * unit);
    EXPECT_EQ(child->GetRect().m_Top, 3 * unit);
    CJWindow* const wide = MakeWindow(0, 0, 60 * unit, 1);
    parent.AddChild(wide, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
    // The child ends at 60 units, and the given margin of 1 unit is added in place of the window's
    // own margin of 4, which makes 61.
    parent.GrowToFit(wide, 1);
    EXPECT_EQ(parent.GetWidth(), 61 * unit) << "a margin given to GrowToFit is in units";

    // The value is given in units and returned in pixels. It also replaces the shared default,
    // which a window built afterwards picks up.
    child->SetBevelWidth(3);
    EXPECT_EQ(child->GetBevelWidth(), 3 * unit);
    CTestWindow later;
    EXPECT_EQ(later.GetBevelWidth(), 3 * unit) << "the last bevel width set becomes the default";
}

TEST_F(JWindowUnitTest, FitWidthToTextOnlyShrinks)
{
    const int32_t textWidth = m_Font.GetStringWidth("Wide enough");
    ASSERT_GT(textWidth, 0);
    CTestWindow window;
    window.SetRectXYWH(5, 5, textWidth + 40, 20);
    window.FitWidthToText("Wide enough");
    EXPECT_EQ(window.GetWidth(), textWidth);
    // Now the window is 10 pixels narrower than the text, and the call must leave it that way. In
    // the first half the 40 spare pixels were cut off.
    window.SetWidth(textWidth - 10);
    window.FitWidthToText("Wide enough");
    EXPECT_EQ(window.GetWidth(), textWidth - 10);
    EXPECT_EQ(window.GetRect().m_Left, 5);
}

} // namespace

namespace {

// Offers solid images of 2, 3 and 4 pixels width, so a texture's width tells which file it came
// from. There is no image for the inactive title tile, which forces the fallback.
class JWindowTextureTest : public ResourceFolderTest {
protected:
    JWindowTextureTest() : m_Saved(GetJWindowDefaults())
    {
        Write("Resources/-Window Texture.TGA", MakeSolidTga(2, 2, 0xFF0000FF));
        Write("Resources/-Window Title Tile.TGA", MakeSolidTga(3, 1, 0xFF00FF00));
        Write("Resources/-Inactive Window Texture.TGA", MakeSolidTga(4, 4, 0xFFFF0000));
        // The images are written before the folder is opened, so they are there whenever the
        // sequence list reads it.
        GetSequenceList().Open(nullptr, "Resources", 0);
    }
    ~JWindowTextureTest() override
    {
        // The defaults go back first, so they no longer name this test's textures when the list is
        // cleared.
        GetJWindowDefaults() = m_Saved;
        GetSequenceList().ClearEntries();
    }

    CJWindowDefaults m_Saved;
};

TEST_F(JWindowTextureTest, TheFirstWindowFindsTheTexturesAndAMissingInactiveOneFallsBack)
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.m_FrameList = &GetDefaultFrameList();
    // Clearing this flag makes the next window look the textures up, even if an earlier test in
    // the same process has already done so.
    defaults.m_TexturesPrepared = false;
    CTestWindow window;
    ASSERT_NE(defaults.m_WindowTexture, nullptr);
    EXPECT_EQ(defaults.m_WindowTexture->GetWidth(), 2);
    ASSERT_NE(defaults.m_InactiveWindowTexture, nullptr);
    EXPECT_EQ(defaults.m_InactiveWindowTexture->GetWidth(), 4);
    ASSERT_NE(defaults.m_WindowTitleTile, nullptr);
    // Both names lead to the same frame, so the inactive title tile shares the active one and is
    // not a second copy.
    EXPECT_EQ(defaults.m_InactiveWindowTitleTile, defaults.m_WindowTitleTile);
    EXPECT_EQ(defaults.m_BevelShadow.GetWord(), 0x80000000u);
    EXPECT_EQ(defaults.m_BevelLight.GetWord(), 0x18FFFFFFu);
}

} // namespace
