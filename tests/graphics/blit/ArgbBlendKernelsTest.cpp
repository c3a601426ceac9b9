#include "graphics/blit/ArgbBlendKernels.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "VectorForms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kDestinationWidth = 50, kDestinationHeight = 6;

// A 32-bit source whose alphas run through every value from its first pixel on (so every row crosses the skip and
// copy thresholds at 4 and 251 in several lanes), its colours pseudo-random.
void MakeSource(CFrame& frame, int32_t width, int32_t height)
{
    ASSERT_TRUE(frame.Create(width, height, 32));
    FillPixels(frame.GetPixels(), static_cast<size_t>(width) * height, static_cast<uint32_t>(width));
    for (int32_t i = 0; i < width * height; ++i)
        frame.GetPixels()[4 * i + 3] = static_cast<uint8_t>(i * 37 + width);
}

// What "Transparent Mask" leaves in a pseudo-random destination with the processor info given.
std::vector<uint8_t> BlitWith(const CProcessorInfo& processor, const CFrame& source, int32_t x, int32_t y)
{
    CFrame destination;
    EXPECT_TRUE(destination.Create(kDestinationWidth, kDestinationHeight, 32));
    FillPixels(destination.GetPixels(), static_cast<size_t>(kDestinationWidth) * kDestinationHeight, 99);
    SetProcessorInfoOverride(&processor);
    destination.BlitAt(source, x, y, GetBlitTrans());
    SetProcessorInfoOverride(nullptr);
    const uint8_t* pixels = destination.GetPixels();
    return {pixels, pixels + static_cast<size_t>(kDestinationWidth) * kDestinationHeight * 4};
}

} // namespace

TEST(ArgbBlendKernels, EveryVectorFormLeavesTheBytesOfThePlainForm)
{
    InitBlitTables();
    // Widths below, at and between the four- and eight-pixel steps; placements whole, clipped at the left and top,
    // and clipped at the right and bottom.
    const int32_t widths[] = {1, 3, 4, 7, 8, 9, 15, 16, 17, 33, 67};
    struct Placement {
        int32_t x, y;
    };
    const Placement placements[] = {{0, 0}, {-5, -1}, {kDestinationWidth - 6, 3}, {13, 2}};
    for (const float opacity : {1.0f, 0.5f, 0.8f, 0.02f}) {
        GetBlitTrans().SetOpacity(opacity);
        for (const int32_t width : widths) {
            CFrame source;
            MakeSource(source, width, 4);
            for (const Placement& at : placements) {
                const std::vector<uint8_t> plain = BlitWith(g_PlainProcessor, source, at.x, at.y);
                for (const CVectorFormCase& form : GetRunnableVectorForms())
                    EXPECT_EQ(BlitWith(form.info, source, at.x, at.y), plain)
                        << form.name << ", width " << width << " at " << at.x << "," << at.y << ", opacity " << opacity;
            }
        }
    }
    GetBlitTrans().SetOpacity(1.0f);
}
