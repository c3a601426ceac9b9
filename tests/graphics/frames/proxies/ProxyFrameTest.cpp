/*
 * Tests the frames that stand between drawing code and a target frame and change coordinates,
 * clip, opacity, flags or timing before a call goes on. A test draws through a proxy onto a
 * CSpyFrame, whose lists record what arrived, and compares the records with numbers worked out by
 * hand. The object behind GetBlitTrans() is shared by the tests, and some change its opacity, so
 * the fixture sets it to 1 before and after each test. Some proxies alter the caller's
 * CBlitXParams during Render, so tests also check that it comes back as it was.
 */
#include "graphics/frames/proxies/ProxyFrame.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/BatchedProxyFrame.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "graphics/frames/proxies/RespectDestAlphaProxyFrame.h"
#include "tests/graphics/frames/SpyFrame.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

const CColor kOpaqueRed = MakeTestColor(255, 0, 0, 255);

// A 32-bit source whose every pixel is opaque green.
class ProxyFrame : public testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_TRUE(m_Source.Create(20, 20, 32));
        m_Source.Fill(MakeTestColor(0, 255, 0, 255));
        GetBlitTrans().SetOpacity(1.0f);
    }
    // gtest runs this even when a fatal ASSERT ends the test body early, so a changed opacity does
    // not reach the next test.
    void TearDown() override { GetBlitTrans().SetOpacity(1.0f); }

    CFrame m_Source;
};

} // namespace

TEST_F(ProxyFrame, WithoutATargetDrawsNothingAndAnswersZero)
{
    CProxyFrame proxy;
    proxy.SetPixel(1, 1, kOpaqueRed);
    // Starts non-zero, so the check below shows that GetRect writes zeros and does not just leave
    // the rectangle alone.
    CRect rect{1, 2, 3, 4};
    proxy.GetRect(rect);
    EXPECT_EQ(rect, (CRect{0, 0, 0, 0}));
    EXPECT_EQ(proxy.GetPixels(), nullptr);
    EXPECT_FALSE(proxy.BlitAt(m_Source, 0, 0, GetBlitTrans()));
}

TEST_F(ProxyFrame, OffsetMovesEveryCoordinateByTheOffset)
{
    CSpyFrame frame(100, 50);
    // The offset is where the target's origin lies in the proxy's coordinates, so it is subtracted
    // on the way down: (12, 7) reaches the target at (2, 2).
    COffsetProxyFrame proxy(&frame, 10, 5);

    proxy.SetPixel(12, 7, kOpaqueRed);
    EXPECT_EQ(frame.GetPixel(2, 2), 0xFFFF0000u);
    CColor read;
    EXPECT_TRUE(proxy.GetPixelColor(12, 7, read));
    EXPECT_EQ(read.GetWord(), 0xFFFF0000u);
    EXPECT_EQ(proxy.GetPixel(12, 7), 0xFFFF0000u);
    EXPECT_TRUE(proxy.IsOpaqueAt(12, 7));

    CRect rect;
    // Answers go the other way and add the offset: the target's {0, 0, 100, 50} is seen as {10, 5,
    // 110, 55}.
    proxy.GetRect(rect);
    EXPECT_EQ(rect, (CRect{10, 5, 110, 55}));
    EXPECT_EQ(proxy.GetLeft(), 10);
    EXPECT_EQ(proxy.GetTop(), 5);

    // Only the destination moves, to 20 - 10 = 10 and 20 - 5 = 15; the source rectangle is in the
    // source's own coordinates and must stay.
    proxy.Blit(m_Source, CRect{0, 0, 4, 4}, CRect{20, 20, 24, 24}, GetBlitTrans());
    // ASSERT, not EXPECT, because the next lines index the first record and must not run on an
    // empty list.
    ASSERT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_EQ(frame.m_Blits[0].m_SourceRect, (CRect{0, 0, 4, 4}));
    EXPECT_EQ(frame.m_Blits[0].m_DestinationRect, (CRect{10, 15, 14, 19}));

    proxy.FillRect(CRect{10, 5, 12, 6}, kOpaqueRed);
    proxy.ProxyClearRect(CRect{10, 5, 12, 6});
    ASSERT_EQ(frame.m_Fills.size(), 1u);
    EXPECT_EQ(frame.m_Fills[0].m_Rect, (CRect{0, 0, 2, 1}));
    ASSERT_EQ(frame.m_Clears.size(), 1u);
    EXPECT_EQ(frame.m_Clears[0].m_Rect, (CRect{0, 0, 2, 1}));

    const uint32_t word = 0xFF00FF00u;
    proxy.DrawLineFloat(10.5f, 5.5f, 20.5f, 6.5f, &word, 1.0f);
    ASSERT_EQ(frame.m_Lines.size(), 1u);
    EXPECT_FLOAT_EQ(frame.m_Lines[0].m_X1, 0.5f);
    EXPECT_FLOAT_EQ(frame.m_Lines[0].m_Y2, 1.5f);

    CBlitXParams params(&m_Source, 30.0f, 40.0f, 0.0f, 1.0f, 1.0f, kOpaqueRed, 0, 0.0f, 0.0f, true);
    // Emptied so that record 0 is the render below, whatever the earlier calls recorded.
    frame.m_Renders.clear();
    // The target sees 30 - 10 = 20 and 40 - 5 = 35, while the caller's object reads 30 again once
    // the call is over.
    proxy.Render(params);
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    EXPECT_FLOAT_EQ(frame.m_Renders[0].m_X, 20.0f);
    EXPECT_FLOAT_EQ(frame.m_Renders[0].m_Y, 35.0f);
    EXPECT_FLOAT_EQ(params.m_X, 30.0f) << "the renderable's position is restored";

    // A clip from a proxy above moves with the position, so the drawing stays inside it on the target.
    CClippedProxyFrame clipped(&proxy);
    // Given in the offset proxy's coordinates; less (10, 5) it reaches the target as {15, 30, 35,
    // 50}. The flag m_Clipped must also be back at 0 afterwards, or the caller's object would stay
    // clipped.
    clipped.SetClipRect(CRect{25, 35, 45, 55});
    frame.m_Renders.clear();
    clipped.Render(params);
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    EXPECT_EQ(frame.m_Renders[0].m_Clip, (CRect{15, 30, 35, 50}));
    EXPECT_FLOAT_EQ(frame.m_Renders[0].m_X, 20.0f);
    EXPECT_EQ(params.m_Clipped, 0);
}

TEST_F(ProxyFrame, ClipKeepsDrawingInsideTheClip)
{
    CSpyFrame frame(100, 100);
    CClippedProxyFrame proxy(&frame);
    proxy.SetClipRect(CRect{0, 0, 10, 10});

    // The clip cuts the 20 x 20 destination to 5 x 5, and the source loses the same 15 pixels at
    // the right and bottom, so the pixels keep their places and are not rescaled.
    EXPECT_TRUE(proxy.Blit(m_Source, CRect{0, 0, 20, 20}, CRect{5, 5, 25, 25}, GetBlitTrans()));
    ASSERT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_EQ(frame.m_Blits[0].m_DestinationRect, (CRect{5, 5, 10, 10}));
    EXPECT_EQ(frame.m_Blits[0].m_SourceRect, (CRect{0, 0, 5, 5}));
    // Wholly outside the clip: the answer is false and the target gets no call, so the count stays
    // at 1.
    EXPECT_FALSE(proxy.Blit(m_Source, CRect{0, 0, 20, 20}, CRect{30, 30, 50, 50}, GetBlitTrans()));
    EXPECT_EQ(frame.m_Blits.size(), 1u);

    // Left and top edges belong to the clip, right and bottom do not: x = 9 passes, while 10 and
    // -1 are dropped.
    struct Case {
        int32_t x, y;
        bool passed;
    } const cases[] = {{10, 3, false}, {9, 3, true}, {3, 10, false}, {-1, 0, false}, {0, 0, true}};
    for (const Case& c : cases) {
        // Without this the count would include the pixels of earlier cases.
        frame.m_Pixels.clear();
        proxy.SetPixel(c.x, c.y, kOpaqueRed);
        EXPECT_EQ(frame.m_Pixels.size(), c.passed ? 1u : 0u) << c.x << "," << c.y;
        // Reading is clipped as well: outside the clip the answer is 0, inside it is the red just
        // written.
        EXPECT_EQ(proxy.GetPixel(c.x, c.y) != 0, c.passed) << c.x << "," << c.y;
    }

    // Cut on three sides: {-5, -5, 5, 20} within {0, 0, 10, 10} leaves {0, 0, 5, 10}. The second
    // fill misses the clip and is not passed on, so one record is expected.
    proxy.FillRect(CRect{-5, -5, 5, 20}, kOpaqueRed);
    proxy.FillRect(CRect{20, 20, 30, 30}, kOpaqueRed);
    ASSERT_EQ(frame.m_Fills.size(), 1u);
    EXPECT_EQ(frame.m_Fills[0].m_Rect, (CRect{0, 0, 5, 10}));

    // The renderable's own clip is replaced for the call, then given back.
    CBlitXParams params(&m_Source, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, kOpaqueRed, 0, 0.0f, 0.0f, true);
    params.m_Clipped = 1;
    // Chosen not to overlap the proxy's clip: intersecting the two would leave nothing, so seeing
    // {0, 0, 10, 10} on the target proves a replacement.
    params.m_Clip = CRect{50, 50, 60, 60};
    proxy.Render(params);
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    EXPECT_EQ(frame.m_Renders[0].m_Clip, (CRect{0, 0, 10, 10}));
    EXPECT_EQ(params.m_Clip, (CRect{50, 50, 60, 60}));

    EXPECT_EQ(proxy.GetWidth(), 10);
    // Wholly past the 100 x 100 target. The size must come out as 0 and not negative; where the
    // empty rectangle lies is left open.
    proxy.SetClipRect(CRect{120, 130, 140, 150});
    CRect rect;
    proxy.GetRect(rect);
    EXPECT_EQ(rect.GetWidth(), 0);
    EXPECT_EQ(rect.GetHeight(), 0);
}

TEST_F(ProxyFrame, OffsetClipLimitsToTheClipInTheProxysCoordinates)
{
    CSpyFrame frame(100, 100);
    COffsetClippedProxyFrame proxy(&frame);
    proxy.SetOffset(10, 20);
    // The clip is in the proxy's coordinates, before the offset is taken off, so it covers {0, 0,
    // 20, 20} of the target.
    proxy.SetClipRect(CRect{10, 20, 30, 40});

    CRect rect;
    proxy.GetRect(rect);
    EXPECT_EQ(rect, (CRect{10, 20, 30, 40}));
    EXPECT_EQ(proxy.GetWidth(), 20);

    // Clipped first to {10, 20, 15, 25}, then moved by (-10, -20) to {0, 0, 5, 5}.
    proxy.FillRect(CRect{0, 0, 15, 25}, kOpaqueRed);
    ASSERT_EQ(frame.m_Fills.size(), 1u);
    EXPECT_EQ(frame.m_Fills[0].m_Rect, (CRect{0, 0, 5, 5}));

    // The last pixel inside the clip, landing on (19, 19); the next call, at x = 30, is on the
    // excluded right edge and leaves no record.
    proxy.SetPixel(29, 39, kOpaqueRed);
    proxy.SetPixel(30, 39, kOpaqueRed);
    ASSERT_EQ(frame.m_Pixels.size(), 1u);
    EXPECT_EQ(frame.m_Pixels[0].m_X, 19);
    EXPECT_EQ(frame.m_Pixels[0].m_Y, 19);

    // The clip leaves {25, 25, 30, 40}, which is {15, 5, 20, 20} on the target; the source is cut
    // to the same 5 x 15.
    EXPECT_TRUE(proxy.Blit(m_Source, CRect{0, 0, 20, 20}, CRect{25, 25, 45, 45}, GetBlitTrans()));
    ASSERT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_EQ(frame.m_Blits[0].m_DestinationRect, (CRect{15, 5, 20, 20}));
    EXPECT_EQ(frame.m_Blits[0].m_SourceRect, (CRect{0, 0, 5, 15}));
}

TEST_F(ProxyFrame, OpacityFadesFillsByRoundingAndRenderablesByTruncating)
{
    // Half of 255 is 127.5, which rounds to 128 for fills and pixels but truncates to 127 for
    // renderables; a quarter is 63.75, giving 64 and 63. An opacity of 2 acts as 1.
    struct Case {
        float opacity;
        uint32_t fillAlpha;
        uint32_t renderAlpha;
    } const cases[] = {{0.5f, 128, 127}, {1.0f, 255, 255}, {0.25f, 64, 63}, {2.0f, 255, 255}};
    for (const Case& c : cases) {
        CSpyFrame frame(10, 10);
        COpacityProxyFrame proxy(&frame, c.opacity);
        proxy.FillRect(CRect{0, 0, 1, 1}, MakeTestColor(10, 20, 30, 255));
        proxy.SetPixel(1, 1, MakeTestColor(10, 20, 30, 255));
        CBlitXParams params(&m_Source, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, MakeTestColor(255, 255, 255, 255), 0, 0.0f, 0.0f,
                            true);
        proxy.Render(params);
        ASSERT_EQ(frame.m_Fills.size(), 1u);
        // Only the alpha is scaled: 10, 20, 30 stay as 0x0A141E.
        EXPECT_EQ(frame.m_Fills[0].m_ColorWord, c.fillAlpha << 24 | 0x0A141Eu) << c.opacity;
        EXPECT_EQ(frame.m_Pixels[0].m_ColorWord >> 24, c.fillAlpha) << c.opacity;
        ASSERT_EQ(frame.m_Renders.size(), 1u);
        EXPECT_EQ(frame.m_Renders[0].m_ColorWord >> 24, c.renderAlpha) << c.opacity;
        EXPECT_EQ(params.m_Color.GetWord(), 0xFFFFFFFFu) << "restored";
    }

    CSpyFrame frame(10, 10);
    COpacityProxyFrame proxy(&frame, 0.5f);
    GetBlitTrans().SetOpacity(0.5f);
    // The proxy's opacity multiplies the one set for blits: 0.5 x 0.5 = 0.25 during the call,
    // after which the shared object holds 0.5 again.
    EXPECT_TRUE(proxy.BlitAt(m_Source, 0, 0, GetBlitTrans()));
    ASSERT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_FLOAT_EQ(frame.m_Blits[0].m_Opacity, 0.25f);
    EXPECT_FLOAT_EQ(GetBlitTrans().GetOpacity(), 0.5f);

    // At opacity 0 calls stop at the proxy: Blit and Render answer false, and the counts below
    // show only the blit made before.
    proxy.SetOpacity(0.0f);
    EXPECT_FALSE(proxy.BlitAt(m_Source, 0, 0, GetBlitTrans()));
    CBlitXParams params;
    params.m_Frame = &m_Source;
    EXPECT_FALSE(proxy.Render(params));
    proxy.FillRect(CRect{0, 0, 5, 5}, kOpaqueRed);
    proxy.Fill(kOpaqueRed);
    EXPECT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_TRUE(frame.m_Renders.empty());
    EXPECT_TRUE(frame.m_Fills.empty());
}

TEST_F(ProxyFrame, RespectingDestinationAlphaTurnsBlitsIntoTransformedBlits)
{
    CSpyFrame frame(50, 50);
    CRespectDestAlphaProxyFrame proxy(&frame);
    GetBlitTrans().SetOpacity(0.5f);
    // The proxy builds a CBlitXParams and renders it. Its position is where the whole source's
    // corner would lie: 12 - 2 = 10 and 13 - 3 = 10.
    proxy.Blit(m_Source, CRect{2, 3, 10, 10}, CRect{12, 13, 20, 20}, GetBlitTrans());
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    const CBlitXParams* const params = frame.m_Renders[0].m_Params.get();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->m_Frame, &m_Source);
    EXPECT_FLOAT_EQ(params->m_X, 10.0f);
    EXPECT_FLOAT_EQ(params->m_Y, 10.0f);
    EXPECT_EQ(params->m_Flags, uint32_t{CRenderableObject::RespectDestinationAlpha});
    // The blit opacity of 0.5 travels as the alpha of a white tint, 127.5 rounded to 128, or 0x80.
    EXPECT_EQ(params->m_Color.GetWord(), 0x80FFFFFFu);
    EXPECT_EQ(params->m_Clipped, 1);
    EXPECT_EQ(params->m_Clip, (CRect{0, 0, 50, 50}));

    CBlitXParams renderable(&m_Source, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, kOpaqueRed, CRenderableObject::Additive, 0.0f,
                            0.0f, true);
    // The flag is added to those already set for the length of the call, so Additive still reaches
    // the target and is all the caller finds afterwards.
    proxy.Render(renderable);
    EXPECT_EQ(frame.m_Renders[1].m_Flags,
              uint32_t{CRenderableObject::Additive | CRenderableObject::RespectDestinationAlpha});
    EXPECT_EQ(renderable.m_Flags, uint32_t{CRenderableObject::Additive});
}

TEST_F(ProxyFrame, BoundsGrowByUnionAndMeasureWithoutATarget)
{
    CGetBoundsProxyFrame measure;
    const uint32_t word = 0xFFFFFFFFu;
    // The expected box adds half the width, 1, on each side and rounds outward: 9.2 goes down to
    // 9, 21.7 up to 22 and 11.2 up to 12.
    measure.DrawLineFloat(10.2f, 10.2f, 20.7f, 10.2f, &word, 2.0f);
    EXPECT_EQ(measure.GetBounds(), (CRect{9, 9, 22, 12}));
    measure.FillRect(CRect{0, 0, 0, 0}, kOpaqueRed);
    EXPECT_EQ(measure.GetBounds(), (CRect{9, 9, 22, 12})) << "an all-zero rectangle adds nothing";
    // Left moves to -3 and bottom to 30, while top 9 and right 22 already reach further and stay.
    measure.SetPixel(-3, 30, kOpaqueRed);
    EXPECT_EQ(measure.GetBounds(), (CRect{-3, 9, 22, 30}));

    CRect rect;
    measure.GetRect(rect);
    // As large as the frames' coordinates go, with room for a proxy's offset over it: a balloon's layout measured
    // through one moves the rectangle by a screen's width.
    constexpr int32_t half = CRect::kLargestCoordinate / 2;
    EXPECT_EQ(rect, (CRect{-half, -half, half, half}));
    EXPECT_EQ(measure.GetWidth(), CRect::kLargestCoordinate);
    EXPECT_EQ(measure.GetPixels(), nullptr);
    // Starts red to show that the output is zeroed even though the answer is false.
    CColor color = kOpaqueRed;
    EXPECT_FALSE(measure.GetPixelColor(0, 0, color));
    EXPECT_EQ(color.GetWord(), 0u);

    // A transformed blit measured without a target is not drawn but still covers its rectangle.
    CGetBoundsProxyFrame blitBounds;
    // Turned 90 degrees about its corner at (100, 50), the 20 x 20 source runs down and to the
    // left, so it covers x 80 to 100 and y 50 to 70.
    CBlitXParams params(&m_Source, 100.0f, 50.0f, 90.0f, 1.0f, 1.0f, kOpaqueRed, 0, 0.0f, 0.0f, true);
    EXPECT_TRUE(blitBounds.Render(params));
    EXPECT_EQ(blitBounds.GetBounds(), (CRect{80, 50, 100, 70}));
    EXPECT_EQ(params.m_Visible, 1);

    CSpyFrame frame(40, 40);
    CGetBoundsProxyFrame withTarget(&frame);
    // With a target the call is both measured and drawn: the box is the source's size from (5, 6),
    // and the pixel there is green.
    EXPECT_TRUE(withTarget.BlitAt(m_Source, 5, 6, GetBlitTrans()));
    EXPECT_EQ(withTarget.GetBounds(), (CRect{5, 6, 25, 26}));
    EXPECT_EQ(frame.GetPixel(5, 6), 0xFF00FF00u);
    withTarget.GetRect(rect);
    EXPECT_EQ(rect, (CRect{0, 0, 40, 40}));
}

TEST_F(ProxyFrame, BatchReplaysEveryRecordInOrderWithItsOwnOpacityAndColour)
{
    CSpyFrame frame(30, 30);
    CBatchedProxyFrame batch(&frame);
    // Maps each index to itself; only the rectangle of the remap is checked.
    uint8_t identity[256];
    for (int32_t i = 0; i < 256; ++i)
        identity[i] = static_cast<uint8_t>(i);

    GetBlitTrans().SetOpacity(0.5f);
    EXPECT_TRUE(batch.BlitAt(m_Source, 1, 2, GetBlitTrans()));
    // Changed after the blit was recorded, to show that the blit replays with the 0.5 it was
    // recorded with and that Replay leaves the current 0.75 in place.
    GetBlitTrans().SetOpacity(0.75f);
    batch.RemapRect(CRect{0, 0, 4, 4}, CPaletteRemap{identity});
    batch.FillRect(CRect{0, 0, 2, 2}, MakeTestColor(255, 0, 0, 128));
    batch.ProxyClearRect(CRect{1, 1, 2, 2});
    batch.DrawLine(0, 5, 4, 5, kOpaqueRed);
    const uint32_t word = 0x400000FFu;
    batch.DrawLineFloat(0.5f, 8.5f, 6.5f, 8.5f, &word, 3.0f);
    batch.SetPixel(7, 9, MakeTestColor(0, 0, 255, 64));
    batch.EndRecording();
    EXPECT_TRUE(frame.m_Blits.empty() && frame.m_Fills.empty() && frame.m_Pixels.empty()) << "nothing drawn yet";

    batch.Replay();
    ASSERT_EQ(frame.m_Blits.size(), 1u);
    EXPECT_EQ(frame.m_Blits[0].m_Source, &m_Source);
    EXPECT_EQ(frame.m_Blits[0].m_DestinationRect, (CRect{1, 2, 21, 22}));
    EXPECT_FLOAT_EQ(frame.m_Blits[0].m_Opacity, 0.5f);
    EXPECT_FLOAT_EQ(GetBlitTrans().GetOpacity(), 0.75f);
    ASSERT_EQ(frame.m_Remaps.size(), 1u);
    EXPECT_EQ(frame.m_Remaps[0].m_Rect, (CRect{0, 0, 4, 4}));
    ASSERT_EQ(frame.m_Fills.size(), 1u);
    EXPECT_EQ(frame.m_Fills[0].m_ColorWord, 0x80FF0000u) << "a translucent fill replays translucent";
    ASSERT_EQ(frame.m_Clears.size(), 1u);
    EXPECT_EQ(frame.m_Clears[0].m_Rect, (CRect{1, 1, 2, 2}));
    // Two lines were recorded, but only the float one shows up in m_Lines; the integer one is
    // checked by its pixel at (0, 5).
    ASSERT_EQ(frame.m_Lines.size(), 1u);
    EXPECT_EQ(frame.m_Lines[0].m_ColorWord, word);
    EXPECT_FLOAT_EQ(frame.m_Lines[0].m_Width, 3.0f);
    ASSERT_EQ(frame.m_Pixels.size(), 1u);
    EXPECT_EQ(frame.m_Pixels[0].m_ColorWord, 0x400000FFu);
    EXPECT_EQ(frame.GetPixel(0, 5), 0xFFFF0000u) << "the integer line is drawn";

    // A second replay draws the same again; a reset recording draws nothing.
    batch.Replay();
    EXPECT_EQ(frame.m_Blits.size(), 2u);
    batch.ResetRecording();
    batch.EndRecording();
    batch.Replay();
    EXPECT_EQ(frame.m_Blits.size(), 2u);
}
