#include "game/framework/Game.h"

#include "core/DataPath.h"
#include "core/IniSection.h"
#include "core/Message.h"
#include "game/framework/game/GameHooks.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "ui/themes/AlphaSkinBorder.h"
#include "ui/themes/AlphaSkinData.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/JWindowAlphaTheme.h"

#include "support/TempFolder.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the game asked of the parts behind its hooks, in order.
std::vector<std::string> g_Calls;
std::vector<EGameWindow> g_OpenWindows;
bool g_LevelInProgress = false;

void Record(const std::string& call)
{
    g_Calls.push_back(call);
}

bool IsOpen(EGameWindow window)
{
    for (const EGameWindow open : g_OpenWindows)
        if (open == window)
            return true;
    return false;
}

void InstallRecordingHooks()
{
    CGameHooks& hooks = GetGameHooks();
    hooks = CGameHooks();
    hooks.drainInputQueue = [] { Record("input"); };
    hooks.updateMusic = [](float) { Record("music"); };
    hooks.addTotalPlayTime = [](float) { Record("total time"); };
    hooks.updateCustomerArrivals = [](float) { Record("arrivals"); };
    hooks.updateLevelOptions = [](float, bool paused) { Record(paused ? "level paused" : "level"); };
    hooks.addLevelPlayTime = [](float) { Record("level time"); };
    hooks.isWindowOpen = IsOpen;
    hooks.closeWindow = [](EGameWindow window) { Record("close " + std::to_string(static_cast<int>(window))); };
    hooks.openLevelEditor = [](int32_t mode) { Record("editor " + std::to_string(mode)); };
    hooks.openPauseMenu = [] { Record("pause menu"); };
    hooks.isLevelInProgress = [] { return g_LevelInProgress; };
    hooks.showQuitConfirmation = [](const CJString& title, const CJString& text, const CJString& keep,
                                    const CJString& quit) {
        Record(std::string("box ") + title.GetText() + " | " + text.GetText() + " | " + keep.GetText() + " | " +
               quit.GetText());
    };
    hooks.isLevelEditorEditingLevels = [] { return true; };
    hooks.restartLevelAfterEditor = [] { Record("restart level"); };
    hooks.getLevelBackground = []() -> CSequence* {
        Record("background");
        return nullptr;
    };
    hooks.getMicroGamePlayfield = []() -> CPlayfield* {
        Record("micro-game");
        return nullptr;
    };
    hooks.drawLevelDebugLines = [](CFrameInterface&) { Record("debug lines"); };
}

bool QuitWasPosted()
{
    platform::Message posted;
    while (platform::GetWindow().PeekMessage(posted))
        if (posted.kind == platform::MessageKind::Quit)
            return true;
    return false;
}

// A game over a copy of the sample content, in a working folder of its own; Init runs only in the tests that ask.
class GameTest : public testing::Test {
protected:
    GameTest() : m_OldFolder(std::filesystem::current_path()), m_OldRoot(GetDataRoot())
    {
        std::filesystem::copy(TATTERLY_SOURCE_DIR "/data", m_Folder / "Data", std::filesystem::copy_options::recursive);
        std::filesystem::current_path(m_Folder.Path());
        platform::UseTestClock(50000);
        platform::ClearHeadlessMessages();
        g_Calls.clear();
        g_OpenWindows.clear();
        g_LevelInProgress = false;
        InstallRecordingHooks();
        // The skin's classes live in the toolkit's library, which this program links only for what it names.
        for (const CClassInfo* const skinClass :
             {CJWindowAlphaTheme::SGetClassInfo(), CAlphaSkinBorder::SGetClassInfo(), CAlphaSkinData::SGetClassInfo(),
              CClassicSkinBorder::SGetClassInfo()})
            EXPECT_NE(skinClass, nullptr);
        m_Game = new CGame();
    }
    ~GameTest() override
    {
        DeleteGameBase();
        GetGameHooks() = CGameHooks();
        GetIniSection().SetFileName(GetDefaultIniFileName().GetText());
        platform::ClearHeadlessMessages();
        platform::UseRealClock();
        SetDataRoot(m_OldRoot.c_str());
        std::filesystem::current_path(m_OldFolder);
    }

    TempFolder m_Folder;
    std::filesystem::path m_OldFolder;
    std::string m_OldRoot;
    CGame* m_Game = nullptr;
};

// A sprite that counts its updates and draws.
class CountingSprite : public CSprite {
public:
    void Update() override { ++m_Updates; }
    void Draw(CFrameInterface&) override { Record("own sprites"); }
    int m_Updates = 0;
};

} // namespace

TEST_F(GameTest, EachStepUpdatesTheLevelAsTheOpenWindowsAllow)
{
    using W = EGameWindow;
    struct Case { std::vector<W> open; std::vector<std::string> calls; } const cases[] = {
        {{}, {"input", "music", "total time", "arrivals", "micro-game", "level", "level time"}},
        {{W::Store}, {"input", "music", "total time", "level paused"}},
        {{W::EndOfLevel}, {"input", "music", "total time", "level paused"}},
        {{W::MainMenu}, {"input", "music", "total time", "level paused"}},
        {{W::PauseMenu}, {"input", "music", "total time"}},
        {{W::WorldMap}, {"input", "music", "total time"}},
    };
    for (const Case& c : cases) {
        g_OpenWindows = c.open;
        g_Calls.clear();
        m_Game->Update(1.0f / 60.0f);
        EXPECT_EQ(g_Calls, c.calls) << "windows open: " << c.open.size();
    }
}

TEST_F(GameTest, OwnSpritesUpdateEveryStepWhateverIsOpen)
{
    auto* const sprite = new CountingSprite;
    m_Game->GetOwnSprites().Append(sprite);
    m_Game->Update(1.0f / 60.0f);
    g_OpenWindows = {EGameWindow::PauseMenu};
    m_Game->Update(1.0f / 60.0f);
    EXPECT_EQ(sprite->m_Updates, 2);
}

TEST_F(GameTest, DrawsTheLevelUnlessHiddenAndItsOwnSpritesLast)
{
    m_Game->GetOwnSprites().Append(new CountingSprite);
    struct Case { int hides; std::vector<std::string> calls; } const cases[] = {
        {0, {"background", "micro-game", "debug lines", "own sprites"}},
        {1, {"debug lines", "own sprites"}},
        {2, {"debug lines", "own sprites"}},
    };
    for (const Case& c : cases) {
        while (m_Game->GetHidePlayfieldCount() < c.hides)
            m_Game->PushHidePlayfield();
        g_Calls.clear();
        m_Game->Draw();
        EXPECT_EQ(g_Calls, c.calls) << "hidden " << c.hides;
    }
}

TEST_F(GameTest, FunctionKeysAct)
{
    using W = EGameWindow;
    struct Case { int code; std::vector<W> open; bool handled; std::vector<std::string> calls; };
    const std::vector<Case> cases = {
        {21, {W::Store, W::MainMenu}, true, {"close 0", "close 3", "editor 1"}},
        {28, {}, true, {"editor 0"}},
        {27, {}, false, {"pause menu"}},
        {27, {W::PauseMenu}, false, {}},   // never a second pause menu
        {27, {W::Store}, false, {}},
        {30, {}, false, {}},
        {'G', {}, false, {}},
    };
    for (const Case& c : cases) {
        g_OpenWindows = c.open;
        g_Calls.clear();
        EXPECT_EQ(m_Game->OnCommand(c.code), c.handled) << "key " << c.code;
        EXPECT_EQ(g_Calls, c.calls) << "key " << c.code;
    }
}

TEST_F(GameTest, ScreenshotKeysSaveNumberedFilesAndLeaveTheKeyUnhandled)
{
    m_Folder.Write("Screen Shot 00.TGA", "kept");
    struct Case { int code; const char* file; } const cases[] = {
        {25, "Screen Shot 01.TGA"},
        {25, "Screen Shot 02.TGA"},
        {26, "Screen Shot 00.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_Game->OnCommand(c.code)) << c.file;
        EXPECT_TRUE(std::filesystem::exists(m_Folder / c.file)) << c.file;
        EXPECT_FALSE(IsTakingScreenshot());
    }
    EXPECT_EQ(ReadWholeFile(m_Folder / "Screen Shot 00.TGA"), "kept");
    // The draw into the screenshot frame presents nothing.
    EXPECT_FALSE(QuitWasPosted());
}

TEST_F(GameTest, LooseContentEnablesEveryOption)
{
    for (const char* option : {"Editor", "CheatCodes", "Browsers", "Corvane Only Property", "Edit Asset"})
        EXPECT_TRUE(m_Game->IsOptionEnabled(option)) << option;
}

TEST_F(GameTest, HidePlayfieldCountsPushesAndPops)
{
    EXPECT_EQ(m_Game->GetHidePlayfieldCount(), 0);
    m_Game->PushHidePlayfield();
    m_Game->PushHidePlayfield();
    m_Game->PopHidePlayfield();
    EXPECT_EQ(m_Game->GetHidePlayfieldCount(), 1);
}

TEST_F(GameTest, EditorClosingRestartsTheLevelBeingEdited)
{
    CMessage closing("editor closing");
    m_Game->HandleMessage(closing);
    CMessage other("Editor Opening");
    m_Game->HandleMessage(other);
    EXPECT_EQ(g_Calls, std::vector<std::string>{"restart level"});
}

TEST_F(GameTest, QuitsAtOnceBeforeInitAndOutsideALevel)
{
    g_LevelInProgress = true;
    m_Game->Quit();   // not initialised yet
    EXPECT_TRUE(QuitWasPosted());
    EXPECT_TRUE(g_Calls.empty());

    m_Game->Init(nullptr);
    ASSERT_TRUE(m_Game->IsInitialised());
    g_LevelInProgress = false;
    m_Game->Quit();
    EXPECT_TRUE(QuitWasPosted());
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(GameTest, QuitDuringALevelAsksOnceAndFollowsTheAnswer)
{
    m_Game->Init(nullptr);
    g_LevelInProgress = true;
    m_Game->Quit();
    m_Game->Quit();   // a second request while the box is open is ignored
    EXPECT_EQ(g_Calls, std::vector<std::string>{
                           "box Quit Confirmation | Are you sure you want to quit and lose all the progress you made "
                           "on this level? | Keep Playing | Quit"});
    EXPECT_TRUE(m_Game->IsQuitBoxOpen());
    EXPECT_FALSE(QuitWasPosted());

    m_Game->OnQuitBoxAnswer(false);
    EXPECT_FALSE(m_Game->IsQuitBoxOpen());
    EXPECT_FALSE(QuitWasPosted());

    m_Game->Quit();
    EXPECT_EQ(g_Calls.size(), 2u);
    m_Game->OnQuitBoxAnswer(true);
    EXPECT_FALSE(m_Game->IsQuitBoxOpen());
    EXPECT_TRUE(QuitWasPosted());
}
