#pragma once

#include <cstdint>

// Process-wide settings of frames and the frame cache.
void SetFrameCompression(bool on);
bool GetFrameCompression();
void SetNoJpegCache(bool on);
bool GetNoJpegCache();
void SetCacheLossless(bool on);
bool GetCacheLossless();
void SetCacheJpegQuality(int32_t quality);
int32_t GetCacheJpegQuality();
// The bit depth of new frames; answers 8 while none was set.
void SetDefaultBitDepth(int32_t depth);
int32_t GetDefaultBitDepth();
