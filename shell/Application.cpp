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

CApplication& GetApplication()
{
    static CApplication application;
    return application;
}

int RunGame(CHostStartupRecord* record, void (&startTheGame)())
{
    SetHostStartupRecord(record);
    const void* module = GetHostModule();
    SetCommandLineText(platform::GetCommandLine().c_str());

    // The lock is held for the life of the process; the kernel drops it however the process ends.
    if (!platform::AcquireInstanceLock("Tatterly Running")) {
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
