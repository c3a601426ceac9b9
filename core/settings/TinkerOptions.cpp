/*
 * Holds three on-off options in process-wide bytes, all off at start. Setters store 1 or 0 and
 * getters test for non-zero. Nothing here touches the settings file, so whoever keeps the options
 * must set them on each start.
 */
#include "core/settings/TinkerOptions.h"

#include <cstdint>

namespace {

// A byte, as the editor's check box writes it.
uint8_t g_EnableLoadingMessages = 0;
uint8_t g_DrawSafeZoneRect = 0;
uint8_t g_SkipBlitXDrawPrimitive = 0;

} // namespace

bool GetEnableLoadingMessages()
{
    return g_EnableLoadingMessages != 0;
}

void SetEnableLoadingMessages(bool enable)
{
    g_EnableLoadingMessages = enable ? 1 : 0;
}

bool GetDrawSafeZoneRect()
{
    return g_DrawSafeZoneRect != 0;
}

void SetDrawSafeZoneRect(bool draw)
{
    g_DrawSafeZoneRect = draw ? 1 : 0;
}

bool GetSkipBlitXDrawPrimitive()
{
    return g_SkipBlitXDrawPrimitive != 0;
}

void SetSkipBlitXDrawPrimitive(bool skip)
{
    g_SkipBlitXDrawPrimitive = skip ? 1 : 0;
}
