/*
 * Draws small sources into a 24 x 24 destination through CFrame::BlitX and compares the pixels
 * with references worked out by hand. A CBlitXParams carries position, angle, scale, tint, flags
 * and pivot in, and brings the drawn bounds back out, so a test can tell a skipped drawing from a
 * refused one by looking at bounds and answer together. The fixture supplies a fresh source and
 * destination for each test; a test that draws several times refills the destination itself, as
 * earlier pixels would otherwise remain.
 */
#include "graphics/frames/frame/BlitXParams.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/cache/MaxAlphaFrameProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "tests/graphics/frames/SpyFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr uint32_t kBlitBackground = 0xFF000000u;

// Coordinates count from the first stored pixel, without the frame's corner offset, and are not
// checked against its size. The pitch is counted in pixels of 4 bytes, so this suits 32-bit frames
// only. Copying bytes avoids any demand on the alignment of the pixel memory.
void StoreBlitPixel(CFrame& frame, int32_t x, int32_t y, uint32_t value)
{
    std::memcpy(frame.GetPixels() + 4 * (y * frame.GetPitch() + x), &value, 4);
}

uint32_t LoadBlitPixel(const CFrame& frame, int32_t x, int32_t y)
{
    uint32_t value = 0;
    std::memcpy(&value, frame.GetPixels() + 4 * (y * frame.GetPitch() + x), 4);
    return value;
}

// An opaque 4 x 3 source of distinct colours, so that any misplaced pixel shows.
uint32_t SourceColor(int32_t x, int32_t y)
{
    // Neighbours differ by 60 in red or 70 in green, far more than the tolerance of 2 used below.
    // The largest values, at (3, 2), are 200, 170 and 80, so no channel spills into the next.
    return 0xFF000000u | uint32_t(60 * x + 20) << 16 | uint32_t(70 * y + 30) << 8 | uint32_t(15 * (x + y) + 5);
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper; the
// calling test goes on.
void MakeBlitSource(CFrame& source)
{
    ASSERT_TRUE(source.Create(4, 3, 32));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            StoreBlitPixel(source, x, y, SourceColor(x, y));
}

void MakeBlitDestination(CFrame& destination, int32_t size = 24)
{
    ASSERT_TRUE(destination.Create(size, size, 32));
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x)
            StoreBlitPixel(destination, x, y, kBlitBackground);
}

// Every pixel of the destination against the reference (a colour per pixel), within the tolerance per channel.
void ExpectImage(const CFrame& destination, const std::function<uint32_t(int32_t, int32_t)>& reference,
                 int32_t tolerance, const char* what)
{
    // Counts channels, not pixels, and rises only when a difference exceeds the tolerance. After
    // eight reports the rest stay silent, so a wholly wrong image does not flood the log.
    int32_t failures = 0;
    for (int32_t y = 0; y < destination.GetHeight(); ++y) {
        for (int32_t x = 0; x < destination.GetWidth(); ++x) {
            const uint32_t got = LoadBlitPixel(destination, x, y);
            const uint32_t want = reference(x, y);
            // All four channels are compared, alpha included.
            for (int32_t shift = 0; shift < 32; shift += 8) {
                // Converted to signed before subtracting, as an unsigned difference would wrap
                // when the result is darker than the reference.
                const int32_t difference = std::abs(int32_t(got >> shift & 0xFF) - int32_t(want >> shift & 0xFF));
                if (difference > tolerance && failures++ < 8)
                    ADD_FAILURE() << what << " at " << x << "," << y << ": " << std::hex << got << " for " << want;
            }
        }
    }
}

// Full white as a tint leaves the source's colours as they are; a lower alpha only fades them.
CColor White(int32_t alpha = 255)
{
    return MakeTestColor(255, 255, 255, alpha);
}

class TransformedBlit : public testing::Test {
protected:
    void SetUp() override
    {
        MakeBlitSource(m_Source);
        MakeBlitDestination(m_Destination);
    }

    CFrame m_Source;
    CFrame m_Destination;
};

} // namespace

TEST_F(TransformedBlit, TurnsAndFlipsAgainstReferenceImages)
{
    // Source pixel (i, j) at position (10, 10): each case says where it lands.
    struct Case {
        const char* name;
        float angle;
        uint32_t flags;
        uint32_t highQuality;
        // Written backwards, from destination to source, so that each destination pixel can be
        // looked up. The result may lie outside the source; the range test in the loop turns that
        // into background. A pixel covers a unit square, so a turn or flip about the edge at 10
        // puts source index 0 on pixel 9, not 10: hence 9 - x. The quarter turn therefore fills
        // columns 7 to 9 and rows 10 to 13.
        std::function<bool(int32_t, int32_t, int32_t*, int32_t*)> sourceOf; // destination pixel to source pixel
    } const cases[] = {
        {"quarter turn clockwise", 90.0f, 0, 0,
         [](int32_t x, int32_t y, int32_t* i, int32_t* j) {
             *i = y - 10;
             *j = 9 - x;
             return true;
         }},
        {"half turn", 180.0f, 0, 0,
         [](int32_t x, int32_t y, int32_t* i, int32_t* j) {
             *i = 9 - x;
             *j = 9 - y;
             return true;
         }},
        {"vertical flip, unturned", 0.0f, CRenderableObject::FlipVertical, 0,
         [](int32_t x, int32_t y, int32_t* i, int32_t* j) {
             *i = x - 10;
             *j = 9 - y;
             return true;
         }},
        {"horizontal flip", 0.0f, CRenderableObject::FlipHorizontal, 0,
         [](int32_t x, int32_t y, int32_t* i, int32_t* j) {
             *i = 9 - x;
             *j = y - 10;
             return true;
         }},
        {"quarter turn, high quality", 90.0f, 0, CBlitXParams::HighQuality,
         [](int32_t x, int32_t y, int32_t* i, int32_t* j) {
             *i = y - 10;
             *j = 9 - x;
             return true;
         }},
    };
    for (const Case& c : cases) {
        MakeBlitDestination(m_Destination);
        CBlitXParams params(&m_Source, 10.0f, 10.0f, c.angle, 1.0f, 1.0f, White(), c.flags | c.highQuality, 0.0f, 0.0f,
                            true);
        EXPECT_TRUE(CFrame::BlitX(m_Destination, params)) << c.name;
        ExpectImage(
            m_Destination,
            [&](int32_t x, int32_t y) {
                int32_t i = 0, j = 0;
                c.sourceOf(x, y, &i, &j);
                return i >= 0 && i < 4 && j >= 0 && j < 3 ? SourceColor(i, j) : kBlitBackground;
            },
            2, c.name);
    }
}

TEST_F(TransformedBlit, TakesThePlainBlitOnlyForWholeUnturnedUnscaledDrawings)
{
    CFrame plain;
    MakeBlitDestination(plain);
    // The reference is drawn at (10, 8), the same place as the cases below, and covers {10, 8, 14,
    // 11}.
    plain.BlitAt(m_Source, 10, 20 - 12, GetBlitTrans());

    // At 0.6 degrees the lower left corner moves left by 3 * sin, about 0.03, and the right side
    // drops by 4 * sin, about 0.04. Rounding outward turns these slivers into a whole extra column
    // at 9 and an extra row up to 12. At x = 10.25 the right edge of 14.25 rounds up to 15.
    struct Case {
        float angle;
        float x;
        CRect bounds;
    } const cases[] = {
        {0.4f, 10.0f, CRect{10, 8, 14, 11}},  // below half a degree: the plain blit
        {-0.5f, 10.0f, CRect{10, 8, 14, 11}}, // exactly half a degree still counts as unturned
        {0.6f, 10.0f, CRect{9, 8, 14, 12}},   // anti-aliased: the turned corners widen the bounds
        {0.0f, 10.25f, CRect{10, 8, 15, 11}}, // not on a whole pixel
    };
    for (const Case& c : cases) {
        MakeBlitDestination(m_Destination);
        CBlitXParams params(&m_Source, c.x, 8.0f, c.angle, 1.0f, 1.0f, White(), 0, 0.0f, 0.0f, true);
        EXPECT_TRUE(CFrame::BlitX(m_Destination, params)) << c.angle;
        EXPECT_EQ(params.m_DrawnBounds, c.bounds) << c.angle << " at " << c.x;
        // Rows with these bounds are the ones expected to take the plain blit, so they must match
        // it byte for byte, with no tolerance.
        if (c.bounds == CRect{10, 8, 14, 11}) {
            EXPECT_EQ(std::memcmp(m_Destination.GetPixels(), plain.GetPixels(), 24 * 24 * 4), 0) << c.angle;
        }
    }
}

TEST_F(TransformedBlit, SkipsSourcesTooFaintToShow)
{
    // The rows put the limit at an alpha of 10, whether the faintness comes from the source or
    // from the tint.
    struct Case {
        int32_t sourceAlpha;
        int32_t tintAlpha;
        bool drawn;
    } const cases[] = {{9, 255, false}, {10, 255, true}, {255, 8, false}, {255, 10, true}};
    for (const Case& c : cases) {
        CFrame faint;
        EXPECT_TRUE(faint.Create(2, 2, 32));
        // Only one of the four pixels is written, so a single pixel that is opaque enough is
        // sufficient for the frame to be drawn.
        StoreBlitPixel(faint, 1, 1, uint32_t(c.sourceAlpha) << 24 | 0xFFFFFF);
        MakeBlitDestination(m_Destination);
        CBlitXParams params(&faint, 3.0f, 3.0f, 30.0f, 1.0f, 1.0f, White(c.tintAlpha), 0, 0.0f, 0.0f, true);
        // Skipping a faint source still counts as success; the empty bounds are what show that
        // nothing was drawn.
        EXPECT_TRUE(CFrame::BlitX(m_Destination, params));
        EXPECT_EQ(params.m_DrawnBounds.IsEmpty(), !c.drawn) << c.sourceAlpha << " x " << c.tintAlpha;
    }
}

TEST_F(TransformedBlit, RefusesImpossibleDrawingsAndCullsFarOnes)
{
    struct Case {
        const char* name;
        bool intoItself;
        float x, scale;
        // A drawing that cannot be done answers false, while one that merely falls outside the
        // destination answers true. At scale 2 the source is 8 pixels wide, so from x = -40 it
        // ends long before column 0.
        bool answer;
    } const cases[] = {
        {"into itself", true, 0.0f, 1.0f, false},
        {"zero scale", false, 5.0f, 0.0f, false},
        {"negative scale", false, 5.0f, -1.0f, false},
        {"far left", false, -40.0f, 2.0f, true},
    };
    for (const Case& c : cases) {
        CBlitXParams params(&m_Source, c.x, 5.0f, 20.0f, c.scale, c.scale, White(), 0, 0.0f, 0.0f, true);
        // Filled with a non-empty rectangle beforehand, so the check below proves that BlitX
        // clears the bounds on each of these early exits.
        params.m_DrawnBounds = CRect{1, 1, 2, 2};
        CFrame& destination = c.intoItself ? m_Source : m_Destination;
        EXPECT_EQ(CFrame::BlitX(destination, params), c.answer) << c.name;
        EXPECT_EQ(params.m_DrawnBounds, (CRect{0, 0, 0, 0})) << c.name;
    }
}

// The pixels of a frame may lie far from its hot spot; where they land decides the culling, not the position.
TEST_F(TransformedBlit, DrawsAFrameWhosePixelsLieFarFromItsHotSpot)
{
    // The pixels start 100 to the right of the hot spot. Turned by 1 degree, their first corner
    // lands at about x = -95 + 99.98 = 4.98 and y = 2 + 1.75 = 3.75, inside the destination
    // although the position is far outside it. Rounding all four corners outward gives {4, 3, 9,
    // 7}.
    m_Source.SetCornerOffset(100, 0);
    CBlitXParams params(&m_Source, -95.0f, 2.0f, 1.0f, 1.0f, 1.0f, White(), 0, 0.0f, 0.0f, true);
    EXPECT_TRUE(CFrame::BlitX(m_Destination, params));
    EXPECT_EQ(params.m_DrawnBounds, (CRect{4, 3, 9, 7}));
    EXPECT_NE(LoadBlitPixel(m_Destination, 6, 5), kBlitBackground);
}

TEST_F(TransformedBlit, MeasuresWithoutDrawingAndKeepsInsideItsClip)
{
    // The last argument is false here: nothing is drawn, but the bounds are still worked out, 4 *
    // 2 wide and 3 * 2 high.
    CBlitXParams hidden(&m_Source, 10.0f, 10.0f, 0.0f, 2.0f, 2.0f, White(), 0, 0.0f, 0.0f, false);
    CFrame::BlitX(m_Destination, hidden);
    EXPECT_EQ(hidden.m_DrawnBounds, (CRect{10, 10, 18, 16}));
    ExpectImage(
        m_Destination, [](int32_t, int32_t) { return kBlitBackground; }, 0, "hidden");

    CBlitXParams clipped(&m_Source, 10.0f, 10.0f, 0.0f, 2.0f, 2.0f, White(), 0, 0.0f, 0.0f, true);
    // The flag and the rectangle are set together. The bounds reported afterwards are those of the
    // clipped drawing, not of the whole one.
    clipped.m_Clipped = 1;
    clipped.m_Clip = CRect{0, 0, 14, 12};
    EXPECT_TRUE(CFrame::BlitX(m_Destination, clipped));
    EXPECT_EQ(clipped.m_DrawnBounds, (CRect{10, 10, 14, 12}));
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x)
            if (x >= 14 || y >= 12) {
                EXPECT_EQ(LoadBlitPixel(m_Destination, x, y), kBlitBackground) << x << "," << y;
            }
    // The last pixel inside the clip must be drawn, which catches a clip that cuts one pixel too
    // many.
    EXPECT_NE(LoadBlitPixel(m_Destination, 13, 11), kBlitBackground);
}

TEST_F(TransformedBlit, TintsMultiplyOrAddOnEitherPath)
{
    // A grey source of 100 over a grey destination of 80: multiplied, the tinted source replaces the destination;
    // added, the tinted source adds to it.
    struct Case {
        const char* name;
        float angle;
        uint32_t flags;
        // The tint is (128, 255, 0), so the source's 100 becomes 100 * 128 / 255, about 50, in
        // red, stays 100 in green and falls to 0 in blue. Adding these to 80 gives 130, 180 and
        // 80. Both paths have to agree on this.
        int32_t red, green, blue;
    } const cases[] = {
        {"multiplied, plain blit", 0.0f, 0, 50, 100, 0},
        {"multiplied, anti-aliased", 90.0f, 0, 50, 100, 0},
        {"added, plain blit", 0.0f, CRenderableObject::Additive, 80 + 50, 80 + 100, 80},
        {"added, anti-aliased", 90.0f, CRenderableObject::Additive, 80 + 50, 80 + 100, 80},
    };
    CFrame grey;
    EXPECT_TRUE(grey.Create(2, 2, 32));
    for (int32_t i = 0; i < 4; ++i)
        StoreBlitPixel(grey, i % 2, i / 2, 0xFF646464u);
    for (const Case& c : cases) {
        EXPECT_TRUE(m_Destination.Create(24, 24, 32));
        for (int32_t i = 0; i < 24 * 24; ++i)
            StoreBlitPixel(m_Destination, i % 24, i / 24, 0xFF505050u);
        CBlitXParams params(&grey, 10.0f, 10.0f, c.angle, 1.0f, 1.0f, MakeTestColor(128, 255, 0, 255), c.flags, 0.0f,
                            0.0f, true);
        EXPECT_TRUE(CFrame::BlitX(m_Destination, params)) << c.name;
        // The quarter turn swings the image to the left of its position, so its first pixel is in
        // column 9 instead of 10.
        const int32_t x = c.angle == 0.0f ? 10 : 9;
        const uint32_t got = LoadBlitPixel(m_Destination, x, 10);
        // The blenders shift by 16 where 255 * 255 is full strength, so each channel may fall short by a little.
        EXPECT_NEAR(int32_t(got >> 16 & 0xFF), c.red, 4) << c.name;
        EXPECT_NEAR(int32_t(got >> 8 & 0xFF), c.green, 4) << c.name;
        EXPECT_NEAR(int32_t(got & 0xFF), c.blue, 4) << c.name;
    }
}

// The tint is an argument of its own drawing: a later drawing through a tint blit type that gives no tint of its own
// does not take the last drawing's colour.
TEST_F(TransformedBlit, ATintStaysWithItsOwnDrawing)
{
    CFrame grey;
    ASSERT_TRUE(grey.Create(2, 2, 32));
    for (int32_t i = 0; i < 4; ++i)
        StoreBlitPixel(grey, i % 2, i / 2, 0xFF646464u);
    for (const uint32_t flags : {0u, static_cast<uint32_t>(CRenderableObject::Additive)}) {
        CBlitXParams tinted(&grey, 10.0f, 10.0f, 0.0f, 1.0f, 1.0f, MakeTestColor(255, 0, 0, 255), flags, 0.0f, 0.0f,
                            true);
        ASSERT_TRUE(CFrame::BlitX(m_Destination, tinted));
        // Makes sure the tinted drawing really showed; otherwise the checks below would pass
        // without testing anything.
        ASSERT_NE(LoadBlitPixel(m_Destination, 10, 10), kBlitBackground);
        // Has to be the same blit type that BlitX uses for these flags, or a tint left behind
        // would go unnoticed. The casts give both branches one common type.
        CTintBlitType& blitType = flags ? static_cast<CTintBlitType&>(GetBlitTransBlendAddColor())
                                        : static_cast<CTintBlitType&>(GetBlitTransBlendMultColor());
        EXPECT_EQ(blitType.GetTint(), 0u) << flags;
        // Clears the tinted pixels, so that whatever is found afterwards comes from the second
        // drawing.
        MakeBlitDestination(m_Destination);
        // With a tint of 0 the multiplying type writes black and the adding type adds nothing, so
        // on a black background both leave the background colour.
        m_Destination.BlitAt(grey, 10, 10, blitType);
        EXPECT_EQ(LoadBlitPixel(m_Destination, 10, 10), kBlitBackground) << flags;
    }
}

TEST_F(TransformedBlit, ShrinksThroughTheHalfSizeCopies)
{
    // Column 0 red, the others blue: only the averaging of the half-size copies gives a quarter of red at a
    // quarter of the size; sampling the source there would read pure blue.
    CFrame source;
    ASSERT_TRUE(source.Create(4, 4, 32));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            StoreBlitPixel(source, x, y, x == 0 ? 0xFFFF0000u : 0xFF0000FFu);
    // Two halvings take 4 pixels to 1. The first mixes columns 0 and 1 to half red, the second
    // mixes that with pure blue, which leaves a quarter: red 255 / 4, about 64, and blue about
    // 191.
    CBlitXParams params(&source, 10.0f, 10.0f, 0.0f, 0.25f, 0.25f, White(), 0, 0.0f, 0.0f, true);
    EXPECT_TRUE(CFrame::BlitX(m_Destination, params));
    EXPECT_EQ(params.m_DrawnBounds, (CRect{10, 10, 11, 11}));
    const uint32_t got = LoadBlitPixel(m_Destination, 10, 10);
    EXPECT_NEAR(int32_t(got >> 16 & 0xFF), 64, 2);
    EXPECT_NEAR(int32_t(got & 0xFF), 191, 2);
}

TEST_F(TransformedBlit, ConvertsAShallowSourceToThirtyTwoBitsForGood)
{
    CFrame shallow;
    ASSERT_TRUE(shallow.Create(3, 2, 24));
    // Three bytes per pixel at this depth, 18 in all.
    std::memset(shallow.GetPixels(), 0x80, 3 * 2 * 3);
    shallow.SetCornerOffset(-1, -2);
    // The source itself is changed by being drawn: afterwards it has 32 bits, keeps its corner
    // offset and has an opaque alpha filled in.
    CBlitXParams params(&shallow, 10.0f, 10.0f, 45.0f, 1.0f, 1.0f, White(), 0, 0.0f, 0.0f, true);
    EXPECT_TRUE(CFrame::BlitX(m_Destination, params));
    EXPECT_EQ(shallow.GetBitDepth(), 32);
    EXPECT_EQ(shallow.GetLeft(), -1);
    EXPECT_EQ(shallow.GetTop(), -2);
    // GetPixel counts from the hot spot, so with the corner at (-1, -2) this is the pixel one to
    // the right and one below the first.
    EXPECT_EQ(shallow.GetPixel(0, -1), 0xFF808080u);
}

TEST_F(TransformedBlit, HitTestsThroughTheInverseTransformIgnoringTheTint)
{
    CFrame holed;
    ASSERT_TRUE(holed.Create(4, 4, 32));
    // Pixel (2, 1) is the one opaque spot that a hit can find.
    StoreBlitPixel(holed, 2, 1, 0xFF112233u);
    struct Case {
        // Turned back by 37 degrees, the point one to the left of the pivot comes to about (1.2,
        // 1.6) and the one above it to about (1.4, 0.2), both outside the opaque pixel.
        int32_t x, y;
        bool hit;
    } const cases[] = {{20, 30, true}, {19, 30, false}, {20, 29, false}};
    for (const Case& c : cases) {
        // Pivot (2, 1) lands on (20, 30), whatever the turn and the tint.
        CBlitXParams params(&holed, 20.0f, 30.0f, 37.0f, 1.0f, 1.0f, MakeTestColor(0, 0, 0, 0), 0, 2.0f, 1.0f, true);
        CColor color;
        EXPECT_EQ(params.GetColorAt(c.x, c.y, &color), c.hit) << c.x << "," << c.y;
        // The colour is compared only after a hit. It is the source's own, although the tint has
        // no alpha and would hide a drawing.
        if (c.hit) {
            EXPECT_EQ(color.GetWord(), 0xFF112233u);
        }
    }

    CBlitXParams flipped(&holed, 0.0f, 0.0f, 0.0f, 2.0f, 1.0f, White(), CRenderableObject::FlipHorizontal, 0.0f, 0.0f,
                         true);
    // The flip mirrors about the pivot without shifting by the width, so x is divided by -2: -4
    // gives 2. The vertical scale is 1 and leaves y alone.
    const CFrameInterface::CFloatPoint p = flipped.InverseTransformPoint({-4.0f, 1.0f});
    EXPECT_FLOAT_EQ(p.m_X, 2.0f);
    EXPECT_FLOAT_EQ(p.m_Y, 1.0f);
}

TEST_F(TransformedBlit, DrawsOnlyThePartNamedBySubRectangle)
{
    CBlitXParams params(&m_Source, 10.0f, 10.0f, 90.0f, 1.0f, 1.0f, White(), 0, 0.0f, 0.0f, true);
    // In source pixels, with right and bottom excluded: columns 1 and 2 of rows 0 and 1.
    params.m_SubRect = CFRect{1.0f, 0.0f, 3.0f, 2.0f};
    EXPECT_TRUE(CFrame::BlitX(m_Destination, params));
    ExpectImage(
        m_Destination,
        [](int32_t x, int32_t y) {
            const int32_t i = y - 10, j = 9 - x;
            return i >= 1 && i < 3 && j >= 0 && j < 2 ? SourceColor(i, j) : kBlitBackground;
        },
        2, "part");

    CFrame plain;
    MakeBlitDestination(plain);
    CBlitXParams unturned(&m_Source, 10.0f, 10.0f, 0.0f, 1.0f, 1.0f, White(), 0, 0.0f, 0.0f, true);
    unturned.m_SubRect = CFRect{1.0f, 0.0f, 3.0f, 2.0f};
    EXPECT_TRUE(CFrame::BlitX(plain, unturned));
    // The part keeps its place within the whole drawing instead of moving to the position: source
    // column 1 lands on 11, and column 10, where the omitted column 0 would be, stays background.
    EXPECT_EQ(unturned.m_DrawnBounds, (CRect{11, 10, 13, 12}));
    EXPECT_EQ(LoadBlitPixel(plain, 11, 10), SourceColor(1, 0));
    EXPECT_EQ(LoadBlitPixel(plain, 10, 10), kBlitBackground);
}
