/*
 * Tests a button that the window tree leaves undrawn and that its owner draws on request through
 * DrawProxied. The fixture puts it at (20, 20), 40 by 20, in a window that counts the keys
 * reaching it, while a counting command tallies clicks. Input starts switched off, so a test that
 * needs clicks calls SetInputEnabled(true) first.
 */
#include "ui/controls/JButtonProxyDrawTemplate.h"

#include "core/input/TypedKey.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JCheckBox.h"

#include "../ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CProxyButton = CJButtonProxyDrawTemplate<CJButton>;

// The window behind the control: it hears the keys that reach it.
class CKeyListener : public CJWindow {
public:
    CKeyListener() : CJWindow(nullptr) { SetRectXYWH(0, 0, 200, 100); }
    // Counts a key only if the base class left it unhandled, and answers true either way, so no
    // key travels past this window.
    bool OnKey(int32_t key) override
    {
        if (!CJWindow::OnKey(key))
            ++m_Keys;
        return true;
    }
    int m_Keys = 0;
};

bool IsBlank(const CFrame& frame)
{
    return ShadePicture(frame).find_first_not_of(".\n") == std::string::npos;
}

class JButtonProxyDrawTemplateTest : public ToolkitRootTest {
protected:
    JButtonProxyDrawTemplateTest()
    {
        m_Behind = Add(new CKeyListener());
        m_Button = new CProxyButton(m_Behind, "Hem");
        m_Button->SetCommand(new CCountingCommand(m_Clicks));
        m_Behind->AddChild(m_Button, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        m_Button->SetRectXYWH(20, 20, 40, 20);
    }

    CKeyListener* m_Behind = nullptr;
    CProxyButton* m_Button = nullptr;
    int m_Clicks = 0;
};

} // namespace

TEST_F(JButtonProxyDrawTemplateTest, WithItsInputOffAPressDoesNothingAndEnterGoesNoFurther)
{
    Click(30, 30);
    EXPECT_EQ(m_Clicks, 0);
    Type(TypedReturn);
    EXPECT_EQ(m_Behind->m_Keys, 0) << "Enter is swallowed";
    Type('x');
    EXPECT_EQ(m_Behind->m_Keys, 1) << "other keys go on";

    m_Button->SetInputEnabled(true);
    Click(30, 30);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(JButtonProxyDrawTemplateTest, ShowsOnlyWhereItsOwnerDrawsIt)
{
    m_Button->SetInputEnabled(true);
    m_Root->Draw(&m_Canvas);
    EXPECT_TRUE(IsBlank(m_Canvas)) << "the tree draws neither the button nor its outline";

    CFrame owners;
    MakeCanvas(owners, 200, 100);
    m_Button->DrawProxied(&owners);
    EXPECT_FALSE(IsBlank(owners));
    // Drawn at its place in the tree: nothing left of it, something at its left edge.
    EXPECT_EQ(owners.GetPixel(10, 30) >> 24, 0u);
    EXPECT_NE(owners.GetPixel(20, 30) >> 24, 0u);

    CFrameInterface::CFloatPoint centre{};
    // The centre follows from the rectangle in the tree: 20 + 40 / 2 = 40 across and 20 + 20 / 2 =
    // 30 down.
    m_Button->GetCentre(centre);
    EXPECT_FLOAT_EQ(centre.m_X, 40.0f);
    EXPECT_FLOAT_EQ(centre.m_Y, 30.0f);
}

TEST_F(JButtonProxyDrawTemplateTest, WeakPointersToTheControlReadNullOnceItIsGone)
{
    CFrameOverlayProxyDrawPointer pointer(new CJButtonProxyDrawTemplate<CJCheckBox>(nullptr, "Hemmed"));
    ASSERT_NE(pointer.Get(), nullptr);
    // Deletion goes through the control's CJWindow side, found by a run-time cast. The pointer
    // object is not touched here, so the null it reads next has to come from the control's own
    // destruction.
    delete dynamic_cast<CJWindow*>(pointer.Get());
    EXPECT_EQ(pointer.Get(), nullptr);
}
