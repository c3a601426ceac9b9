/*
 * Loads one sequence image: it finds the file, decodes it row by row into a 32-bit frame and then
 * applies the optional filter.
 */
#include "graphics/frames/SequenceFrameSource.h"

#include "core/File.h"
#include "core/JString.h"
#include "graphics/frames/Frame.h"
#include "graphics/frames/FrameFilter.h"

#include <cstring>
#include <memory>

// Until the image readers are part of the engine, sequences read plain uncompressed true-colour TGA images here;
// this file is all that changes when they arrive.

namespace {

int32_t ReadLittle16(const uint8_t* bytes)
{
    // Low byte first: bytes 0x00, 0x04 give 1024.
    return bytes[0] | (bytes[1] << 8);
}

// An uncompressed 24- or 32-bit TGA (type 2), either row order; false for anything else or a short file.
bool ReadPlainTga(CFile& file, CFrame& frame)
{
    uint8_t header[18];
    if (file.Read(header, sizeof header) != sizeof header)
        return false;
    const int32_t idLength = header[0];
    const int32_t colorMapType = header[1];
    const int32_t imageType = header[2];
    const int32_t width = ReadLittle16(header + 12);
    const int32_t height = ReadLittle16(header + 14);
    const int32_t bits = header[16];
    // This descriptor bit marks rows stored from the top; without it the first row is the bottom
    // one.
    const bool topDown = (header[17] & 0x20) != 0;
    if (colorMapType != 0 || imageType != 2 || (bits != 24 && bits != 32) || width <= 0 || height <= 0)
        return false;
    // With no colour map allowed, the pixels follow directly after the id field.
    if (!file.SeekRelative(idLength))
        return false;
    const uint32_t bytesPerPixel = static_cast<uint32_t>(bits / 8);
    const uint32_t rowBytes = static_cast<uint32_t>(width) * bytesPerPixel;
    // Sides go up to 65535, so a row fits 32 bits but the whole image may not; hence the 64-bit
    // product.
    const uint64_t needed = uint64_t(rowBytes) * static_cast<uint32_t>(height);
    const int32_t position = file.GetPosition();
    // Checked before Create, so a short file costs no allocation and leaves the frame unchanged.
    if (position < 0 || needed > file.GetSize() - static_cast<uint32_t>(position))
        return false;
    if (frame.Create(width, height, 32) == 0)
        return false;
    std::unique_ptr<uint8_t[]> row(new uint8_t[rowBytes]);
    for (int32_t y = 0; y < height; ++y) {
        if (file.Read(row.get(), rowBytes) != rowBytes)
            return false;
        // In a bottom-up image 4 rows high, file row 0 goes to row 3.
        const int32_t targetRow = topDown ? y : height - 1 - y;
        // Row offsets count pixels, hence the factor 4 for bytes.
        uint8_t* const target = frame.GetPixels() + 4 * frame.GetRowOffsets()[targetRow];
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* const pixel = row.get() + x * bytesPerPixel;
            target[4 * x + 0] = pixel[0];
            target[4 * x + 1] = pixel[1];
            target[4 * x + 2] = pixel[2];
            // 24-bit images have no alpha and become fully opaque.
            target[4 * x + 3] = bytesPerPixel == 4 ? pixel[3] : 255;
        }
    }
    return true;
}

} // namespace

const std::vector<const char*>& GetSequenceImageExtensions()
{
    static const std::vector<const char*> extensions = {".TGA"};
    return extensions;
}

bool LoadSequenceImage(const char* path, CFrame& frame, CFrameFilter* filter)
{
    CFile file;
    // The path is tried exactly as given before extensions are added.
    if (!file.Open(path, kOpenRead)) {
        bool opened = false;
        for (const char* extension : GetSequenceImageExtensions())
            if (!opened && file.Open(CJString(path, extension).GetText(), kOpenRead))
                opened = true;
        if (!opened)
            return false;
    }
    if (!ReadPlainTga(file, frame))
        return false;
    // The filter's outcome does not affect the result.
    if (filter)
        filter->ApplyAll(frame);
    return true;
}
