#include "game/framework/Game.h"

#include "game/framework/StartTheGame.h"
#include "graphics/frames/Frame.h"
#include "graphics/frames/FrameFilter.h"
#include "graphics/frames/FrameList.h"
#include "graphics/frames/JPEGFileIO.h"
#include "graphics/frames/ScreenFrame.h"
#include "graphics/frames/SequenceList.h"
#include "graphics/frames/SplashScreen.h"
#include "object/GeneralObjectArray.h"
#include "sound/audio/AudioList.h"
#include "ui/CursorTable.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/SkinTheme.h"
#include "ui/themes/SkinThemeList.h"

#include <memory>

namespace {

// The game steps in 1/60 s and catches up at most 1/12 s after a stall (five steps).
constexpr float kGameStep = 1.0f / 60.0f;
constexpr float kCatchUpCap = 1.0f / 12.0f;

// The start-up picture from the data folder; null when it cannot be read, and the game starts without it.
CFrame* LoadStartupPicture()
{
    auto picture = std::make_unique<CFrame>();
    if (!ReadJpegFile(*picture, "Channel.jpg", 0))
        return nullptr;
    return picture.release();
}

} // namespace

CGame::CGame() : CGameBase(kGameStep, kGameStep, kCatchUpCap)
{
    GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
}

CGame::~CGame() = default;

void CGame::Init()
{
    GetSequenceList().Open("Sequences", "Resources", 0);

    // The editor's textures are reduced to the screen's depth with dithering as they load.
    CFrameFilter chain;
    chain.Add(12);   // change bit depth, dithered
    GetUserInterfaceTextures().SetLoadFilter(chain);
    GetUserInterfaceTextures().Open("User Interface Textures", "Resources/Editor UI/Textures", 0);
    // After the sound list is filled: the audio list adds an entry for every sound without an audio object.
    GetAudioList()->Open("Audio", "Resources", 0);

    // Every window made from here on, and every window under one, takes the game's own theme.
    CSkinThemeList& themes = *GetSkinThemeList();
    themes.Open("Skin Themes", "Resources/Interface/JWindowSkins", 0);
    GetJWindowDefaults().SetDefaultTheme(themes.GetAt(themes.FindOrReportMissing("Spanwright", -1)));
    LoadCursorFrames();
}

void StartTheGame()
{
    CGame* const game = new CGame();   // owned by the shell: the quit sequence deletes it through GetGameBase

    // The start-up picture shows while the game loads and for at least its minimum time; then the game's own
    // screens fade in.
    CSplashScreen splash;
    if (CFrame* const picture = LoadStartupPicture())
        splash.Show(new CSplashScreen::CImage{picture, true});
    game->Init();
    splash.Close();
    GetScreenFrame().FadeIn(0.25f, 0);
}
