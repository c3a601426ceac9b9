#pragma once

#include <cstdint>

// The index in the level set of the level being played or chosen; 0 at start.
int32_t GetCurrentLevelIndex();
void SetCurrentLevelIndex(int32_t index);
