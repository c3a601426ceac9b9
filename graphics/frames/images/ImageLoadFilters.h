#pragma once

class CFrame;
class CFrameFilter;

// Where the image readers meet the load filters: every filter call of the readers goes through here.

// Runs the chain over a freshly decoded frame; a null chain means the default load chain. Answers whether every
// filter succeeded.
[[nodiscard]] bool ApplyLoadFilters(CFrame& frame, CFrameFilter* chain);
// The default load chain, made afresh for each load, into an empty head.
void BuildDefaultLoadChain(CFrameFilter& chain);
// PNG images carry straight alpha, so the filter that undoes blending against black must not touch them. A null
// chain is left alone.
void RemoveBlackBlendingFilter(CFrameFilter* chain);
