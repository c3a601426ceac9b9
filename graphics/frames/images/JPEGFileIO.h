#pragma once

#include "graphics/frames/images/FrameImageIO.h"

#include <cstddef>
#include <cstdint>

class CFile;

// JPEG, read and written; frames read from it are 24-bit. It serves the frame cache, screenshots and single pictures,
// so it is not among the formats frames are built from.
class CJPEGFileIO : public CFrameImageIO {
public:
    // Written at quality 90.
    [[nodiscard]] bool Save(CFrameInterface& frame, const char* path, uint32_t flags) override;
    const char* GetExtension() const override { return ".JPG"; }
    [[nodiscard]] int32_t ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char* path,
                                         int32_t depth) override;
    int32_t GetBitDepthOf(const uint8_t* data, size_t size) override;
};

// Called with each row of pixels as soon as it is decoded, while it is still in the processor's cache; the rows come
// in order from the top.
using JpegRowHook = void (*)(uint8_t* row, int32_t y, int32_t width, void* context);

// Decodes a whole JPEG held in memory into the frame as a 24-bit frame, or a 32-bit one of alpha 255, handing each
// row to the hook when there is one. Data the decoder finds damaged or cut short is a failure, and the frame is then
// left as it was.
[[nodiscard]] bool ReadJpegFromMemory(CFrame& frame, const uint8_t* data, size_t size, int32_t depth = 24,
                                      JpegRowHook hook = nullptr, void* context = nullptr);
// The JPEG from the file's position to its end.
[[nodiscard]] bool ReadJpegFromFile(CFrame& frame, CFile& file);
// The path opened with the flags and kOpenRead; false when it cannot be opened.
[[nodiscard]] bool ReadJpegFile(CFrame& frame, const char* path, uint32_t flags);
// The image size from the header alone; false when the data does not start a JPEG.
[[nodiscard]] bool ReadJpegSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height);

// Compresses the frame into the file at its position. Above quality 89 colour is kept at full resolution; below it
// is sampled at half. False when the frame has no pixels or the bytes could not be written.
[[nodiscard]] bool WriteJpeg(const CFrameInterface& frame, CFile& file, int32_t quality);
// Creates (or replaces) the file at the path with the flags and writes the frame into it.
[[nodiscard]] bool SaveJpegFile(const CFrameInterface& frame, const char* path, int32_t quality, uint32_t flags);
