/*
 * Drives a real CGame and checks what it asks of the parts around it, and in which order.
 * Recording services take the place of input, music, level flow, screens and others, and their
 * recorded calls add texts to g_Calls. The tests compare that list as a whole, so a missing, extra
 * or misplaced call fails. In the other direction, g_OpenWindows and g_LevelInProgress steer what
 * the services answer. These globals and the shared content lists outlive a test, so the fixture
 * resets the former before making the game and empties the latter after deleting it.
 */
#include "game/framework/Game.h"

#include "core/files/DataPath.h"
#include "core/input/TypedKey.h"
#include "core/messages/Message.h"
#include "core/settings/IniSection.h"
#include "ui/services/MessageBoxService.h"
#include "game/framework/services/CustomerArrivalService.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/InputRoadService.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/services/MusicService.h"
#include "game/framework/services/PlayerStatisticsService.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"

#include "support/SampleContentFolder.h"

#include "platform/window/Window.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the game asked of the parts behind its services, in order.
std::vector<std::string> g_Calls;
// The windows RecordingScreens reports as open. Closing one is recorded but does not take it out
// of this list.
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

// The parts of the game behind the game object's services, recording what the game asks of them.
class RecordingInputRoad final : public CNoInputRoad {
public:
    void DrainQueue() override { Record("input"); }
};

class RecordingMusic final : public CNoMusic {
public:
    void Update(float) override { Record("music"); }
};

class RecordingStatistics final : public CNoPlayerStatistics {
public:
    void AddProgramTime(float) override { Record("total time"); }
    void AddLevelTime(float) override { Record("level time"); }
};

class RecordingArrivals final : public CNoCustomerArrival {
public:
    void Update(float) override { Record("arrivals"); }
};

class RecordingLevelFlow final : public CNoLevelFlow {
public:
    // The paused flag goes into the text, so a paused update and a full one can be told apart in
    // g_Calls.
    void Update(float, bool paused) override { Record(paused ? "level paused" : "level"); }
    bool IsLevelInProgress() const override { return g_LevelInProgress; }
    void DrawDebugLines(CFrameInterface&) override { Record("debug lines"); }
    int32_t GetCurrentLevelIndex() const override { return m_Index; }
    // Keeps the index, so that BeginLevel can record which level the game chose before calling it.
    void SetCurrentLevelIndex(int32_t index) override { m_Index = index; }
    // With twelve levels, the last one has index 11.
    int32_t GetLevelCount() const override { return 12; }
    void ChooseStartingGameState(bool useEditorChoice, ELevelRun run) override
    {
        Record(std::string(useEditorChoice ? "starting state, editor's choice" : "starting state") + Shown(run));
    }
    void BeginLevel(ELevelRun run) override { Record("begin level " + std::to_string(m_Index) + Shown(run)); }
    // Neither the first level nor the last, so restarting the current level can be told from
    // starting at either end.
    int32_t m_Index = 7;

private:
    // An ordinary run adds nothing to the text; the menu's floor is the one that is marked.
    static const char* Shown(ELevelRun run) { return run == ELevelRun::MenuFloor ? " (menu's floor)" : ""; }
};

class RecordingScreens final : public CNoGameScreens {
public:
    // The global scope is named because this member hides the free function; without it the method
    // would call itself without end.
    bool IsOpen(EGameWindow window) const override { return ::IsOpen(window); }
    // The number is the window's value in EGameWindow, so the expected texts change if that
    // enumeration is reordered.
    void Close(EGameWindow window) override { Record("close " + std::to_string(static_cast<int>(window))); }
    void OpenPauseMenu() override { Record("pause menu"); }
};

class RecordingLevelEditor final : public CNoLevelEditor {
public:
    void Open(ELevelEditorMode mode) override
    {
        Record(mode == ELevelEditorMode::LiveEditing ? "editor live" : "editor levels");
    }
    bool IsEditingLevels() const override { return true; }
};

class RecordingQuitBox final : public CNoMessageBox {
public:
    // Joins the title, the text and both button labels into one entry, so a swapped argument fails
    // as well as a changed wording.
    void ShowQuitConfirmation(const CJString& title, const CJString& text, const CJString& keep,
                              const CJString& quit) override
    {
        Record(std::string("box ") + title.GetText() + " | " + text.GetText() + " | " + keep.GetText() + " | " +
               quit.GetText());
    }
};

class RecordingShop final : public CNoShop {
public:
    // As the shop does: the playfields the game's start loads dress their customers from these libraries.
    void OpenLibraries() override
    {
        GetCustomerStyleSheetArray()->Open("Customers", "Resources", 0);
        GetBackgroundStyleSheetArray()->Open("Background", "Resources", 0);
    }
    // Records the request and gives no playfield, so the game has to go on without one. The
    // background below is answered in the same way.
    CPlayfield* GetMicroGamePlayfield() override
    {
        Record("micro-game");
        return nullptr;
    }
    CSequence* GetLevelBackground() override
    {
        Record("background");
        return nullptr;
    }
};

// Every recording part bound over the product's wiring for the life of a test.
class RecordingParts {
public:
    RecordingParts()
        : m_InputBinding(GetInputRoadService(), m_Input), m_MusicBinding(GetMusicService(), m_Music),
          m_StatisticsBinding(GetPlayerStatisticsService(), m_Statistics),
          m_ArrivalsBinding(GetCustomerArrivalService(), m_Arrivals), m_LevelBinding(GetLevelFlowService(), m_Level),
          m_ScreensBinding(GetGameScreensService(), m_Screens), m_EditorBinding(GetLevelEditorService(), m_Editor),
          m_QuitBinding(GetMessageBoxService(), m_Quit), m_ShopBinding(GetShopService(), m_Shop)
    {
    }

private:
    // The recorders are declared before the bindings that refer to them. Members are built in this
    // order and destroyed in reverse, so a binding does not outlive its recorder.
    RecordingInputRoad m_Input;
    RecordingMusic m_Music;
    RecordingStatistics m_Statistics;
    RecordingArrivals m_Arrivals;
    RecordingLevelFlow m_Level;
    RecordingScreens m_Screens;
    RecordingLevelEditor m_Editor;
    RecordingQuitBox m_Quit;
    RecordingShop m_Shop;
    CServiceBinding<CInputRoadService> m_InputBinding;
    CServiceBinding<CMusicService> m_MusicBinding;
    CServiceBinding<CPlayerStatisticsService> m_StatisticsBinding;
    CServiceBinding<CCustomerArrivalService> m_ArrivalsBinding;
    CServiceBinding<CLevelFlowService> m_LevelBinding;
    CServiceBinding<CGameScreensService> m_ScreensBinding;
    CServiceBinding<CLevelEditorService> m_EditorBinding;
    CServiceBinding<CMessageBoxService> m_QuitBinding;
    CServiceBinding<CShopService> m_ShopBinding;
};

// Takes messages off the queue until it meets a quit, dropping the others on the way. The quit it
// finds is used up, so a second true answer needs another one to be posted. Messages after the
// first quit stay in the queue.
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
    // Members are built before this body runs, so the services are bound and the sample folder is
    // ready when the game is made. Clearing the globals first also means that calls made while
    // constructing the game would show up.
    GameTest()
    {
        g_Calls.clear();
        g_OpenWindows.clear();
        g_LevelInProgress = false;
        m_Game = new CGame();
    }
    ~GameTest() override
    {
        // The game is deleted while the recorders, the bindings and the folder still exist, since
        // members are destroyed after this body.
        DeleteGameBase();
        // A game that started opened these over the test's folder, which goes with the test: their entries must not
        // reach the next test's game.
        GetCustomerStyleSheetArray()->ClearEntries();
        GetBackgroundStyleSheetArray()->ClearEntries();
        GetAudioList()->ClearEntries();
        GetSequenceList().ClearEntries();
    }

    RecordingParts m_Parts;
    SampleContentFolder m_Folder;
    CGame* m_Game = nullptr;
};

// A sprite that counts its updates and draws.
class CountingSprite : public CSprite {
public:
    // An update is counted and leaves no trace in g_Calls, while a draw is recorded there to show
    // its place among the other calls.
    void Update() override { ++m_Updates; }
    void Draw(CFrameInterface&) override { Record("own sprites"); }
    int m_Updates = 0;
};

} // namespace

// Input, music and total time come first in each case. With no window open the arrivals, the
// micro-game and the level follow, and the level time counts on. A pausing window leaves just the
// paused level update, without level time, and the pause menu and the world map leave the level
// out altogether.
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

// The game's own list holds its sprites without owning them.
TEST_F(GameTest, OwnSpritesUpdateEveryStepWhateverIsOpen)
{
    const auto sprite = std::make_unique<CountingSprite>();
    m_Game->GetOwnSprites().Append(sprite.get());
    m_Game->Update(1.0f / 60.0f);
    g_OpenWindows = {EGameWindow::PauseMenu};
    m_Game->Update(1.0f / 60.0f);
    // One update with no window open and one under the pause menu, which stops the level but not
    // these sprites.
    EXPECT_EQ(sprite->m_Updates, 2);
    // Taken out before the unique_ptr frees the sprite. The fixture deletes the game later, and
    // its list would otherwise still hold the dead pointer.
    m_Game->GetOwnSprites().RemoveAt(0);
}

// Hiding the playfield leaves out both the background and the micro-game, and a count of 2 draws
// the same as a count of 1. The debug lines and the own sprites are drawn either way.
TEST_F(GameTest, DrawsTheLevelUnlessHiddenAndItsOwnSpritesLast)
{
    const auto sprite = std::make_unique<CountingSprite>();
    m_Game->GetOwnSprites().Append(sprite.get());
    struct Case { int hides; std::vector<std::string> calls; } const cases[] = {
        {0, {"background", "micro-game", "debug lines", "own sprites"}},
        {1, {"debug lines", "own sprites"}},
        {2, {"debug lines", "own sprites"}},
    };
    for (const Case& c : cases) {
        // Pushes up to the wanted count and does not pop, so the cases have to be listed with
        // rising counts.
        while (m_Game->GetHidePlayfieldCount() < c.hides)
            m_Game->PushHidePlayfield();
        g_Calls.clear();
        m_Game->Draw();
        EXPECT_EQ(g_Calls, c.calls) << "hidden " << c.hides;
    }
    m_Game->GetOwnSprites().RemoveAt(0);
}

// The answer tells whether the key was handled, which is separate from whether it did something:
// escape opens the pause menu and still answers false. F7 closes the open windows before it opens
// the editor, and escape does nothing while a window is open.
TEST_F(GameTest, FunctionKeysAct)
{
    using W = EGameWindow;
    struct Case { int code; std::vector<W> open; bool handled; std::vector<std::string> calls; };
    const std::vector<Case> cases = {
        {TypedF7, {W::Store, W::MainMenu}, true, {"close 0", "close 3", "editor live"}},
        {TypedF6, {}, true, {"editor levels"}},
        {TypedEscape, {}, false, {"pause menu"}},
        {TypedEscape, {W::PauseMenu}, false, {}}, // never a second pause menu
        {TypedEscape, {W::Store}, false, {}},
        {TypedF2, {}, false, {}},
        {'G', {}, false, {}},
    };
    for (const Case& c : cases) {
        g_OpenWindows = c.open;
        g_Calls.clear();
        EXPECT_EQ(m_Game->OnCommand(c.code), c.handled) << "key " << c.code;
        EXPECT_EQ(g_Calls, c.calls) << "key " << c.code;
    }
}

// The two formats are numbered apart. TGA number 00 is already there, so F10 saves 01 and then 02,
// while F11 begins at 00 with its jpg name.
TEST_F(GameTest, ScreenshotKeysSaveNumberedFilesAndLeaveTheKeyUnhandled)
{
    m_Folder.Write("Screen Shot 00.TGA", "kept");
    struct Case { int code; const char* file; } const cases[] = {
        {TypedF10, "Screen Shot 01.TGA"},
        {TypedF10, "Screen Shot 02.TGA"},
        {TypedF11, "Screen Shot 00.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_Game->OnCommand(c.code)) << c.file;
        EXPECT_TRUE(std::filesystem::exists(m_Folder / c.file)) << c.file;
        // The screenshot state must be over by the time the key press returns.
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

// Hiding is a count and not a flag: two pushes and one pop leave 1, so one caller's pop does not
// undo another's push.
TEST_F(GameTest, HidePlayfieldCountsPushesAndPops)
{
    EXPECT_EQ(m_Game->GetHidePlayfieldCount(), 0);
    m_Game->PushHidePlayfield();
    m_Game->PushHidePlayfield();
    m_Game->PopHidePlayfield();
    EXPECT_EQ(m_Game->GetHidePlayfieldCount(), 1);
}

// The two calls come from the closing message, and the other message adds none. The starting state
// is chosen first, with the editor's choice, and then the level flow's current index of 7 is begun
// again.
TEST_F(GameTest, EditorClosingRestartsTheLevelBeingEdited)
{
    CMessage closing("editor closing");
    m_Game->HandleMessage(closing);
    CMessage other("Editor Opening");
    m_Game->HandleMessage(other);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"starting state, editor's choice", "begin level 7"}));
}

// The main menu's floor, the last level, is only shown: the level flow is told so, where a day is played.
TEST_F(GameTest, TheLastLevelIsShownAsTheMenusFloorAndTheFirstIsPlayed)
{
    m_Game->StartLastLevel();
    m_Game->StartFirstLevel();
    // The last level is the count less one, 12 - 1 = 11, and the first is 0. Both starts choose
    // the starting state before they begin the level, and both steps are told the same kind of
    // run.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"starting state (menu's floor)", "begin level 11 (menu's floor)",
                                                 "starting state", "begin level 0"}));
}

// The question is asked only of an initialised game with a level in progress. The first half lacks
// the initialising and the second lacks the level, so each posts the quit without showing a box.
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
    // The first quit was used up by the check above, so this one is new. The record was not
    // cleared in between, so its being empty also shows that Init recorded nothing.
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
                           "on this day? | Keep Playing | Quit"});
    EXPECT_TRUE(m_Game->IsQuitBoxOpen());
    EXPECT_FALSE(QuitWasPosted());

    // The answer to keep playing closes the box and posts nothing.
    m_Game->OnQuitBoxAnswer(false);
    EXPECT_FALSE(m_Game->IsQuitBoxOpen());
    EXPECT_FALSE(QuitWasPosted());

    m_Game->Quit();
    // Two entries in all, the first box and this one: after an answer the game can ask again.
    EXPECT_EQ(g_Calls.size(), 2u);
    m_Game->OnQuitBoxAnswer(true);
    EXPECT_FALSE(m_Game->IsQuitBoxOpen());
    EXPECT_TRUE(QuitWasPosted());
}
