// The exported entry and the main loop.
#include "core/Application.h"

#include "core/CommandLine.h"
#include "core/File.h"
#include "core/GameBase.h"
#include "core/GameWindow.h"
#include "core/PerformanceMonitor.h"
#include "core/SystemServices.h"
#include "game/framework/StartTheGame.h"
#include "graphics/frames/ScreenFrame.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"

namespace {

CHostStartupRecord* g_HostStartupRecord = nullptr;
const void* g_HostModule = nullptr;

} // namespace

void SetHostStartupRecord(CHostStartupRecord* record)
{
    // Only the pointer is kept, so the record must outlive every later read. A null record clears
    // the module too.
    g_HostStartupRecord = record;
    g_HostModule = record ? record->module : nullptr;
}

CHostStartupRecord* GetHostStartupRecord()
{
    return g_HostStartupRecord;
}

const void* GetHostModule()
{
    return g_HostModule;
}

CApplication& GetApplication()
{
    static CApplication application;
    return application;
}

extern "C" int StartGame(CHostStartupRecord* record)
{
    // Stored first, because GetHostModule below answers from this record.
    SetHostStartupRecord(record);
    const void* module = GetHostModule();
    SetCommandLineText(platform::GetCommandLine().c_str());

    // The lock is held for the life of the process; the kernel drops it however the process ends.
    if (!platform::AcquireInstanceLock("Tatterly Running")) {
        platform::ShowMessageBox("Program Already Running",
                                 "This program is already running.  Click on the button on the Windows task bar "
                                 "to activate it.");
        return -1;
    }

    CreateGameWindow(module);
    // Must come before the write test, which probes "." and so tests whatever the working folder
    // is at that moment.
    SetWorkingFolderToModule();

    // The probe creates a file of its own unique name, so a user's file is never touched.
    if (!platform::IsFolderWritable(".")) {
        ShowMessage("Error", "Executable path is not writable.  If you launched the application directly from the CD, "
                             "please run the installer to install the application.");
        return 0;
    }

    BeginQuietLoading();
    StartTheGame();
    EndQuietLoading();

    if (IsD3DActive() && !GetScreenFrame().IsFullScreen())
        GoWindowed(0);

    // The loop has no way out: the process has to be ended from inside one of the calls it makes.
    for (;;) {
        BeginFrameProfile();
        ProcessSystemEvents();
        // Read after the pump, so that a change of activation made in this pass already counts for
        // this frame.
        const CApplication& application = GetApplication();
        const bool active = application.m_Active && !application.m_Minimised;
        // Fetched anew on each pass and checked for null, so the pump keeps running even while
        // there is no game.
        CGameBase* game = GetGameBase();
        if (game)
            game->SetActive(active);
        if (active) {
            if (game)
                game->RunFrame();
        } else {
            // An inactive or minimised window still has its device tested on each pass, but the
            // game advances only if it asks to run in the background.
            GetScreenFrame().TestDevice();
            if (game && game->RunsInBackground())
                game->RunFrame();
        }
        EndFrameProfile();
    }
}
