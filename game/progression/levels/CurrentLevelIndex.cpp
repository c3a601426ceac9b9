/*
 * Keeps one process-wide level index; the setter stores it unchecked, so users must check its
 * range.
 */
#include "game/progression/levels/CurrentLevelIndex.h"

namespace {

int32_t g_CurrentLevelIndex = 0;

} // namespace

int32_t GetCurrentLevelIndex()
{
    return g_CurrentLevelIndex;
}

void SetCurrentLevelIndex(int32_t index)
{
    g_CurrentLevelIndex = index;
}
