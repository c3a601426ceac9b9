/*
 * Reads one nested layout from text and checks how it is written back, searched and drawn. Drawing
 * hands a record of target, opacity and transform down through the containers, each changing it
 * for its children and putting it back afterwards. The spots log what they receive in a static
 * list, and the spy frame logs what reaches the target, so the tests can compare both ends of that
 * path.
 */
#include "text/overlays/FrameOverlayOptions.h"

#include "OverlayTestKinds.h"

#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/SpyFrame.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Alpha and twin lie in the layout itself; Box shifts (10, 5), doubles, turns by 90 degrees and halves the opacity
// of what it holds, and Inner, inside it, turns back to 0 degrees. Box and Inner are placed at (100, 50) and (7, 8).
const char* const kLayout = R"(CFrameOverlayOptions
{
Text Overlays=Array
{
Array Item=CTestSpotOverlay
{
ID=Alpha
Position=1,2
}
Array Item=
Array Item=CTestShiftOverlay
{
ID=Box
Opacity=0.5
Positon=100,50
Shift=10,5
Scale=2
Rotate=90
Fade=0.5
Children=Array
{
Child=CTestShiftOverlay
{
ID=Inner
Positon=7,8
Children=Array
{
Child=CTestSpotOverlay
{
ID=Deep
Position=20,30
}
}
}
Child=CTestSpotOverlay
{
ID=Twin
Position=20,30
}
}
}
Array Item=CTestSpotOverlay
{
ID=twin
Opacity=0.5
Position=1,2
}
}
}
)";

class FrameOverlayOptionsTest : public testing::Test {
protected:
    // The draw log is static and shared by all spots, so it is emptied before each test. The
    // layout is null if the text cannot be read, hence the assertion that opens each test.
    FrameOverlayOptionsTest() : m_Layout(ReadLayout(kLayout)) { CTestSpotOverlay::s_Draws.clear(); }

    std::unique_ptr<CFrameOverlayOptions> m_Layout;
};

} // namespace

TEST_F(FrameOverlayOptionsTest, ReadsAndWritesItsOverlaysInTheirOwnKeys)
{
    ASSERT_TRUE(m_Layout);
    // The empty Array Item counts as an entry and stays null, so indices match the file, and code
    // walking the overlays must expect null.
    ASSERT_EQ(m_Layout->GetOverlayCount(), 4);
    EXPECT_EQ(m_Layout->GetOverlay(1), nullptr);
    const std::string text = WriteObjectText(*m_Layout);
    for (const char* key : {"\tText Overlays=Array\r\n", "\t\tArray Item=CTestShiftOverlay\r\n", "\t\t\tID=Box\r\n",
                            "\t\t\tOpacity=0.5\r\n", "\t\t\tPositon=100,50\r\n", "\t\tArray Item=\r\n"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in\n" << text;
    // The first output is the reference, not the source text, since line ends and indentation
    // differ there. Reading it and writing it again must change nothing.
    const std::unique_ptr<CFrameOverlayOptions> again(ReadLayout(text));
    ASSERT_TRUE(again);
    EXPECT_EQ(WriteObjectText(*again), text);
}

// Names match without regard to case. TWIN therefore finds the Twin inside Box, because the search
// goes down into Box before it reaches the top-level twin.
TEST_F(FrameOverlayOptionsTest, FindsTheFirstOverlayOfANameDepthFirstWithTheContainersOffsets)
{
    ASSERT_TRUE(m_Layout);
    struct Case {
        const char* name;
        const char* found;
        CRect::CPoint offset;
    } const cases[] = {
        {"alpha", "Alpha", {0, 0}},  {"Deep", "Deep", {107, 58}}, {"TWIN", "Twin", {100, 50}},
        {"Inner", "Inner", {100, 50}}, {"box", "Box", {0, 0}},    {"Nobody", nullptr, {0, 0}},
        {"", nullptr, {0, 0}},
    };
    for (const Case& c : cases) {
        CRect::CPoint offset;
        const CFrameOverlay* const found = m_Layout->FindOverlay(c.name, nullptr, &offset);
        if (!c.found) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_STREQ(found->m_ID.GetText(), c.found);
        }
        EXPECT_EQ(offset.m_X, c.offset.m_X) << c.name;
        EXPECT_EQ(offset.m_Y, c.offset.m_Y) << c.name;
    }
    // The offset may be null when the caller needs only the overlay.
    EXPECT_NE(m_Layout->FindOverlay("Deep", nullptr, nullptr), nullptr);
    // No position marker kind is among these overlays.
    EXPECT_EQ(m_Layout->FindPositionMarker("Alpha"), nullptr);
    EXPECT_EQ(m_Layout->FindPositionMarker("Nobody"), nullptr);
}

// Box's own opacity 0.5 times its fade 0.5 gives Deep and Twin 0.25, while the top-level twin has
// only its own 0.5. An outer opacity of 0.5 halves each of the four.
TEST_F(FrameOverlayOptionsTest, ComposesOpacityPerOverlayAndRestoresTheRecord)
{
    ASSERT_TRUE(m_Layout);
    struct Case {
        float opacity;
        std::vector<float> drawn;
    } const cases[] = {
        {1.0f, {1.0f, 0.25f, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0.125f, 0.125f, 0.25f}},
    };
    for (const Case& c : cases) {
        CTestSpotOverlay::s_Draws.clear();
        CSpyFrame spy(200, 200);
        CFrameOverlayDrawParams params;
        params.m_pTarget = &spy;
        params.m_Opacity = c.opacity;
        m_Layout->Draw(params);

        ASSERT_EQ(CTestSpotOverlay::s_Draws.size(), 4u);
        // Overlays are drawn in file order, a container's children in the container's place; the
        // null entry is skipped.
        const char* const ids[] = {"Alpha", "Deep", "Twin", "twin"};
        for (size_t i = 0; i < 4; ++i) {
            const CSpotDraw& draw = CTestSpotOverlay::s_Draws[i];
            EXPECT_EQ(draw.m_ID, ids[i]);
            EXPECT_FLOAT_EQ(draw.m_Opacity, c.drawn[i]) << ids[i];
            EXPECT_EQ(draw.m_Layout, m_Layout.get());
        }
        // Box reported itself animating; the layout clears that before the next overlay.
        EXPECT_EQ(CTestSpotOverlay::s_Draws[3].m_Animating, 0);
        // Target and opacity come back as the caller set them, but the layout pointer stays in the
        // record after drawing.
        EXPECT_EQ(params.m_bAnimating, 0);
        EXPECT_EQ(params.m_pTarget, &spy);
        EXPECT_EQ(params.m_Opacity, c.opacity);
        EXPECT_EQ(params.m_pLayout, m_Layout.get());
    }
}

TEST_F(FrameOverlayOptionsTest, DrawsNestedTransformsOntoTheTarget)
{
    ASSERT_TRUE(m_Layout);
    CSpyFrame spy(200, 200);
    m_Layout->DrawAt(spy, nullptr, false, nullptr);

    // Alpha is drawn untransformed: a plain blit of its square, the first drawing to reach the target. Twin's own
    // opacity 0.5 fades it without a transform, so it stays a plain blit, faded.
    ASSERT_EQ(spy.m_Blits.size(), 2u);
    EXPECT_EQ(spy.m_Blits[0].m_DestinationRect, (CRect{1, 2, 5, 6}));
    EXPECT_EQ(spy.m_Blits[0].m_Opacity, 1.0f);
    EXPECT_EQ(spy.m_Blits[1].m_DestinationRect, (CRect{1, 2, 5, 6}));
    EXPECT_EQ(spy.m_Blits[1].m_Opacity, 0.5f);

    // Deep and Twin are turned about and scaled from their position (20, 30), then moved by Box's shift; Inner put
    // the turn back to 0. Their opacity 0.25 reaches the target as alpha, truncated.
    struct Expected {
        float x, y, angle, scale;
        uint32_t alpha;
    } const expected[] = {
        {30.0f, 35.0f, 0.0f, 2.0f, 63},
        {30.0f, 35.0f, 90.0f, 2.0f, 63},
    };
    ASSERT_EQ(spy.m_Renders.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CSpyFrame::CRenderCall& call = spy.m_Renders[i];
        ASSERT_TRUE(call.m_Params) << i;
        EXPECT_NEAR(call.m_X, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(call.m_Y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(call.m_Params->m_Angle, expected[i].angle, 1e-3f) << i;
        EXPECT_FLOAT_EQ(call.m_Params->m_ScaleX, expected[i].scale) << i;
        EXPECT_FLOAT_EQ(call.m_Params->m_ScaleY, expected[i].scale) << i;
        // The top byte of the colour word is the alpha: 0.25 x 255 = 63.75, cut to 63.
        EXPECT_EQ(call.m_ColorWord >> 24, expected[i].alpha) << i;
    }
}

TEST_F(FrameOverlayOptionsTest, DrawAtStartsFromADefaultRecord)
{
    ASSERT_TRUE(m_Layout);
    CSpyFrame spy(200, 200);
    m_Layout->DrawAt(spy, nullptr, true, nullptr);
    const CRect::CPoint mouse{3, 4};
    m_Layout->DrawAt(spy, nullptr, false, &mouse);

    // Each pass draws four spots, so the second pass starts at index 4. Without a mouse point the
    // record holds (-1, -1).
    ASSERT_EQ(CTestSpotOverlay::s_Draws.size(), 8u);
    const CSpotDraw& plain = CTestSpotOverlay::s_Draws[0];
    EXPECT_EQ(plain.m_Editor, 1);
    EXPECT_EQ(plain.m_MousePoint.m_X, -1);
    EXPECT_EQ(plain.m_MousePoint.m_Y, -1);
    EXPECT_EQ(plain.m_Opacity, 1.0f);
    const CSpotDraw& hovered = CTestSpotOverlay::s_Draws[4];
    EXPECT_EQ(hovered.m_Editor, 0);
    EXPECT_EQ(hovered.m_MousePoint.m_X, 3);
    EXPECT_EQ(hovered.m_MousePoint.m_Y, 4);
}
