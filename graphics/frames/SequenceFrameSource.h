#pragma once

#include <cstdint>
#include <vector>

class CFrame;
class CFrameFilter;

// What sequences take from the image files, the load filters and the frame cache, gathered in one place so that
// the sequence code does not depend on how those are reached.

// The extensions of the image files a sequence folder may hold, each with its ".".
const std::vector<const char*>& GetSequenceImageExtensions();

// Loads the image at the path (given with its extension, or without: then every image extension is tried) into
// the frame and passes it through the filter (may be null). False when no image could be read.
bool LoadSequenceImage(const char* path, CFrame& frame, CFrameFilter* filter);
