/*
 * Checks how a layout's button overlay becomes a window control: where the control stands, how
 * large it is, and whether the window tree or the layout draws it. The tests set the overlay's
 * fields, call CreateWindow and examine the control that comes back. A unique_ptr holds that
 * control except in the last test, which adds it to the root's tree. There the control passes
 * through its states in order: deaf to the mouse before the layout draws it, still deaf while it
 * animates, and clickable after a draw at rest.
 */
#include "ui/FrameOverlayControls.h"

#include "graphics/frames/frame/Frame.h"
#include "text/overlays/FrameOverlayButton.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JButtonProxyDrawTemplate.h"
#include "ui/controls/JCheckBox.h"
#include "ui/services/LevelEditorWindowService.h"

#include "ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Overrides just the answer to whether the editor is open; the rest comes from the service's
// no-editor base.
class COpenLevelEditor final : public CNoLevelEditorWindow {
public:
    bool IsOpen() const override { return true; }
};

// A button overlay of a fixed size, hot spot at its left.
void MakeOverlay(CFrameOverlayButton& overlay, int32_t width, int32_t height)
{
    overlay.m_Title.SetSource(CJString("Hem"));
    overlay.m_Position = CRect::CPoint{400, 300};
    overlay.m_Size = CRect::CPoint{width, height};
}

// CreateWindow hands back a control without a parent, so the unique_ptr owns it here, and tests
// that use this helper must not add it to a tree as well.
std::unique_ptr<CJWindow> Create(CFrameOverlayButton& overlay, CCommand* command = nullptr)
{
    return std::unique_ptr<CJWindow>(overlay.CreateWindow(nullptr, command));
}

// The mix-in is a separate base from CJWindow, so the run-time cast is what finds it on the real
// type of the control.
bool IsProxyDrawn(const CJWindow& window)
{
    return dynamic_cast<const CJWindowControlProxyDrawMixIn*>(&window) != nullptr;
}

using FrameOverlayControlsTest = ToolkitRootTest;

} // namespace

TEST_F(FrameOverlayControlsTest, PlacesTheControlByItsHotSpotAndLimitsItToTheMaximumSize)
{
    // The hot spot is at x = 400 and the width is 101. Centred, the left edge is 400 - 101 / 2 =
    // 350, the half rounded down; right justified it is 400 - 101 = 299. A maximum of 0 sets no
    // limit and one of 5 is ignored as well, while 80 cuts the width before the justification is
    // applied: 400 - 80 / 2 = 360.
    struct Case {
        int32_t justification;
        CRect::CPoint maximum;
        int32_t left;
        int32_t width;
    } const cases[] = {
        {JustifyLeft, {0, 0}, 400, 101},
        {JustifyCenter, {0, 0}, 350, 101},
        {JustifyRight, {0, 0}, 299, 101},
        {JustifyLeft, {5, 0}, 400, 101},
        {JustifyLeft, {80, 0}, 400, 80},
        {JustifyCenter, {80, 0}, 360, 80},
    };
    for (const Case& c : cases) {
        CFrameOverlayButton overlay;
        MakeOverlay(overlay, 101, 24);
        overlay.m_HotSpotJustification = c.justification;
        overlay.m_MaximumSize = c.maximum;
        const std::unique_ptr<CJWindow> control = Create(overlay);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetRect().m_Left, c.left) << c.justification << " " << c.maximum.m_X;
        EXPECT_EQ(control->GetWidth(), c.width) << c.justification << " " << c.maximum.m_X;
        EXPECT_EQ(control->GetRect().m_Top, 300);
        EXPECT_EQ(control->GetParent(), nullptr) << "the caller adds the control";
    }
}

// A layout may place a button anywhere and size it either way: the control's edges stay within the bounds the
// rectangles keep, worked out without overflow.
TEST_F(FrameOverlayControlsTest, KeepsAButtonAtTheEndsOfTheCoordinatesWithinTheRectanglesBounds)
{
    // Subtracting such sizes from such positions would overflow 32 bits, for instance INT32_MAX -
    // INT32_MIN. The last case also fixes the order of steps: the size is limited to the bound
    // first and halved afterwards, so the left edge is 400 plus half the bound.
    struct Case {
        int32_t x;
        int32_t size;
        int32_t justification;
        int32_t left;
    } const cases[] = {
        {INT32_MAX, INT32_MIN, JustifyRight, CRect::kLargestCoordinate},
        {INT32_MIN, INT32_MAX, JustifyCenter, -CRect::kLargestCoordinate},
        {INT32_MAX, INT32_MAX, JustifyLeft, CRect::kLargestCoordinate},
        {INT32_MIN, -5, JustifyRight, -CRect::kLargestCoordinate},
        {400, INT32_MIN, JustifyCenter, 400 + CRect::kLargestCoordinate / 2},
    };
    for (const Case& c : cases) {
        CFrameOverlayButton overlay;
        MakeOverlay(overlay, c.size, c.size);
        overlay.m_Position = CRect::CPoint{c.x, c.x};
        overlay.m_HotSpotJustification = c.justification;
        const std::unique_ptr<CJWindow> control = Create(overlay);
        ASSERT_NE(control, nullptr);
        const CRect& rect = control->GetRect();
        EXPECT_EQ(rect.m_Left, c.left) << c.x << " " << c.size << " " << c.justification;
        // The far edges are checked too, since a left edge already at the bound plus a large size
        // would go past it.
        for (const int32_t edge : {rect.m_Left, rect.m_Top, rect.m_Right, rect.m_Bottom}) {
            EXPECT_LE(edge, CRect::kLargestCoordinate) << c.x << " " << c.size << " " << c.justification;
            EXPECT_GE(edge, -CRect::kLargestCoordinate) << c.x << " " << c.size << " " << c.justification;
        }
    }
}

TEST_F(FrameOverlayControlsTest, AButtonTheLayoutDrawsIsItsProxyDrawnFormUnlessTheLevelEditorIsOpen)
{
    // A proxy-drawn control is expected when either of the first two flags is set and the editor
    // is closed. The check box flag changes the type of the control but not who draws it.
    struct Case {
        bool drawInOrder;
        bool inTimeline;
        bool checkBox;
        bool editorOpen;
        bool proxyDrawn;
    } const cases[] = {
        {false, false, false, false, false}, {true, false, false, false, true}, {false, true, false, false, true},
        {true, false, true, false, true},    {true, true, false, true, false},  {false, false, true, false, false},
    };
    COpenLevelEditor editor;
    for (const Case& c : cases) {
        // Lives for one case, so the next starts with the editor closed again. It is declared
        // before the overlay and the control and therefore outlasts both.
        std::unique_ptr<CServiceBinding<CLevelEditorWindowService>> binding;
        if (c.editorOpen)
            binding = std::make_unique<CServiceBinding<CLevelEditorWindowService>>(GetLevelEditorWindowService(),
                                                                                   editor);
        CFrameOverlayButton overlay;
        MakeOverlay(overlay, 60, 20);
        overlay.m_DrawInFooOrder = c.drawInOrder;
        overlay.SetInTimeline(c.inTimeline);
        overlay.m_IsCheckBox = c.checkBox;
        // Only the checked picture: a plain check box, not the image one.
        overlay.m_CheckedImage = c.checkBox ? 1 : 0;
        std::unique_ptr<CJWindow> control = Create(overlay);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(IsProxyDrawn(*control), c.proxyDrawn) << c.drawInOrder << c.inTimeline << c.editorOpen;
        EXPECT_EQ(dynamic_cast<CJCheckBox*>(control.get()) != nullptr, c.checkBox);
        EXPECT_EQ(overlay.GetProxyDrawControl() != nullptr, c.proxyDrawn) << "the overlay draws what it made";
        control.reset();
        EXPECT_EQ(overlay.GetProxyDrawControl(), nullptr) << "the pointer dies with the control";
    }
}

TEST_F(FrameOverlayControlsTest, TheLayoutDrawsItsButtonWhichThenTakesTheClicksOfTheTree)
{
    int clicks = 0;
    CFrameOverlayButton overlay;
    MakeOverlay(overlay, 60, 20);
    overlay.m_Position = CRect::CPoint{20, 30};
    overlay.m_DrawInFooOrder = true;
    CJWindow* const control = overlay.CreateWindow(nullptr, new CCountingCommand(clicks));
    Add(control);

    // The button covers x 20 to 79 and y 30 to 49, so this point is well inside it and a miss
    // cannot explain the missing click.
    Click(50, 40);
    EXPECT_EQ(clicks, 0) << "not yet drawn by its layout, the button ignores the mouse";
    m_Root->Draw(&m_Canvas);
    EXPECT_EQ(m_Canvas.GetPixel(20, 40) >> 24, 0u) << "the tree does not draw it";

    CFrameOverlayDrawParams params;
    params.m_pTarget = &m_Canvas;
    params.m_bAnimating = 1;
    overlay.Draw(params);
    // Its bevel at its left edge, nothing left of it.
    EXPECT_NE(m_Canvas.GetPixel(20, 40) >> 24, 0u) << "the layout draws it at its place";
    EXPECT_EQ(m_Canvas.GetPixel(19, 40) >> 24, 0u);
    Click(50, 40);
    EXPECT_EQ(clicks, 0) << "still moving along its timeline";

    // The control takes its state from the latest draw, so clearing the flag has no effect on
    // clicks until the overlay is drawn again.
    params.m_bAnimating = 0;
    overlay.Draw(params);
    Click(50, 40);
    EXPECT_EQ(clicks, 1);
}
