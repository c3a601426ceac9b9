/*
 * Tests the two proxies that scale what is drawn through them; COffsetRotateScaleProxyFrame also
 * turns and tints. Points are mapped about a centre and shifted by an offset, while blits reach
 * the target as renders of transformed parameters. The tests read the mapped values from a
 * CSpyFrame's records and check that the caller's own renderables keep their values. As the
 * opacity in GetBlitTrans() is shared, the fixture sets it to 1 around each test.
 */
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "graphics/frames/proxies/ScaledOffsetProxyFrame.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/shapes/CircleRenderer.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DFillRenderer.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "tests/graphics/frames/SpyFrame.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

const CColor kWhite = MakeTestColor(255, 255, 255, 255);

class TransformingProxyFrame : public testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_TRUE(m_Source.Create(8, 8, 32));
        m_Source.Fill(MakeTestColor(0, 200, 0, 255));
        GetBlitTrans().SetOpacity(1.0f);
    }
    void TearDown() override { GetBlitTrans().SetOpacity(1.0f); }

    CFrame m_Source;
};

} // namespace

TEST_F(TransformingProxyFrame, ScaledOffsetMapsPointsAboutItsCentre)
{
    // The offset comes off before scaling about the centre: in the third case (110 - 10 - 100) x 2
    // + 100 = 100. Taking it off after scaling would give 110.
    struct Case {
        float scale, offsetX, centreX, centreY;
        int32_t x, y, targetX, targetY;
    } const cases[] = {
        {2.0f, 0.0f, 100.0f, 100.0f, 110, 100, 120, 100},
        {2.0f, 0.0f, 100.0f, 100.0f, 100, 100, 100, 100},
        {2.0f, 10.0f, 100.0f, 100.0f, 110, 100, 100, 100},
        {0.5f, 0.0f, 0.0f, 0.0f, 5, 3, 2, 2}, // 2.5 and 1.5 round to even
    };
    for (const Case& c : cases) {
        CSpyFrame frame(300, 300);
        CScaledOffsetProxyFrame proxy(&frame);
        proxy.SetScaleAndOffset(c.scale, c.offsetX, 0.0f);
        proxy.SetCenter(c.centreX, c.centreY);
        proxy.SetPixel(c.x, c.y, kWhite);
        ASSERT_EQ(frame.m_Pixels.size(), 1u);
        EXPECT_EQ(frame.m_Pixels[0].m_X, c.targetX) << c.scale << " " << c.x;
        EXPECT_EQ(frame.m_Pixels[0].m_Y, c.targetY) << c.scale << " " << c.y;
    }

    CSpyFrame frame(1024, 768);
    CScaledOffsetProxyFrame proxy(&frame);
    proxy.SetScaleAndOffset(2.0f, 0.0f, 0.0f);
    // SetCenter has not been called, so this shows the centre the proxy starts with: (512, 384),
    // the middle of this target, stays in place at scale 2.
    const CFrameInterface::CFloatPoint centre = proxy.MapPoint({512.0f, 384.0f});
    EXPECT_FLOAT_EQ(centre.m_X, 512.0f);
    EXPECT_FLOAT_EQ(centre.m_Y, 384.0f);

    proxy.SetCenter(0.0f, 0.0f);
    proxy.SetScaleAndOffset(0.5f, 0.0f, 0.0f);
    // Each edge is mapped and rounded by itself, to even: 0.5 goes to 0 and 1.5 to 2, so the 2 x 2
    // rectangle stays 2 x 2 at half scale.
    proxy.FillRect(CRect{1, 1, 3, 3}, kWhite);
    ASSERT_EQ(frame.m_Fills.size(), 1u);
    EXPECT_EQ(frame.m_Fills[0].m_Rect, (CRect{0, 0, 2, 2}));

    // The end points are halved, 2 to 1 and 8 to 4, but the line keeps its width of 1.
    proxy.DrawLine(2, 4, 6, 8, kWhite);
    ASSERT_FALSE(frame.m_Lines.empty());
    EXPECT_FLOAT_EQ(frame.m_Lines[0].m_X1, 1.0f);
    EXPECT_FLOAT_EQ(frame.m_Lines[0].m_Y2, 4.0f);
    EXPECT_FLOAT_EQ(frame.m_Lines[0].m_Width, 1.0f);
}

TEST_F(TransformingProxyFrame, ScaledOffsetDrawsFramesAndKnownRenderablesScaled)
{
    CSpyFrame frame(100, 100);
    CScaledOffsetProxyFrame proxy(&frame);
    proxy.SetCenter(0.0f, 0.0f);
    proxy.SetScaleAndOffset(2.0f, 1.0f, 0.0f);
    GetBlitTrans().SetOpacity(0.5f);

    // The source's corner would lie at 12 - 2 = 10, which maps to (10 - 1) x 2 = 18 across and 10
    // x 2 = 20 down, the y offset being 0.
    EXPECT_TRUE(proxy.Blit(m_Source, CRect{2, 2, 8, 8}, CRect{12, 12, 18, 18}, GetBlitTrans()));
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    const CBlitXParams* const blit = frame.m_Renders[0].m_Params.get();
    ASSERT_NE(blit, nullptr);
    EXPECT_FLOAT_EQ(blit->m_X, 18.0f);
    EXPECT_FLOAT_EQ(blit->m_Y, 20.0f);
    EXPECT_FLOAT_EQ(blit->m_ScaleX, 2.0f);
    EXPECT_EQ(blit->m_Color.GetWord(), 0x80FFFFFFu);
    EXPECT_EQ(blit->m_Clip, (CRect{0, 0, 100, 100}));
    // Twice its size, from 18 to 34 across and 20 to 36 down.
    for (const int32_t x : {18, 33, 34})
        EXPECT_EQ((frame.GetPixel(x, 22) >> 8 & 0xFF) != 0, x < 34) << x;
    // One row above the top edge at 20, so still untouched.
    EXPECT_EQ(frame.GetPixel(20, 19), 0u);

    // Scales multiply, 0.5 x 2 = 1 and 1.5 x 2 = 3, and the position maps like a point: (5 - 1) x
    // 2 = 8.
    CBlitXParams params(&m_Source, 5.0f, 6.0f, 30.0f, 0.5f, 1.5f, kWhite, 0, 0.0f, 0.0f, true);
    proxy.Render(params);
    ASSERT_NE(frame.m_Renders.back().m_Params, nullptr);
    EXPECT_FLOAT_EQ(frame.m_Renders.back().m_Params->m_ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(frame.m_Renders.back().m_Params->m_ScaleY, 3.0f);
    EXPECT_FLOAT_EQ(frame.m_Renders.back().m_X, 8.0f);
    EXPECT_FLOAT_EQ(params.m_X, 5.0f) << "the caller's parameters stay as they were";
    EXPECT_FLOAT_EQ(params.m_ScaleX, 0.5f);

    CCircleRenderer circle(3.0f, 4.0f, 5.0f, kWhite, 1.0f);
    frame.m_Renders.clear();
    // The centre maps to (3 - 1) x 2 = 4 and 4 x 2 = 8; the caller's circle must still have its
    // radius of 5 after the call.
    proxy.Render(circle);
    EXPECT_FLOAT_EQ(frame.m_Renders.front().m_X, 4.0f);
    EXPECT_FLOAT_EQ(frame.m_Renders.front().m_Y, 8.0f);
    EXPECT_FLOAT_EQ(circle.m_Radius, 5.0f);
}

TEST_F(TransformingProxyFrame, RotateScaleComposesAnglesWrappingOnce)
{
    // The sum is corrected by one full turn at most: 390 becomes 30 and -60 becomes 300, but -400
    // only reaches -40, so a result can still be negative.
    struct Case {
        float rotation, angle, expected;
    } const cases[] = {{90.0f, 300.0f, 30.0f}, {0.0f, -400.0f, -40.0f}, {-90.0f, 30.0f, 300.0f}, {0.0f, 30.0f, 30.0f}};
    for (const Case& c : cases) {
        CSpyFrame frame(50, 50);
        COffsetRotateScaleProxyFrame proxy;
        proxy.SetTarget(&frame);
        proxy.SetRotation(c.rotation);
        // The two axes scale apart: 1 x 2 = 2 across and 0.5 x 3 = 1.5 down.
        proxy.SetScaleXY({2.0f, 3.0f});
        CBlitXParams params(&m_Source, 0.0f, 0.0f, c.angle, 1.0f, 0.5f, kWhite, 0, 0.0f, 0.0f, false);
        proxy.Render(params);
        ASSERT_EQ(frame.m_Renders.size(), 1u);
        ASSERT_NE(frame.m_Renders[0].m_Params, nullptr);
        EXPECT_NEAR(frame.m_Renders[0].m_Params->m_Angle, c.expected, 1e-3f) << c.rotation << " + " << c.angle;
        EXPECT_FLOAT_EQ(frame.m_Renders[0].m_Params->m_ScaleX, 2.0f);
        EXPECT_FLOAT_EQ(frame.m_Renders[0].m_Params->m_ScaleY, 1.5f);
    }
}

TEST_F(TransformingProxyFrame, RotateScaleTurnsPointsAndTintsWhatItDraws)
{
    CSpyFrame frame(100, 100);
    COffsetRotateScaleProxyFrame proxy;
    proxy.SetTarget(&frame);

    CFrameInterface::CFloatPoint out;
    proxy.SetRotation(90.0f);
    proxy.SetCenter({10.0f, 10.0f});
    proxy.SetOffset({1.0f, 0.0f});
    // The point lies 10 to the right of the centre; the quarter turn puts it 10 below, at (10,
    // 20), and the offset is then added, giving (11, 20). Here the offset is added after turning,
    // unlike in CScaledOffsetProxyFrame, which subtracts it first.
    proxy.TransformPoint(out, {20.0f, 10.0f});
    EXPECT_NEAR(out.m_X, 11.0f, 1e-3f);
    EXPECT_NEAR(out.m_Y, 20.0f, 1e-3f);

    proxy.SetRotation(0.0f);
    proxy.SetCenter({0.0f, 0.0f});
    proxy.SetOffset({0.0f, 0.0f});
    proxy.SetScale(2.0f);
    // Kept as the alpha of the tint colour: 127.5 is truncated to 127, or 0x7F, with the colour
    // parts still white.
    proxy.SetOpacity(0.5f);
    EXPECT_TRUE(proxy.IsColorActive());
    EXPECT_EQ(proxy.GetColor().GetWord(), 0x7FFFFFFFu);
    // The tint multiplies the fill's colour: white leaves 200, 100, 50 as 0xC86432, and the alpha
    // falls from 255 to 127.
    proxy.FillRect(CRect{1, 1, 2, 2}, MakeTestColor(200, 100, 50, 255));
    ASSERT_EQ(frame.m_Fills.size(), 1u);
    EXPECT_EQ(frame.m_Fills[0].m_Rect, (CRect{2, 2, 4, 4}));
    EXPECT_EQ(frame.m_Fills[0].m_ColorWord, 0x7FC86432u);

    // Replaces the whole tint, including the alpha set by SetOpacity, so the pixel below is opaque
    // again; its green is multiplied by 0 and disappears.
    proxy.SetColor(MakeTestColor(255, 0, 255, 255));
    proxy.SetPixel(3, 4, MakeTestColor(100, 100, 100, 255));
    ASSERT_EQ(frame.m_Pixels.size(), 1u);
    EXPECT_EQ(frame.m_Pixels[0].m_X, 6);
    EXPECT_EQ(frame.m_Pixels[0].m_Y, 8);
    EXPECT_EQ(frame.m_Pixels[0].m_ColorWord, 0xFF640064u);

    // Turned, a rectangle becomes a filled four-point shape.
    proxy.SetRotation(10.0f);
    frame.m_Renders.clear();
    proxy.FillRect(CRect{10, 10, 20, 20}, kWhite);
    // Still the one fill from before the turn: the new rectangle went out as a render instead.
    EXPECT_EQ(frame.m_Fills.size(), 1u);
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    EXPECT_EQ(frame.m_Renders[0].m_ColorWord, 0xFFFF00FFu);

    // A renderable it does not know is only moved: neither turned nor tinted.
    CCircleRenderer circle(5.0f, 0.0f, 3.0f, MakeTestColor(10, 20, 30, 255), 1.0f);
    frame.m_Renders.clear();
    proxy.Render(circle);
    EXPECT_EQ(frame.m_Renders.front().m_ColorWord, 0xFF0A141Eu);
    CFrameInterface::CFloatPoint moved;
    // The expected place is taken from the proxy itself, since the turn of 10 degrees and the
    // scale of 2 are still set.
    proxy.TransformPoint(moved, {5.0f, 0.0f});
    EXPECT_FLOAT_EQ(frame.m_Renders.front().m_X, moved.m_X);
    EXPECT_FLOAT_EQ(circle.m_X, 5.0f);
}

TEST_F(TransformingProxyFrame, RotateScaleBlitsThePartOfTheSourceItIsGiven)
{
    struct Case {
        CRect sourceRect;
        bool part;
    } const cases[] = {{CRect{0, 0, 8, 8}, false}, {CRect{2, 0, 6, 8}, true}};
    for (const Case& c : cases) {
        CSpyFrame frame(50, 50);
        COffsetRotateScaleProxyFrame proxy;
        proxy.SetTarget(&frame);
        proxy.SetOffset({10.0f, 0.0f});
        // The destination is the source rectangle moved by 5, so the whole frame's corner falls on
        // 5 in both cases and, with the offset of 10, m_X is 15 for both.
        CRect destination = c.sourceRect;
        destination.Offset(5, 5);
        EXPECT_TRUE(proxy.Blit(m_Source, c.sourceRect, destination, GetBlitTrans()));
        ASSERT_EQ(frame.m_Renders.size(), 1u);
        const CBlitXParams* const params = frame.m_Renders[0].m_Params.get();
        ASSERT_NE(params, nullptr);
        EXPECT_FLOAT_EQ(params->m_X, 15.0f);
        // A sub-rectangle is set only when the source rectangle is less than the whole 8 x 8
        // frame.
        EXPECT_EQ(params->HasSubRect(), c.part);
        // The first column of the part, 17 in the second case; column 15 belongs to the frame but
        // lies left of the part, so there it must stay empty.
        EXPECT_EQ(frame.GetPixel(15 + c.sourceRect.m_Left, 5), 0xFF00C800u);
        EXPECT_EQ(frame.GetPixel(15, 5) != 0, !c.part) << "only the part is drawn";
    }
}
