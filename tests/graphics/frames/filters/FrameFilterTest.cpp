/*
 * Exercises the chain of frame filters: how nodes are added, refused, removed and copied, and what
 * the filters do to pixels when ApplyAll runs. A CFrameFilter serves as head of a linked list
 * whose nodes stand in the order of their kind, so the order of requests does not decide the order
 * of work. The target depth has to be set before Add, since it decides which nodes a request
 * brings. Frames are built by hand as blue, green, red, alpha bytes and compared byte by byte.
 */
#include "graphics/frames/filters/FrameFilter.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/filters/FilterChangeBitDepth.h"
#include "graphics/frames/filters/FilterRemoveDeadAlpha.h"
#include "graphics/frames/filters/FilterZeroAlphaOnBlack.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Starts at the node behind the head, so the head's own kind is not listed and a chain without
// nodes gives an empty list.
std::vector<int32_t> KindsOf(const CFrameFilter& chain)
{
    std::vector<int32_t> kinds;
    for (const CFrameFilter* node = chain.GetNext(); node; node = node->GetNext())
        kinds.push_back(node->GetKind());
    return kinds;
}

// Every pixel of a 32-bit frame: bytes B, G, R, A.
void Fill32(CFrame& frame, uint8_t blue, uint8_t green, uint8_t red, uint8_t alpha)
{
    // Writes four bytes a pixel, so a frame of fewer bits would be overrun.
    for (int32_t i = 0; i < frame.GetWidth() * frame.GetHeight(); ++i) {
        uint8_t* pixel = frame.GetPixels() + 4 * i;
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
        pixel[3] = alpha;
    }
}

// Takes pixel coordinates from the top left corner, not hot-spot coordinates, and needs a 32-bit
// frame.
void SetPixel32(CFrame& frame, int32_t x, int32_t y, const Bytes& bgra)
{
    std::memcpy(frame.GetPixels() + 4 * (y * frame.GetWidth() + x), bgra.data(), 4);
}

// Uses the frame's present depth, so the length of the list also reveals whether a filter widened
// the pixels.
Bytes FilterPixelBytes(const CFrame& frame)
{
    const uint8_t* pixels = frame.GetPixels();
    return Bytes(pixels, pixels + static_cast<size_t>(frame.GetWidth()) * frame.GetHeight() * frame.GetBytesPerPixel());
}

// Prepares the blit tables before each test, so no test depends on another having run first.
class FrameFilter : public testing::Test {
protected:
    void SetUp() override { InitBlitTables(); }
};

} // namespace

// Request codes and node kinds are different things: code 12 makes a node of kind 11, so code 11
// is refused afterwards as already present. Codes outside the known ones are refused and leave the
// chain unchanged. One request can also bring two nodes: 4 adds 7 at a target depth of 32, but not
// at 8.
TEST_F(FrameFilter, AddKeepsOneNodeOfEachKindInKindOrder)
{
    struct Case {
        const char* name;
        int32_t targetDepth;
        std::vector<int32_t> requests;
        std::vector<bool> answers;
        std::vector<int32_t> kinds;
    } const cases[] = {
        {"sorted by kind", -1, {11, 2, 6, 3}, {true, true, true, true}, {2, 3, 6, 11}},
        {"second modes share their kinds", -1, {12, 11}, {true, false}, {11}},
        {"a kind once", -1, {5, 5}, {true, false}, {5}},
        {"unknown codes", -1, {0, 1, 13, -4}, {false, false, false, false}, {}},
        {"black bias brings its blending removal for colour output", 32, {4}, {true}, {4, 7}},
        {"black bias alone for palette output", 8, {4}, {true}, {4}},
    };
    for (const Case& c : cases) {
        CFrameFilter chain;
        // Must come before the requests, because Add(4) consults the depth at once to decide about
        // kind 7.
        chain.SetTargetBitDepth(c.targetDepth);
        std::vector<bool> answers;
        for (const int32_t request : c.requests)
            answers.push_back(chain.Add(request));
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_EQ(KindsOf(chain), c.kinds) << c.name;
    }
}

// Without a conversion the output depth is the target set on the chain. A conversion node takes
// precedence: the answer drops to 8 although the target stays 32, and the later Add(4) follows
// that answer and brings no kind 7.
TEST_F(FrameFilter, OutputDepthIsThatOfTheConversion)
{
    CFrameFilter chain;
    chain.SetTargetBitDepth(32);
    EXPECT_EQ(chain.GetOutputBitDepth(), 32);
    // Insert takes over the node, so a caller that needs it later has to look it up with Find.
    ASSERT_TRUE(chain.Insert(std::make_unique<CFilterChangeBitDepth>(false, 8)));
    EXPECT_EQ(chain.GetOutputBitDepth(), 8);
    // A conversion to palette indices makes straight colours pointless.
    EXPECT_TRUE(chain.Add(4));
    EXPECT_EQ(KindsOf(chain), (std::vector<int32_t>{4, 11}));
    // A run-length node is present: the request for its second mode is refused.
    ASSERT_TRUE(chain.Insert(std::make_unique<CFrameFilter>(kFilterRLEColor0)));
    EXPECT_FALSE(chain.Add(9));
}

// Removing an absent kind answers false and changes nothing. Once locked, the chain refuses Add,
// Remove and Insert alike; the last check makes sure that the refusals left no trace.
TEST_F(FrameFilter, RemoveTakesOneNodeAndLockingFreezesTheChain)
{
    CFrameFilter chain;
    for (const int32_t request : {2, 3, 6})
        chain.Add(request);
    EXPECT_FALSE(chain.Remove(5));
    EXPECT_TRUE(chain.Remove(3));
    EXPECT_EQ(KindsOf(chain), (std::vector<int32_t>{2, 6}));
    EXPECT_FALSE(chain.Has(3));
    EXPECT_EQ(chain.Find(6)->GetKind(), 6);
    chain.SetLocked(true);
    EXPECT_FALSE(chain.Add(5));
    EXPECT_FALSE(chain.Remove(2));
    EXPECT_FALSE(chain.Insert(std::make_unique<CFrameFilter>(7)));
    EXPECT_EQ(KindsOf(chain), (std::vector<int32_t>{2, 6}));
}

// A kind that the receiver already holds keeps its own parameters: its threshold of 99 survives
// although the source has a kind 5 too. Missing kinds arrive with the source's parameters, here
// depth 16 with dithering. The casts rely on each kind standing for one filter class.
TEST_F(FrameFilter, CopyIntoCopiesParametersAndKeepsKindsPresent)
{
    CFrameFilter source;
    source.Add(3);
    source.Add(5);
    source.Insert(std::make_unique<CFilterChangeBitDepth>(true, 16));
    CFrameFilter other;
    other.Insert(std::make_unique<CFilterZeroAlphaOnBlack>(99));
    source.CopyInto(other);
    EXPECT_EQ(KindsOf(other), (std::vector<int32_t>{3, 5, 11}));
    EXPECT_EQ(static_cast<CFilterRemoveDeadAlpha*>(other.Find(3))->GetThreshold(), 5);
    EXPECT_EQ(static_cast<CFilterZeroAlphaOnBlack*>(other.Find(5))->GetThreshold(), 99);
    const auto* conversion = static_cast<CFilterChangeBitDepth*>(other.Find(11));
    EXPECT_EQ(conversion->GetDepth(), 16);
    EXPECT_TRUE(conversion->GetDither());
}

// Centring a 100 x 80 frame puts its corner at (-50, -40). The crop then takes 20 columns and 20
// rows off the left and top, and has to move the corner by as much, to (-30, -20). With nothing
// visible the frame loses its pixels and its size, which still counts as success.
TEST_F(FrameFilter, CropAfterCentringKeepsTheImageOnItsHotSpot)
{
    struct Case {
        const char* name;
        uint8_t borderAlpha;
        bool content;
        int32_t width, height, left, top;
    } const cases[] = {
        {"transparent border", 0, true, 60, 40, -30, -20},
        {"border too faint to count", 7, true, 60, 40, -30, -20},
        {"nothing visible", 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(100, 80, 32));
        Fill32(frame, 1, 2, 3, c.borderAlpha);
        if (c.content) {
            for (int32_t y = 20; y < 60; ++y)
                for (int32_t x = 20; x < 80; ++x)
                    SetPixel32(frame, x, y, {10, 20, static_cast<uint8_t>(x), 255});
        }
        CFrameFilter chain;
        // Cropping is requested first on purpose: the chain sorts by kind, so 2, the centring,
        // still runs before 6.
        chain.Add(6);
        chain.Add(2);
        EXPECT_TRUE(chain.ApplyAll(frame)) << c.name;
        EXPECT_EQ(frame.GetWidth(), c.width) << c.name;
        EXPECT_EQ(frame.GetHeight(), c.height) << c.name;
        EXPECT_EQ(frame.GetLeft(), c.left) << c.name;
        EXPECT_EQ(frame.GetTop(), c.top) << c.name;
        if (c.content) {
            CColor color;
            // Image column 20 sat at hot-spot x -30 before the crop and still does.
            ASSERT_TRUE(frame.GetPixelColor(-30, -20, color));
            EXPECT_EQ(color.m_Red, 20);
            // The last kept pixel: column 79 - 50 = 29, row 59 - 40 = 19.
            ASSERT_TRUE(frame.GetPixelColor(29, 19, color));
            EXPECT_EQ(color.m_Red, 79);
        } else {
            EXPECT_FALSE(frame.HasPixels());
        }
    }
}

// Kind 2 sorts before kind 3, so the 4 x 2 frame is already centred when the alpha filter refuses
// its 24 bits. The answer is false, but the new corner stays: a failed chain does not undo what
// earlier nodes did.
TEST_F(FrameFilter, ApplyAllRunsEveryNodeAndReportsAnyFailure)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 2, 24));
    CFrameFilter chain;
    chain.Add(2);
    chain.Add(3); // 32-bit frames only
    EXPECT_FALSE(chain.ApplyAll(frame));
    EXPECT_EQ(frame.GetLeft(), -2);
    EXPECT_EQ(frame.GetTop(), -1);
}

// Undoing the blending multiplies each channel by 255 / alpha. For 64, 32, 16 at alpha 128 that is
// 127.5, 63.75 and 31.875, expected as 127, 64 and 32. For a channel of 200 it would be about 398,
// so the whole pixel is scaled by 255 / 200 instead, which keeps its hue.
TEST_F(FrameFilter, AlphaFiltersChangeOnly32BitPixels)
{
    struct Case {
        const char* name;
        int32_t request;
        Bytes pixel;
        Bytes expected;
    } const cases[] = {
        {"dead alpha below 5", 3, {10, 20, 30, 4}, {10, 20, 30, 0}},
        {"alpha of 5 lives", 3, {10, 20, 30, 5}, {10, 20, 30, 5}},
        {"black below 15", 5, {14, 14, 14, 255}, {0, 0, 0, 0}},
        {"one channel of 15 is not black", 5, {0, 15, 0, 255}, {0, 15, 0, 255}},
        {"blending against black undone", 7, {64, 32, 16, 128}, {127, 64, 32, 128}},
        // The factor becomes 200 / 255 in single precision, a hair above the exact value: green lands on 127.
        {"the brightest channel caps the factor", 7, {200, 100, 0, 128}, {255, 127, 0, 128}},
        {"opaque pixels are straight already", 7, {64, 32, 16, 255}, {64, 32, 16, 255}},
        {"transparent pixels are left", 7, {64, 32, 16, 0}, {64, 32, 16, 0}},
    };
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(1, 1, 32));
        SetPixel32(frame, 0, 0, c.pixel);
        CFrameFilter chain;
        ASSERT_TRUE(chain.Add(c.request)) << c.name;
        EXPECT_TRUE(chain.ApplyAll(frame)) << c.name;
        EXPECT_EQ(FilterPixelBytes(frame), c.expected) << c.name;

        // The same chain must report failure on a 24-bit frame, which has no alpha to work on.
        CFrame other;
        EXPECT_TRUE(other.Create(1, 1, 24));
        EXPECT_FALSE(chain.ApplyAll(other)) << c.name;
    }
}

// For colour output the new alpha is the smaller of the old alpha and the brightest channel: 100
// for an opaque pixel of 100, 50, 20, but 5 where the alpha was 5 already. For palette output a
// pixel goes black if its brightest channel is below 40, so 39, 39, 39 vanishes and a single
// channel of 40 is enough to stay.
TEST_F(FrameFilter, BlackBiasTurnsDarknessIntoTransparency)
{
    struct Case {
        const char* name;
        int32_t outputDepth;
        int32_t depth;
        Bytes pixels;
        int32_t expectedDepth;
        Bytes expected;
    } const cases[] = {
        {"brightness becomes alpha",
         32,
         32,
         {100, 50, 20, 255, 100, 50, 20, 5},
         32,
         {100, 50, 20, 100, 100, 50, 20, 5}},
        {"24-bit pixels widen first", 32, 24, {100, 50, 20, 0, 0, 0}, 32, {100, 50, 20, 100, 0, 0, 0, 0}},
        {"dark 32-bit pixels vanish for palette output",
         8,
         32,
         {39, 39, 39, 255, 40, 0, 0, 255},
         32,
         {0, 0, 0, 0, 40, 0, 0, 255}},
        {"dark 24-bit pixels become black for palette output", 8, 24, {39, 39, 39, 0, 40, 0}, 24, {0, 0, 0, 0, 40, 0}},
    };
    for (const Case& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(2, 1, c.depth));
        std::memcpy(frame.GetPixels(), c.pixels.data(), c.pixels.size());
        // Widening 24-bit pixels to 32 needs new storage, and the corner must survive that.
        frame.SetCornerOffset(-1, 0);
        CFrameFilter chain;
        chain.SetTargetBitDepth(c.outputDepth);
        chain.Add(4);
        // Takes out the blending removal that Add(4) brings at 32 bits, so the result is that of
        // the black bias alone. At 8 bits there is none, and the refusal does not matter.
        chain.Remove(7);
        EXPECT_TRUE(chain.ApplyAll(frame)) << c.name;
        EXPECT_EQ(frame.GetBitDepth(), c.expectedDepth) << c.name;
        EXPECT_EQ(FilterPixelBytes(frame), c.expected) << c.name;
        EXPECT_EQ(frame.GetLeft(), -1) << c.name;
    }
}

// For 8-bit frames the darkness is judged on the game palette's colours, not on the index. Entry 1
// is grey 39 and falls below the limit, so its pixels become index 0; entry 2 is grey 40 and
// stays.
TEST_F(FrameFilter, BlackBiasClearsDarkPaletteIndices)
{
    CPalette& game = GetGamePalette();
    game.SetType(EPaletteType::Colours);
    std::memset(game.GetData(), 0, 768);
    std::memset(game.GetData() + 3, 39, 3);
    std::memset(game.GetData() + 6, 40, 3);
    CFrame frame;
    ASSERT_TRUE(frame.Create(3, 1, 8));
    const Bytes indices = {1, 2, 0};
    std::memcpy(frame.GetPixels(), indices.data(), 3);
    CFrameFilter chain;
    chain.SetTargetBitDepth(8);
    chain.Add(4);
    EXPECT_TRUE(chain.ApplyAll(frame));
    EXPECT_EQ(FilterPixelBytes(frame), (Bytes{0, 2, 0}));
    CFrame empty;
    // A frame without pixels makes the chain report failure.
    EXPECT_FALSE(chain.ApplyAll(empty));
    game.SetType(EPaletteType::None);
}

// The filter fills a palette only if the frame already owns one. Without it the first run succeeds
// and attaches nothing; after EnsurePalette the same chain writes the colours there.
TEST_F(FrameFilter, BestPaletteFillsTheFramesOwnPalette)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(2, 1, 32));
    SetPixel32(frame, 0, 0, {40, 100, 200, 255});
    SetPixel32(frame, 1, 0, {0, 0, 252, 255});
    CFrameFilter chain;
    chain.Add(10);
    EXPECT_TRUE(chain.ApplyAll(frame));
    EXPECT_EQ(frame.GetPalette(), nullptr);

    CPalette& palette = frame.EnsurePalette();
    EXPECT_TRUE(chain.ApplyAll(frame));
    ASSERT_EQ(palette.GetType(), EPaletteType::Colours);
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    palette.GetColor(2, red, green, blue);
    EXPECT_EQ(red, 200);
    EXPECT_EQ(green, 100);
    EXPECT_EQ(blue, 40);
    palette.GetColor(1, red, green, blue);
    EXPECT_EQ(red, 252);
    palette.GetColor(255, red, green, blue);
    // Three bytes add up to 765 only if each of them is 255, so this unused entry is white.
    EXPECT_EQ(red + green + blue, 765);
}
