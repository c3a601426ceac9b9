/*
 * Loads bytes as a PNG at the depth the reader itself reports for them.
 */
#include "FuzzTargets.h"

#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/PNGFileIO.h"

#include <cstdlib>

int FuzzPngLoader(const uint8_t* data, size_t size)
{
    if (size > kPngLoaderLargestInput)
        return 0;
    CPNGFileIO reader;
    const int32_t depth = reader.GetBitDepthOf(data, size);
    CFrame frame;
    if (reader.ReadFromMemory(frame, data, size, "Fuzz.png", depth) == 0)
        return 0;
    // Reaching this line means the load succeeded, so a reported depth of 0 is a contradiction.
    if (depth == 0 || frame.GetBitDepth() != depth || !frame.HasPixels())
        std::abort();
    return 0;
}
