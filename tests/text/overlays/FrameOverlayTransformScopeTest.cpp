/*
 * Checks that a scope puts a transforming proxy in place of the record's target while it lives and
 * restores the target when it ends. Each case fills a record, blits one square through it and
 * looks at whether the spy received a plain blit or a transformed one.
 */
#include "text/overlays/FrameOverlayTransformScope.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/SpyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"

#include <gtest/gtest.h>

#include <cstdint>

using EOpacity = CFrameOverlayTransformScope::EOpacity;

// A 2 x 2 square blitted at (12, 24) inside the scope, turned about and scaled from (10, 20).
TEST(FrameOverlayTransformScope, DrawsThroughTheRecordsTransformOnlyWhileItLives)
{
    // A blit's distance from the pivot (10, 20), here (2, 4), is scaled and turned, then pivot and
    // offset are added. Scale (2, 3) gives (10 + 4, 20 + 12) = (14, 32); a half turn with offset
    // (1, 1) gives (10 - 2 + 1, 20 - 4 + 1) = (9, 17).
    struct Case {
        const char* name;
        EOpacity mode;
        bool enabled;
        float opacity;
        CFrameInterface::CFloatPoint offset, scale;
        float rotation;
        // A plain blit at (12, 24) reaches the target when nothing transforms.
        bool plain;
        float x, y, angle, scaleX, scaleY;
        uint32_t alpha;
    } const cases[] = {
        {"identity", EOpacity::kAsColor, true, 1.0f, {0, 0}, {1, 1}, 0.0f, true, 0, 0, 0, 0, 0, 0},
        {"disabled", EOpacity::kThroughFade, false, 0.5f, {3, 4}, {2, 2}, 90.0f, true, 0, 0, 0, 0, 0, 0},
        // Fading kinds fade through their own proxy, so a fade alone leaves the blit a plain one.
        {"fade alone", EOpacity::kThroughFade, true, 0.5f, {0, 0}, {1, 1}, 0.0f, true, 0, 0, 0, 0, 0, 0},
        {"offset", EOpacity::kAsColor, true, 1.0f, {3.5f, -2}, {1, 1}, 0.0f, false, 15.5f, 22, 0, 1, 1, 255},
        {"scale", EOpacity::kAsColor, true, 1.0f, {0, 0}, {2, 3}, 0.0f, false, 14, 32, 0, 2, 3, 255},
        {"turn", EOpacity::kAsColor, true, 1.0f, {1, 1}, {1, 1}, 180.0f, false, 9, 17, 180, 1, 1, 255},
        {"colour", EOpacity::kAsColor, true, 0.5f, {0, 0}, {1, 1}, 0.0f, false, 12, 24, 0, 1, 1, 127},
        {"fade", EOpacity::kThroughFade, true, 0.5f, {0, 0}, {2, 2}, 0.0f, false, 14, 28, 0, 2, 2, 127},
    };
    CFrame square;
    EXPECT_TRUE(square.Create(2, 2, 32));
    for (const Case& c : cases) {
        CSpyFrame spy(64, 64);
        CFrameOverlayDrawParams params;
        params.m_pTarget = &spy;
        params.m_Opacity = c.opacity;
        params.m_Offset = c.offset;
        params.m_Scale = c.scale;
        params.m_Rotation = c.rotation;
        {
            const CFrameOverlayTransformScope scope(params, CFrameInterface::CFloatPoint{10.0f, 20.0f}, c.mode,
                                                    c.enabled);
            EXPECT_EQ(scope.IsTransforming(), !c.plain) << c.name;
            // The blit must go through the record's target, as only that pointer is exchanged; a
            // blit on the spy itself would bypass the transform. The inner block ends the scope
            // before the checks below.
            params.m_pTarget->BlitAt(square, 12, 24, GetBlitTrans());
        }
        EXPECT_EQ(params.m_pTarget, &spy) << c.name;
        if (c.plain) {
            EXPECT_TRUE(spy.m_Renders.empty()) << c.name;
            ASSERT_EQ(spy.m_Blits.size(), 1u) << c.name;
            EXPECT_EQ(spy.m_Blits[0].m_DestinationRect, (CRect{12, 24, 14, 26})) << c.name;
            // A plain case has no render call, so reading the first one below would run past the
            // end of an empty list.
            continue;
        }
        ASSERT_EQ(spy.m_Renders.size(), 1u) << c.name;
        const CSpyFrame::CRenderCall& call = spy.m_Renders[0];
        ASSERT_TRUE(call.m_Params) << c.name;
        EXPECT_NEAR(call.m_X, c.x, 1e-4f) << c.name;
        EXPECT_NEAR(call.m_Y, c.y, 1e-4f) << c.name;
        EXPECT_NEAR(call.m_Params->m_Angle, c.angle, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(call.m_Params->m_ScaleX, c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(call.m_Params->m_ScaleY, c.scaleY) << c.name;
        // Opacity 0.5 becomes 127, 127.5 cut down. With kAsColor a fade alone is enough for a
        // transformed blit; with kThroughFade it reaches the colour only alongside another
        // transform.
        EXPECT_EQ(call.m_ColorWord >> 24, c.alpha) << c.name;
    }
}
