/*
 * Checks CFrame from creation to serialisation: storage and row tables, filling, blitting and
 * lines with clipping, pixel reads at each depth, run-length planes, copies, size reports and
 * attached dynamic values. Most tests make a plain frame with Create and read it back through
 * GetPixel, which takes coordinates relative to the corner offset. Run-length frames get size,
 * flags and planes by hand, with blocks from MakeRunPlane. The fixture prepares the blit tables
 * and resets the shared blit settings first, since both are global to the program.
 */
#include "graphics/frames/frame/Frame.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/IntProperty.h"
#include "object/properties/Property.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

CColor MakeColor(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.Set(red, green, blue, alpha);
    return color;
}

// A run-length plane block from its rows of codes and values: the size word, then the rows; the row table gives
// each row's byte offset.
struct RunPlane {
    // Both are bare malloc blocks with no destructor behind them; the tests pass them on to a
    // frame through SetPlane.
    uint8_t* data = nullptr;
    int32_t* rows = nullptr;
};

RunPlane MakeRunPlane(const std::vector<std::vector<uint8_t>>& rowBytes)
{
    // Four bytes are kept free for the size word, which is known only after the last row. That is
    // why the first row starts at offset 4.
    std::vector<uint8_t> block(4);
    std::vector<int32_t> rows;
    for (const auto& row : rowBytes) {
        // The offset is taken before the row is appended, so an empty row shares its offset with
        // the next one. Rows of one and four bytes get offsets 4 and 5 in a block of 9.
        rows.push_back(static_cast<int32_t>(block.size()));
        block.insert(block.end(), row.begin(), row.end());
    }
    // A one-row plane gets a second entry that marks the end of its block.
    while (rows.size() < 2)
        rows.push_back(static_cast<int32_t>(block.size()));
    const auto size = static_cast<int32_t>(block.size());
    std::memcpy(block.data(), &size, 4);
    RunPlane plane;
    // The vectors release their memory on return, so the bytes are copied into blocks that outlive
    // the call.
    plane.data = static_cast<uint8_t*>(std::malloc(block.size()));
    std::memcpy(plane.data, block.data(), block.size());
    plane.rows = static_cast<int32_t*>(std::malloc(rows.size() * sizeof(int32_t)));
    std::memcpy(plane.rows, rows.data(), rows.size() * sizeof(int32_t));
    return plane;
}

// Base of the tests below.
class Frame : public testing::Test {
protected:
    void SetUp() override
    {
        InitBlitTables();
        // The blit settings are one shared object, so an opacity left over from elsewhere would
        // change what the blits draw.
        GetBlitTrans().SetOpacity(1.0f);
    }
};

} // namespace

// Create answers the pitch in pixels, or 0 on failure. Called again with the same shape it keeps
// the pixels but puts the corner back to zero. The logarithms are rounded down: 5 gives 2 and 33
// gives 5. A refused size or depth leaves the frame without pixels and with a depth of 0.
TEST_F(Frame, CreateBuildsRowsAndKeepsPixelsOfTheSameShape)
{
    CFrame frame;
    EXPECT_EQ(frame.GetOption(), 1);
    EXPECT_EQ(frame.GetBitDepth(), 0);
    EXPECT_EQ(frame.Create(5, 1, 32), 5);
    EXPECT_EQ(frame.GetPitch(), 5);
    EXPECT_EQ(frame.GetLog2Width(), 2);
    EXPECT_EQ(frame.GetLog2Height(), 0);
    EXPECT_EQ(frame.GetFlags(), static_cast<uint32_t>(FrameDepth32));
    EXPECT_EQ(frame.GetBytesPerPixel(), 4);
    frame.SetPixel(4, 0, MakeColor(1, 2, 3, 4));
    frame.SetCornerOffset(-2, -3);
    EXPECT_EQ(frame.Create(5, 1, 32), 5);
    EXPECT_EQ(frame.GetPixel(4, 0), 0x04010203u);
    EXPECT_EQ(frame.GetLeft(), 0);

    const struct {
        int32_t width, height, depth, answer, log2Width, log2Height;
    } cases[] = {
        {1, 1, 8, 1, 0, 0}, {64, 33, 16, 64, 6, 5}, {7, 2, 24, 7, 2, 1}, {3, 3, 12, 0, 0, 0}, {70000, 1, 32, 0, 0, 0},
        // More bytes than the 32-bit row offsets reach: tall and wide, or 2^31 bytes exactly.
        {65535, 65535, 8, 0, 0, 0}, {32768, 16384, 32, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CFrame f;
        EXPECT_EQ(f.Create(c.width, c.height, c.depth), c.answer) << c.width << "x" << c.height << "x" << c.depth;
        EXPECT_EQ(f.HasPixels(), c.answer != 0);
        EXPECT_EQ(f.GetLog2Width(), c.log2Width);
        EXPECT_EQ(f.GetLog2Height(), c.log2Height);
        EXPECT_EQ(f.GetBitDepth(), c.answer != 0 ? c.depth : 0);
    }
}

// A frame no row tall holds no pixels and needs no row table, and is made. A row table that cannot be made (here the
// pitch of the pixels kept would take its last offset past 32 bits) leaves the frame without storage, and Create says
// so rather than answer the pitch.
TEST_F(Frame, CreateAnswersNothingWhereItsRowTableCannotBeMade)
{
    CFrame flat;
    EXPECT_EQ(flat.Create(5, 0, 32), 5);
    EXPECT_EQ(flat.GetWidth(), 5);
    EXPECT_FALSE(flat.HasPixels());

    CFrame frame;
    ASSERT_EQ(frame.Create(4, 4, 32), 4);
    // Moves row 1 to 2^30, from which the second Create takes its pitch. Row 3 would then start at
    // 3 * 2^30, beyond the 2147483647 an offset can hold.
    frame.GetPlaneRowsForWriting(0)[1] = 1 << 30;
    EXPECT_EQ(frame.Create(4, 4, 32), 0);
    EXPECT_FALSE(frame.HasPixels());
    EXPECT_EQ(frame.GetRowOffsets(), nullptr);
}

// At 16 bits each channel loses its low bits: 0x30 >> 3 is 6, 0x20 >> 2 is 8 and 0x10 >> 3 is 2,
// which packs to 0x3102. The alpha of 0x40 is kept at 32 bits only.
TEST_F(Frame, FillSetsEveryPixelInItsDepth)
{
    const CColor color = MakeColor(0x30, 0x20, 0x10, 0x40);
    const struct {
        int32_t depth;
        uint32_t value;
    } cases[] = {{16, 0x3102}, {24, 0x302010}, {32, 0x40302010}};
    for (const auto& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(3, 2, c.depth));
        frame.Fill(color);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x)
                EXPECT_EQ(frame.GetPixel(x, y), c.value) << c.depth;
        frame.FillBytes(0x11);
        EXPECT_EQ(frame.GetPixel(2, 1), c.depth == 16 ? 0x1111u : (c.depth == 24 ? 0x111111u : 0x11111111u));
        frame.Clear();
        EXPECT_EQ(frame.GetPixel(2, 1), 0u);
    }
}

// An alpha up to 7 draws nothing, 8 to 247 blends, and 248 upwards writes the colour with its
// alpha unchanged. At 128 over a clear frame each channel is halved: 50, 100, 200 become 25, 50,
// 100, and the alpha itself becomes 64.
TEST_F(Frame, FillRectOnThirtyTwoBitsSkipsBlendsOrWrites)
{
    const struct {
        int32_t alpha;
        uint32_t expected;
    } cases[] = {{7, 0}, {8, 0x00010306}, {128, 0x40193264}, {247, 0xED3060C0}, {248, 0xF83264C8}};
    for (const auto& c : cases) {
        CFrame frame;
        EXPECT_TRUE(frame.Create(4, 4, 32));
        // A reversed rectangle is put in order first.
        frame.FillRect(CRect{3, 3, 1, 1}, MakeColor(50, 100, 200, c.alpha));
        EXPECT_EQ(frame.GetPixel(1, 1), c.expected) << c.alpha;
        EXPECT_EQ(frame.GetPixel(2, 2), c.expected) << c.alpha;
        // The right and bottom edges are exclusive, so the ordered rectangle covers pixels 1 and 2
        // only.
        EXPECT_EQ(frame.GetPixel(3, 3), 0u);
        EXPECT_EQ(frame.GetPixel(0, 1), 0u);
    }
}

// The two ways of blending round differently. White at alpha 128 gives 0x8410, channel steps 16,
// 32, 16, in a group of four, but 0x7BEF, steps 15, 31, 15, in a single pixel. A row of six
// therefore shows both: four grouped pixels and two left over. The group path depends on the
// processor, which the second case overrides to one without features.
TEST_F(Frame, FillRectOnSixteenBitsTintsGroupsOfFourOrBlendsEachPixel)
{
    const CColor white = MakeColor(255, 255, 255, 128);
    const CProcessorInfo plain{0, 0};
    const struct {
        const CProcessorInfo* processor;
        uint32_t expected[6];
    } cases[] = {
        {nullptr, {0x8410, 0x8410, 0x8410, 0x8410, 0x7BEF, 0x7BEF}},
        {&plain, {0x7BEF, 0x7BEF, 0x7BEF, 0x7BEF, 0x7BEF, 0x7BEF}},
    };
    for (const auto& c : cases) {
        SetProcessorInfoOverride(c.processor);
        CFrame frame;
        EXPECT_TRUE(frame.Create(6, 1, 16));
        frame.FillRect(CRect{0, 0, 6, 1}, white);
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(frame.GetPixel(x, 0), c.expected[x]) << x << (c.processor ? " plain" : " vector");
    }
    // The override points at a local variable and applies to the whole program, so it has to be
    // lifted before the test ends.
    SetProcessorInfoOverride(nullptr);

    // Near-opaque colours: the groups reach the colour, the single pixels stop a step short.
    CFrame frame;
    EXPECT_TRUE(frame.Create(5, 1, 16));
    frame.FillRect(CRect{0, 0, 5, 1}, MakeColor(255, 255, 255, 252));
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFFFFu);
    EXPECT_EQ(frame.GetPixel(4, 0), 0xF7DEu);
    // At full alpha the single pixel takes the colour exactly, with nothing left of the near-white
    // below it.
    frame.FillRect(CRect{0, 0, 5, 1}, MakeColor(0, 0, 0, 255));
    EXPECT_EQ(frame.GetPixel(4, 0), 0u);
}

// Each destination pixel is traced back to the source pixel that should have landed there, so a
// wrong cut shows up as a shifted value and a write outside the overlap as a non-zero one. The
// undrawn cases just touch an edge: at x = -8 the six columns span pixels -6 to -1, and at x = 8
// they would start at pixel 10, the width of the destination.
TEST_F(Frame, BlitClipsAtEveryEdgeAndCutsTheSourceAlike)
{
    // Source pixel (x, y) holds 0xFF0000xy; destination 10 x 8 with its hot spot at pixel (2, 1).
    CFrame source;
    ASSERT_TRUE(source.Create(6, 5, 32));
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x)
            reinterpret_cast<uint32_t*>(source.GetPixels())[y * 6 + x] = 0xFF000000u | (x << 4) | y;
    const struct {
        int32_t x, y; // where the source's hot spot lands
        bool drawn;
    } cases[] = {{0, 0, true}, {-3, 0, true}, {-2, -1, true}, {7, 0, true}, {0, 5, true}, {-4, -3, true},
                 {6, 4, true}, {-8, 0, false}, {8, 0, false}, {0, -6, false}, {0, 7, false}};
    for (const auto& c : cases) {
        CFrame destination;
        EXPECT_TRUE(destination.Create(10, 8, 32));
        destination.SetCornerOffset(-2, -1);
        EXPECT_EQ(destination.BlitAt(source, c.x, c.y, GetBlitTrans()), c.drawn) << c.x << "," << c.y;
        for (int32_t py = 0; py < 8; ++py) {
            for (int32_t px = 0; px < 10; ++px) {
                // Takes off the destination's hot spot at (2, 1) and then the landing point, which
                // leaves source coordinates.
                const int32_t sx = px - 2 - c.x;
                const int32_t sy = py - 1 - c.y;
                const bool inside = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
                const uint32_t expected = inside ? 0xFF000000u | (sx << 4) | sy : 0;
                ASSERT_EQ(destination.GetPixel(px - 2, py - 1), expected) << c.x << "," << c.y << " at " << px << ","
                                                                          << py;
            }
        }
    }
}

// Cutting the source rectangle has to move the destination start by the same amount: source pixel
// (0, 0) lies two pixels inside the rectangle and must land at (2, 2).
TEST_F(Frame, BlitKeepsTheSourceRectangleInsideTheSource)
{
    CFrame source, destination;
    ASSERT_TRUE(source.Create(2, 2, 32));
    ASSERT_TRUE(destination.Create(6, 6, 32));
    source.Fill(MakeColor(1, 2, 3, 255));
    // A source rectangle reaching past the source on every side draws only the source's own pixels.
    EXPECT_TRUE(destination.Blit(source, CRect{-2, -2, 4, 4}, CRect{0, 0, 6, 6}, GetBlitTrans()));
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(destination.GetPixel(x, y), (x >= 2 && x < 4 && y >= 2 && y < 4) ? 0xFF010203u : 0u)
                << x << "," << y;
    // This rectangle misses the source altogether, so nothing is drawn and the answer is false.
    EXPECT_FALSE(destination.Blit(source, CRect{5, 5, 9, 9}, CRect{0, 0, 4, 4}, GetBlitTrans()));

    CFrame empty;
    EXPECT_FALSE(empty.BlitAt(source, 0, 0, GetBlitTrans()));
}

// A line from a point to itself must still set one pixel, hence the count of exactly one over the
// whole frame.
TEST_F(Frame, DrawLineIncludesBothEndsAndClips)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(8, 6, 8));
    CColor index;
    index.SetFromPaletteIndex(9);
    frame.DrawLine(3, 2, 3, 2, index);
    int32_t count = 0;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x)
            count += frame.GetPixel(x, y) != 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(frame.GetPixel(3, 2), 9u);

    frame.Clear();
    frame.DrawLine(0, 0, 7, 3, index);
    // The error starts at 3 (half of 7) and grows by 3 a step; the row moves when it reaches 7.
    const int32_t rows[8] = {0, 0, 1, 1, 2, 2, 3, 3};
    for (int32_t x = 0; x < 8; ++x)
        EXPECT_EQ(frame.GetPixel(x, rows[x]), 9u) << x;

    frame.Clear();
    // Both ends lie outside the frame; the visible part must still reach from edge to edge.
    frame.DrawLine(-10, 4, 20, 4, index);
    for (int32_t x = 0; x < 8; ++x)
        EXPECT_EQ(frame.GetPixel(x, 4), 9u) << x;
    // The right and bottom edges are exclusive here too, so the far corner of the outline is pixel
    // (3, 3) and the inside stays clear.
    frame.DrawRectOutline(CRect{1, 1, 4, 4}, index);
    EXPECT_EQ(frame.GetPixel(3, 3), 9u);
    EXPECT_EQ(frame.GetPixel(2, 2), 0u);
}

// The 5-6-5 channels are stretched to the full range rather than shifted: red 11 reads as 91 and
// not 88, green 32 as 130 and not 128.
TEST_F(Frame, PixelColoursExpandEachDepth)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(1, 1, 16));
    frame.SetPixel(0, 0, MakeColor(0, 0, 0, 255));
    reinterpret_cast<uint16_t*>(frame.GetPixels())[0] = static_cast<uint16_t>((11 << 11) | (32 << 5) | 31);
    CColor color;
    EXPECT_TRUE(frame.GetPixelColor(0, 0, color));
    EXPECT_EQ(color.m_Red, 91);
    EXPECT_EQ(color.m_Green, 130);
    EXPECT_EQ(color.m_Blue, 255);
    EXPECT_EQ(color.m_Alpha, 255);
    // A read outside the frame answers false and also clears the colour, so nothing of the
    // previous read remains.
    EXPECT_FALSE(frame.GetPixelColor(1, 0, color));
    EXPECT_EQ(color.GetWord(), 0u);

    CFrame frame32;
    ASSERT_TRUE(frame32.Create(2, 1, 32));
    frame32.SetPixel(0, 0, MakeColor(1, 2, 3, 5));
    frame32.SetPixel(1, 0, MakeColor(1, 2, 3, 6));
    // An alpha of 5 still counts as not opaque; 6 is the first that does.
    EXPECT_FALSE(frame32.IsOpaqueAt(0, 0));
    EXPECT_TRUE(frame32.IsOpaqueAt(1, 0));
    CFrame frame24;
    ASSERT_TRUE(frame24.Create(1, 1, 24));
    frame24.Fill(MakeColor(255, 255, 255, 255));
    // IsOpaqueAt answers false for this 24-bit pixel although its colour reads back with full
    // alpha.
    EXPECT_FALSE(frame24.IsOpaqueAt(0, 0));
    EXPECT_TRUE(frame24.GetPixelColor(0, 0, color));
    EXPECT_EQ(color.GetWord(), 0xFFFFFFFFu);
}

// For run-length frames GetPixel tells only whether a pixel is covered, as all ones or zero, while
// GetPixelColor finds the colour. Plane 3 has no codes of its own: its bytes belong in order to
// the pixels that plane 4 covers. In row 1 these are pixels 0 and 7, which take the alphas 100
// (0x64) and 200 (0xC8).
TEST_F(Frame, ReadsRunLengthPlanesPixelByPixel)
{
    // 16-bit, opaque plane 0 and translucent plane 4 with its alpha bytes in plane 3. Width 8:
    // row 0: skip 2, fill 3 of 0xF800, literal 2 (0x001F, 0x07E0), skip 1.
    CFrame frame;
    frame.SetSize(8, 2);
    frame.SetFlags(FrameDepth16 | FrameRunTranslucent);
    const RunPlane plane0 = MakeRunPlane({{0x82, 0x03, 0x00, 0xF8, 0x42, 0x1F, 0x00, 0xE0, 0x07, 0x81}, {0x88}});
    const RunPlane plane4 = MakeRunPlane({{0x88}, {0x41, 0x1F, 0x00, 0x86, 0x01, 0xE0, 0x07}});
    const RunPlane plane3 = MakeRunPlane({{}, {100, 200}});
    frame.SetPlane(0, plane0.data, plane0.rows);
    frame.SetPlane(4, plane4.data, plane4.rows);
    frame.SetPlane(3, plane3.data, plane3.rows);

    const struct {
        int32_t x, y;
        bool covered;
        uint32_t color;
    } cases[] = {
        {0, 0, false, 0},          {2, 0, true, 0xFFFF0000}, {4, 0, true, 0xFFFF0000}, {5, 0, true, 0xFF0000FF},
        {6, 0, true, 0xFF00FF00},  {7, 0, false, 0},         {0, 1, true, 0x640000FF}, {1, 1, false, 0},
        {7, 1, true, 0xC800FF00},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frame.GetPixel(c.x, c.y), c.covered ? 0xFFFFFFFFu : 0u) << c.x << "," << c.y;
        EXPECT_EQ(frame.IsOpaqueAt(c.x, c.y), c.covered) << c.x << "," << c.y;
        CColor color;
        // True for uncovered pixels as well, because the position lies inside the frame; the
        // colour word is then 0.
        EXPECT_TRUE(frame.GetPixelColor(c.x, c.y, color));
        EXPECT_EQ(color.GetWord(), c.color) << c.x << "," << c.y;
    }
    // Drawing goes through blits only.
    frame.Fill(MakeColor(1, 2, 3, 4));
    EXPECT_EQ(frame.GetPixel(0, 0), 0u);

    CRect bounds;
    frame.GetContentBounds(bounds);
    EXPECT_EQ(bounds.m_Left, 0);
    EXPECT_EQ(bounds.m_Right, 8);
}

// The walk through the codes has to stop at the size stored in the block. The one value present
// counts as pixel 0, and the missing rest reads as uncovered instead of being taken from memory
// behind the block.
TEST_F(Frame, RunPlanesThatEndEarlyReadAsUncovered)
{
    CFrame frame;
    frame.SetSize(8, 1);
    frame.SetFlags(FrameDepth32 | FrameRunBanded);
    // A literal of 10 values announced, one present.
    const RunPlane plane0 = MakeRunPlane({{0x4A, 1, 2, 3, 4}});
    frame.SetPlane(0, plane0.data, plane0.rows);
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(frame.GetPixel(1, 0), 0u);
    EXPECT_EQ(frame.GetPixel(7, 0), 0u);
}

// A pixel counts from alpha 8 upwards. The bounds exclude their right and bottom edge, so visible
// pixels at (2, 1) and (5, 4) give 2, 1, 6, 5. For an empty result the old contents of the
// rectangle are overwritten with zeros.
TEST_F(Frame, ContentBoundsAndVisiblePixels)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(8, 6, 32));
    CRect bounds{1, 1, 1, 1};
    frame.GetContentBounds(bounds);
    EXPECT_TRUE(bounds.m_Left == 0 && bounds.m_Top == 0 && bounds.m_Right == 0 && bounds.m_Bottom == 0);
    EXPECT_FALSE(frame.HasVisiblePixels());
    frame.SetPixel(2, 1, MakeColor(0, 0, 0, 8));
    frame.SetPixel(5, 4, MakeColor(0, 0, 0, 9));
    frame.SetPixel(7, 5, MakeColor(0, 0, 0, 7)); // too faint to count
    // Pixel coordinates, whatever the hot spot.
    frame.SetCornerOffset(-1, -1);
    frame.GetContentBounds(bounds);
    EXPECT_EQ(bounds.m_Left, 2);
    EXPECT_EQ(bounds.m_Top, 1);
    EXPECT_EQ(bounds.m_Right, 6);
    EXPECT_EQ(bounds.m_Bottom, 5);
    EXPECT_TRUE(frame.HasVisiblePixels());

    CFrame frame16;
    ASSERT_TRUE(frame16.Create(2, 2, 16));
    frame16.Fill(MakeColor(255, 255, 255, 255));
    // White pixels at 16 bits have no alpha to judge, and the answer is false.
    EXPECT_FALSE(frame16.HasVisiblePixels());
}

// The clear rectangle reaches past the frame and is cut at its edges. Remapping turns index 5 into
// table[5], which is 6, in the first two pixels of the row.
TEST_F(Frame, ClearRectAndRemapRect)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(4, 3, 8));
    frame.FillBytes(5);
    frame.ClearRect(CRect{1, 1, 10, 10});
    EXPECT_EQ(frame.GetPixel(0, 0), 5u);
    EXPECT_EQ(frame.GetPixel(1, 1), 0u);
    EXPECT_EQ(frame.GetPixel(3, 2), 0u);
    uint8_t table[256];
    for (int32_t i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(i + 1);
    frame.RemapRectCoords(0, 0, 2, 1, CPaletteRemap{table});
    EXPECT_EQ(frame.GetPixel(0, 0), 6u);
    EXPECT_EQ(frame.GetPixel(2, 0), 5u);
    // Unlike FillRect, a reversed rectangle is not put in order here but has no effect: the pixel
    // stays 6 instead of becoming 7.
    frame.RemapRectCoords(2, 0, 0, 1, CPaletteRemap{table});
    EXPECT_EQ(frame.GetPixel(0, 0), 6u);
}

// Deeper pixels have no index to look up, so the table's effect on mid grey becomes one factor for
// all channels. This needs the grey ramp, where entry i has brightness i. The halving table sends
// 128 to 64, so 200, 101, 50 become 100, 50, 25, or 0x643219.
TEST_F(Frame, RemapOfDeeperFramesIsMeasuredOnMidGrey)
{
    CPalette& palette = GetGamePalette();
    palette.SetType(EPaletteType::Colours);
    for (int32_t i = 0; i < 256; ++i)
        std::memset(palette.GetData() + 3 * i, i, 3);
    uint8_t identity[256], darker[256];
    for (int32_t i = 0; i < 256; ++i) {
        identity[i] = static_cast<uint8_t>(i);
        darker[i] = static_cast<uint8_t>(i / 2);
    }
    CFrame frame16;
    ASSERT_TRUE(frame16.Create(2, 1, 16));
    frame16.Fill(MakeColor(200, 100, 50, 255));
    const uint32_t before = frame16.GetPixel(0, 0);
    frame16.RemapRect(CRect{0, 0, 2, 1}, CPaletteRemap{identity});
    EXPECT_EQ(frame16.GetPixel(0, 0), before);

    CFrame frame24;
    ASSERT_TRUE(frame24.Create(2, 1, 24));
    frame24.Fill(MakeColor(200, 101, 50, 255));
    frame24.RemapRect(CRect{0, 0, 1, 1}, CPaletteRemap{darker});
    // d = 64 / 128 = 0.5; 101 * 0.5 = 50.5 rounds to even.
    EXPECT_EQ(frame24.GetPixel(0, 0), 0x643219u);
    // The second pixel lies outside the rectangle and keeps its colour.
    EXPECT_EQ(frame24.GetPixel(1, 0), 0xC86532u);
    palette.SetType(EPaletteType::None);
}

// The extra plane holds one byte for each of the 3 * 2 pixels and has no row table. Checking the
// last byte shows that the copy reached the end of the plane.
TEST_F(Frame, CopyFrameTakesTheRectangleAndTheHotSpot)
{
    CFrame source;
    ASSERT_TRUE(source.Create(3, 2, 16));
    source.SetCornerOffset(-1, -2);
    auto* alpha = static_cast<uint8_t*>(std::calloc(6, 1));
    alpha[5] = 77;
    source.SetPlane(4, alpha, nullptr);
    CFrame copy;
    copy.CopyFrame(source);
    EXPECT_EQ(copy.GetWidth(), 3);
    EXPECT_EQ(copy.GetHeight(), 2);
    EXPECT_EQ(copy.GetBitDepth(), 16);
    EXPECT_EQ(copy.GetLeft(), -1);
    EXPECT_EQ(copy.GetTop(), -2);
    ASSERT_NE(copy.GetPlane4(), nullptr);
    EXPECT_EQ(copy.GetPlane4()[5], 77);
}

// A copy of a rectangle that reaches past the source is clear where the source has no pixels, whether the copy's
// storage is new or kept from an earlier picture of the same size.
TEST_F(Frame, ACopyIsClearWhereTheSourceHasNoPixels)
{
    CFrame source;
    ASSERT_TRUE(source.Create(2, 2, 32));
    source.Fill(MakeColor(10, 20, 30, 255));
    CFrame fresh;
    CFrame reused;
    ASSERT_TRUE(reused.Create(3, 2, 32));
    reused.Fill(MakeColor(200, 100, 50, 255));
    // The rectangle spans source columns 1 to 3, but the source ends after column 1, so only the
    // first column of the copy has a counterpart. In the reused frame Create keeps the old pixels,
    // which would show through if the copy did not clear them.
    for (CFrame* copy : {&fresh, &reused}) {
        copy->CopyFrom(source, CRect{1, 0, 4, 2});
        ASSERT_EQ(copy->GetWidth(), 3);
        for (int32_t y = 0; y < 2; ++y) {
            EXPECT_EQ(copy->GetPixel(0, y), source.GetPixel(1, y)) << y;
            EXPECT_EQ(copy->GetPixel(1, y), 0u) << y;
            EXPECT_EQ(copy->GetPixel(2, y), 0u) << y;
        }
    }
}

// The size is that of the class plus the pixel bytes: 10 * 3 pixels at three bytes add 90. A frame
// that Create refused for its zero width adds nothing.
TEST_F(Frame, ObjectSizeAddsThePixelMemory)
{
    CFrame empty;
    const int32_t base = empty.GetObjectSize();
    EXPECT_EQ(base, CFrame::SGetClassInfo()->GetObjectSize());

    const struct {
        int32_t width, height, depth, pixelBytes;
    } plain[] = {{10, 3, 8, 30}, {10, 3, 16, 60}, {10, 3, 24, 90}, {10, 3, 32, 120}, {0, 5, 32, 0}};
    for (const auto& c : plain) {
        CFrame frame;
        EXPECT_EQ(frame.Create(c.width, c.height, c.depth) != 0, c.width > 0) << "an empty size gets no storage";
        EXPECT_EQ(frame.GetObjectSize(), base + c.pixelBytes) << c.depth;
    }

    // Run-length frames count each present plane's stored size and a row-table entry per row.
    CFrame runs;
    runs.SetSize(8, 2);
    runs.SetFlags(FrameDepth16 | FrameRunTranslucent);
    const RunPlane plane0 = MakeRunPlane({{0x88}, {0x88}});
    const RunPlane plane4 = MakeRunPlane({{0x88}, {0x41, 0x1F, 0x00, 0x87}});
    runs.SetPlane(0, plane0.data, plane0.rows);
    runs.SetPlane(4, plane4.data, plane4.rows);
    // Plane 0 takes 4 + 2 = 6 bytes and plane 4 takes 4 + 5 = 9. The row table is counted once,
    // two rows of four bytes, although both planes have one.
    EXPECT_EQ(runs.GetObjectSize(), base + 6 + 9 + 2 * 4);

    // The largest frame there can be reports a saturated size rather than a wrapped one.
    CFrame huge;
    huge.SetSize(0xFFFF, 0xFFFF);
    huge.SetFlags(FrameDepth32);
    // Only one pixel is allocated, so the size must be worked out from the dimensions without
    // reading the plane. 65535 * 65535 * 4 is far above INT32_MAX.
    auto* pixel = static_cast<uint8_t*>(std::calloc(4, 1));
    huge.SetPlane(0, pixel, nullptr);
    EXPECT_EQ(huge.GetObjectSize(), INT32_MAX);
}

// SetCornerOffset sets an absolute position and keeps attached values. MoveCorner adds to the
// present one, (5, 6) to (3, 7), and drops them, so a caller has to attach values after the move.
TEST_F(Frame, MovingTheCornerDropsEveryDynamicValue)
{
    CIntProperty attached("Attached", 0, sizeof(int32_t), kPropertyHidden, 0, nullptr, 0, 0);
    CFrame frame;
    ASSERT_TRUE(frame.Create(2, 2, 32));
    frame.SetCornerOffset(3, 4);
    *static_cast<int32_t*>(attached.AddDynamicValue(&frame)) = 9;

    frame.SetCornerOffset(5, 6);
    EXPECT_TRUE(attached.HasDynamicValue(&frame)) << "placing the corner keeps what is attached";

    frame.MoveCorner(-2, 1);
    EXPECT_EQ(frame.GetLeft(), 3);
    EXPECT_EQ(frame.GetTop(), 7);
    EXPECT_FALSE(attached.HasDynamicValue(&frame));
    EXPECT_EQ(frame.GetDynamicValues(), nullptr);
}

// A frame owns no palette until EnsurePalette attaches a holder, and later calls answer with the
// same one. HasPalette is no test for it; GetPalette returning null is.
TEST_F(Frame, PaletteIsADynamicValueOfTheFrame)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(2, 1, 8));
    EXPECT_EQ(frame.GetPalette(), nullptr);
    EXPECT_FALSE(frame.HasPalette()) << "no frame kind answers true";

    CPalette& palette = frame.EnsurePalette();
    EXPECT_EQ(palette.GetType(), EPaletteType::None) << "a new holder's palette is empty";
    EXPECT_EQ(frame.GetPalette(), &palette);
    EXPECT_EQ(&frame.EnsurePalette(), &palette) << "a second call keeps the holder";
    palette.SetType(EPaletteType::Colours);
    // Byte 2 of entry 7, its red, as the bytes run blue, green, red.
    palette.GetData()[3 * 7 + 2] = 200;

    const CProperty* const property = CFrame::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Palette");
    ASSERT_NE(property, nullptr);
    EXPECT_TRUE(property->HasDynamicValue(&frame));

    // A copy takes its own palette with the same colours.
    CFrame copy;
    copy.CopyFrame(frame);
    ASSERT_NE(copy.GetPalette(), nullptr);
    EXPECT_NE(copy.GetPalette(), &palette);
    EXPECT_EQ(copy.GetPalette()->GetData()[3 * 7 + 2], 200);

    // Attached data belongs to the old placement.
    frame.MoveCorner(1, 0);
    EXPECT_EQ(frame.GetPalette(), nullptr);
}

// Writes a frame to memory, reads it back and expects the palette holder to be attached again. A
// frame without a palette must not mention one in its text.
TEST_F(Frame, PaletteHolderTravelsThroughTheTextForm)
{
    CFrame frame;
    frame.EnsurePalette();
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = frame.WriteToMemory(size);
    // Built with the reported size, so the bytes need no terminating zero.
    const std::string text(reinterpret_cast<const char*>(bytes.get()), size);
    EXPECT_NE(text.find("Palette"), std::string::npos) << text;
    EXPECT_NE(text.find("CPaletteHolder"), std::string::npos) << text;

    const std::unique_ptr<CObject> read(ReadObjectFromMemory(text.data(), size));
    ASSERT_NE(read, nullptr) << text;
    // The class must match before the cast to CFrame below, hence a check that ends the test on
    // failure.
    ASSERT_EQ(read->GetClassInfo(), CFrame::SGetClassInfo());
    EXPECT_NE(static_cast<CFrame&>(*read).GetPalette(), nullptr) << text;

    CFrame plain;
    const std::unique_ptr<uint8_t[]> plainBytes = plain.WriteToMemory(size);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plainBytes.get()), size).find("Palette"), std::string::npos);
}
