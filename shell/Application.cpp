// The start-up sequence and the main loop.
#include "shell/Application.h"

#include "core/files/File.h"
#include "core/services/SystemEvents.h"
#include "core/settings/CommandLine.h"
#include "core/system/HostStartupRecord.h"
#include "core/system/SystemServices.h"
#include "core/timing/PerformanceMonitor.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "shell/GameBase.h"
#include "shell/GameWindow.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Process.h"

#include <string>

CApplication& GetApplication()
{
    static CApplication application;
    return application;
}

namespace {

// The folder that holds the file the game saves its players in, beside its executable: where a link in its place leads,
// if it does.
std::string FolderOfPlayersFile(const void* module, const char* playersFile)
{
    const std::string folder = platform::GetModuleFolder(module);
    if (folder.empty() || !playersFile)
        return folder;
    const std::string file = platform::FollowLinks(folder + "/" + playersFile);
    const size_t separator = file.find_last_of('/');
    if (separator == std::string::npos)
        return folder;
    return separator == 0 ? std::string("/") : file.substr(0, separator);
}

} // namespace

int RunGame(CHostStartupRecord* record, void (&startTheGame)(), const char* playersFile)
{
    SetHostStartupRecord(record);
    const void* module = GetHostModule();
    SetCommandLineText(platform::GetCommandLine().c_str());

    // The locks are held for the life of the process; the kernel drops them however the process ends. The named one
    // is each login's own; the folder of the players' file is locked too, so that two logins that share it do not
    // both play and save over each other's players.
    if (!platform::AcquireInstanceLock("Tatterly Running") ||
        !platform::AcquireFolderLock(FolderOfPlayersFile(module, playersFile))) {
        // Before the game's window exists, and without reading the running copy's files.
        ShowMessage("Program Already Running",
                    "This program is already running.  Switch to its window to go on playing: click on it, or choose "
                    "it in your desktop's list of open windows.");
        return -1;
    }

    CreateGameWindow(module);
    SetWorkingFolderToModule();

    // The probe creates a file of its own unique name, so a user's file is never touched.
    if (!platform::IsFolderWritable(".")) {
        ShowMessage("Error", "Executable path is not writable.  If you launched the application from a CD or another "
                             "read-only place, please copy its folder to a folder you can write to (in your home "
                             "folder, for example) and start it from there.");
        return 0;
    }
    // A copy killed in the middle of a save leaves its temporary file beside the statistics or the settings. They go
    // only once the lock is held, so a running copy's save is never cut from under it.
    platform::RemoveLeftoverTemporaryFiles(".");

    BeginQuietLoading();
    CApplication& application = GetApplication();
    application.m_StartingUp = true;
    startTheGame();
    application.m_StartingUp = false;
    EndQuietLoading();
    if (application.m_QuitWhenStarted)
        RunQuitSequence();

    if (GetScreenFrame().AreVideoSettingsApplied() && !GetScreenFrame().IsFullScreen())
        GoWindowed(0);

    for (;;) {
        BeginFrameProfile();
        ProcessSystemEvents();
        const bool active = application.m_Active && !application.m_Minimised;
        CGameBase* game = GetGameBase();
        if (game)
            game->SetActive(active);
        if (active) {
            if (game)
                game->RunFrame();
        } else {
            GetScreenFrame().TestDevice();
            if (game && game->RunsInBackground())
                game->RunFrame();
        }
        EndFrameProfile();
    }
}
