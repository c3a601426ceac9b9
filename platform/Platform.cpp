/*
 * Caches the back end choice in one process-wide value, read from the environment on the first
 * query unless SetHeadless has already filled it.
 */
#include "platform/Platform.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

int g_Headless = -1;   // -1 until decided

} // namespace

bool IsHeadless()
{
    if (g_Headless < 0) {
        const char* value = std::getenv("TATTERLY_PLATFORM");
        g_Headless = (value && std::strcmp(value, "headless") == 0) ? 1 : 0;
    }
    return g_Headless == 1;
}

void SetHeadless(bool headless)
{
    g_Headless = headless ? 1 : 0;
}

} // namespace platform
