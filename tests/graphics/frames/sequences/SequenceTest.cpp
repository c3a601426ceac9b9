/*
 * Builds small sequences of solid-colour frames in memory and checks how CSequence picks, draws,
 * measures, saves and reloads them. Two helpers feed these tests: one makes a frame on the heap,
 * the other a sequence reset to its defaults that takes such frames through AddFrame. Expected
 * results mostly sit in local case tables, with the failing row streamed into the message. Some
 * tests change settings that outlive a call, such as the clock, default bit depth, compression and
 * data root, and these set up a scope object before the first change.
 */
#include "graphics/frames/sequences/Sequence.h"

#include "core/files/DataPath.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/forms/ObjectFile.h"
#include "object/streams/ObjectStream.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/filters/FilterChangeBitDepth.h"
#include "graphics/frames/filters/FilterRemoveDeadAlpha.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/sequences/SequenceOfCoordinates.h"
#include "support/TempFolder.h"

#include "platform/system/Clock.h"
#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/FrameEncodingScope.h"
#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 32-bit frame of one colour with its upper-left corner at (left, top).
CFrame* MakeSequenceFrame(int32_t width, int32_t height, int32_t left, int32_t top, uint8_t shade = 200)
{
    // No caller here deletes the frame: each passes the raw pointer straight to AddFrame or fills
    // its pixels first and then does so.
    auto* frame = new CFrame;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // would not compile in a function that returns a pointer.
    EXPECT_TRUE(frame->Create(width, height, 32));
    CColor color;
    color.SetRGBA(shade, shade, shade, 255);
    frame->Fill(color);
    frame->SetCornerOffset(left, top);
    return frame;
}

// A sequence of `count` frames, reset to its defaults (15 frames per second, "Transparent Mask").
std::unique_ptr<CSequence> MakeTestSequence(int32_t count)
{
    auto sequence = std::make_unique<CSequence>();
    sequence->ResetToDefaults();
    // The corner of (-2, -2) on a 4 by 4 frame puts the origin at its middle, so each frame spans
    // -2 to 2 on both axes. The offset and bounds tests count from these numbers.
    for (int32_t i = 0; i < count; ++i)
        sequence->AddFrame(MakeSequenceFrame(4, 4, -2, -2));
    return sequence;
}

// Joins the four edges into one string, so a single comparison covers the whole rectangle and a
// failure prints all of it. The order is left, top, right, bottom.
std::string Rect(const CRect& rect)
{
    return std::to_string(rect.m_Left) + "," + std::to_string(rect.m_Top) + "," + std::to_string(rect.m_Right) +
           "," + std::to_string(rect.m_Bottom);
}

class SequenceClockTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test of this group begins with a new
    // clock scope given 0 and then sets the time it needs.
    const TestClockScope m_Clock{0};
};

} // namespace

TEST(Sequence, StartsEmptyAndTakesItsDefaultsWhenReset)
{
    CSequence sequence;
    EXPECT_EQ(sequence.GetCount(), 0);
    EXPECT_EQ(sequence.GetFlags(), static_cast<uint32_t>(SequenceCenterHotSpot));
    EXPECT_EQ(sequence.GetBlitTypeIndex(), -1);
    EXPECT_TRUE(sequence.GetMipmapFlag());
    // With the index still at -1, the lookup must fall back to the first blit type of the list.
    // Comparing addresses proves it is that very entry and not an equal one.
    EXPECT_EQ(&GetBlitTypeFromIndex(sequence), GetBlitTypeList().GetBlitType(0));

    sequence.ResetToDefaults();
    EXPECT_EQ(sequence.GetFlags(), static_cast<uint32_t>(SequenceCenterHotSpot | SequenceBlendedWithBlack |
                                                          SequenceCropColor0 | SequenceRunLengthEncode |
                                                          SequenceDoDither));
    EXPECT_EQ(sequence.GetBlitTypeIndex(), GetBlitTypeList().Find("Transparent Mask", -1));
    EXPECT_FLOAT_EQ(sequence.GetFramesPerSecond(), 15.0f);
    EXPECT_EQ(sequence.GetUseEvery(), 1u);
    EXPECT_EQ(sequence.GetJpegQuality(), 80u);
}

// The expected frame is the time in seconds times rate times speed, divided by the step, rounded
// to nearest and wrapped by the count. At 1000 ms and 15 fps that is 15, which is 7 in a cycle of
// eight; a step of 3 gives 5. Rounding shows at 33 ms (0.495, frame 0) and 34 ms (0.51, frame 1).
// Speed -1 gives -15, which wraps upwards to 1, and a zero rate or speed stays on frame 0.
TEST_F(SequenceClockTest, PicksTheFrameTheGlobalClockShows)
{
    struct Case {
        uint64_t ms;
        float fps;
        uint32_t useEvery;
        float speed;
        int32_t count;
        int32_t frame;
    } const cases[] = {
        {0, 15.0f, 1, 1.0f, 8, 0},      {1000, 15.0f, 1, 1.0f, 8, 7},   {1000, 15.0f, 3, 1.0f, 8, 5},
        {1000, 15.0f, 1, 2.0f, 8, 6},   {100, 15.0f, 1, 1.0f, 8, 2},    {33, 15.0f, 1, 1.0f, 4, 0},
        {34, 15.0f, 1, 1.0f, 4, 1},     {500, 10.0f, 1, 1.0f, 3, 2},    {0x1000000 + 1000, 15.0f, 1, 1.0f, 8, 7},
        {1000, 15.0f, 1, 0.0f, 8, 0},   {1000, 0.0f, 1, 1.0f, 5, 0},    {1000, 15.0f, 1, -1.0f, 8, 1},
    };
    for (const Case& c : cases) {
        platform::SetTestClock(c.ms);
        auto sequence = MakeTestSequence(c.count);
        sequence->SetRawFramesPerSecond(c.fps);
        CJString useEvery;
        useEvery.Format("%u", c.useEvery);
        // The step is set through the property's text form, the route a loaded object's values
        // take, so the number is formatted into a string first.
        CSequence::SGetClassInfo()->FindProperty("Use Every")->FromText(sequence.get(), useEvery, nullptr);
        EXPECT_EQ(sequence->IndexOfFrame(sequence->GetFrameAtTime(c.speed)), c.frame)
            << c.ms << " ms at " << c.fps << " fps, every " << c.useEvery << ", speed " << c.speed;
    }
}

TEST_F(SequenceClockTest, AnEmptySequenceHasNoFrameAndDrawsNothing)
{
    platform::SetTestClock(12345);
    CSequence sequence;
    sequence.ResetToDefaults();
    EXPECT_EQ(sequence.GetFrameAtTime(1.0f), nullptr);
    EXPECT_EQ(sequence.GetFrameAtFraction(0.5f), nullptr);
    CFrame target;
    ASSERT_TRUE(target.Create(8, 8, 32));
    // Clearing first gives a known zero background, so one stray pixel from any of the three draw
    // calls below shows in the scan of the whole target.
    target.Clear();
    sequence.DrawAtTime(target, 4, 4, 1.0f);
    sequence.DrawAtFraction(target, 0.5f, 4, 4);
    sequence.DrawFrame(target, 0, 4, 4);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(target.GetPixel(x, y), 0u);
}

TEST(Sequence, ChoosesFramesByFractionAndIndex)
{
    auto sequence = MakeTestSequence(8);
    struct Case {
        float fraction;
        int32_t frame;
    } const cases[] = {{0.0f, 0}, {0.5f, 4}, {0.99f, 7}, {1.0f, 7}, {-0.5f, 7}, {1e30f, 7}, {-1e30f, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(sequence->IndexOfFrame(sequence->GetFrameAtFraction(c.fraction)), c.frame) << c.fraction;

    EXPECT_EQ(sequence->GetFrame(8), nullptr);
    EXPECT_EQ(sequence->GetFrame(-1), nullptr);
    // A frame the sequence does not hold gives index 0, the same answer as its first frame, so the
    // result cannot be used to test membership.
    CFrame outsider;
    EXPECT_EQ(sequence->IndexOfFrame(&outsider), 0);
    EXPECT_EQ(sequence->IndexOfFrame(sequence->GetFrame(3)), 3);
}

TEST(Sequence, DrawsTheChosenFrameAtItsHotSpotAndNothingForAnEmptySlotOrABadIndex)
{
    auto sequence = MakeTestSequence(0);
    sequence->AddFrame(MakeSequenceFrame(2, 2, -1, -1, 90));
    sequence->AddFrame(nullptr);
    CFrame target;
    ASSERT_TRUE(target.Create(6, 6, 32));
    target.Clear();
    // The three indices are one below the range, the null slot, and one past the end. They are
    // drawn before the real frame so that the target must still be blank afterwards.
    for (int32_t index : {-1, 1, 2})
        sequence->DrawFrame(target, index, 3, 3);
    EXPECT_EQ(target.GetPixel(2, 2), 0u);
    sequence->DrawFrame(target, 0, 3, 3);
    // The frame is 2 by 2 with its corner at (-1, -1), so drawing it at (3, 3) covers 2 to 3 on
    // both axes. The pixels at (1, 1) and (4, 4) lie just outside and must stay zero.
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {3, 2}, {2, 3}, {3, 3}})
        EXPECT_NE(target.GetPixel(x, y), 0u) << x << "," << y;
    EXPECT_EQ(target.GetPixel(4, 4), 0u);
    EXPECT_EQ(target.GetPixel(1, 1), 0u);
}

TEST(Sequence, BoundsAreTheUnionOfThePresentFrames)
{
    auto sequence = MakeTestSequence(0);
    CRect bounds;
    sequence->GetBounds(bounds);
    // With no frame to measure, the result is an inverted rectangle, left greater than right,
    // which any real frame then narrows. Callers must expect it for an empty sequence and for one
    // of null slots alone.
    EXPECT_EQ(Rect(bounds), "99999,999999,-999999,-999999");
    sequence->AddFrame(nullptr);
    sequence->GetBounds(bounds);
    EXPECT_EQ(Rect(bounds), "99999,999999,-999999,-999999");
    sequence->AddFrame(MakeSequenceFrame(4, 2, -2, -1));
    sequence->AddFrame(MakeSequenceFrame(2, 6, 1, -3));
    sequence->GetBounds(bounds);
    // The first frame spans (-2, -1) to (2, 1) and the second (1, -3) to (3, 3); right and bottom
    // are exclusive. The smallest left and top and the largest right and bottom give the union.
    EXPECT_EQ(Rect(bounds), "-2,-3,3,3");
}

TEST(Sequence, ChangingAnOffsetMovesEveryFrameOnceByTheDifference)
{
    auto sequence = MakeTestSequence(2);
    const CProperty* const xOffset = CSequence::SGetClassInfo()->FindProperty("X Offset");
    const CProperty* const yOffset = CSequence::SGetClassInfo()->FindProperty("Y Offset");
    xOffset->FromText(sequence.get(), CJString("4"), nullptr);
    // A larger offset moves the corner the other way: -2 less 4 is -6.
    EXPECT_EQ(sequence->GetFrame(0)->GetLeft(), -6);
    xOffset->FromText(sequence.get(), CJString("10"), nullptr);
    yOffset->FromText(sequence.get(), CJString("-3"), nullptr);
    for (int32_t i = 0; i < 2; ++i) {
        // Going from 4 to 10 moves the frames by the difference of 6, from -6 to -12. Subtracting
        // the full 10 again would give -16. The Y offset of -3 takes the top from -2 to 1.
        EXPECT_EQ(sequence->GetFrame(i)->GetLeft(), -12);
        EXPECT_EQ(sequence->GetFrame(i)->GetTop(), 1);
    }
    CRect bounds;
    sequence->GetBounds(bounds);
    EXPECT_EQ(Rect(bounds), "-12,1,-8,5");
}

// Indices go up from 0 by the step. Keeping the last adds the final index only if the step missed
// it: 9 images by 3 give 0, 3, 6 and then 8, while 10 images already end on 9 and get no
// duplicate. A step beyond the count leaves frame 0, plus the last if asked for, and no images
// give an empty list.
TEST(Sequence, SkipsFramesByUseEveryAndCanKeepTheLast)
{
    struct Case {
        int32_t images;
        uint32_t useEvery;
        bool keepLast;
        std::vector<int32_t> kept;
    } const cases[] = {
        {10, 3, false, {0, 3, 6, 9}}, {10, 3, true, {0, 3, 6, 9}}, {9, 3, false, {0, 3, 6}},
        {9, 3, true, {0, 3, 6, 8}},   {3, 1, true, {0, 1, 2}},      {1, 5, true, {0}},
        {4, 99999, true, {0, 3}},     {0, 2, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectSkippedFrames(c.images, c.useEvery, c.keepLast), c.kept)
            << c.images << " images, every " << c.useEvery << (c.keepLast ? ", last kept" : "");
}

TEST(Sequence, ReadsTheOldBlackBiasKeyAndTheMisspelledCropName)
{
    // The first key must choose a blit type, although the text names none, and the second must
    // clear a flag that the defaults set. The Quality line is expected to leave the JPEG quality
    // at 80.
    const std::string text = "CSequence\r\n{\r\n\tLoad Black Bias=1\r\n\tCrop Clor 0=0\r\n\tQuality=50\r\n}\r\n";
    std::unique_ptr<CObject> read(ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size())));
    ASSERT_NE(read, nullptr);
    const auto& sequence = static_cast<const CSequence&>(*read);
    EXPECT_EQ(sequence.GetBlitTypeIndex(), GetBlitTypeList().Find("Blend Black Bias", -1));
    EXPECT_EQ(sequence.GetFlags() & SequenceCropColor0, 0u);
    EXPECT_EQ(sequence.GetJpegQuality(), 80u);
}

TEST(Sequence, CarriesItsCoordinatesAsADynamicValueMadeOnFirstUse)
{
    auto sequence = MakeTestSequence(3);
    CSequenceOfCoordinates* const coordinates = GetCoordinates(*sequence);
    ASSERT_NE(coordinates, nullptr);
    // The second call must return the same object; a new one each time would lose the points set
    // below.
    EXPECT_EQ(GetCoordinates(*sequence), coordinates);
    coordinates->SetCount(3);
    coordinates->SetAt(1, CRect::CPoint{5, -7});
    std::unique_ptr<CObject> copy(sequence->Clone());
    ASSERT_NE(copy, nullptr);
    const CSequenceOfCoordinates* const copied = GetCoordinates(static_cast<CSequence&>(*copy));
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetCount(), 3);
    EXPECT_EQ(copied->GetAt(1).m_X, 5);
    EXPECT_EQ(copied->GetAt(1).m_Y, -7);
    // The clone carries the coordinates but none of the three frames, so code that needs pictures
    // in a copy cannot rely on Clone for them.
    EXPECT_EQ(static_cast<CSequence&>(*copy).GetCount(), 0);
}

TEST(Sequence, NamesItsCacheFileUnderTheCacheFolder)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    } const cases[] = {
        {"Resources", "Walk", "Cache/Resources/Walk.Sequence"},
        {"Resources/People", "Run", "Cache/Resources/People/Run.Sequence"},
        {"Resources/", "Spark", "Cache/Resources/Spark.Sequence"},
        {"", "Loose", "Cache/Loose.Sequence"},
        // Names that would lead outside the cache folder give no path at all.
        {"Resources/../..", "Walk", ""},
        {"Resources", "../Walk", ""},
        {"/tmp", "Walk", ""},
        {"C:\\Games", "Walk", ""},
        {"Resources", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GetSequenceCachePath(c.folder, c.name).GetText(), c.path);
}

TEST(Sequence, MakesItsLoadFilterFromItsOptionsAndBlitType)
{
    const uint32_t defaults = SequenceCenterHotSpot | SequenceBlendedWithBlack | SequenceCropColor0 |
                              SequenceRunLengthEncode | SequenceDoDither;
    struct Case {
        uint32_t flags;
        const char* blitType;
        int32_t depth;
        const char* kinds;
    } const cases[] = {
        {defaults, "Transparent Mask", 32, "2,3,6,7,11"},
        {SequenceRunLengthEncode, "Transparent Mask", 32, "3,11"},
        {defaults & ~SequenceBlendedWithBlack, "Blend Black Bias", 32, "2,3,4,6,7,11"},
        {defaults, "Blend Black Bias", 8, "2,3,4,6,11"},
        {defaults, "Blend Amplify Light", 32, "2,3,5,6,11"},
        {defaults & ~SequenceCropColor0, "Normal", 16, "2,3,7,11"},
    };
    // Set up before the loop first changes the default depth, which is shared state that
    // MakeLoadFilter's result depends on: the two "Blend Black Bias" rows expect different kinds
    // at 32 and 8 bits.
    const BitDepthScope depth;
    for (const Case& c : cases) {
        SetDefaultBitDepth(c.depth);
        CSequence sequence;
        sequence.ResetToDefaults();
        sequence.SetFlags(c.flags);
        sequence.SetBlitTypeIndex(GetBlitTypeList().Find(c.blitType, -1));
        CFrameFilter chain;
        // Each row starts from a new copy of the default chain, because MakeLoadFilter works on
        // the chain it is handed and changes from one row would otherwise carry into the next.
        GetDefaultSequenceFilter().CopyInto(chain);
        sequence.MakeLoadFilter(&chain);
        // The run-length kinds depend on the encoder, checked on their own below.
        std::string kinds;
        // The walk starts at GetNext because the local chain object is the head and not a filter
        // to list. The kinds are joined in chain order, so a filter in the wrong place fails as
        // surely as a missing one.
        for (const CFrameFilter* node = chain.GetNext(); node; node = node->GetNext())
            if (node->GetKind() != kFilterRLEColor0)
                kinds += (kinds.empty() ? "" : ",") + std::to_string(node->GetKind());
        EXPECT_EQ(kinds, c.kinds) << c.flags << " " << c.blitType << " at " << c.depth;
        const auto* const depthChange = static_cast<const CFilterChangeBitDepth*>(chain.Find(kFilterChangeBitDepth));
        ASSERT_NE(depthChange, nullptr);
        EXPECT_EQ(depthChange->GetDither(), (c.flags & SequenceDoDither) != 0) << c.flags;
    }

    CSequence plain;
    plain.ResetToDefaults();
    // Replaces all the default flags, so run-length encoding is off and its filter must be absent
    // from the chain.
    plain.SetFlags(SequenceUse8BitAlpha);
    CFrameFilter chain;
    GetDefaultSequenceFilter().CopyInto(chain);
    plain.MakeLoadFilter(&chain);
    EXPECT_FALSE(chain.Has(kFilterRLEColor0));
    const auto* const deadAlpha = static_cast<const CFilterRemoveDeadAlpha*>(chain.Find(kFilterRemoveDeadAlpha));
    ASSERT_NE(deadAlpha, nullptr);
    EXPECT_EQ(deadAlpha->GetThreshold(), 3);
}

TEST(Sequence, CarriesItsFramesInTheBinaryFormAndRefusesADamagedRecord)
{
    auto sequence = MakeTestSequence(0);
    sequence->AddFrame(MakeSequenceFrame(3, 2, -1, -1, 40));
    sequence->AddFrame(nullptr);
    sequence->AddFrame(MakeSequenceFrame(2, 4, 0, -2, 90));
    // A frame on which Create was never called has no picture. It is written as an empty slot, so
    // it comes back as null while still counting towards the four.
    sequence->AddFrame(new CFrame);
    CObjectStream written;
    ASSERT_TRUE(written.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    sequence->WriteBin(written);
    uint32_t size = 0;
    // The buffer gives up its bytes to this pointer and reports their length through size. They
    // must outlive the lambda below, which captures them by reference and reads them several
    // times.
    std::unique_ptr<uint8_t[]> bytes = written.DetachBuffer()->DetachData(&size);

    // Reads the first `length` bytes into a new sequence and returns it with the result, so a
    // failed read can be inspected as well as a good one.
    const auto read = [&](uint32_t length) {
        auto copy = std::make_unique<CSequence>();
        CObjectStream stream;
        EXPECT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(bytes.get(), length), kOpenRead, true));
        const bool ok = copy->ReadBin(stream);
        return std::make_pair(ok, std::move(copy));
    };
    auto [ok, copy] = read(size);
    ASSERT_TRUE(ok);
    ASSERT_EQ(copy->GetCount(), 4);
    EXPECT_EQ(copy->GetFrame(1), nullptr);
    EXPECT_EQ(copy->GetFrame(3), nullptr);
    // Pixel coordinates count from the frame's origin and not its corner, so (-1, -1) is the
    // upper-left pixel here.
    EXPECT_EQ(copy->GetFrame(0)->GetPixel(-1, -1), sequence->GetFrame(0)->GetPixel(-1, -1));
    EXPECT_EQ(copy->GetFrame(2)->GetHeight(), 4);
    EXPECT_EQ(copy->GetFrame(2)->GetTop(), -2);
    CRect original;
    CRect restored;
    sequence->GetBounds(original);
    copy->GetBounds(restored);
    EXPECT_EQ(Rect(restored), Rect(original));

    // The cuts lose the last byte, half the record, and all but 20 bytes. Each must fail and leave
    // no frames behind, even those read whole before the data ran out. The suffix in 20u keeps the
    // list to one type, which the loop needs to compile.
    for (uint32_t cut : {size - 1, size / 2, 20u}) {
        auto [cutOk, cutCopy] = read(cut);
        EXPECT_FALSE(cutOk) << cut;
        EXPECT_EQ(cutCopy->GetCount(), 0) << cut;
    }
}

TEST(Sequence, NamesCacheFilesByCompressionAndBitDepth)
{
    struct Case {
        bool compressed;
        int32_t depth;
        const char* extension;
    } const cases[] = {
        {true, 8, "SEQUENCE"}, {false, 8, "seq"}, {false, 16, "seq16"}, {false, 24, "seq24"}, {false, 32, "seq32"},
    };
    const FrameEncodingScope encoding;
    const BitDepthScope depth;
    for (const Case& c : cases) {
        SetFrameCompression(c.compressed);
        SetDefaultBitDepth(c.depth);
        EXPECT_STREQ(GetSequenceCacheExtension(), c.extension) << c.compressed << " " << c.depth;
    }
}

TEST(Sequence, WritesNoCacheWhenItsFramesDoNotFitOneStrip)
{
    TempFolder folder;
    // Declared after the folder it is given, so it is destroyed first, while the temporary folder
    // still exists.
    const DataRootScope dataRoot(folder.Path());
    auto sequence = MakeTestSequence(0);
    for (int32_t i = 0; i < 3; ++i)
        sequence->AddFrame(MakeSequenceFrame(30000, 1, 0, 0));
    // Three frames of 30000 come to 90000 pixels side by side. The save must report failure and
    // leave no file; the narrow sequence, 12 pixels across and saved with the same arguments,
    // shows that the width is what made the difference.
    EXPECT_FALSE(sequence->SaveToCache("Resources", "Wide", 80, true, false));
    EXPECT_FALSE(std::filesystem::exists(folder / "Cache/Resources/Wide.Sequence"));
    auto narrow = MakeTestSequence(3);
    EXPECT_TRUE(narrow->SaveToCache("Resources", "Narrow", 80, true, false));
    EXPECT_TRUE(std::filesystem::exists(folder / "Cache/Resources/Narrow.Sequence"));
}

// A cache read gives back each frame's pixels and corner as they were saved, whether the sequence's one picture is
// the whole strip or its pictures share it.
TEST(Sequence, ACacheReadGivesBackEveryPixelAndCornerOfItsFrames)
{
    struct Picture {
        int32_t width, height, left, top;
    };
    struct Case {
        const char* name;
        std::vector<Picture> pictures;
    } const cases[] = {
        {"One", {{5, 3, -2, -1}}},
        {"Three", {{5, 3, -2, -1}, {2, 4, 0, 0}, {3, 1, 1, -3}}},
    };
    TempFolder folder;
    const DataRootScope dataRoot(folder.Path());
    // Frames are read at the default depth: at 32 bits they keep the saved pixels exactly.
    const BitDepthScope depth;
    SetDefaultBitDepth(32);
    for (const Case& c : cases) {
        auto saved = MakeTestSequence(0);
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const Picture& p = c.pictures[i];
            CFrame* const frame = MakeSequenceFrame(p.width, p.height, p.left, p.top);
            // Opaque pixels that differ from each other and from frame to frame, so a misplaced copy shows.
            for (int32_t y = 0; y < p.height; ++y)
                for (int32_t x = 0; x < p.width; ++x) {
                    CColor color;
                    // Red tells the frame, green the row and blue the column: frame 1 at x 1, y 2
                    // gets (70, 85, 37). The largest values here are 130, 125 and 127, so none
                    // leaves the range of a byte.
                    color.SetRGBA(static_cast<int32_t>(60 * i + 10), 40 * y + 5, 30 * x + 7, 255);
                    frame->SetPixel(p.left + x, p.top + y, color);
                }
            saved->AddFrame(frame);
        }
        ASSERT_TRUE(saved->SaveToCache("Resources", c.name, 80, true, false)) << c.name;
        CSequence read;
        ASSERT_TRUE(read.LoadFromCache("Resources", c.name)) << c.name;
        ASSERT_EQ(read.GetCount(), saved->GetCount()) << c.name;
        for (int32_t i = 0; i < saved->GetCount(); ++i) {
            const CFrame& was = *saved->GetFrame(i);
            const CFrame* const is = read.GetFrame(i);
            ASSERT_NE(is, nullptr) << c.name << " " << i;
            // Sizes are asserted before the pixels are compared, since the loops below run over
            // the saved frame's bounds and read the loaded frame at the same coordinates.
            ASSERT_EQ(is->GetWidth(), was.GetWidth()) << c.name << " " << i;
            ASSERT_EQ(is->GetHeight(), was.GetHeight()) << c.name << " " << i;
            EXPECT_EQ(is->GetLeft(), was.GetLeft()) << c.name << " " << i;
            EXPECT_EQ(is->GetTop(), was.GetTop()) << c.name << " " << i;
            for (int32_t y = was.GetTop(); y < was.GetTop() + was.GetHeight(); ++y)
                for (int32_t x = was.GetLeft(); x < was.GetLeft() + was.GetWidth(); ++x)
                    EXPECT_EQ(is->GetPixel(x, y), was.GetPixel(x, y)) << c.name << " " << i << " at " << x << "," << y;
        }
    }
}
