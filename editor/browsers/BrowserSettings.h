#pragma once

#include <cstdint>

class CJWindow;

// What the browser windows remember between runs, in the editor settings file under the window's title: the chosen
// library ("Selected List"), the split bar, the folder pop-up and automatic loading.
int32_t ReadBrowserSetting(CJWindow& window, const char* key, int32_t fallback);
void WriteBrowserSetting(CJWindow& window, const char* key, int32_t value);

// The registry index of the library named under "Selected List", or -1 when none is named or the name is no longer
// registered.
int32_t ReadSelectedLibrary(CJWindow& window);
// Names the registry's library at the index under "Selected List"; an index outside the registry writes nothing.
void WriteSelectedLibrary(CJWindow& window, int32_t registryIndex);
