/*
 * Checks how a blit type turns an opacity into an integer level and a plane selector, passes that
 * opacity through a file, and finds a kernel for a pair of frame formats. Most tests use a bare
 * derived type, so the only kernels in play are those the test registers itself, while the list
 * test reads the shared global list. The last two go through CFrame::BlitAt to show the two
 * outcomes when no kernel fits: the process ends for a compressed destination, and the call merely
 * returns false for a plain one.
 */
#include "graphics/blit/BlitType.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

class CTestBlitType : public CBlitType {
public:
    ~CTestBlitType() override = default;
};

int g_KernelCalls = 0;
// The tests compare these two by address and do not run them. Their bodies differ, so a linker
// that merges identical functions cannot give both the same address.
void KernelA(const CFrameInterface&, const CRect&, CFrameInterface&, const CRect&, const CBlitType&) { ++g_KernelCalls; }
void KernelB(const CFrameInterface&, const CRect&, CFrameInterface&, const CRect&, const CBlitType&) {}

} // namespace

TEST(BlitType, OpacityGivesLevelAndSelector)
{
    // The levels are 255 times the opacity, with halves going to the even neighbour: 0.5 gives
    // 127.5 and so 128, while 0.3 gives 76.5 and so 76. Values outside 0 to 1 are clamped before
    // they are stored, and NaN counts as fully opaque.
    const struct {
        float opacity;
        int32_t level, selector;
        float stored;
    } cases[] = {
        {1.0f, 255, 0, 1.0f},   {0.0f, 0, 5, 0.0f},   {0.5f, 128, 2, 0.5f},     {0.1f, 26, 5, 0.1f},
        {0.3f, 76, 4, 0.3f},    {0.9f, 230, 0, 0.9f}, {1.5f, 255, 0, 1.0f},     {-0.25f, 0, 5, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 255, 0, 1.0f},
        {std::numeric_limits<float>::infinity(), 255, 0, 1.0f},
    };
    CTestBlitType blitType;
    EXPECT_EQ(blitType.GetLevel(), 255);
    EXPECT_EQ(blitType.GetPlaneSelector(), 0);
    for (const auto& c : cases) {
        blitType.SetOpacity(c.opacity);
        EXPECT_EQ(blitType.GetLevel(), c.level) << c.opacity;
        EXPECT_EQ(blitType.GetPlaneSelector(), c.selector) << c.opacity;
        EXPECT_EQ(blitType.GetOpacity(), c.stored) << c.opacity;
    }
}

TEST(BlitType, OpacityTravelsAsTheFloatsFourBytes)
{
    CTestBlitType writer;
    writer.SetOpacity(0.3f);
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), 0x3);
    ASSERT_TRUE(writer.WriteOpacity(file));
    EXPECT_EQ(file.GetSize(), 4u);

    CTestBlitType reader;
    EXPECT_TRUE(file.Seek(0));
    ASSERT_TRUE(reader.ReadOpacity(file));
    EXPECT_EQ(reader.GetOpacity(), 0.3f);
    // Only the four opacity bytes were stored, so the level must have been worked out again while
    // reading.
    EXPECT_EQ(reader.GetLevel(), 76);
    // Past the end: nothing read, nothing changed.
    EXPECT_FALSE(reader.ReadOpacity(file));
    EXPECT_EQ(reader.GetLevel(), 76);
}

TEST(BlitType, FindsKernelsByFormatThroughItsOneEntryCache)
{
    CFrame source32, destination32, destination24;
    ASSERT_TRUE(source32.Create(2, 2, 32));
    ASSERT_TRUE(destination32.Create(2, 2, 32));
    ASSERT_TRUE(destination24.Create(2, 2, 24));

    CTestBlitType blitType;
    blitType.AddBlitFunction(32, 0, 32, 0, KernelB);
    // Registering the same key twice is allowed, and the later kernel replaces the earlier one.
    blitType.AddBlitFunction(32, 0, 32, 0, KernelA);
    EXPECT_EQ(blitType.FindBlitFunctionByKey(32, 0, 32, 0), &KernelA);
    EXPECT_EQ(blitType.FindBlitFunction(source32, destination32), &KernelA);

    // An unregistered pair answers null, and the null is remembered: a registration made afterwards is not seen
    // until another pair has been asked for.
    EXPECT_EQ(blitType.FindBlitFunction(source32, destination24), nullptr);
    blitType.AddBlitFunction(32, 0, 24, 0, KernelB);
    EXPECT_EQ(blitType.FindBlitFunction(source32, destination24), nullptr);
    EXPECT_EQ(blitType.FindBlitFunction(source32, destination32), &KernelA);
    EXPECT_EQ(blitType.FindBlitFunction(source32, destination24), &KernelB);
}

TEST(BlitTypeList, KeepsTheStoredIndicesAndNoPointers)
{
    CBlitTypeList& list = GetBlitTypeList();
    ASSERT_GE(list.GetCount(), 1u);
    // Files refer to entries by index, so this entry has to keep position 0.
    EXPECT_STREQ(list.GetItemName(0), "Transparent Mask");
    EXPECT_EQ(list.GetBlitType(0), &GetBlitTrans());
    EXPECT_EQ(list.GetValue(0), 0u);
    EXPECT_EQ(list.FindBlitType(&GetBlitTrans()), 0);
    // The lower-case query still finds "Transparent Mask", so the search ignores case.
    EXPECT_EQ(list.Find("transparent mask", -1), 0);
    // A damaged index from a file reads as the default entry.
    EXPECT_EQ(list.GetBlitType(-1), &GetBlitTrans());
    EXPECT_EQ(list.GetBlitType(1000), &GetBlitTrans());
    CTestBlitType unlisted;
    EXPECT_EQ(list.FindBlitType(&unlisted), -1);
}

TEST(BlitType, BlitIntoACompressedFrameWithoutAKernelIsFatal)
{
    CFrame source, destination;
    ASSERT_TRUE(source.Create(2, 2, 16));
    ASSERT_TRUE(destination.Create(2, 2, 16));
    // Setting the flag by hand only marks the frame as compressed; its pixels stay as Create left
    // them.
    destination.SetFlags(destination.GetFlags() | FrameRunTranslucent);
    EXPECT_EXIT(destination.BlitAt(source, 0, 0, GetBlitTrans()), testing::ExitedWithCode(255),
                "Blitting To A Compressed Frame Error");
}

TEST(BlitType, BlitWithoutAKernelDrawsNothingAndSaysSo)
{
    CFrame source, destination;
    ASSERT_TRUE(source.Create(2, 2, 8));
    ASSERT_TRUE(destination.Create(2, 2, 8));
    // A non-zero fill makes any pixel that did get drawn differ from the 0 expected below.
    source.FillBytes(7);
    CTestBlitType empty;
    EXPECT_FALSE(destination.BlitAt(source, 0, 0, empty));
    EXPECT_EQ(destination.GetPixel(0, 0), 0u);
}
