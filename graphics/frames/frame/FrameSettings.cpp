/*
 * Holds the process-wide frame settings in one file-local object; setters store what they are
 * given without range checks or locking, and getters read it back.
 */
#include "graphics/frames/frame/FrameSettings.h"

namespace {

struct CFrameSettings {
    bool frameCompression = true;
    bool noJpegCache = false;
    bool cacheLossless = false;
    int32_t cacheJpegQuality = 65;
    int32_t defaultBitDepth = 0;
};

// The defaults are all constants, so they are in place before any static constructor runs.
CFrameSettings g_FrameSettings;

} // namespace

void SetFrameCompression(bool on) { g_FrameSettings.frameCompression = on; }
bool GetFrameCompression() { return g_FrameSettings.frameCompression; }
void SetNoJpegCache(bool on) { g_FrameSettings.noJpegCache = on; }
bool GetNoJpegCache() { return g_FrameSettings.noJpegCache; }
void SetCacheLossless(bool on) { g_FrameSettings.cacheLossless = on; }
bool GetCacheLossless() { return g_FrameSettings.cacheLossless; }
void SetCacheJpegQuality(int32_t quality) { g_FrameSettings.cacheJpegQuality = quality; }
int32_t GetCacheJpegQuality() { return g_FrameSettings.cacheJpegQuality; }
void SetDefaultBitDepth(int32_t depth) { g_FrameSettings.defaultBitDepth = depth; }
// Zero means that no depth was set, so setting 0 brings the answer back to 8.
int32_t GetDefaultBitDepth() { return g_FrameSettings.defaultBitDepth == 0 ? 8 : g_FrameSettings.defaultBitDepth; }
