/*
 * Exercises the layout editor's drawing area: which overlay a point hits, and which overlays a
 * move shifts. The fixture reads a layout of three boxes from text, adds it to the global layout
 * list and shows it in the control by its index. The tests then call the control and look at the
 * boxes through pointers into that same layout, so the layout has to stay in the list until the
 * fixture ends. The window defaults are global too and are put back afterwards.
 */
#include "editor/overlays/FooEditControl.h"

#include "object/forms/ObjectFile.h"
#include "text/overlays/BoxFrameOverlay.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "ui/JWindowDefaults.h"

#include "../ui/themes/ThemeTestSupport.h"

#include "tests/ui/controls/RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Three filled boxes: the lower one at (10, 10), the upper one overlapping it at (30, 30), and a faint one at
// (100, 10) whose fill alpha of 1 draws nothing a press can find.
const char* const kBoxes = "CFrameOverlayOptions\r\n{\r\n\tText Overlays=Array\r\n\t{\r\n"
                           "\t\tArray Item=CBoxFrameOverlay\r\n\t\t{\r\n\t\t\tPositon=10,10\r\n\t\t\tSize=40,40\r\n"
                           "\t\t\tFill Color=200,120,60,255\r\n\t\t\tOutline Width=0\r\n\t\t}\r\n"
                           "\t\tArray Item=CBoxFrameOverlay\r\n\t\t{\r\n\t\t\tPositon=30,30\r\n\t\t\tSize=40,40\r\n"
                           "\t\t\tFill Color=60,120,200,255\r\n\t\t\tOutline Width=0\r\n\t\t}\r\n"
                           "\t\tArray Item=CBoxFrameOverlay\r\n\t\t{\r\n\t\t\tPositon=100,10\r\n\t\t\tSize=40,40\r\n"
                           "\t\t\tFill Color=200,120,60,1\r\n\t\t\tOutline Width=0\r\n\t\t}\r\n\t}\r\n}\r\n";

// The boxes as a layout of the layout library, shown by a layout editor's drawing area.
class FooEditControlTest : public testing::Test {
protected:
    // Copied before the body changes the default font, so the destructor can restore the defaults
    // as they were.
    FooEditControlTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        m_Parent.SetFont(&m_Font);
        m_Control = new CFooEditControl(&m_Parent);
        m_Parent.AddChild(m_Control, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        CObject* const read = ReadObjectFromMemory(kBoxes, static_cast<uint32_t>(std::strlen(kBoxes)));
        auto* const layout = dynamic_cast<CFrameOverlayOptions*>(read);
        if (!layout || layout->GetOverlayCount() != 3) {
            // The layout has not joined the list yet, so it is deleted here. The box pointers stay
            // null and m_Index stays -1; a failure in a constructor does not stop the test body,
            // which is why the tests start by asserting m_Lower.
            delete read;
            ADD_FAILURE() << "the boxes' layout does not read";
            return;
        }
        // Borrowed from the layout and good for as long as it lives. The casts are unchecked and
        // rely on kBoxes holding nothing but box overlays.
        m_Lower = static_cast<CBoxFrameOverlay*>(layout->GetOverlay(0));
        m_Upper = static_cast<CBoxFrameOverlay*>(layout->GetOverlay(1));
        m_Faint = static_cast<CBoxFrameOverlay*>(layout->GetOverlay(2));
        m_Index = GetFrameOverlayOptionsList().AddEntry(layout, "Test Boxes");
        m_Control->SetLayoutIndex(m_Index);
    }
    ~FooEditControlTest() override
    {
        if (m_Index >= 0)
            GetFrameOverlayOptionsList().RemoveEntry(m_Index);
        GetJWindowDefaults() = m_Saved;
    }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
    CRecordingParentWindow m_Parent{400, 400};
    CFooEditControl* m_Control = nullptr;
    CBoxFrameOverlay* m_Lower = nullptr;
    CBoxFrameOverlay* m_Upper = nullptr;
    CBoxFrameOverlay* m_Faint = nullptr;
    int32_t m_Index = -1;
};

} // namespace

// The boxes are 40 wide and high, so (40, 40) lies in both the lower one (10 to 50) and the upper
// one (30 to 70), and the later in the list wins. (110, 20) is inside the faint box but hits
// nothing.
TEST_F(FooEditControlTest, FindsTheTopMostOverlayDrawnVisiblyAtAPoint)
{
    ASSERT_TRUE(m_Lower);
    struct Case {
        CJWindow::CPoint point;
        CFrameOverlay* expected;
    } const cases[] = {
        {{15, 15}, m_Lower},
        {{40, 40}, m_Upper},
        {{65, 65}, m_Upper},
        {{110, 20}, nullptr},
        {{300, 300}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_Control->HitTest(c.point), c.expected) << c.point.m_X << "," << c.point.m_Y;
    }
}

TEST_F(FooEditControlTest, MovesTheSelectedOverlaysOrEveryOneWithoutASelection)
{
    ASSERT_TRUE(m_Lower);
    m_Control->MoveSelection(2, 3);
    struct Case {
        const CBoxFrameOverlay* box;
        int32_t x;
        int32_t y;
    } const moved[] = {{m_Lower, 12, 13}, {m_Upper, 32, 33}, {m_Faint, 102, 13}};
    for (const Case& c : moved) {
        EXPECT_EQ(c.box->m_Position.m_X, c.x) << "with nothing selected every overlay moves";
        EXPECT_EQ(c.box->m_Position.m_Y, c.y) << "with nothing selected every overlay moves";
    }

    m_Control->SelectAll();
    EXPECT_EQ(m_Control->GetSelection().size(), 3u);
    // Takes the layout off the control but leaves it in the list, so m_Lower can still be read
    // below.
    m_Control->SetLayoutIndex(-1);
    m_Control->MoveSelection(1, 1);
    EXPECT_EQ(m_Lower->m_Position.m_X, 12) << "with no layout shown nothing moves";
}
