/*
 * Checks how plain frames turn into run-length planes, from the code bytes of one row up to a
 * whole filter chain. Small builders make a 32-bit frame and the expected codes; the encoder then
 * rewrites the frame in place, and the tests read it back as raw bytes, through CRunPlane or as
 * colours. Encoding depends on process-wide settings, the on/off switch and the fill threshold,
 * which the fixture sets before each test. The later tests add the filter that picks the encoding
 * mode and the depth conversion that runs after it.
 */
#include "graphics/frames/cache/RunLengthEncoder.h"

#include "graphics/blit/GamePalette.h"
#include "graphics/frames/cache/RunPlane.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/filters/FilterChangeBitDepth.h"
#include "graphics/frames/filters/FilterRLEColor0.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include "support/FrameEncodingScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// Pixels are written as alpha, red, green, blue from the top byte down, so these three are opaque.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// The process-wide switches come back whatever a test sets.
class RunLengthEncoderTest : public testing::Test {
protected:
    // The expected codes in this suite depend on a threshold of 8, so it is set afresh even though
    // one test changes it case by case.
    void SetUp() override
    {
        SetRunLengthEncoding(true);
        SetFillThreshold(8);
    }

    // A member is constructed before SetUp runs and destroyed after the test body, so it spans
    // every change of the settings, including those of a test that stops early.
    const FrameEncodingScope m_Encoding;
};

void MakeFrame32(CFrame& frame, const std::vector<uint32_t>& pixels, int32_t width)
{
    // The height follows from the pixel count, which has to be a multiple of the width: 24 pixels
    // at width 6 make 4 rows.
    const auto height = static_cast<int32_t>(pixels.size()) / width;
    ASSERT_TRUE(frame.Create(width, height, 32));
    std::memcpy(frame.GetPixels(), pixels.data(), pixels.size() * 4);
}

std::vector<uint32_t> Repeat(uint32_t pixel, int32_t count)
{
    return std::vector<uint32_t>(static_cast<size_t>(count), pixel);
}

std::vector<uint32_t> Join(std::initializer_list<std::vector<uint32_t>> parts)
{
    std::vector<uint32_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The codes of a one-row plane, after its size word.
std::vector<uint8_t> RowBytes(const uint8_t* plane)
{
    // The size word counts its own 4 bytes, so the codes run from plane + 4 up to plane + size.
    int32_t size = 0;
    std::memcpy(&size, plane, 4);
    return std::vector<uint8_t>(plane + 4, plane + size);
}

// Expected codes: a code byte, then pixels as their 4 bytes.
struct Codes {
    std::vector<uint8_t> bytes;
    // Returning the object itself lets a whole expected row be written as one chain of calls in
    // the tables.
    Codes& Code(int32_t code)
    {
        bytes.push_back(static_cast<uint8_t>(code));
        return *this;
    }
    Codes& Pixels(uint32_t pixel, int32_t count = 1)
    {
        // The low byte goes first, which is how a 32-bit pixel lies in memory on a little-endian
        // machine: kRed becomes 00 00 FF FF.
        for (int32_t i = 0; i < count; ++i)
            for (int32_t b = 0; b < 4; ++b)
                bytes.push_back(static_cast<uint8_t>(pixel >> (8 * b)));
        return *this;
    }
};

TEST_F(RunLengthEncoderTest, WritesSkipsFillsAndLiteralsOfOneRow)
{
    // A code with the top bit set skips up to 127 pixels, so 200 splits into 0xFF (127) and 0xC9
    // (73). A code of 0x40 plus n, n up to 63, is followed by n literal pixels. A smaller code n
    // repeats the one pixel after it n times, so 100 splits into 63 and 37. A fill needs more
    // equal pixels than the threshold: 9 make one at threshold 8, while 8 stay literal. Skipping
    // goes by alpha, not by value, since 0x00FFFFFF is skipped too.
    const struct Case {
        const char* what;
        int32_t threshold;
        std::vector<uint32_t> row;
        Codes expected;
    } cases[] = {
        {"200 transparent", 8, Repeat(0, 200), Codes().Code(0xFF).Code(0xC9)},
        {"9 equal is a fill", 8, Repeat(kRed, 9), Codes().Code(9).Pixels(kRed)},
        {"8 equal stay a literal", 8, Repeat(kRed, 8), Codes().Code(0x48).Pixels(kRed, 8)},
        {"100 equal", 8, Repeat(kRed, 100), Codes().Code(63).Pixels(kRed).Code(37).Pixels(kRed)},
        {"literal stops before a run of 8, which opens the next", 8,
         Join({{kGreen, kBlue}, Repeat(kRed, 8), {kGreen}}),
         Codes().Code(0x42).Pixels(kGreen).Pixels(kBlue).Code(0x49).Pixels(kRed, 8).Pixels(kGreen)},
        {"literal stops before a fill", 8, Join({{kGreen}, Repeat(kRed, 10)}),
         Codes().Code(0x41).Pixels(kGreen).Code(10).Pixels(kRed)},
        {"threshold 64 makes literals of 63", 64, Repeat(kRed, 130),
         Codes().Code(0x7F).Pixels(kRed, 63).Code(0x7F).Pixels(kRed, 63).Code(0x44).Pixels(kRed, 4)},
        {"skips cut the spans", 8, Join({Repeat(0, 3), {kRed, kGreen}, Repeat(0x00FFFFFF, 2), {kBlue}}),
         Codes().Code(0x83).Code(0x42).Pixels(kRed).Pixels(kGreen).Code(0x82).Code(0x41).Pixels(kBlue)},
        {"translucent pixels are kept", 8, {0x80102030}, Codes().Code(0x41).Pixels(0x80102030)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set inside the loop because the case with threshold 64 would otherwise leak into those
        // after it. At 64 no run can beat the threshold within a count of 63, so 130 equal pixels
        // become literals of 63, 63 and 4.
        SetFillThreshold(c.threshold);
        CFrame frame;
        MakeFrame32(frame, c.row, static_cast<int32_t>(c.row.size()));
        ASSERT_TRUE(EncodeRows32(frame, ERunKey::Rgb565, FrameRunTranslucent));
        EXPECT_EQ(frame.GetFlags(), FrameDepth32 | FrameRunTranslucent);
        EXPECT_EQ(RowBytes(frame.GetPixels()), c.expected.bytes);
    }
}

TEST_F(RunLengthEncoderTest, FillsJoinPixelsWhoseKeysMatch)
{
    // Two reds one step apart in the low bits share a 5-6-5 key, not a 5-6-5-alpha key when their alpha differs.
    const std::vector<uint32_t> row = Join({Repeat(0xFFF80000, 5), Repeat(0xFFF90000, 5)});
    CFrame frame;
    MakeFrame32(frame, row, 10);
    ASSERT_TRUE(EncodeRows32(frame, ERunKey::Rgb565, FrameRunTranslucent));
    // The fill stores the first pixel of the run in full, so the five 0xF9 reds read back as 0xF8.
    // Without the shared key there would be two runs of 5 and no fill.
    EXPECT_EQ(RowBytes(frame.GetPixels()), Codes().Code(10).Pixels(0xFFF80000).bytes);

    const std::vector<uint32_t> faded = Join({Repeat(0x80F80000, 5), Repeat(0x40F80000, 5)});
    // The frame still holds run-length data here; creating it again has to bring back a plain
    // frame before the second encoding.
    MakeFrame32(frame, faded, 10);
    ASSERT_TRUE(EncodeRows32(frame, ERunKey::Rgb565Alpha, FrameRunTranslucent));
    // With alpha in the key the ten pixels are two runs of 5. Neither exceeds the threshold of 8,
    // so they share one literal, 0x40 + 10 = 0x4A.
    EXPECT_EQ(RowBytes(frame.GetPixels()),
              Codes().Code(0x4A).Pixels(0x80F80000, 5).Pixels(0x40F80000, 5).bytes);
}

// Which plane covers each pixel, by alpha: the banded kind (mode 0) and the opaque-plus-translucent kind (mode 1).
TEST_F(RunLengthEncoderTest, SortsPixelsIntoPlanesByOpacity)
{
    // The alphas sit on both sides of each boundary. Mode 0 matches rounding alpha to the nearest
    // fifth of 255, that is 51: 76 / 51 is 1.49 and goes to plane 1, 77 / 51 is 1.51 and goes to
    // plane 2, and 230 / 51 is 4.51, which counts as opaque and goes to plane 0. Whatever rounds
    // to zero is dropped. Mode 1 drops alpha up to 5, treats 251 and above as opaque, and puts the
    // rest into planes 3 and 4 together.
    const struct Case {
        int32_t mode;
        uint8_t alpha;
        std::vector<int32_t> planes; // the planes that cover the pixel
    } cases[] = {
        {0, 255, {0}}, {0, 230, {0}}, {0, 229, {4}}, {0, 179, {4}}, {0, 178, {3}}, {0, 128, {3}},
        {0, 127, {2}}, {0, 77, {2}},  {0, 76, {1}},  {0, 26, {1}},  {0, 25, {}},   {0, 0, {}},
        {1, 255, {0}}, {1, 251, {0}}, {1, 250, {3, 4}}, {1, 6, {3, 4}}, {1, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " alpha " << int{c.alpha});
        CFrame frame;
        // The pixel in the middle of a row of opaque pixels, so plane 0 always exists.
        MakeFrame32(frame, {kRed, (uint32_t{c.alpha} << 24) | 0x304050, kRed}, 3);
        // An unusual offset shows that encoding in place keeps the position of the frame.
        frame.SetCornerOffset(-7, 4);
        ASSERT_TRUE(EncodeRunLengthPlanes(frame, c.mode, 16, false));
        EXPECT_EQ(frame.GetFlags(), FrameDepth32 | (c.mode == 0 ? FrameRunBanded : FrameRunTranslucent));
        EXPECT_EQ(frame.GetLeft(), -7);
        EXPECT_EQ(frame.GetTop(), 4);
        // Plane 0 lives in the ordinary pixel and row-offset members, the other four in their own,
        // so the arrays let one loop treat them alike.
        const uint8_t* planes[5] = {frame.GetPixels(), frame.GetPlane1(), frame.GetPlane2(), frame.GetPlane3(),
                                    frame.GetPlane4()};
        const int32_t* rows[5] = {frame.GetRowOffsets(), frame.GetPlane1Rows(), frame.GetPlane2Rows(),
                                  frame.GetPlane3Rows(), frame.GetPlane4Rows()};
        std::vector<int32_t> covering;
        for (int32_t i = 0; i < 5; ++i) {
            uint32_t value = 0;
            // Looks up the middle pixel, x = 1 of a row 3 wide. The found value must still carry
            // the original alpha, whichever plane holds it.
            if (CRunPlane(planes[i], rows[i], 1, 4).Find(1, 0, 3, &value, nullptr)) {
                covering.push_back(i);
                EXPECT_EQ(value, (uint32_t{c.alpha} << 24) | 0x304050) << "plane " << i;
            }
        }
        EXPECT_EQ(covering, c.planes);
        // Planes that cover nothing are not made at all.
        for (int32_t i = 1; i < 5; ++i) {
            const bool expected = std::find(c.planes.begin(), c.planes.end(), i) != c.planes.end();
            EXPECT_EQ(planes[i] != nullptr, expected) << "plane " << i;
        }
    }
}

TEST_F(RunLengthEncoderTest, PlainValuesComeBackFromTheirRuns)
{
    // Rows of few values make every kind of code; the plane must read back as the pixels, 0 as uncovered.
    std::mt19937 random(7);
    // The seed is fixed, so a failure repeats with the same rows.
    for (const int32_t depth : {8, 16}) {
        SCOPED_TRACE(depth);
        const int32_t width = 300;
        const int32_t height = 6;
        CFrame frame;
        ASSERT_TRUE(frame.Create(width, height, depth));
        std::vector<uint32_t> values(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < values.size();) {
            // The values are 0, 1, 0x1235 and 0x2469. Their low bytes 0x01, 0x35 and 0x69 are not
            // zero, so a covered pixel stays covered when cut to 8 bits.
            const uint32_t value = random() % 4 == 0 ? 0 : 0x1234u * (random() % 3) + 1;
            // Runs of 0 to 139 pixels fall on both sides of the fill threshold and pass the
            // largest counts, 63 for fills and literals and 127 for skips. A length of 0 adds
            // nothing and the outer loop draws again.
            for (size_t n = random() % 140; n > 0 && i < values.size(); --n)
                values[i++] = value;
        }
        for (size_t i = 0; i < values.size(); ++i)
            std::memcpy(frame.GetPixels() + i * (depth / 8), &values[i], static_cast<size_t>(depth / 8));
        ASSERT_TRUE(EncodeRunLengthPlanes(frame, 0, depth, false));
        // Mode 0 is asked for at both depths, yet only the 8-bit frame is marked banded; the
        // 16-bit one gets the translucent flag.
        EXPECT_EQ(frame.GetFlags(), depth == 8 ? (FrameDepth8 | FrameRunBanded) : (FrameDepth16 | FrameRunTranslucent));
        const CRunPlane plane(frame.GetPixels(), frame.GetRowOffsets(), height, depth / 8);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                uint32_t value = 0;
                const uint32_t expected = values[static_cast<size_t>(y) * width + x] & (depth == 8 ? 0xFF : 0xFFFF);
                EXPECT_EQ(plane.Find(x, y, width, &value, nullptr), expected != 0) << x << "," << y;
                // The value is compared only for covered pixels, as an uncovered one has none to
                // compare.
                if (expected != 0) {
                    EXPECT_EQ(value, expected) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(RunLengthEncoderTest, LeavesFramesItCannotEncode)
{
    CFrame frame;
    MakeFrame32(frame, {kRed, 0x80FFFFFF}, 2);
    SetRunLengthEncoding(false);
    // A true result does not mean the frame was encoded: with the switch off the frame is left
    // plain and the call still succeeds. IsRunLength tells the two apart.
    EXPECT_TRUE(EncodeRunLengthPlanes(frame, 0, 8, false));
    EXPECT_FALSE(frame.IsRunLength());

    SetRunLengthEncoding(true);
    // Mode 1 has no narrower form to aim at for 32-bit output: the frame stays plain.
    EXPECT_TRUE(EncodeRunLengthPlanes(frame, 1, 32, false));
    EXPECT_FALSE(frame.IsRunLength());
    // For the same frame and the same 32-bit aim, the direct call answers false where
    // EncodeRunLengthPlanes answers true.
    EXPECT_FALSE(EncodeOpaqueTranslucent(frame, 32, false));
    EXPECT_FALSE(frame.IsRunLength());

    ASSERT_TRUE(EncodeRunLengthPlanes(frame, 0, 8, false));
    // The call before this one encoded the frame, and planes are not encoded a second time.
    EXPECT_FALSE(EncodeRunLengthPlanes(frame, 0, 8, false)) << "already run-length";

    CFrame empty;
    // A frame without pixels counts as success, with nothing to do.
    EXPECT_TRUE(EncodeRunLengthPlanes(empty, 0, 8, false));

    // A 24-bit frame aimed at 32 bits answers false and keeps its pixels as they were.
    CFrame wide;
    ASSERT_TRUE(wide.Create(2, 1, 24));
    wide.GetPixels()[0] = 9;
    EXPECT_FALSE(EncodeRunLengthPlanes(wide, 1, 32, false));
    EXPECT_EQ(wide.GetBitDepth(), 24);
    EXPECT_EQ(wide.GetPixels()[0], 9);
}

TEST_F(RunLengthEncoderTest, EncodesTwentyFourBitFramesAsThirtyTwo)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(3, 1, 24));
    const uint8_t pixels[] = {10, 20, 30, 10, 20, 30, 40, 50, 60};
    std::memcpy(frame.GetPixels(), pixels, sizeof(pixels));
    // Going from 24 to 32 bits changes the storage of the frame, so the offset is set first to
    // show that it survives.
    frame.SetCornerOffset(2, 3);
    ASSERT_TRUE(EncodeRunLengthPlanes(frame, 1, 16, false));
    EXPECT_EQ(frame.GetFlags(), FrameDepth32 | FrameRunTranslucent);
    EXPECT_EQ(frame.GetLeft(), 2);
    EXPECT_EQ(frame.GetTop(), 3);
    uint32_t value = 0;
    ASSERT_TRUE(CRunPlane(frame.GetPixels(), frame.GetRowOffsets(), 1, 4).Find(2, 0, 3, &value, nullptr));
    // The third pixel is 40, 50, 60 in blue, green, red order, or 0x28, 0x32, 0x3C, which reads as
    // 0x3C3228. The mask leaves the alpha byte out of the comparison.
    EXPECT_EQ(value & 0xFFFFFF, 0x3C3228u);
}

} // namespace

namespace {

TEST_F(RunLengthEncoderTest, FilterChoosesItsModeByTheChainsOutputDepth)
{
    // Request 8 gives mode 0 only when the chain ends at 8 bits, and mode 1 for 16 and 32. Request
    // 9 gives mode 1 at 8 bits as well.
    const struct {
        int32_t depth;
        int32_t request;
        int32_t mode;
    } cases[] = {{8, 8, 0}, {16, 8, 1}, {32, 8, 1}, {8, 9, 1}, {16, 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " request " << c.request);
        CFrameFilter chain;
        // The conversion goes in before the request is added, so the output depth is known when
        // the mode is picked.
        ASSERT_TRUE(chain.Insert(std::make_unique<CFilterChangeBitDepth>(false, c.depth)));
        ASSERT_TRUE(chain.Add(c.request));
        const auto* node = static_cast<const CFilterRLEColor0*>(chain.Find(kFilterRLEColor0));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetMode(), c.mode);
        // A node made by CreateNew has to carry the mode along. The temporary that owns it lives
        // until the end of this statement, long enough for GetMode.
        EXPECT_EQ(static_cast<const CFilterRLEColor0*>(node->CreateNew().get())->GetMode(), c.mode);
    }
}

// With dithering asked by the conversion after it, the opaque colours land on the levels of the final depth: the
// 5-6-5 levels, or the game palette's colours.
TEST_F(RunLengthEncoderTest, DithersOpaqueColoursToTheFinalDepth)
{
    CPalette& palette = GetGamePalette();
    palette.SetType(EPaletteType::Colours);
    // The index is split into 3 bits of red, 3 of green and 2 of blue, which spreads the 256
    // colours over the whole range. Index 0xB5 gives red 0xA0, green 0xA0 and blue 0x40.
    for (int32_t i = 0; i < 256; ++i) {
        palette.GetData()[3 * i] = static_cast<uint8_t>(i & 0xE0);
        palette.GetData()[3 * i + 1] = static_cast<uint8_t>((i << 3) & 0xE0);
        palette.GetData()[3 * i + 2] = static_cast<uint8_t>((i << 6) & 0xC0);
    }
    // The inverse lookup depends on the palette colours, so it is reset after they change and
    // before anything searches it.
    ResetGamePaletteInverse();
    for (const int32_t depth : {8, 16}) {
        SCOPED_TRACE(depth);
        CFrame frame;
        // Two rows of grey sit above two rows of blue. Neither colour is on the 5-6-5 levels, so
        // the check cannot pass by leaving pixels alone: grey 100 is nearest to level 12 of 31,
        // which is 99.
        MakeFrame32(frame, Join({Repeat(0xFF646464, 12), Repeat(0xFF30A0D0, 12)}), 6);
        CFrameFilter chain;
        ASSERT_TRUE(chain.Insert(std::make_unique<CFilterChangeBitDepth>(true, depth)));
        ASSERT_TRUE(chain.Add(9));
        // Only the encoder node is applied, not the whole chain, so the plane below still holds
        // 4-byte values that are already limited to the colours of the final depth.
        ASSERT_TRUE(chain.Find(kFilterRLEColor0)->Apply(frame, CRect{0, 0, 6, 4}));
        const CRunPlane plane(frame.GetPixels(), frame.GetRowOffsets(), 4, 4);
        for (int32_t y = 0; y < 4; ++y) {
            for (int32_t x = 0; x < 6; ++x) {
                uint32_t value = 0;
                ASSERT_TRUE(plane.Find(x, y, 6, &value, nullptr));
                const int32_t red = (value >> 16) & 0xFF, green = (value >> 8) & 0xFF, blue = value & 0xFF;
                if (depth == 16) {
                    // A channel is on a level when rounding it to the nearest step and scaling
                    // back returns the same number: 99 gives 12 and then 99 again, while 100 also
                    // gives 12 and fails.
                    const auto onLevel = [](int32_t channel, int32_t steps) {
                        const long level = std::lrint(channel * steps / 255.0);
                        return std::lrint(level * 255.0 / steps) == channel;
                    };
                    EXPECT_TRUE(onLevel(red, 31) && onLevel(green, 63) && onLevel(blue, 31)) << std::hex << value;
                } else {
                    uint8_t r = 0, g = 0, b = 0;
                    // A colour taken from the palette is its own nearest match, so looking it up
                    // and reading it back must return the same three channels.
                    GetGamePalette().GetColor(GetGamePaletteInverse().FindNearest(red, green, blue, 1, 255), r, g, b);
                    EXPECT_EQ((uint32_t{r} << 16) | (uint32_t{g} << 8) | b, value & 0xFFFFFF) << std::hex << value;
                }
            }
        }
    }
    // The palette is shared by the process, so its type and the inverse are put back for the tests
    // that follow.
    palette.SetType(EPaletteType::None);
    ResetGamePaletteInverse();
}

} // namespace

namespace {

// The encoder's planes hold 32-bit values until the conversion after it narrows them: the chain as frames load
// through it ends with a frame the blitter reads at the final depth.
TEST_F(RunLengthEncoderTest, ChainEndsWithPlanesAtTheFinalDepth)
{
    CFrame frame;
    // One pixel of each sort: opaque red, half-transparent red, fully transparent, opaque blue.
    // The second one, alpha 128, is why planes 3 and 4 must exist below.
    MakeFrame32(frame, {0xFFF80000, 0x80F80000, 0, 0xFF0000F8}, 4);
    CFrameFilter chain;
    ASSERT_TRUE(chain.Insert(std::make_unique<CFilterChangeBitDepth>(false, 16)));
    // Request 8 with a 16-bit end selects mode 1, hence the translucent flag rather than the
    // banded one after the run.
    ASSERT_TRUE(chain.Add(8));
    ASSERT_TRUE(chain.ApplyAll(frame));
    EXPECT_EQ(frame.GetFlags(), FrameDepth16 | FrameRunTranslucent);
    ASSERT_NE(frame.GetPlane3(), nullptr);
    ASSERT_NE(frame.GetPlane4(), nullptr);
    CColor color;
    ASSERT_TRUE(frame.GetPixelColor(0, 0, color));
    // Red through 5-6-5 and back; the expansion tables decide the last bits.
    EXPECT_GT(color.m_Red, 240);
    EXPECT_EQ(color.m_Green, 0);
    ASSERT_TRUE(frame.GetPixelColor(1, 0, color));
    EXPECT_EQ(color.m_Alpha, 0x80);
    // No plane covers this pixel, so the result is not asserted. The colour still holds alpha 0x80
    // from the previous call, so reading 0 shows that this call wrote it.
    frame.GetPixelColor(2, 0, color);
    EXPECT_EQ(color.m_Alpha, 0);
}

} // namespace
