#include "graphics/blit/KeepAlphaKernels.h"

#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "VectorForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

CBlitType& NormalScale()
{
    CBlitTypeList& list = GetBlitTypeList();
    return *list.GetBlitType(list.Find("Normal Scale", -1));
}

uint32_t KernelPixelAt(const CFrame& frame, int32_t x, int32_t y)
{
    uint32_t pixel = 0;
    std::memcpy(&pixel, frame.GetPixels() + 4 * (static_cast<size_t>(y) * frame.GetPitch() + x), 4);
    return pixel;
}

// A block of pixels that starts on a 64-byte boundary and holds exactly `count` of them.
struct CAlignedDelete {
    void operator()(uint32_t* pixels) const { ::operator delete(pixels, std::align_val_t{64}); }
};
std::unique_ptr<uint32_t, CAlignedDelete> MakeAlignedPixels(size_t count)
{
    return std::unique_ptr<uint32_t, CAlignedDelete>(
        static_cast<uint32_t*>(::operator new(count * 4, std::align_val_t{64})));
}

} // namespace

// Each destination pixel takes the colour of the source pixel that nearest sampling picks and keeps its own alpha,
// whether its row repeats the row above, its columns run on, or it samples column by column, in every form. (The
// frame clips a stretch before the kernel sees it; its tests cover that.)
TEST(KeepAlphaKernels, NormalScaleWritesTheNearestSampleInEveryForm)
{
    constexpr int32_t kWidth = 50, kHeight = 32;
    InitBlitTables();
    CFrame source;
    ASSERT_TRUE(source.Create(41, 13, 32));
    FillPixels(source.GetPixels(), 41 * 13, 7);
    struct Case {
        CRect from, to;
    } const cases[] = {
        {{0, 0, 41, 13}, {0, 0, 41, 13}},   // unscaled: one run a row
        {{3, 2, 20, 9}, {1, 1, 18, 8}},     // unscaled, odd width, inside both frames
        {{0, 0, 5, 3}, {0, 0, 47, 29}},     // stretched: repeated rows and columns
        {{0, 0, 41, 13}, {2, 1, 11, 6}},    // shrunk
        {{4, 1, 37, 12}, {3, 5, 50, 32}},   // stretched to the far corner
        {{1, 1, 2, 2}, {0, 0, 9, 9}},       // one source pixel everywhere
    };
    std::vector<CVectorFormCase> forms = GetRunnableVectorForms();
    forms.insert(forms.begin(), {"plain", g_PlainProcessor});
    for (const Case& c : cases) {
        for (const CVectorFormCase& form : forms) {
            CFrame destination;
            EXPECT_TRUE(destination.Create(kWidth, kHeight, 32));
            FillPixels(destination.GetPixels(), kWidth * kHeight, 3);
            const std::vector<uint8_t> before(destination.GetPixels(), destination.GetPixels() + kWidth * kHeight * 4);
            SetProcessorInfoOverride(&form.info);
            ASSERT_TRUE(destination.BlitRaw(source, c.from, c.to, NormalScale()));
            SetProcessorInfoOverride(nullptr);

            const uint32_t stepX = GetScaleStep(c.from.GetWidth(), c.to.GetWidth());
            const uint32_t stepY = GetScaleStep(c.from.GetHeight(), c.to.GetHeight());
            for (int32_t y = 0; y < kHeight; ++y) {
                for (int32_t x = 0; x < kWidth; ++x) {
                    uint32_t expected = 0;
                    std::memcpy(&expected, before.data() + 4 * (y * kWidth + x), 4);
                    if (x >= c.to.m_Left && x < c.to.m_Right && y >= c.to.m_Top && y < c.to.m_Bottom) {
                        const auto i = static_cast<uint64_t>(x - c.to.m_Left), j = static_cast<uint64_t>(y - c.to.m_Top);
                        const int32_t sx = std::min(c.from.m_Left + static_cast<int32_t>((stepX * i) >> 16), c.from.m_Right - 1);
                        const int32_t sy = std::min(c.from.m_Top + static_cast<int32_t>((stepY * j) >> 16), c.from.m_Bottom - 1);
                        expected = (KernelPixelAt(source, sx, sy) & 0x00FFFFFFu) | (expected & 0xFF000000u);
                    }
                    ASSERT_EQ(KernelPixelAt(destination, x, y), expected)
                        << form.name << " at " << x << "," << y << " from case " << (&c - cases);
                }
            }
        }
    }
}

// The row copy of every form, for each placement of the two rows within a cache line and lengths around the vector
// blocks: colours from the source, alphas kept, and nothing outside the destination row changed. The source row
// ends where its memory does, so that a read past it fails the sanitizer build.
TEST(KeepAlphaKernels, CopiesAColourRowAtEveryAlignmentAndLength)
{
    std::vector<CVectorFormCase> forms = GetRunnableVectorForms();
    forms.insert(forms.begin(), {"plain", g_PlainProcessor});
    constexpr int32_t kLengths[] = {0, 1, 3, 15, 16, 17, 31, 32, 33, 47, 48, 63, 64, 65, 100};
    for (const CVectorFormCase& form : forms) {
        SetProcessorInfoOverride(&form.info);
        for (int32_t sourceOffset = 0; sourceOffset < 16; ++sourceOffset) {
            for (int32_t destinationOffset = 0; destinationOffset < 16; ++destinationOffset) {
                for (const int32_t width : kLengths) {
                    // Offsets are pixels from a 64-byte boundary; the source block ends with its row, the
                    // destination's has a block's worth of pixels after it that must stay as they were.
                    const auto sourcePixels = static_cast<size_t>(sourceOffset + width);
                    const size_t destinationPixels = static_cast<size_t>(destinationOffset + width) + 16;
                    const auto source = MakeAlignedPixels(sourcePixels);
                    const auto destination = MakeAlignedPixels(destinationPixels);
                    uint32_t* const d = destination.get() + destinationOffset;
                    const uint32_t* const s = source.get() + sourceOffset;
                    FillPixels(reinterpret_cast<uint8_t*>(source.get()), sourcePixels, 5);
                    FillPixels(reinterpret_cast<uint8_t*>(destination.get()), destinationPixels, 9);
                    const std::vector<uint32_t> before(destination.get(), destination.get() + destinationPixels);
                    GetColourRowCopy()(d, s, width);
                    for (size_t i = 0; i < destinationPixels; ++i) {
                        const auto x = static_cast<int32_t>(i) - destinationOffset;
                        const uint32_t expected = x >= 0 && x < width
                                                      ? (s[x] & 0x00FFFFFFu) | (before[i] & 0xFF000000u)
                                                      : before[i];
                        ASSERT_EQ(destination.get()[i], expected)
                            << form.name << ": pixel " << x << " of " << width << ", source at +" << sourceOffset
                            << ", destination at +" << destinationOffset;
                    }
                }
            }
        }
    }
    SetProcessorInfoOverride(nullptr);
}

// A stretch from one part of a frame into another part of the same frame reads the source as it was.
TEST(KeepAlphaKernels, NormalScaleWithinOneFrameReadsTheSourceRows)
{
    InitBlitTables();
    CFrame frame;
    ASSERT_TRUE(frame.Create(24, 4, 32));
    FillPixels(frame.GetPixels(), 24 * 4, 11);
    CFrame copy;
    ASSERT_TRUE(copy.Create(24, 4, 32));
    std::memcpy(copy.GetPixels(), frame.GetPixels(), 24 * 4 * 4);
    ASSERT_TRUE(frame.BlitRaw(frame, CRect{0, 0, 4, 2}, CRect{8, 0, 24, 4}, NormalScale()));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 8; x < 24; ++x)
            EXPECT_EQ(KernelPixelAt(frame, x, y),
                      (KernelPixelAt(copy, (x - 8) / 4, y / 2) & 0xFFFFFFu) | (KernelPixelAt(copy, x, y) & 0xFF000000u))
                << x << "," << y;
}
