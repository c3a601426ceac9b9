#include "game/framework/Game.h"

#include "core/archives/MountArchives.h"
#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/input/KeyboardState.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/localisation/LocalizableText.h"
#include "core/localisation/LocalizationTable.h"
#include "core/messages/Message.h"
#include "core/system/FatalReport.h"
#include "object/libraries/GeneralObjectArray.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/cache/TransformedFrameCacheProxyFrame.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/JPEGFileIO.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/FrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/audio/AudioList.h"
#include "sound/SoundList.h"
#include "ui/CursorTable.h"
#include "ui/JWindowDefaults.h"
#include "ui/ScreenWindow.h"
#include "ui/services/MessageBoxService.h"
#include "ui/themes/SkinTheme.h"
#include "ui/themes/SkinThemeList.h"
#include "shell/SplashScreen.h"
#include "game/framework/game/ConfirmSound.h"
#include "game/framework/game/GameWindows.h"
#include "game/framework/game/OptionGate.h"
#include "game/framework/game/Screenshot.h"
#include "game/framework/game/TextMarks.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/CustomerArrivalService.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/services/InputRoadService.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/services/LoadingScreenService.h"
#include "game/framework/services/MusicService.h"
#include "game/framework/services/PlayerStatisticsService.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/framework/StartTheGame.h"

#include "platform/system/Process.h"

#include <memory>
#include <string>

namespace {

// The game steps in 1/60 s and catches up at most 1/12 s after a stall (five steps).
constexpr float kGameStep = 1.0f / 60.0f;
constexpr float kCatchUpCap = 1.0f / 12.0f;

CGame* g_Game = nullptr;

CLocalizableText g_QuitTitle("Quit Confirmation");
CLocalizableText g_QuitText("Are you sure you want to quit and lose all the progress you made on this day?");
CLocalizableText g_KeepPlaying("Keep Playing");
CLocalizableText g_QuitButton("Quit");

// The start-up picture from the working folder; null when it cannot be read, and the game starts without it. The
// reader gives it the file's own depth (32 bits for a colour picture).
std::unique_ptr<CFrame> LoadChannelPicture()
{
    auto picture = std::make_unique<CFrame>();
    if (!ReadJpegFile(*picture, "Channel.jpg", 0))
        return nullptr;
    return picture;
}

template <class List>
auto* FindInList(List& list, const char* name)
{
    const int32_t index = list.Find(name, -1);
    return index >= 0 ? list.GetAt(index) : nullptr;
}

CFrameOverlayOptions* FindLayout(const char* name)
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    const int32_t index = layouts.Find(name, -1);
    CObject* const object = index >= 0 ? layouts.GetObjectAt(index) : nullptr;
    return object && object->IsKindOf(CFrameOverlayOptions::SGetClassInfo()) ? static_cast<CFrameOverlayOptions*>(object)
                                                                               : nullptr;
}

// The splash shows the main menu's backdrop under the "Splash2" layout while the rest loads. Content without them
// (the sample data) starts on the channel picture alone.
void ShowMenuBackdrop(CSplashScreen& splash)
{
    // Both splash layouts load now, so the first screens after start-up find them read.
    FindLayout("Splash");
    CFrameOverlayOptions* const layout = FindLayout("Splash2");
    const int32_t index = GetDefaultFrameList().Find("MenuScreen_Backdrop", -1);
    if (index < 0)
        return;
    if (CFrame* const backdrop = GetFirstFrameOfSequence(index))
        splash.ShowFrame(backdrop, layout);
}

void PreloadAllSequences()
{
    CSequenceList& sequences = GetSequenceList();
    for (uint32_t i = 0; i < sequences.GetCount(); ++i)
        sequences.GetObjectAt(static_cast<int32_t>(i));
    GetDefaultFrameList().LoadAllItems();
}

} // namespace

CGame* GetGame()
{
    return g_Game;
}

bool IsTakingScreenshot()
{
    return g_Game && g_Game->GetScreenshotFrame();
}

bool IsDrawThroughCache()
{
    return g_Game && g_Game->IsDrawThroughCache();
}

void SetDrawThroughCache(bool on)
{
    if (g_Game)
        g_Game->SetDrawThroughCache(on);
}

bool IsDrawingDraggedSprite()
{
    return g_Game && g_Game->IsDrawingDraggedSprite();
}

CGame::CGame(CSplashScreen* splash)
    : CGameBase(kGameStep, kGameStep, kCatchUpCap, splash), m_OwnSprites(std::make_unique<CSpriteList>())
{
    g_Game = this;
    GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
    // The game updates the root window itself, first in each step, so input reaches the windows before the level.
    SetUpdateRootWindow(false);
    GetDebugWordsService().Get().Register(IsOptionEnabled("CheatCodes"));
}

CGame::~CGame()
{
    GetInputRoadService().Get().Enable(false);
    // The statistics are saved whatever changed, while the libraries their names come from are still open; the held
    // level goes before the libraries its playfield and style sheets come from.
    GetPlayerStatisticsService().Get().SaveOnShutdown();
    GetShopService().Get().ReleaseHeldLevel();
    m_OwnSprites.reset();
    if (g_Game == this)
        g_Game = nullptr;
}

bool CGame::HandleMessage(CMessage& message)
{
    // The edited level starts again, from the game state chosen in the editor.
    if (message.IsType("Editor Closing") && GetLevelEditorService().Get().IsEditingLevels()) {
        ChooseStartingGameState(true);
        BeginLevel();
    }
    return CGameBase::HandleMessage(message);
}

void CGame::Init(CSplashScreen* splash)
{
    GetSoundList().ReadAll();
    if (splash)
        splash->Show(LoadChannelPicture());

    GetSequenceList().Open("Sequences", "Resources", 0);
    if (splash)
        ShowMenuBackdrop(*splash);
    // Every sequence counts twice: once as it loads and once as the default frame list finds it.
    const auto loadingTotal = static_cast<int32_t>(GetDefaultFrameList().GetCount() + GetSequenceList().GetCount());

    // The editor's textures are reduced to the screen's depth with dithering as they load.
    CFrameFilter chain;
    chain.Add(kRequestDitheredBitDepth);
    GetUserInterfaceTextures().SetLoadFilter(chain);
    GetUserInterfaceTextures().Open("User Interface Textures", "Resources/Editor UI/Textures", 0);
    // After the sound list is filled: the audio list adds an entry for every sound without an audio object.
    GetAudioList()->Open("Audio", "Resources", 0);
    CSkinThemeList& themes = *GetSkinThemeList();
    themes.Open("Skin Themes", "Resources/Interface/JWindowSkins", 0);
    GetShopService().Get().OpenLibraries();
    // The loading screen's mannequins read their sounds and looks from the libraries just opened.
    GetLoadingScreenService().Get().Begin(loadingTotal);

    GetMusicService().Get().PlayPeriodSong("Main Menu");

    CFont* const font = FindInList(GetFontList(), "Plain White 12");
    SetupWindows(&GetScreenFrame(), &GetDefaultFrameList(), &GetUserInterfaceTextures(), font, nullptr);
    GetInputRoadService().Get().Enable(true);

    // A shipped game loads every sequence now, so nothing stalls in play.
    if (IsShippedContent())
        PreloadAllSequences();
    GetLoadingScreenService().Get().End();

    GetJWindowDefaults().m_EditorSettingsFile = ".\\Tatterly Editor.ini";
    LoadCursorFrames();
    if (CSequence* const cursor = GetCursorFrame(0))
        GetMouseState().SetCursorImage(cursor, 0, false, true);

    // Every window made from here on, and every window under one, takes the game's own theme.
    GetJWindowDefaults().SetDefaultTheme(themes.GetAt(themes.FindOrReportMissing("Spanwright", -1)));
    SetDisplayFps(false);
    m_Initialised = true;
}

void CGame::Update(float dt)
{
    // First, so the windows take their input before the level sees what is left of it.
    if (CScreenWindow* const root = GetRootWindow())
        root->Update(dt);
    GetInputRoadService().Get().DrainQueue();
    GetMusicService().Get().Update(dt);
    m_OwnSprites->UpdateAll();
    CPlayerStatisticsService& statistics = GetPlayerStatisticsService().Get();
    statistics.AddProgramTime(dt);

    CPlayfield* const playfield = GetCurrentPlayfield();
    switch (ChooseLevelUpdate()) {
    case ELevelUpdate::Full:
        GetCustomerArrivalService().Get().Update(dt);
        if (playfield)
            playfield->Update(dt);
        if (CPlayfield* const microGame = GetShopService().Get().GetMicroGamePlayfield()) {
            const CPlayfieldOverrideScope served(microGame);
            microGame->Update(dt);
        }
        GetLevelFlowService().Get().Update(dt, false);
        statistics.AddLevelTime(dt);
        break;
    case ELevelUpdate::Paused:
        if (playfield)
            playfield->Update(dt);
        GetLevelFlowService().Get().Update(dt, true);
        break;
    case ELevelUpdate::None:
        break;
    }
    CGameBase::Update(dt);
}

bool CGame::Draw()
{
    CFrameInterface& target = m_ScreenshotFrame ? static_cast<CFrameInterface&>(*m_ScreenshotFrame)
                                                : static_cast<CFrameInterface&>(GetScreenFrame());
    DrawPlayfield(target);
    if (CScreenWindow* const root = GetRootWindow())
        root->TakeFrame(&target);
    DrawJWindows();
    DrawDraggedSprite(target);
    DrawCursor(target);
    GetLevelFlowService().Get().DrawDebugLines(target);
    m_OwnSprites->Draw(target);
    // A screenshot pass draws off screen: presenting it would flash a screen that was not drawn this pass.
    if (m_ScreenshotFrame)
        return false;
    return CGameBase::Draw();
}

void CGame::DrawPlayfield(CFrameInterface& target)
{
    if (m_HidePlayfieldCount > 0)
        return;
    CTransformedFrameCacheProxyFrame cache;
    cache.SetTarget(&target);
    CFrameInterface& frame = m_DrawThroughCache ? static_cast<CFrameInterface&>(cache) : target;
    CShopService& shop = GetShopService().Get();
    if (CSequence* const background = shop.GetLevelBackground()) {
        // By the wall clock, so an animated background runs by itself; aligned to the right edge.
        if (CFrame* const image = background->GetFrameAtTime(1.0f))
            frame.BlitAt(*image, frame.GetWidth() - image->GetWidth(), 0, GetBlitTrans());
    }
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        playfield->Draw(frame);
    if (CPlayfield* const microGame = shop.GetMicroGamePlayfield()) {
        const CPlayfieldOverrideScope served(microGame);
        microGame->Draw(frame);
    }
    GetIllegalMovesService().Get().Draw(frame);
}

void CGame::DrawDraggedSprite(CFrameInterface& frame)
{
    if (!GetDraggedSprite())
        return;
    int32_t x = 0;
    int32_t y = 0;
    GetMouseState().GetPosition(x, y);
    m_DrawingDraggedSprite = true;
    DrawDraggedSpriteAt(frame, x - 4, y - 4);
    m_DrawingDraggedSprite = false;
}

void CGame::DrawCursor(CFrameInterface& frame)
{
    // The cursor is the one the window under the pointer or the shop floor chose; the arrow until one did.
    CMouseState& mouse = GetMouseState();
    if (!mouse.GetCursorImage())
        if (CSequence* const cursor = GetCursorFrame(0))
            mouse.SetCursorImage(cursor, 0, false, true);
    mouse.DrawCursor(frame);
}

void CGame::Quit()
{
    if (m_QuitBoxOpen)
        return;
    if (!m_Initialised || !GetLevelFlowService().Get().IsLevelInProgress()) {
        CGameBase::Quit();
        return;
    }
    m_QuitBoxOpen = true;
    GetMessageBoxService().Get().ShowQuitConfirmation(g_QuitTitle, g_QuitText, g_KeepPlaying, g_QuitButton);
}

void CGame::OnQuitBoxAnswer(bool quit)
{
    m_QuitBoxOpen = false;
    if (quit)
        CGameBase::Quit();
}

bool CGame::SetActive(bool active)
{
    const bool changed = CGameBase::SetActive(active);
    if (changed && active)
        GetMusicService().Get().RestartFadeIn();
    return changed;
}

bool CGame::OnCommand(int code)
{
    CLevelEditorService& editor = GetLevelEditorService().Get();
    switch (code) {
    case TypedF7: // the level editor over the running game
        if (IsOptionEnabled("Editor")) {
            CloseAllGameWindows();
            editor.Open(ELevelEditorMode::LiveEditing);
        }
        return true;
    case TypedF6: // the level editor on the current level
        if (IsOptionEnabled("Editor")) {
            CloseAllGameWindows();
            if (GetShopService().Get().IsMainMenuPeriod())
                GetLevelFlowService().Get().SetCurrentLevelIndex(0);
            editor.Open(ELevelEditorMode::LevelEditing);
        }
        return true;
    case TypedF10:
        TakeScreenshot("Screen Shot %02d.TGA", nullptr);
        PlayConfirmSound();
        break;
    case TypedF11:
        TakeScreenshot("Screen Shot %02d.jpg", nullptr);
        PlayConfirmSound();
        break;
    case TypedEscape:
        OpenInGameMenu();
        break;
    default:
        break;
    }
    return CGameBase::OnCommand(code);
}

bool CGame::IsOptionEnabled(const char*)
{
    return !IsShippedContent();
}

void CGame::ChooseStartingGameState(bool useEditorChoice)
{
    GetLevelFlowService().Get().ChooseStartingGameState(useEditorChoice, ELevelRun::PlayedDay);
}

void CGame::BeginLevel()
{
    GetLevelFlowService().Get().BeginLevel(ELevelRun::PlayedDay);
}

void CGame::ContinueAfterLevel()
{
    ChooseStartingGameState(false);
    CLevelFlowService& flow = GetLevelFlowService().Get();
    const int32_t level = flow.GetCurrentLevelIndex();
    if (level == 0 || level == 1 || flow.IsTutorialLevel())
        BeginLevel();
    else
        OpenStore();
}

void CGame::StartLastLevel()
{
    // The last level is the main menu's floor, shown behind the menu rather than played.
    CLevelFlowService& flow = GetLevelFlowService().Get();
    flow.SetCurrentLevelIndex(flow.GetLevelCount() - 1);
    flow.ChooseStartingGameState(false, ELevelRun::MenuFloor);
    flow.BeginLevel(ELevelRun::MenuFloor);
}

void CGame::StartFirstLevel()
{
    GetLevelFlowService().Get().SetCurrentLevelIndex(0);
    ChooseStartingGameState(false);
    BeginLevel();
}

void CGame::OpenStore()
{
    GetLevelFlowService().Get().HoldLevel();
    GetGameScreensService().Get().OpenStore();
}

void CGame::OpenInGameMenu()
{
    if (!IsAnyGameWindowOpen())
        GetGameScreensService().Get().OpenPauseMenu();
}

bool CGame::TakeScreenshot(const char* pattern, CFrameInterface* frame)
{
    CScreenFrame& screen = GetScreenFrame();
    auto shot = std::make_unique<CFrame>();
    if (shot->Create(screen.GetWidth(), screen.GetHeight(), GetDefaultBitDepth()) == 0)
        return false;
    m_ScreenshotFrame = shot.get();
    Draw();
    m_ScreenshotFrame = nullptr;
    return SaveScreenshot(frame ? *frame : *shot, pattern, nullptr);
}

namespace {

[[noreturn]] void ReportGameDataNotFound()
{
    const std::string folder = platform::GetWorkingFolder();
    CJString text;
    text.Format("The game's data was not found.  The game looks for its folder \"%s\", or an archive of it, in the "
                "folder of the program, \"%s\", and neither is there.  Please install the game again, or start "
                "the program that stands beside its \"%s\" folder.",
                GetDataRoot(), folder.c_str(), GetDataRoot());
    ExitWithFatalError("Game Data Not Found", text);
}

} // namespace

void StartTheGame()
{
    GetLocalizationTable().SetStringHook(ReplaceTextMarks);
    // The game keeps its frames plain: they are drawn as textures, never as run-length planes.
    SetRunLengthEncoding(false);

    // The start-up picture shows while the game loads and for at least its minimum time; then the game's own
    // screens fade in.
    CSplashScreen splash;
    CGame* const game = new CGame(&splash);   // owned by the shell: the quit sequence deletes it through GetGameBase
    // Without its data every list the game opens is empty: the player is told what is missing and where it was
    // looked for, rather than which list came up empty first.
    if (!IsMountedDataFound())
        ReportGameDataNotFound();
    game->Init(&splash);
    CGameScreensService& screens = GetGameScreensService().Get();
    screens.PlaceWorldMapButtons();
    screens.OpenMainMenu();
    ClearKeyboardState(false);
    splash.Close();
    GetScreenFrame().FadeIn(0.25f, 0);
}
