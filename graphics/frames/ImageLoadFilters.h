#pragma once

class CFrame;
class CFrameFilter;

// Where the image readers meet the load filters: every filter call of the readers goes through here.

// Runs the chain over a freshly decoded frame; a null chain means the default load chain. Answers whether every
// filter succeeded.
bool ApplyLoadFilters(CFrame& frame, CFrameFilter* chain);
// PNG images carry straight alpha, so the filter that undoes blending against black must not touch them.
void RemoveBlackBlendingFilter(CFrameFilter* chain);
