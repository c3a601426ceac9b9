/*
 * Keeps each browser window's settings in the editor settings file, using the window's title as
 * the section. Windows with the same title therefore share their values, and a changed title reads
 * from another section. The chosen library is stored by name and turned back into a registry index
 * on reading, so it is still found after its index has changed.
 */
#include "editor/browsers/BrowserSettings.h"

#include "core/files/FileListList.h"
#include "core/services/DataProblemReports.h"
#include "core/settings/IniSection.h"
#include "ui/JWindow.h"
#include "ui/JWindowDefaults.h"

namespace {

const char* SettingsFile()
{
    return GetJWindowDefaults().m_EditorSettingsFile.GetText();
}

constexpr const char* kSelectedListKey = "Selected List";

} // namespace

int32_t ReadBrowserSetting(CJWindow& window, const char* key, int32_t fallback)
{
    return GetIniInt(SettingsFile(), window.GetText().GetText(), key, fallback);
}

void WriteBrowserSetting(CJWindow& window, const char* key, int32_t value)
{
    if (!WriteIniInt(SettingsFile(), window.GetText().GetText(), key, value))
        ReportSaveFailureOf("the browser's settings in", SettingsFile());
}

int32_t ReadSelectedLibrary(CJWindow& window)
{
    char chosen[256] = {};
    GetIniString(SettingsFile(), window.GetText().GetText(), kSelectedListKey, chosen, sizeof chosen);
    // An absent entry leaves the buffer empty, which counts as no choice and skips the registry
    // lookup.
    return chosen[0] ? GetFileListList().Find(chosen, -1) : -1;
}

void WriteSelectedLibrary(CJWindow& window, int32_t registryIndex)
{
    CFileListList& registry = GetFileListList();
    // The signed test comes first because the cast would turn -1 into a huge unsigned number.
    if (registryIndex < 0 || static_cast<uint32_t>(registryIndex) >= registry.GetCount())
        return;
    const char* const name = registry.GetItemName(registryIndex);
    if (!WriteIniString(SettingsFile(), window.GetText().GetText(), kSelectedListKey, name))
        ReportSaveFailureOf("the browser's settings in", SettingsFile());
}
