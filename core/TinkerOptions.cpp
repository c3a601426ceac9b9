#include "core/TinkerOptions.h"

#include <cstdint>

namespace {

// A byte, as the editor's check box writes it.
uint8_t g_EnableLoadingMessages = 0;

} // namespace

bool GetEnableLoadingMessages()
{
    return g_EnableLoadingMessages != 0;
}

void SetEnableLoadingMessages(bool enable)
{
    g_EnableLoadingMessages = enable ? 1 : 0;
}
