#pragma once

class CClassInfo;
class CFrameInterface;
class CPObjectProperty;

// A hidden object-pointer property that every frame may carry as a dynamic value: the caches made from a frame's
// pixels on first request (its texture, its half-size chain, its largest alpha). Never listed and never saved; the
// frame deletes the value with itself. Made once per name by the caller's static getter.
CPObjectProperty* MakeFrameCacheProperty(const char* name, CClassInfo* requiredClass);

// Deletes every cache the frame carries; each is made again from the pixels at its next request. What a frame drawn
// once keeps for its next draw (a device texture above all) is let go this way when it is not wanted for a while.
// The cache under `keep`, when one is named, stays.
void ReleaseFrameCaches(CFrameInterface& frame, const CPObjectProperty* keep = nullptr);
