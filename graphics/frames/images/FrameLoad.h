#pragma once

#include <cstdint>

class CClassInfo;
class CFrame;
class CFrameFilter;

// The shared default load chain (see BuildDefaultLoadChain), emptied and built again on every call.
CFrameFilter* GetDefaultFrameFilter();

// What a frame read from its cache still needs: the bit-depth change to `depth` (the default depth for -1), then
// the run-length encoding when asked. Answers whether both succeeded.
[[nodiscard]] bool ApplyLoadFilters(int32_t depth, CFrame& frame, bool dither, bool runLength);

// Builds the frame again from its source image in the folder through the chain (the default chain when null) and
// writes its cache, whatever the files' dates say. False, the frame untouched, when the folder holds no source.
bool RebuildFrameFromSource(CFrame& frame, const char* folder, const char* name, CFrameFilter* chain, uint32_t flags);

// The frame of an image in a folder: the object of its property file (folder + name + ".txt") when that loads,
// else a new object of the class (CFrame when null) whose property file is then written, unless the class is CFrame
// itself. Null, the frame deleted, when it does not load.
[[nodiscard]] CFrame* LoadFrameFromFolder(const char* folder, const char* name, CFrameFilter* chain, int32_t reserved,
                                          uint32_t flags, CClassInfo* classInfo);
