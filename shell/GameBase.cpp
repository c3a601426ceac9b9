#include "shell/GameBase.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/archives/MountArchives.h"
#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/files/FileListList.h"
#include "core/input/KeyboardState.h"
#include "core/input/MouseState.h"
#include "core/localisation/LocalizationTable.h"
#include "core/messages/Message.h"
#include "core/services/DataProblemReports.h"
#include "core/services/SystemEvents.h"
#include "core/settings/CommandLine.h"
#include "core/settings/IniSection.h"
#include "core/strings/JString.h"
#include "core/system/HostStartupRecord.h"
#include "core/system/StartupStatusText.h"
#include "core/system/SystemServices.h"
#include "core/timing/PerformanceMonitor.h"
#include "core/timing/Timing.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/services/GameOptionsService.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/screen/ScreenStatusSurface.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/fonts/TrueTypeFileList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/FileList.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"
#include "sound/SoundDeviceDS.h"
#include "sound/SoundList.h"
#include "sound/SoundSettings.h"
#include "sound/video/TheoraPlayer.h"
#include "sound/video/TheoraPlayerList.h"
#include "ui/CursorTable.h"
#include "ui/JWindowDefaults.h"
#include "ui/ScreenWindow.h"
#include "shell/GameWindow.h"

#include "platform/system/FileSystem.h"

namespace {

CGameBase* g_GameBase = nullptr;
bool g_Quitting = false;

CPerformanceMonitor g_UpdateMonitor("Update", 0, 1.0f);
CPerformanceMonitor g_DrawMonitor("Draw", 0, 1.0f);
CPerformanceMonitor g_GameBaseUpdateMonitor("CGameBase_Update", 0, 0.0f);
CPerformanceMonitor g_WindowUpdateMonitor("JWindow_Update", 0, 0.0f);
CPerformanceMonitor g_GameBaseDrawMonitor("GameBase_Draw", 0, 0.0f);
CPerformanceMonitor g_FlipMonitor("Flip", 0, 0.0f);
CPerformanceMonitor g_DrawJWindowsMonitor("DrawJWindows", 0, 0.0f);

// The steps the constructor, the frame's update and drawing and the destructor below take in turn, one small call
// each so that the start-up and shutdown read in order there: the engine's libraries, the sound device on SDL's
// audio output with its sound list, the intro video, the engine music, the localisation, and the window tree.
//
// The engine's own libraries, in this order: the default frame list (which lists nothing of its own), the
// layouts and the fonts. Each lists its folder on first use.
void OpenEngineLibraries()
{
    GetDefaultFrameList().Open("Frames", "Resources", 0);
    GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
    EnumerateTrueTypeFiles();
    GetFontList().Open("Fonts", "Resources|Fonts", 0);
    // Lists registered before the archives were mounted forget what they listed.
    GetFileListList().RefreshAll();
}
// Lists every sound file below "Resources/Sounds"; each decodes on its first use.
void EnumerateSounds()
{
    GetSoundList().Enumerate("Sounds", "Resources", ".wav", ".ogg");
}
// A game without a sound output runs silent: the device's failure is not an error.
void StartSound()
{
    (void)GetSoundDevice().Init();
    EnumerateSounds();
    ApplySoundSettings();
}
constexpr const char* kIntroVideo = "Resources/corvane_video.ogg";
// The intro video, played to its end or until the player skips it. A game whose content has no intro video starts
// without one.
void PlayIntroVideo()
{
    if (!CanOpenFile(kIntroVideo, 0))
        return;
    CTheoraPlayer intro(kIntroVideo, "corvane_video_sound.ogg", 544, 400, CTheoraPlayer::kCentred);
    GetTheoraPlayerList().PlayAllModal([] {
        if (CGameBase* const game = GetGameBase())
            game->CountDrawnFrame();
    });
}
// The engine music exists from here on. A start track it can find is queued; when the folder is writable it starts
// at once.
void StartMusic(const char* startTrack, bool serviceNow)
{
    CMusic& music = GetMusic();
    if (!startTrack || GetMusicFileList().Find(startTrack, -1) < 0)
        return;
    music.PopNextTrack(startTrack);
    if (serviceNow) {
        music.Service();
        ProcessSystemEvents();
    }
}
// Translates every registered text from "Local.txt" and caches a loose "-Credits.txt"; a missing translation file
// leaves the game in English.
void LoadLocalisation()
{
    // Damage in the file is reported by the reader itself.
    (void)GetLocalizationTable().Load();
}
void ShutdownSound()
{
    GetSoundDevice().Shutdown();
}
void CloseSoundDevice()
{
    static_cast<CSoundDeviceDS&>(GetSoundDevice()).Close();
}
void TickSound(float dt)
{
    GetSoundDevice().Tick();
    GetMusic().Update(dt);
}
void UpdateWindowTree(CScreenWindow* root, float dt)
{
    root->Update(dt);
}
void DrawWindowTree(CScreenWindow* root)
{
    root->Draw(nullptr);
}
void DeleteRootWindow(CScreenWindow*& root)
{
    delete root;
    root = nullptr;
}
void ServiceMusic()
{
    GetMusic().Service();
}
void PlaySoundByName(const CJString& name)
{
    GetSoundList().PlayByName(name.GetEightBitForm().GetText());
}
// The front window counts as shown once it is more than a third opaque (a window fading in or out is not yet).
bool IsFrontWindowVisible(const CScreenWindow* root)
{
    const CJWindow* const front = root ? root->GetFrontChild() : nullptr;
    return front && front->GetOpacity() > 0.333f;
}
bool HasChildWindow(const CScreenWindow* root)
{
    return root && root->GetFrontChild() != nullptr;
}

// The FPS line: a box as wide as the text in cells of "X", centred across the screen on its line, and the text over it.
void DrawFpsText(CFont* font, const CJString& text, int line, uint32_t boxArgb)
{
    CScreenFrame& screen = GetScreenFrame();
    const int32_t size = font->GetSize();
    const int32_t width = text.GetLength() * font->GetCharAdvance('X');
    const int32_t centre = screen.GetWidth() / 2;
    const int32_t top = line * size;
    CColor box;
    box.Set(static_cast<int32_t>((boxArgb >> 16) & 0xFF), static_cast<int32_t>((boxArgb >> 8) & 0xFF),
            static_cast<int32_t>(boxArgb & 0xFF), static_cast<int32_t>(boxArgb >> 24));
    screen.FillRectCoords(centre - width / 2, top, centre + width / 2, top + size, box);
    font->DrawText(screen, centre, top, text, JustifyCenter, 'X');
}

// Properties shown only to the maker's own tools ask the game whether they may show; no option is on while there is
// no game object.
class CGameBaseOptions final : public CGameOptionsService {
public:
    bool IsOptionEnabled(const char* option) const override
    {
        return g_GameBase && g_GameBase->IsOptionEnabled(option);
    }
};

class CGameBaseDataProblemReporter final : public CDataProblemReporter {
public:
    void ReportDataProblem(const CJString& text) override
    {
        if (g_GameBase)
            g_GameBase->ReportDataProblem(text);
    }
};

} // namespace

CDataProblemReporter& GetGameBaseDataProblemReporter()
{
    static CGameBaseDataProblemReporter reporter;
    return reporter;
}

CGameOptionsService& GetGameBaseOptions()
{
    static CGameBaseOptions options;
    return options;
}

uint32_t GetFpsBoxColor(float processingRate)
{
    if (processingRate >= 40.0f)
        return 0xFF000001;   // blue 1: near black
    const uint32_t red = processingRate < 30.0f ? 255u : static_cast<uint32_t>((40.0f - processingRate) * 255.0f / 10.0f);
    return 0xFF000000u | (red << 16);
}

CGameBase* GetGameBase()
{
    return g_GameBase;
}

void DeleteGameBase()
{
    CGameBase* game = g_GameBase;
    if (!game)
        return;
    delete game;
    g_GameBase = nullptr;
}

void SetQuitFlag()
{
    g_Quitting = true;
}

bool IsQuitting()
{
    return g_Quitting;
}

CGameBase::CGameBase(float leastStep, float largestStep, float catchUpCap, void* /*startupObject*/,
                     const char* startTrack, const char* const* /*movies*/)
    : m_LeastStep(leastStep), m_LargestStep(largestStep), m_CatchUpCap(catchUpCap),
      m_IdlePlugIn(this, &CGameBase::OnIdleMessage, RegisterMessageType("CDoIdleProcessingMessage")),
      m_CharacterTypedPlugIn(this, &CGameBase::OnCharacterTypedMessage, RegisterMessageType("CCharacterTypedMessage")),
      m_PlaySoundPlugIn(this, &CGameBase::OnPlaySoundMessage, RegisterMessageType("CPlaySoundMessage"))
{
    GetClassInfoList().Sort();
    g_GameBase = this;
    BeginQuietLoading("Game Startup");
    GetMouseState().DisableCursorImage();

    // Probed without creating "TestSave.dat", so a user's file of that name is never touched.
    const bool writable = platform::IsFolderWritable(".");

    CJString title(GetHostStartupRecord() && GetHostStartupRecord()->title ? GetHostStartupRecord()->title : "");
    title.KeepOnlyChars("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    GetIniSection().SetFileName(BuildSettingsFileName(title.GetText(), writable).GetText());

    MountArchives("Data", 0, false, false);
    // What the game builds for itself goes beside its settings, never into the content it reads, which may be a
    // read-only install or a developer's source tree.
    SetCacheInWorkingFolder(true);
    if (CanOpenFile("Artist.txt", kOpenWorkingFolder) || HasCommandLineSwitch("/NoJPEG"))
        SetNoJpegCache(true);
    if (HasCommandLineSwitch("/NoCompression"))
        SetFrameCompression(false);

    ApplyVideoSettings(false);
    GetMouseState().DisableCursorImage();
    GetStartupStatusText().SetArea(GetScreenFrame().GetWidth(), GetScreenFrame().GetHeight());
    GetStartupStatusText().SetSurface(&GetScreenStatusSurface());

    OpenEngineLibraries();
    // The blitter's lookup tables, before anything draws at an opacity or packs a 16-bit colour.
    InitBlitTables();
    StartSound();
    PlayIntroVideo();
    StartMusic(startTrack, writable);
    LoadLocalisation();

    CIniSection& settings = GetIniSection();
    m_DisplayFps = settings.GetInt("Display FPS", 0) != 0;
    m_ShowOverlaysInEditor = settings.GetInt("Show Overlays In Editor", 1) != 0;
    EndQuietLoading();
}

CGameBase::~CGameBase()
{
    DeleteAllDeferred();
    SetQuitFlag();
    ShutdownSound();
    UnmountArchives();
    SetCacheInWorkingFolder(false);
    DeleteRootWindow(m_RootWindow);
    // The toolkit's defaults, its cursors and the mouse's cursor image point into the libraries disposed below.
    GetJWindowDefaults() = CJWindowDefaults();
    ClearCursorFrames();
    GetMouseState().SetCursorImage(nullptr, 0, false, false);
    GetFileListList().DisposeAll();
    CloseSoundDevice();
    if (g_GameBase == this)
        g_GameBase = nullptr;
}

bool CGameBase::HandleMessage(CMessage&)
{
    return false;
}

void CGameBase::ReloadSounds()
{
    EnumerateSounds();
}
void CGameBase::LoadResources(void*) {}
void CGameBase::OnPaint() {}
void CGameBase::OnDisplayModeChanged() {}

bool CGameBase::DoIdleProcessing()
{
    ServiceMusic();
    return true;
}

bool CGameBase::OnCommand(int)
{
    return false;
}

void CGameBase::Quit()
{
    PostQuit();
}

bool CGameBase::IsOptionEnabled(const char*)
{
    return true;
}

int CGameBase::WriteReport(const char* kind, const CJString& text)
{
    m_ReportLog.Write(kind, text.GetEightBitForm().GetText());
    return 0;
}
int CGameBase::ReportText(const CJString& text) { return WriteReport("Report", text); }
int CGameBase::ReportText(const char* text) { return ReportText(CJString(text)); }
int CGameBase::ReportProgrammingError(const CJString& text) { return WriteReport("Programming error", text); }
int CGameBase::ReportProgrammingError(const char* text) { return ReportProgrammingError(CJString(text)); }
int CGameBase::ReportDataProblem(const CJString& text) { return WriteReport("Data problem", text); }
int CGameBase::ReportDataProblem(const char* text) { return ReportDataProblem(CJString(text)); }
int CGameBase::ReportNote(const CJString& text) { return WriteReport("Note", text); }
int CGameBase::ReportNote(const char* text) { return ReportNote(CJString(text)); }

void CGameBase::DrawJWindows()
{
    CPerformanceMonitorScope scope(g_DrawJWindowsMonitor);
    if (m_RootWindow)
        DrawWindowTree(m_RootWindow);
}

CScreenWindow* CGameBase::CreateScreenWindow(CFrameInterface* frame, CFont* font)
{
    return new CScreenWindow(frame, font);
}

void CGameBase::AddWindow(CJWindow* window, bool centred)
{
    if (!window)
        return;
    // Without a root nothing would ever show or delete the window.
    if (!m_RootWindow) {
        window->Destroy();
        return;
    }
    m_RootWindow->AddWindow(window, centred ? CJWindow::PlaceCentred : CJWindow::PlaceKeepRect);
}

void CGameBase::SetupWindows(CFrameInterface* rootFrame, void*, void*, CFont* defaultFont, CFont* debugFont)
{
    m_DebugFont = debugFont ? debugFont : defaultFont;
    // Before the first window: it takes its textures from the frame list and its bevel from the font.
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.m_DefaultFont = defaultFont;
    defaults.m_FrameList = &GetDefaultFrameList();
    if (rootFrame)
        m_RootWindow = CreateScreenWindow(rootFrame, defaultFont);
}

void CGameBase::ResetFileListPreloadFlags(int, int) {}

void CGameBase::BeginBusy(bool overridable)
{
    ++(overridable ? m_OverridableBusy : m_Busy);
}

void CGameBase::EndBusy(bool overridable)
{
    --(overridable ? m_OverridableBusy : m_Busy);
}

bool CGameBase::IsBusy()
{
    return m_Busy >= 1 || (m_OverridableBusy >= 1 && !IsBusyOverridden());
}

bool CGameBase::IsBusyOverridden()
{
    return false;
}

bool CGameBase::OnIdleMessage(CMessage&)
{
    return DoIdleProcessing();
}

bool CGameBase::OnCharacterTypedMessage(CMessage& message)
{
    return OnCommand(static_cast<CCharacterTypedMessage&>(message).m_Code);
}

bool CGameBase::OnPlaySoundMessage(CMessage& message)
{
    PlaySoundByName(static_cast<CPlaySoundMessage&>(message).m_SoundName);
    return true;
}

float CGameBase::RunFrame()
{
    struct SRunning {
        bool& m_Flag;
        explicit SRunning(bool& flag) : m_Flag(flag) { m_Flag = true; }
        ~SRunning() { m_Flag = false; }
    } const running(m_RunningFrame);
    const double now = static_cast<double>(GetTimeMs64());
    if (now < m_LastClockMs)
        m_LastClockMs = now;
    float bank = m_TimeBank;
    if (m_UseRealTime) {
        bank = bank + static_cast<float>(now - m_LastClockMs) / static_cast<float>(GetTimeFrequency());
        if (bank > m_CatchUpCap)
            bank = m_CatchUpCap;
    } else {
        bank = m_LargestStep;
    }
    // Measured frames are only comparable when each runs one full step.
    if (CPerformanceMonitor::IsProfiling())
        bank = m_LargestStep;
    m_LastClockMs = now;

    if (bank >= m_LeastStep) {
        do {
            if (bank > m_LargestStep) {
                Update(m_LargestStep);
                m_GameTime += m_LargestStep;
                bank -= m_LargestStep;
            } else {
                CPerformanceMonitorScope scope(g_UpdateMonitor);
                Update(bank);
                m_GameTime += bank;
                bank = 0.0f;
            }
        } while (m_UpdatesPerDraw == 1 && bank >= m_LeastStep);

        if (++m_PassesWithUpdates >= m_UpdatesPerDraw) {
            m_PassesWithUpdates = 0;
            CPerformanceMonitorScope scope(g_DrawMonitor);
            Draw();
        }
    }
    m_TimeBank = bank;
    return m_LeastStep - bank;
}

void CGameBase::Update(float dt)
{
    CPerformanceMonitorScope scope(g_GameBaseUpdateMonitor);
    StartUpdateMeters();
    ++m_UpdateCount;
    ProcessDeferredDeletions();
    TickSound(dt);
    if (GetScreenFrame().AreVideoSettingsApplied()) {
        CPerformanceMonitorScope windowScope(g_WindowUpdateMonitor);
        GetScreenFrame().UpdateFade(dt);
    }
    if (m_RootWindow && m_UpdateRootWindow)
        UpdateWindowTree(m_RootWindow, dt);
    m_LastUpdateRate = m_UpdateMeter.Tick();
}

bool CGameBase::Draw()
{
    CPerformanceMonitorScope scope(g_GameBaseDrawMonitor);
    StartDrawMeter();
    if (m_DebugFont)
        DrawFpsLine();
    m_FpsLinesDrawn = 0;
    if (!m_RenderingActive)
        return false;
    CPerformanceMonitorScope flipScope(g_FlipMonitor);
    return GetScreenFrame().Present();
}

void CGameBase::DrawFpsLine()
{
    const float processing = m_ProcessingMeter.Tick();
    const float draws = m_DrawMeter.Tick();
    const float all = m_AllMeter.Tick();
    if (!m_DisplayFps || all == 0.0f)
        return;
    CJString text;
    text.Format("U:%3.1f D:%3.1f P:%3.1f A:%3.1f FPS", m_LastUpdateRate, draws, processing, all);
    DrawFpsText(m_DebugFont, text, m_FpsLinesDrawn++, GetFpsBoxColor(processing));
}

bool CGameBase::SetActive(bool active)
{
    if (active == m_RenderingActive)
        return false;
    ClearKeyboardState(true);
    if (active)
        GetMouseState().HideSystemCursor();
    else
        GetMouseState().OnCursorOutside();
    m_RenderingActive = active;
    return true;
}

void CGameBase::ProcessDeferredDeletions()
{
    // Objects queued while this runs are deleted in the same call.
    while (!m_DeferredDeletions.empty()) {
        CObject* object = m_DeferredDeletions.front();
        m_DeferredDeletions.erase(m_DeferredDeletions.begin());
        delete object;
    }
}

void CGameBase::DeleteAllDeferred()
{
    while (!m_DeferredDeletions.empty()) {
        CObject* object = m_DeferredDeletions.back();
        m_DeferredDeletions.pop_back();
        delete object;
    }
}

void CGameBase::DeferDeletion(CObject* object)
{
    if (object)
        m_DeferredDeletions.push_back(object);
}

void CGameBase::StartUpdateMeters()
{
    if (m_UpdateMeterStart < m_UpdateCount) {
        m_UpdateMeter.Start();
        m_UpdateMeterStart = m_UpdateCount;
    }
    if (m_ProcessingMeterStart < m_UpdateCount) {
        m_ProcessingMeter.Start();
        m_ProcessingMeterStart = m_UpdateCount;
    }
}

void CGameBase::StartDrawMeter()
{
    if (m_DrawMeterStart < m_UpdateCount) {
        m_DrawMeter.Start();
        m_DrawMeterStart = m_UpdateCount;
    }
    ++m_DrawCount;
}

void CGameBase::ResetFrameRateMeters()
{
    m_ProcessingMeter.Reset();
    m_DrawMeter.Reset();
    m_AllMeter.Reset();
    m_UpdateMeter.Reset();
}

float CGameBase::GetFramesPerSecond() const
{
    return m_AllMeter.GetRate();
}

float CGameBase::GetProcessingRate() const
{
    return m_ProcessingMeter.GetRate();
}

void CGameBase::SetDisplayFps(bool display)
{
    if (display == m_DisplayFps)
        return;
    m_DisplayFps = display;
    ReportIfSettingNotSaved(GetIniSection().WriteBool("Display FPS", display), "Display FPS");
}

bool CGameBase::GetWindowState(EWindowQuery query) const
{
    switch (query) {
    case EWindowQuery::HasWindow:
        return HasChildWindow(m_RootWindow);
    case EWindowQuery::FrontWindowShows:
        return IsFrontWindowVisible(m_RootWindow);
    }
    return false;
}
