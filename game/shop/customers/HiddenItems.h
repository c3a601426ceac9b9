#pragma once

#include <cstdint>
#include <vector>

// Items no customer shows while they are listed: every customer drawn is drawn without them. The end-of-level
// screen lists the costumes found in the level for every other beat of their flashing.
void SetHiddenItems(std::vector<int32_t> items);
void ClearHiddenItems();
bool IsItemHidden(int32_t item);
