/*
 * Holds one process-wide list of hidden items; setting it replaces the whole previous list, and a
 * lookup scans it from the front.
 */
#include "game/shop/customers/HiddenItems.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<int32_t>& HiddenItems()
{
    static std::vector<int32_t> items;
    return items;
}

} // namespace

void SetHiddenItems(std::vector<int32_t> items)
{
    HiddenItems() = std::move(items);
}

void ClearHiddenItems()
{
    HiddenItems().clear();
}

bool IsItemHidden(int32_t item)
{
    const std::vector<int32_t>& items = HiddenItems();
    return std::find(items.begin(), items.end(), item) != items.end();
}
