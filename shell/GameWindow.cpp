// The game window: its creation, its window procedure and the switches between full screen and a window.
#include "shell/GameWindow.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseState.h"
#include "core/settings/CommandLine.h"
#include "core/settings/IniSection.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "core/system/HostStartupRecord.h"
#include "core/system/SystemServices.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "sound/SoundDevice.h"
#include "shell/Application.h"
#include "shell/GameBase.h"

#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include <string>

namespace {

constexpr uint64_t kRequiredDiskBytes = 200000000;

// Each direction of the display-mode switch may fail once before the game gives up.
bool g_FullScreenFailed = false;
bool g_WindowedFailed = false;

bool IsActiveAndShown()
{
    const CApplication& application = GetApplication();
    return application.m_Active && !application.m_Minimised;
}

[[noreturn]] void FailNoScreenMode()
{
    CJString text("No valid screen mode can be initialized\n%s[LastError]\n\n"
                  "Check that you have the latest video drivers installed.");
    text.Replace("%s[LastError]", CJString(GetScreenFrame().GetLastErrorText().c_str()));
    // The game object goes after the box is answered, with the quit flag set, so its shutdown runs as on a quit.
    ExitWithFatalError("Fatal Error!", text.GetText(), [] {
        SetQuitFlag();
        DeleteGameBase();
    });
}

// Every playing sound stops before the game object goes.
void StopAllSounds()
{
    GetSoundDevice().StopAllSounds();
}

void SetActiveFromWindow()
{
    if (CGameBase* game = GetGameBase())
        game->SetActive(IsActiveAndShown());
}

} // namespace

uint64_t GetFreeDiskBytes(const char* path)
{
    return platform::GetFreeDiskBytes(path ? path : ".", kRequiredDiskBytes);
}

void CreateGameWindow(const void* module)
{
    const std::string folder = platform::GetModuleFolder(module);
    if (!folder.empty()) {
        const uint64_t freeBytes = GetFreeDiskBytes(folder.c_str());
        if (freeBytes < kRequiredDiskBytes) {
            const std::string baseName = platform::GetModuleBaseName(module);
            CJString text;
            text.Format("%s requires at least %i MB available hard drive space to run.\nYou only have %i MB "
                        "Available.\nPlease free up more space in order to run %s.",
                        baseName.c_str(), 200, static_cast<int>(freeBytes / 1000000), baseName.c_str());
            // The game's window is not made yet: the box stands on the display by itself.
            ShowMessage("Insufficient Space", text.GetText());
            platform::ExitProcess(-1);
        }
    }

    CHostStartupRecord* record = GetHostStartupRecord();
    const char* title = (record && record->title) ? record->title : "";
    platform::Window& window = platform::GetWindow();
    // The window's icon lies beside the executable, under its name (made by tools/make_icon.py).
    if (!window.Create(title, platform::GetModulePath(module) + ".bmp"))
        ExitWithFatalError("FATAL ERROR", "Can't allocate my window");
    GetApplication().m_WindowCreated = true;
}

void GoFullScreen()
{
    if (g_FullScreenFailed) {
        if (g_WindowedFailed)
            FailNoScreenMode();
        GoWindowed(0);
        return;
    }
    platform::GetWindow().SetFullScreenStyle();
    SizeWindowToScreen();
    if (!GetScreenFrame().AreVideoSettingsApplied())
        return;
    if (GetScreenFrame().SetFullScreen(true))
        return;
    g_FullScreenFailed = true;
    if (!g_WindowedFailed) {
        GoWindowed(0);
        return;
    }
    FailNoScreenMode();
}

void GoWindowed(int retry)
{
    platform::Window& window = platform::GetWindow();
    window.RestoreDesktopMode();
    window.SetWindowedStyle();
    SizeWindowToScreen();
    if (!GetScreenFrame().AreVideoSettingsApplied())
        return;
    if (GetScreenFrame().SetFullScreen(false))
        return;
    if (g_FullScreenFailed)
        FailNoScreenMode();
    if (retry == 0) {
        g_WindowedFailed = true;
        GoFullScreen();
    }
}

void ApplyVideoSettings(bool keepDefaultDepth)
{
    CIniSection& settings = GetIniSection();
    const int width = settings.GetInt("Screen Width", GetGameScreenWidth());
    const int height = settings.GetInt("Screen Height", GetGameScreenHeight());
    const bool saved = settings.WriteInt("Screen Width", width) && settings.WriteInt("Screen Height", height);
    ReportIfSettingNotSaved(saved, "Screen Width");

    int depth = settings.GetInt("Screen Bit Depth", 32);
    depth = GetCommandLineInt("/ScreenBitDepth", depth);

    GetScreenFrame().SetVideoSettingsApplied();
    SetDefaultBitDepth(32);
    if (settings.GetInt("Full Screen", 1) != 0)
        GoFullScreen();
    else
        GoWindowed(0);
    if (!keepDefaultDepth)
        SetDefaultBitDepth(depth);
    GetScreenFrame().SetBrightness(settings.GetFloat("Screen Brightness", 1.0f));
}

void RunQuitSequence()
{
    StopAllSounds();
    SetQuitFlag();
    DeleteGameBase();
    platform::ExitProcess(0);
}

long GameWindowProc(const platform::Message& message)
{
    using platform::MessageKind;
    CApplication& application = GetApplication();
    platform::Window& window = platform::GetWindow();

    switch (message.kind) {
    case MessageKind::Destroy:
    case MessageKind::Quit:
        if (application.m_StartingUp) {
            application.m_QuitWhenStarted = true;
            return 0;
        }
        RunQuitSequence();
    case MessageKind::Close:
        if (CGameBase* game = GetGameBase()) {
            game->Quit();
            return 1;
        }
        RunQuitSequence();
    case MessageKind::Move:
    case MessageKind::Size:
        application.m_Minimised = message.minimised;
        SetActiveFromWindow();
        if (GetScreenFrame().AreVideoSettingsApplied() && GetScreenFrame().IsFullScreen())
            window.MoveToOrigin();
        return 0;
    case MessageKind::Activate:
        application.m_Minimised = message.minimised;
        application.m_Active = message.activeState == 1 || message.activeState == 2;
        if (CGameBase* game = GetGameBase()) {
            game->SetActive(IsActiveAndShown());
            // Keys held while the window lost the focus never see their release.
            ClearKeyboardState(true);
            GetKeyboardInput().ClearPressed(true);
            GetKeyboardInput().ClearDown(true);
            game->ResetFrameRateMeters();
        }
        if (!IsActiveAndShown())
            GetMouseState().ReleaseCursorClip();
        return 0;
    case MessageKind::Paint:
        if (GetScreenFrame().AreVideoSettingsApplied() && !GetScreenFrame().IsFullScreen()) {
            if (CGameBase* game = GetGameBase())
                game->OnPaint();
        }
        return 1;
    case MessageKind::SysKeyDown:
        // Alt, Space, the Windows keys, the menu key and F10 open no system menu here: nothing to swallow or pass on.
        return 0;
    case MessageKind::SysKeyUp:
        // Alt+Enter toggles the display mode on the key's release.
        if (message.virtualKey == platform::vk::Return && GetScreenFrame().AreVideoSettingsApplied()) {
            if (GetScreenFrame().IsFullScreen())
                GoWindowed(0);
            else
                GoFullScreen();
            if (CGameBase* game = GetGameBase())
                game->OnDisplayModeChanged();
        }
        return 0;
    case MessageKind::MouseMove:
        // The pointer inside the client area: the game's own cursor decides whether the system one shows.
        GetMouseState().UpdateCursorVisibility();
        return 1;
    case MessageKind::MouseLeave:
        GetMouseState().OnCursorOutside();
        return 0;
    default:
        return 0;
    }
}
