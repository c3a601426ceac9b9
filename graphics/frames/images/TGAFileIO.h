#pragma once

#include "graphics/frames/images/FrameImageIO.h"

#include <cstddef>
#include <cstdint>

// Truevision TGA: read raw (type 2) and run-length (type 10) true-colour images of 24 and 32 bits; written
// run-length, true colour for 24- and 32-bit frames and colour-mapped for 8-bit ones.
class CTGAFileIO : public CFrameImageIO {
    TATTERLY_DECLARE_CLASS(CTGAFileIO)

public:
    CTGAFileIO() { ConstructMembers(); }
    ~CTGAFileIO() override { DestroyMembers(); }

    [[nodiscard]] bool Save(CFrameInterface& frame, const char* path, uint32_t flags) override;
    const char* GetExtension() const override { return ".TGA"; }
    // True unless the file is a TGA this reader accepts that is already run-length encoded.
    bool IsUncompressedFile(const char* path) override;
    // A row whose run-length packets pass its end is a fatal error naming the file and the row.
    [[nodiscard]] int32_t ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char* path,
                                         int32_t depth) override;
    int32_t GetBitDepthOf(const uint8_t* data, size_t size) override;
};

// The outcome of decoding a TGA; on success the frame holds the image with its rows set up.
enum class TgaDecodeStatus {
    Decoded,
    // Not a TGA this reader takes, or the data ends early: nothing is reported.
    Refused,
    // A run-length packet passes the end of its row; the destination row is given.
    CorruptRow,
};

// The reader without its fatal report. Rows are converted into the frame's depth: the frame keeps its plain pixel
// block and depth when it holds as many pixels as the image, and is made anew at `depth` otherwise. Pixel data that
// does not decode leaves the frame as it was.
[[nodiscard]]
TgaDecodeStatus DecodeTga(CFrame& frame, const uint8_t* data, size_t size, int32_t depth, int32_t& corruptRow);
