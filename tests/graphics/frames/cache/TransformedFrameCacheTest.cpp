/*
 * Checks the cache of transformed copies kept for a source frame, and the proxy frame that draws
 * through it. Most tests build a small source, describe drawings that differ in one setting, and
 * look at which copy comes back and how many the cache holds. The later tests send the same kind
 * of drawing through the proxy, either into a spy that records what reaches the target or into a
 * real frame whose pixels are compared with a direct drawing. Cache state hangs on the source
 * frame, so the fixture's new source gives each test an empty cache.
 */
#include "graphics/frames/cache/TransformedFrameCache.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/cache/TransformedFrameCacheProxyFrame.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "tests/graphics/frames/SpyFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The pitch counts pixels here, not bytes, since it is added to x before the product is scaled by
// 4. It works for 32-bit frames only, and nothing checks x or y against the frame's size.
void StorePixel(CFrame& frame, int32_t x, int32_t y, uint32_t value)
{
    std::memcpy(frame.GetPixels() + 4 * (y * frame.GetPitch() + x), &value, 4);
}

// An opaque 6 x 4 source of distinct colours.
void MakeSource(CFrame& source)
{
    // ASSERT_TRUE returns from this helper only, so the calling test runs on after a failed
    // Create.
    ASSERT_TRUE(source.Create(6, 4, 32));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
            StorePixel(source, x, y, 0xFF000000u | uint32_t(40 * x + 20) << 16 | uint32_t(60 * y + 10) << 8 | 90);
}

// The opaque grey background is the same in each destination, so two drawings can be compared
// pixel by pixel, untouched parts included.
void MakeDestination(CFrame& destination)
{
    ASSERT_TRUE(destination.Create(32, 32, 32));
    for (int32_t i = 0; i < 32 * 32; ++i)
        StorePixel(destination, i % 32, i / 32, 0xFF303030u);
}

// Scale is fixed at 1, and the defaults are an opaque white tint, no flips and a pivot of (0, 0).
// A drawing made with angle 0 and these defaults therefore needs no transform, and a test names
// just the setting it is about.
CBlitXParams Drawing(CFrame* frame, float x, float y, float angle,
                     const CColor& tint = MakeTestColor(255, 255, 255, 255), uint32_t flags = 0, float pivotX = 0.0f,
                     float pivotY = 0.0f)
{
    return CBlitXParams(frame, x, y, angle, 1.0f, 1.0f, tint, flags, pivotX, pivotY, true);
}

class TransformedFrameCache : public testing::Test {
protected:
    void SetUp() override { MakeSource(m_Source); }

    CFrame m_Source;
};

} // namespace

// Position is no part of what identifies a copy: (0, 0) and (40, -7) at 15 degrees give the same
// pointer, and the count stays 1. Angle, tint, flips and pivot are each part of it.
TEST_F(TransformedFrameCache, ReusesACopyForTheSameTransformAnywhere)
{
    CFrame* const first = CTransformedFrameCache::Get(m_Source, Drawing(&m_Source, 0.0f, 0.0f, 15.0f));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CTransformedFrameCache::Get(m_Source, Drawing(&m_Source, 40.0f, -7.0f, 15.0f)), first);
    CTransformedFrameCache* const cache = CTransformedFrameCache::GetCache(m_Source);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetCount(), 1);

    // Each case changes one setting of the first drawing by a small amount. The next float above
    // 15 must already give another copy, so angles are compared exactly and not within a
    // tolerance.
    struct Case {
        const char* name;
        CBlitXParams params;
    } const others[] = {
        {"next angle", Drawing(&m_Source, 0.0f, 0.0f, std::nextafter(15.0f, 16.0f))},
        {"tint", Drawing(&m_Source, 0.0f, 0.0f, 15.0f, MakeTestColor(255, 255, 254, 255))},
        {"flip",
         Drawing(&m_Source, 0.0f, 0.0f, 15.0f, MakeTestColor(255, 255, 255, 255), CRenderableObject::FlipVertical)},
        {"pivot", Drawing(&m_Source, 0.0f, 0.0f, 15.0f, MakeTestColor(255, 255, 255, 255), 0, 1.0f, 0.0f)},
    };
    // Starts at the one copy made above and rises with each case, which also shows that earlier
    // copies are still held. It ends at 5.
    int32_t count = 1;
    for (const Case& c : others) {
        EXPECT_NE(CTransformedFrameCache::Get(m_Source, c.params), first) << c.name;
        EXPECT_EQ(cache->GetCount(), ++count) << c.name;
    }

    // The copies are the cache's "Channels", so the object editor shows them.
    const auto* const channels =
        dynamic_cast<const CPropertyArrayProperty*>(cache->GetClassInfo()->FindProperty("Channels"));
    ASSERT_NE(channels, nullptr);
    EXPECT_STREQ(channels->GetCategory(), "Channels");
    EXPECT_EQ(channels->GetCount(cache), count);
}

TEST_F(TransformedFrameCache, BuildsTheCopyAroundThePivotAndAOnePixelFrameForNothing)
{
    // Turned by 45 degrees the corners land at (0, 0), (4.24, 4.24), (1.41, 7.07) and (-2.83, 2.83).
    std::unique_ptr<CFrame> turned = BuildTransformedFrame(m_Source, Drawing(&m_Source, 0.0f, 0.0f, 45.0f));
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetBitDepth(), 32);
    // The leftmost corner, -2.83, rounds down to -3 and the rightmost, 4.24, rounds up to 5, which
    // makes the width 8. Downwards 0 to 7.07 needs 8 rows.
    EXPECT_EQ(turned->GetLeft(), -3);
    EXPECT_EQ(turned->GetTop(), 0);
    EXPECT_EQ(turned->GetWidth(), 8);
    EXPECT_EQ(turned->GetHeight(), 8);
    // GetPixel takes coordinates that include the frame's left and top, so (0, 1) lies just below
    // the pivot and (-3, 7) is the bottom left pixel of the copy.
    EXPECT_EQ(turned->GetPixel(0, 1) >> 24, 255u) << "the source's corner pixel, opaque";
    EXPECT_EQ(turned->GetPixel(-3, 7) >> 24, 0u) << "outside the turned source, transparent";

    // No pixel is stored, so the frame has nothing visible to draw. The result must still be a
    // frame, 1 x 1, and not null, because null is the answer when no copy could be kept. Being
    // cached, it also spares a second build for the same transform.
    CFrame clear;
    ASSERT_TRUE(clear.Create(5, 5, 32));
    CFrame* const empty = CTransformedFrameCache::Get(clear, Drawing(&clear, 0.0f, 0.0f, 45.0f));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetWidth(), 1);
    EXPECT_EQ(empty->GetHeight(), 1);
    EXPECT_EQ(CTransformedFrameCache::Get(clear, Drawing(&clear, 3.0f, 3.0f, 45.0f)), empty);
}

TEST_F(TransformedFrameCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsed)
{
    // Held by pointer so that the last step can destroy it while the test is still running. The
    // cache pointer below must not be used after that.
    auto source = std::make_unique<CFrame>();
    MakeSource(*source);
    CTransformedFrameCache* const cache = CTransformedFrameCache::GetCache(*source);
    ASSERT_NE(cache, nullptr);
    // The three drawings differ in tint alone, so their copies have the same size and each costs
    // the same amount of memory. That lets the budget be set as a number of copies.
    const CBlitXParams a = Drawing(source.get(), 0.0f, 0.0f, 180.0f);
    const CBlitXParams b = Drawing(source.get(), 0.0f, 0.0f, 180.0f, MakeTestColor(255, 0, 0, 255));
    const CBlitXParams c = Drawing(source.get(), 0.0f, 0.0f, 180.0f, MakeTestColor(0, 255, 0, 255));
    cache->GetOrBuild(*source, a);
    const int64_t one = cache->GetMemoryUsed();
    ASSERT_GT(one, 0);
    cache->SetMemoryBudget(2 * one);

    // The order matters: b is built after a, but a is asked for again before c arrives. With room
    // for two, c pushes out b, the one unused for longest, and not a, the one built first.
    cache->GetOrBuild(*source, b);
    cache->GetOrBuild(*source, a);
    cache->GetOrBuild(*source, c);
    EXPECT_NE(cache->Find(a), nullptr) << "used again after b, so kept";
    EXPECT_EQ(cache->Find(b), nullptr);
    EXPECT_NE(cache->Find(c), nullptr);
    EXPECT_EQ(cache->GetMemoryUsed(), 2 * one);

    // The newest copy stays even alone past the budget; a copy that passes it by itself is not made.
    cache->SetMemoryBudget(one / 2);
    EXPECT_EQ(cache->GetCount(), 1);
    EXPECT_NE(cache->Find(c), nullptr);
    // The refused copy must not push out c on its way, hence the second look at the count.
    EXPECT_EQ(cache->GetOrBuild(*source, b), nullptr);
    EXPECT_EQ(cache->GetCount(), 1);

    // The copies go with their source.
    source.reset();
}

// A drawing without turn, tint, flip or scale goes to the target with the source frame itself,
// moved to whole pixels: 10.4 becomes 10 and 20.6 becomes 21. A turned one goes out with the
// cached copy in place of the source.
TEST_F(TransformedFrameCache, ProxyDrawsPlainDrawingsAtTheNearestPixelAndOthersFromTheirCopy)
{
    CSpyFrame frame(40, 40);
    CTransformedFrameCacheProxyFrame proxy;
    proxy.SetTarget(&frame);

    CBlitXParams plain = Drawing(&m_Source, 10.4f, 20.6f, 0.0f);
    proxy.Render(plain);
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    ASSERT_NE(frame.m_Renders[0].m_Params, nullptr);
    EXPECT_EQ(frame.m_Renders[0].m_Params->m_Frame, &m_Source);
    EXPECT_FLOAT_EQ(frame.m_Renders[0].m_X, 10.0f);
    EXPECT_FLOAT_EQ(frame.m_Renders[0].m_Y, 21.0f);

    CBlitXParams turned = Drawing(&m_Source, 10.0f, 20.0f, 15.0f);
    proxy.Render(turned);
    // Rendered twice with the same parameters, so that the two recorded drawings can be shown to
    // share one copy.
    proxy.Render(turned);
    ASSERT_EQ(frame.m_Renders.size(), 3u);
    const CBlitXParams* const prepared = frame.m_Renders[1].m_Params.get();
    ASSERT_NE(prepared, nullptr);
    EXPECT_NE(prepared->m_Frame, &m_Source);
    // The turn is already in the copy's pixels. The prepared drawing must therefore carry angle 0,
    // scale 1 and a white tint, or the target would apply the transform a second time.
    EXPECT_EQ(prepared->m_Angle, 0.0f);
    EXPECT_EQ(prepared->m_ScaleX, 1.0f);
    EXPECT_EQ(prepared->m_Color.GetWord(), 0xFFFFFFFFu);
    EXPECT_EQ(frame.m_Renders[2].m_Params->m_Frame, prepared->m_Frame);
    // The proxy works on parameters of its own and leaves the caller's as they were, so a caller
    // can render them again.
    EXPECT_FLOAT_EQ(turned.m_X, 10.0f);
}

// Through the cache a drawing looks as drawn directly: flips, tint and pivot act once.
TEST_F(TransformedFrameCache, ProxyDrawsWhatTheDirectDrawingDraws)
{
    struct Case {
        const char* name;
        float angle;
        CColor tint;
        uint32_t flags;
        float pivotX, pivotY;
    } const cases[] = {
        {"flipped and tinted", 0.0f, MakeTestColor(255, 128, 255, 255), CRenderableObject::FlipHorizontal, 0.0f, 0.0f},
        {"turned about a pivot", 90.0f, MakeTestColor(255, 255, 255, 255), 0, 2.0f, 1.0f},
        {"both flips, turned, pivot", 180.0f, MakeTestColor(255, 255, 255, 255),
         CRenderableObject::FlipHorizontal | CRenderableObject::FlipVertical, 3.0f, 2.0f},
    };
    // Both destinations start the same and get the same drawing, one directly and one through the
    // proxy, so a difference can come only from the route.
    for (const Case& c : cases) {
        CFrame direct;
        CFrame cached;
        MakeDestination(direct);
        MakeDestination(cached);
        CBlitXParams drawing = Drawing(&m_Source, 12.0f, 14.0f, c.angle, c.tint, c.flags, c.pivotX, c.pivotY);
        CFrame::BlitX(direct, drawing);
        CTransformedFrameCacheProxyFrame proxy;
        proxy.SetTarget(&cached);
        EXPECT_TRUE(proxy.Render(drawing)) << c.name;
        int32_t failures = 0;
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 32; ++x) {
                const uint32_t want = direct.GetPixel(x, y);
                const uint32_t got = cached.GetPixel(x, y);
                // Shifts 0, 8 and 16 cover the three colour channels; the alpha byte is left out.
                // A channel may differ by up to 3, and at most six failures are reported for a
                // case, so that a wholly wrong picture does not flood the log.
                for (int32_t shift = 0; shift < 24; shift += 8) {
                    const int32_t difference = std::abs(int32_t(got >> shift & 0xFF) - int32_t(want >> shift & 0xFF));
                    if (difference > 3 && failures++ < 6)
                        ADD_FAILURE() << c.name << " at " << x << "," << y << ": " << std::hex << got << " for "
                                      << want;
                }
            }
        }
    }
}

TEST_F(TransformedFrameCache, ProxyDrawsDirectlyWhatIsTooLargeToKeep)
{
    CTransformedFrameCache* const cache = CTransformedFrameCache::GetCache(m_Source);
    ASSERT_NE(cache, nullptr);
    // Must come before the drawing. One copy turned by 15 degrees needs more than 16, so the cache
    // refuses it and the proxy has to pass on the original parameters: the source frame, still at
    // angle 15.
    cache->SetMemoryBudget(16);
    CSpyFrame frame(40, 40);
    CTransformedFrameCacheProxyFrame proxy;
    proxy.SetTarget(&frame);
    CBlitXParams turned = Drawing(&m_Source, 10.0f, 20.0f, 15.0f);
    EXPECT_TRUE(proxy.Render(turned));
    ASSERT_EQ(frame.m_Renders.size(), 1u);
    EXPECT_EQ(frame.m_Renders[0].m_Params->m_Frame, &m_Source);
    EXPECT_FLOAT_EQ(frame.m_Renders[0].m_Params->m_Angle, 15.0f);
    EXPECT_EQ(cache->GetCount(), 0);
}
