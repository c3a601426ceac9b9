#pragma once

#include "core/strings/JString.h"

#include <cstdint>

// The pieces of the frame cache file that stand apart from a frame.

// "Cache/<folder>/<name>.Frame". False, with the path left empty, when the folder or the name would lead outside
// the cache folder (a ".." component, an absolute path): names come from disks and archives, and the cache is
// written at this path.
bool GetFrameCachePath(const char* folder, const char* name, CJString& path);

// Delta coding of a byte plane, in place: the first byte stays, every later one becomes the difference to the one
// before it (modulo 256); decoding adds each to the decoded byte before it.
void DeltaEncodePlane(uint8_t* plane, uint32_t size);
void DeltaDecodePlane(uint8_t* plane, uint32_t size);

// Whether the lossless form is kept when it takes `lossless` bytes and the lossy one `lossy`: the lossless form
// may be up to about 5% larger plus 200 bytes.
bool PrefersLosslessCache(uint32_t lossless, uint32_t lossy);
