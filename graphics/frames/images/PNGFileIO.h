#pragma once

#include "graphics/frames/images/FrameImageIO.h"

#include <cstddef>
#include <cstdint>

// PNG, read only. Every colour type is taken: palette and grey images are expanded to true colour, and images with
// any transparency become 32-bit frames; 16-bit samples are cut to 8.
class CPNGFileIO : public CFrameImageIO {
    TATTERLY_DECLARE_CLASS(CPNGFileIO)

public:
    CPNGFileIO() { ConstructMembers(); }
    ~CPNGFileIO() override { DestroyMembers(); }

    // PNG alpha is straight, never blended against black: the filter that undoes that blending is left out.
    [[nodiscard]] bool Load(CFrame& frame, CFrameFilter* chain, uint32_t flags) override;
    [[nodiscard]] bool Save(CFrameInterface& frame, const char* path, uint32_t flags) override;
    const char* GetExtension() const override { return ".PNG"; }
    // The frame is made at the image's own depth (24 or 32); `depth` is not used.
    [[nodiscard]] int32_t ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char* path,
                                         int32_t depth) override;
    int32_t GetBitDepthOf(const uint8_t* data, size_t size) override;
};
