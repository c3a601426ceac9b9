/*
 * Checks the window that hosts one image browser item: how it sizes itself from the item's bounds,
 * where it draws the item and who hears of a mouse press. A fake item writes each call it receives
 * into a log, and a recording parent collects the codes the window sends up. The window goes from
 * screen to window to item coordinates, and the expected numbers follow those two steps.
 */
#include "editor/browsers/WindowedBrowsableImage.h"

#include "core/input/MouseButton.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../ui/themes/ThemeTestSupport.h"

#include "tests/ui/controls/RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

struct ItemLog {
    std::vector<CPoint> draws;
    std::vector<CPoint> presses;
    float updated = 0.0f;
    int deleted = 0;
};

// Paints nothing and only notes the points it is given, so the size of the canvas does not matter.
// A press is recorded whether or not the item then claims to have taken it.
class CFakeItem : public CImageBrowserItemBridge {
public:
    CFakeItem(ItemLog& log, const CRect& bounds, bool takesPresses = false)
        : CImageBrowserItemBridge(nullptr, 0), m_Log(&log), m_Bounds(bounds), m_TakesPresses(takesPresses)
    {
    }
    ~CFakeItem() override { ++m_Log->deleted; }
    void Draw(CFrameInterface&, const CPoint& point) override { m_Log->draws.push_back(point); }
    void Update(float seconds) override { m_Log->updated += seconds; }
    bool OnPress(bool, const CPoint& point) override
    {
        m_Log->presses.push_back(point);
        return m_TakesPresses;
    }
    void GetBounds(CRect& bounds) override { bounds = m_Bounds; }

private:
    ItemLog* m_Log;
    CRect m_Bounds;
    bool m_TakesPresses;
};

class WindowedBrowsableImageTest : public testing::Test {
protected:
    WindowedBrowsableImageTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        m_Parent.SetFont(&m_Font);
        m_Image = new CWindowedBrowsableImage(&m_Parent);
        m_Parent.AddChild(m_Image, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        // The press test depends on this position when it works out window coordinates.
        m_Image->SetPosition(10, 20);
    }
    ~WindowedBrowsableImageTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
    CRecordingParentWindow m_Parent{400, 400};
    CWindowedBrowsableImage* m_Image = nullptr;
};

} // namespace

TEST_F(WindowedBrowsableImageTest, TakesTheSizeOfTheItemsBounds)
{
    // The size is right minus left by bottom minus top, and the draw point is the negated top left
    // corner: -5 to 15 and -10 to 30 give 20 by 40, drawn at (5, 10). The third case is special,
    // since its bounds of one pixel at -10000 give 300 by 300 with the item drawn in the middle.
    struct Case {
        CRect bounds;
        int32_t width;
        int32_t height;
        CPoint drawnAt;
    } const cases[] = {
        {{-5, -10, 15, 30}, 20, 40, {5, 10}},
        {{0, 0, 64, 32}, 64, 32, {0, 0}},
        {{-10000, -10000, -9999, -9999}, 300, 300, {150, 150}},
        {{0, 0, 0, 0}, 0, 0, {0, 0}},
    };
    EXPECT_STREQ(m_Image->GetTextCStr(), "~CWindowedBrowsableImage");
    CFrame canvas;
    MakeCanvas(canvas, 8, 8);
    for (const Case& c : cases) {
        ItemLog log;
        m_Image->SetItem(new CFakeItem(log, c.bounds));
        EXPECT_EQ(m_Image->GetWidth(), c.width) << c.bounds.m_Right;
        EXPECT_EQ(m_Image->GetHeight(), c.height) << c.bounds.m_Right;
        m_Image->Draw(&canvas);
        ASSERT_EQ(log.draws.size(), 1u);
        EXPECT_EQ(log.draws[0].m_X, c.drawnAt.m_X) << c.bounds.m_Right;
        EXPECT_EQ(log.draws[0].m_Y, c.drawnAt.m_Y) << c.bounds.m_Right;
        m_Image->Update(0.5f);
        EXPECT_EQ(log.updated, 0.5f);
        // SetItem takes ownership: replacing the item with null deletes it, exactly once.
        m_Image->SetItem(nullptr);
        EXPECT_EQ(log.deleted, 1);
    }
}

TEST_F(WindowedBrowsableImageTest, CentresTheItemAlongTheAxesItCentres)
{
    ItemLog log;
    m_Image->SetItem(new CFakeItem(log, CRect{-5, -5, 15, 15}));
    // The item is 20 by 20, so 40 pixels are spare across and 20 down. Half of each, 20 and 10, is
    // added to the 5 that brings the item's corner to the window's.
    m_Image->SetSize(60, 40);
    CFrame canvas;
    MakeCanvas(canvas, 8, 8);
    m_Image->Draw(&canvas);
    // Without vertical centring only the 5 remains in y, while x is still centred.
    m_Image->m_CentreVertically = false;
    m_Image->Draw(&canvas);
    ASSERT_EQ(log.draws.size(), 2u);
    EXPECT_EQ(log.draws[0].m_X, 5 + 20);
    EXPECT_EQ(log.draws[0].m_Y, 5 + 10);
    EXPECT_EQ(log.draws[1].m_X, 5 + 20);
    EXPECT_EQ(log.draws[1].m_Y, 5);
}

TEST_F(WindowedBrowsableImageTest, PassesPressesToTheItemAndTellsTheParentOfTheRest)
{
    // The parent hears code 0 only for a left press that the item declines. A right press reaches
    // the item too, but is not passed on.
    struct Case {
        bool itemTakes;
        int32_t button;
        std::vector<int32_t> codes;
    } const cases[] = {
        {false, MouseButtonLeft, {0}},
        {true, MouseButtonLeft, {}},
        {false, MouseButtonRight, {}},
    };
    for (const Case& c : cases) {
        ItemLog log;
        m_Image->SetItem(new CFakeItem(log, CRect{-5, -5, 15, 15}, c.itemTakes));
        // Drops codes from earlier cases, so the comparison sees this press alone.
        m_Parent.m_Codes.clear();
        // Screen (12, 27) is window (2, 7), item (2 - 5, 7 - 5).
        m_Image->OnMouseDown(c.button, CPoint{12, 27});
        ASSERT_EQ(log.presses.size(), 1u);
        EXPECT_EQ(log.presses[0].m_X, -3);
        EXPECT_EQ(log.presses[0].m_Y, 2);
        EXPECT_EQ(m_Parent.m_Codes, c.codes) << c.itemTakes << " " << c.button;
    }
}
