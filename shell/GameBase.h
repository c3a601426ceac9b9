#pragma once

#include "core/messages/GamePlugIn.h"
#include "core/timing/FrameRateMeter.h"
#include "shell/ReportLog.h"

#include <cstdint>
#include <vector>

class CDataProblemReporter;
class CFont;
class CFrameInterface;
class CGameOptionsService;
class CJString;
class CJWindow;
class CMessage;
class CObject;
class CScreenWindow;

// The engine's application object. The game's one application class derives from it; exactly one instance lives
// from StartTheGame to the quit sequence. It paces the game in fixed steps from a time bank, runs the engine's
// share of each update and draw, starts the engine up and shuts it down.
class CGameBase : public CGamePlugIn {
public:
    // The steps are in seconds: the least step an update may take, the largest, and the most time one pass may
    // catch up after a stall. The start-up object and the movie list are kept for the game; the base reads neither.
    CGameBase(float leastStep, float largestStep, float catchUpCap, void* startupObject = nullptr,
              const char* startTrack = nullptr, const char* const* movies = nullptr);
    ~CGameBase() override;
    CGameBase(const CGameBase&) = delete;
    CGameBase& operator=(const CGameBase&) = delete;

    bool HandleMessage(CMessage& message) override;

    virtual void ReloadSounds();
    virtual void LoadResources(void* argument);
    virtual void Update(float dt);
    virtual bool Draw();
    virtual void Quit();
    virtual void OnPaint();
    virtual bool DoIdleProcessing();
    virtual void OnDisplayModeChanged();
    virtual bool SetActive(bool active);
    virtual bool OnCommand(int code);
    virtual void SetupWindows(CFrameInterface* rootFrame, void* frameList, void* defaultWindowObject,
                              CFont* defaultFont, CFont* debugFont);
    virtual bool IsOptionEnabled(const char* name);
    // The reports to the people who make the game and its content: each is written to the game's log once per run,
    // after its kind ("Data problem: ..."); the player sees none of them. They answer 0.
    virtual int ReportText(const CJString& text);
    int ReportText(const char* text);
    virtual int ReportProgrammingError(const CJString& text);
    int ReportProgrammingError(const char* text);
    virtual int ReportDataProblem(const CJString& text);
    int ReportDataProblem(const char* text);
    virtual int ReportNote(const CJString& text);
    int ReportNote(const char* text);
    virtual void DrawJWindows();
    virtual CScreenWindow* CreateScreenWindow(CFrameInterface* frame, CFont* font);
    // On top of the root window, centred or at the window's own place; without a root the window is deleted.
    virtual void AddWindow(CJWindow* window, bool centred);
    virtual void ResetFileListPreloadFlags(int first, int second);
    // Two busy counts: the game is busy while the first is held, and while the second is held unless
    // IsBusyOverridden says the game may carry on regardless.
    virtual void BeginBusy(bool overridable);
    virtual void EndBusy(bool overridable);
    virtual bool IsBusy();
    virtual bool IsBusyOverridden();

    // One pacing step of the main loop: banks the elapsed time, runs the updates it pays for and one draw after
    // them. Answers the least step minus what is left in the bank.
    float RunFrame();
    // True while a pacing step runs: a pump called then (a picture loading during a draw) is nested in the game's
    // own work, and whatever drives the game from outside must wait for the next pass to change it.
    bool IsRunningFrame() const { return m_RunningFrame; }
    bool RunsInBackground() const { return m_RunsInBackground; }
    void ProcessDeferredDeletions();
    void DeleteAllDeferred();
    // Queues an object to be deleted at the next update step.
    void DeferDeletion(CObject* object);
    void StartUpdateMeters();
    void StartDrawMeter();
    void ResetFrameRateMeters();
    float GetFramesPerSecond() const;
    float GetProcessingRate() const;
    void SetDisplayFps(bool display);
    bool IsDisplayFps() const { return m_DisplayFps; }
    void SetUpdateRootWindow(bool update) { m_UpdateRootWindow = update; }
    // The questions GetWindowState answers about the windows over the game.
    enum class EWindowQuery : int32_t {
        HasWindow = 0,        // the root window holds a window
        FrontWindowShows = 1, // its front window shows (an opacity over a third)
    };
    bool GetWindowState(EWindowQuery query) const;

    uint32_t GetUpdateCount() const { return m_UpdateCount; }
    uint32_t GetDrawCount() const { return m_DrawCount; }
    void CountDrawnFrame() { ++m_DrawCount; }
    double GetGameTime() const { return m_GameTime; }
    float GetTimeBank() const { return m_TimeBank; }
    bool IsShowOverlaysInEditor() const { return m_ShowOverlaysInEditor; }
    CScreenWindow* GetRootWindow() const { return m_RootWindow; }

private:
    bool OnIdleMessage(CMessage& message);
    bool OnCharacterTypedMessage(CMessage& message);
    bool OnPlaySoundMessage(CMessage& message);
    void DrawFpsLine();
    int WriteReport(const char* kind, const CJString& text);

    bool m_DisplayFps = false;
    bool m_ShowOverlaysInEditor = true;
    bool m_UseRealTime = true;
    int32_t m_UpdatesPerDraw = 1;
    int32_t m_FpsLinesDrawn = 0;
    bool m_RunsInBackground = false;
    bool m_RenderingActive = true;
    int32_t m_Busy = 0;
    int32_t m_OverridableBusy = 0;
    CFont* m_DebugFont = nullptr;
    CScreenWindow* m_RootWindow = nullptr;
    uint32_t m_UpdateCount = 0;
    uint32_t m_DrawCount = 0;
    // The frame-rate meters of the FPS line: updates, processing, draws and all passes, with the update count at
    // which the first three last started; they belong to this game's passes, so another game object starts afresh.
    CFrameRateMeter m_UpdateMeter, m_ProcessingMeter, m_DrawMeter, m_AllMeter;
    uint32_t m_UpdateMeterStart = 0, m_ProcessingMeterStart = 0, m_DrawMeterStart = 0;
    float m_LastUpdateRate = 0.0f;
    int32_t m_PassesWithUpdates = 0;
    bool m_RunningFrame = false;
    double m_GameTime = 0.0;
    double m_LastClockMs = 0.0;
    // Banked time is single precision on purpose: content is tuned to the update counts that float rounding gives
    // (a one-second wait ends on the 61st step of 1/60 s).
    float m_TimeBank = 0.0f;
    float m_LeastStep;
    float m_LargestStep;
    float m_CatchUpCap;
    std::vector<CObject*> m_DeferredDeletions;
    CGamePlugInObjectFunction<CGameBase> m_IdlePlugIn;
    CGamePlugInObjectFunction<CGameBase> m_CharacterTypedPlugIn;
    CGamePlugInObjectFunction<CGameBase> m_PlaySoundPlugIn;
    bool m_UpdateRootWindow = true;
    CReportLog m_ReportLog;
};

// The one game object, or null before it is built and after the quit sequence.
CGameBase* GetGameBase();
// Deletes the game object through its virtual destructor, when there is one.
void DeleteGameBase();
// Hands the engine's data-problem reports to the game object's ReportDataProblem; dropped while there is none.
CDataProblemReporter& GetGameBaseDataProblemReporter();
// Answers the engine's option questions from the game object's IsOptionEnabled; no option is on while there is none.
CGameOptionsService& GetGameBaseOptions();

// The colour of the FPS line's box (0xAARRGGBB): near black at 40 processing frames per second and more, shading
// to pure red below 30.
uint32_t GetFpsBoxColor(float processingRate);

void SetQuitFlag();
bool IsQuitting();
