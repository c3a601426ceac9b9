/*
 * Copies the sample data into the temporary folder and moves the process there; the destructor
 * undoes the changes to the process.
 */
#include "support/SampleContentFolder.h"

#include "core/files/DataPath.h"
#include "core/settings/IniSection.h"

#include "support/SourceTree.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

SampleContentFolder::SampleContentFolder() : m_OldFolder(std::filesystem::current_path()), m_OldRoot(GetDataRoot())
{
    std::filesystem::copy(SourcePath("data"), Path() / "Data", std::filesystem::copy_options::recursive);
    std::filesystem::current_path(Path());
    platform::UseTestClock(50000);
    platform::ClearHeadlessMessages();
}

SampleContentFolder::~SampleContentFolder()
{
    GetIniSection().SetFileName(GetDefaultIniFileName().GetText());
    platform::ClearHeadlessMessages();
    platform::UseRealClock();
    SetDataRoot(m_OldRoot.c_str());
    // The destructor body runs before the TempFolder base's, so the process has left the folder by
    // the time it is removed.
    std::filesystem::current_path(m_OldFolder);
}
