#include "game/framework/game/Screenshot.h"

#include "core/files/DiskQueries.h"
#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/images/JPEGFileIO.h"
#include "graphics/frames/images/TGAFileIO.h"

#include <cstddef>
#include <cstdint>

void ForceOpaqueAlpha(CFrameInterface& frame)
{
    if (frame.GetBitDepth() != 32 || (frame.GetFlags() & FrameRunLength))
        return;
    uint8_t* const pixels = frame.GetPixels();
    const int32_t* const rows = frame.GetRowOffsets();
    if (!pixels || !rows)
        return;
    const int32_t width = frame.GetWidth();
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        // Row offsets count pixels; pixels are 0xAARRGGBB words in memory order, so alpha is the fourth byte.
        uint8_t* pixel = pixels + static_cast<ptrdiff_t>(rows[y]) * 4;
        for (int32_t x = 0; x < width; ++x, pixel += 4)
            pixel[3] = 255;
    }
}

namespace {

bool SaveNumbered(CFrameInterface& frame, const char* pattern, CJString* savedName)
{
    CJString name;
    if (!FindFreeNumberedName(name, pattern))
        return false;
    if (savedName)
        *savedName = name;
    ForceOpaqueAlpha(frame);
    if (name.FindNoCase(".JPG") >= 0)
        return SaveJpegFile(frame, name.GetText(), 90, kOpenWorkingFolder);
    // The name keeps its ".TGA" ending: the writer adds none, and the free-name search must find the file next time.
    CTGAFileIO tga;
    return tga.Save(frame, name.GetText(), kOpenWorkingFolder);
}

} // namespace

bool SaveScreenshot(CFrameInterface& frame, const char* pattern, CJString* savedName)
{
    BeginQuietLoading("Screenshot");
    const bool saved = SaveNumbered(frame, pattern, savedName);
    EndQuietLoading();
    return saved;
}
