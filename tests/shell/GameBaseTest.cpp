/*
 * Drives CGameBase pass by pass on a test clock and checks its pacing, window messages, music,
 * windows and log. In the pacing tests the fixture's CountingGame counts the updates and draws
 * that RunFrame asks for: a test advances the clock, runs a pass and compares the counts. The game
 * is made with new and ended through DeleteGameBase, and GetGameBase and GameWindowProc reach it
 * without being handed it, so a test works with one game at a time.
 */
#include "shell/GameBase.h"

#include "core/services/DataProblemReports.h"
#include "core/services/Service.h"
#include "core/strings/JString.h"
#include "core/system/HostStartupRecord.h"
#include "core/timing/PerformanceMonitor.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "sound/FileList.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"
#include "ui/JWindow.h"
#include "ui/ScreenWindow.h"
#include "shell/Application.h"
#include "shell/GameWindow.h"
#include "support/TempFolder.h"

#include "platform/audio/AudioDevice.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"
#include "support/HostStartupRecordScope.h"
#include "support/SettingsFileScope.h"
#include "support/SoundDeviceScope.h"
#include "support/TestClockScope.h"
#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A game that counts what the pacing asks of it.
class CountingGame : public CGameBase {
public:
    // With a step of 1/60 s and a catch-up cap of 1/12 s, one pass runs at most five updates.
    CountingGame() : CGameBase(1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 12.0f) {}
    void Update(float dt) override
    {
        ++updates;
        lastStep = dt;
        CGameBase::Update(dt);
    }
    // The call is counted before the base draws and the base's answer is kept, so a test can tell
    // a draw that was asked for from one that was presented.
    bool Draw() override
    {
        ++draws;
        presented = CGameBase::Draw();
        return presented;
    }
    int updates = 0;
    int draws = 0;
    float lastStep = 0.0f;
    bool presented = false;
};

class GameBaseTest : public testing::Test {
protected:
    // The fixture holds a plain pointer and DeleteGameBase ends the game. TearDown runs before the
    // fixture's members are destroyed, so the folder, clock and settings scopes still stand while
    // the game shuts down.
    void SetUp() override
    {
        m_Game = new CountingGame();
        m_Game->RunFrame();   // takes the first clock reading
        m_Game->updates = m_Game->draws = 0;
    }
    void TearDown() override { DeleteGameBase(); }
    CountingGame& Game() { return *m_Game; }

    // Declared before m_Working, which is built from its path; members are destroyed in reverse
    // order, so the working-folder scope ends before the folder does.
    TempFolder m_Folder;
    const WorkingFolderScope m_Working{m_Folder.Path()};
    const TestClockScope m_Clock{50000};
    // The game names the process's settings file; later tests expect the one before it again.
    const SettingsFileScope m_Settings;
    CountingGame* m_Game = nullptr;
};

// Neither call takes the game, so a test that turns profiling on has to turn it off again, or
// later tests would run under the one-step pacing.
void SetProfilingForTest(bool on)
{
    RequestProfiling(on);
    UpdatePerformanceMonitors();
}

} // namespace

TEST_F(GameBaseTest, RunsOneUpdatePerStepAndOneDrawPerPassThatUpdated)
{
    // The bank carries over from row to row, so their order matters: 10 + 7 = 17 ms gives one step
    // of 16.67 ms and leaves 0.33 ms, and 34 ms more gives two steps and leaves 1 ms. The cap of
    // 83.3 ms is five steps.
    struct Case { uint64_t elapsedMs; int updates; int draws; } const cases[] = {
        {10, 0, 0},     // less than a step: banked, nothing runs
        {7, 1, 1},      // 17 ms banked: one step
        {34, 2, 1},     // two steps, one draw
        {2000, 5, 1},   // a stall runs at most the catch-up cap (1/12 s) and drops the rest
    };
    for (const Case& c : cases) {
        Game().updates = Game().draws = 0;
        platform::AdvanceTestClock(c.elapsedMs);
        Game().RunFrame();
        EXPECT_EQ(Game().updates, c.updates) << c.elapsedMs << " ms";
        EXPECT_EQ(Game().draws, c.draws) << c.elapsedMs << " ms";
    }
}

TEST_F(GameBaseTest, KeepsTheRemainderInTheBank)
{
    platform::AdvanceTestClock(10);
    // RunFrame returns the time until the next step is due, here 16.67 - 10 = 6.67 ms.
    const float answer = Game().RunFrame();
    EXPECT_EQ(Game().updates, 0);
    EXPECT_NEAR(Game().GetTimeBank(), 0.010f, 1e-6f);
    EXPECT_NEAR(answer, 1.0f / 60.0f - 0.010f, 1e-6f);

    // 20 ms banked: one full step, and the 3.3 ms over it wait for the next pass.
    platform::AdvanceTestClock(10);
    Game().RunFrame();
    EXPECT_EQ(Game().updates, 1);
    EXPECT_EQ(Game().draws, 1);
    EXPECT_NEAR(Game().GetTimeBank(), 0.020f - 1.0f / 60.0f, 1e-6f);
}

TEST_F(GameBaseTest, ProfilingRunsExactlyOneStepPerPass)
{
    SetProfilingForTest(true);
    platform::AdvanceTestClock(2000);
    Game().RunFrame();
    // The clock has not moved since the pass before, yet this one still runs a step. Normal pacing
    // would have run five updates in the first pass.
    Game().RunFrame();
    SetProfilingForTest(false);
    EXPECT_EQ(Game().updates, 2);
    EXPECT_EQ(Game().draws, 2);
    EXPECT_FLOAT_EQ(Game().lastStep, 1.0f / 60.0f);
}

TEST_F(GameBaseTest, AnInactiveGameUpdatesButDoesNotPresent)
{
    // SetActive tells whether the state changed, so repeating the call answers false.
    EXPECT_TRUE(Game().SetActive(false));
    EXPECT_FALSE(Game().SetActive(false));
    platform::AdvanceTestClock(17);
    Game().RunFrame();
    EXPECT_EQ(Game().updates, 1);
    EXPECT_EQ(Game().draws, 1);
    EXPECT_FALSE(Game().presented);

    EXPECT_TRUE(Game().SetActive(true));
    platform::AdvanceTestClock(17);
    Game().RunFrame();
    EXPECT_TRUE(Game().presented);
}

TEST_F(GameBaseTest, GameTimeSumsTheSteps)
{
    const double start = Game().GetGameTime();
    // Each pass banks 0.33 ms more than a step, so around the fiftieth pass the surplus makes a
    // whole step and one pass runs two: 60 passes give 61 updates, and 1020 - 1016.7 = 3.3 ms stay
    // banked.
    for (int i = 0; i < 60; ++i) {
        platform::AdvanceTestClock(17);
        Game().RunFrame();
    }
    // 1.02 s of passes: 61 full steps, the rest banked.
    EXPECT_EQ(Game().updates, 61);
    EXPECT_NEAR(Game().GetGameTime() - start, 61.0 / 60.0, 1e-5);
}

TEST_F(GameBaseTest, DisplayFpsIsWrittenOnlyWhenItChanges)
{
    const std::string settings = ".CFG";   // the settings file of a game without a title
    std::filesystem::remove(settings);
    // The display starts off, so this call changes nothing and must not write the key. The check
    // allows a settings file that exists for other reasons, and reads it only if it is there.
    Game().SetDisplayFps(false);
    EXPECT_FALSE(std::filesystem::exists(settings) && ReadWholeFile(settings).find("Display FPS") != std::string::npos);
    Game().SetDisplayFps(true);
    EXPECT_NE(ReadWholeFile(settings).find("Display FPS=1"), std::string::npos);
}

TEST(GameBase, FpsBoxTurnsRedBelowFortyFramesPerSecond)
{
    // The red part fits 255 * (40 - rate) / 10 between 40 and 30: at 35 it is 127, or 0x7F. Below
    // 30 it stays at 0xFF.
    struct Case { float rate; uint32_t argb; } const cases[] = {
        {60.0f, 0xFF000001}, {40.0f, 0xFF000001}, {35.0f, 0xFF7F0000}, {30.0f, 0xFFFF0000}, {29.9f, 0xFFFF0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFpsBoxColor(c.rate), c.argb) << c.rate;
}

TEST_F(GameBaseTest, AltEnterTogglesTheDisplayModeOnItsRelease)
{
    // The settings' default is full screen.
    ASSERT_TRUE(GetScreenFrame().IsFullScreen());
    platform::Message message;
    message.kind = platform::MessageKind::SysKeyDown;
    message.virtualKey = platform::vk::Return;
    GameWindowProc(message);
    EXPECT_TRUE(GetScreenFrame().IsFullScreen());

    message.kind = platform::MessageKind::SysKeyUp;
    GameWindowProc(message);
    EXPECT_FALSE(GetScreenFrame().IsFullScreen());
    EXPECT_FALSE(platform::GetWindow().IsFullScreenStyle());
    // A second release with no key press between toggles again, which shows that the press plays
    // no part. It also leaves the screen in the full-screen mode it started in.
    GameWindowProc(message);
    EXPECT_TRUE(GetScreenFrame().IsFullScreen());
    EXPECT_TRUE(platform::GetWindow().IsFullScreenStyle());
}

TEST_F(GameBaseTest, ClosingTheWindowAsksTheGameToQuit)
{
    // Empties the queue first, so that the message found below is the one this close posted.
    platform::ClearHeadlessMessages();
    platform::Message close;
    close.kind = platform::MessageKind::Close;
    EXPECT_EQ(GameWindowProc(close), 1);
    // The base game quits at once: the quit message waits in the queue for the next pass of the pump.
    platform::Message posted;
    ASSERT_TRUE(platform::GetWindow().PeekMessage(posted));
    EXPECT_EQ(posted.kind, platform::MessageKind::Quit);
}

// A 16-bit mono WAVE of a constant level.
std::string ConstantWave(int16_t level, uint32_t frames)
{
    // Writes the low byte first, as WAVE files need; u32 builds on it with the low half first. A
    // string made from a list of characters keeps zero bytes, which a C string would end at.
    const auto u16 = [](uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    const auto u32 = [&](uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    std::string data;
    for (uint32_t i = 0; i < frames; ++i)
        data += u16(static_cast<uint16_t>(level));
    const std::string format = u16(1) + u16(1) + u32(44100) + u32(88200) + u16(2) + u16(16);
    // The RIFF size counts all that follows it, from "WAVE" on: for 22050 frames the data is 44100
    // bytes and the body 36 + 44100 = 44136. The data size is always even, so no padding byte is
    // needed.
    const std::string body = "WAVEfmt " + u32(16) + format + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

class MusicGame : public CGameBase {
public:
    explicit MusicGame(const char* startTrack) : CGameBase(1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 12.0f, nullptr, startTrack) {}
};

TEST(GameBaseMusic, AStartTrackOfTheMusicFolderPlaysFromStartUpAndTheOtherTracksFollowStepByStep)
{
    TempFolder folder;
    const WorkingFolderScope workingFolder(folder.Path());
    // The opposite levels tell the two tracks apart in the recording. Each lasts 22050 / 44100 =
    // 0.5 s.
    folder.Write("Data/Music/Theme.wav", ConstantWave(8000, 22050));
    folder.Write("Data/Music/Other.wav", ConstantWave(-8000, 22050));
    const TestClockScope clock(50000);
    // At the recorded level: "Music Volume" 0.
    folder.Write("Tatterly.CFG", "[Options]\r\nMusic Volume=0\r\n");
    CHostStartupRecord record{"Tatterly", nullptr, nullptr};
    const HostStartupRecordScope hostRecord(&record);
    const SettingsFileScope settings;
    // The music is built afresh over this folder's tracks, and gone again when the test ends.
    const SoundDeviceScope sound(SoundDeviceScope::Start::ShutDown);
    // The name differs from the file's in case only, and the track must still be found. The
    // pointer is not kept, because GetGameBase and DeleteGameBase reach the game.
    new MusicGame("theme.WAV");
    EXPECT_TRUE(GetMusic().IsPlaying()) << "started at once, the working folder being writable";
    EXPECT_STREQ(GetMusicFileList().CurrentName(), "Theme.wav");

    platform::GetAudioDevice().StartRecording();
    GetGameBase()->RunFrame();
    // 45 passes of 17 ms are 765 ms, long enough for the first track's 500 ms to end and the other
    // to be heard.
    for (int step = 0; step < 45; ++step) {
        platform::AdvanceTestClock(17);
        GetGameBase()->RunFrame();
    }
    const std::vector<int16_t> heard = platform::GetAudioDevice().TakeRecording();
    EXPECT_NE(std::find(heard.begin(), heard.end(), int16_t{8000}), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), int16_t{-8000}), heard.end()) << "the other track follows";

    DeleteGameBase();
    EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), 0);
}

TEST_F(GameBaseTest, TheRootWindowTakesTheAddedWindowsAndTellsWhetherOneIsOpenAndShown)
{
    CFrame screen;
    ASSERT_TRUE(screen.Create(320, 200, 32));
    Game().SetupWindows(&screen, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(Game().GetRootWindow(), nullptr);
    EXPECT_EQ(Game().GetRootWindow()->GetWidth(), 320);
    using Query = CGameBase::EWindowQuery;
    EXPECT_FALSE(Game().GetWindowState(Query::HasWindow));

    auto* const centred = new CJWindow(nullptr);
    centred->SetRectXYWH(0, 0, 100, 40);
    // The second argument asks for centring, which replaces the left edge of 0 with 110; the
    // window added with false below keeps its 5.
    Game().AddWindow(centred, true);
    EXPECT_EQ(centred->GetRect().m_Left, (320 - 100) / 2);
    EXPECT_TRUE(Game().GetWindowState(Query::HasWindow));
    EXPECT_TRUE(Game().GetWindowState(Query::FrontWindowShows));
    centred->SetOpacity(0.3f);
    EXPECT_FALSE(Game().GetWindowState(Query::FrontWindowShows)) << "a window fading in is not yet shown";

    auto* const placed = new CJWindow(nullptr);
    placed->SetRectXYWH(5, 6, 10, 10);
    Game().AddWindow(placed, false);
    EXPECT_EQ(placed->GetRect().m_Left, 5);
    EXPECT_EQ(Game().GetRootWindow()->GetFrontChild(), placed);
    // A null window has to be accepted; the test passes this point simply by not crashing.
    Game().AddWindow(nullptr, true);
}

// The makers' reports reach the game's log after their kind; a report that comes again (every frame, say) is
// written once, and the engine's data problems come the same way.
TEST_F(GameBaseTest, EachReportIsWrittenToTheLogOnceAfterItsKind)
{
    // Routes the engine's free ReportDataProblem to the game's reporter, so both ways of reporting
    // a problem end in the same log.
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(),
                                                        GetGameBaseDataProblemReporter());
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Game().ReportDataProblem("The frame with the problem is Resources/Rug"), 0);
        ReportDataProblem(CJString("Could not save the options \"Options.txt\"."));
        Game().ReportProgrammingError("A stream was read past its end.");
        Game().ReportNote("The day was saved.");
        // The same text as the note, under another kind: both lines are expected, so repeats are
        // judged within a kind.
        Game().ReportText("The day was saved.");
    }
    // An empty report writes no line at all.
    Game().ReportNote("");
    Game().ReportNote("The day was saved again.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Data problem: The frame with the problem is Resources/Rug\n"
              "Data problem: Could not save the options \"Options.txt\".\n"
              "Programming error: A stream was read past its end.\n"
              "Note: The day was saved.\n"
              "Report: The day was saved.\n"
              "Note: The day was saved again.\n");
}

// A report that carries a changing value is a new line each time: a kind writes its most lines, then says once that
// the rest are left out, while the other kinds go on.
TEST_F(GameBaseTest, AKindOfReportStopsAfterItsMostLinesAndSaysTheRestAreLeftOut)
{
    constexpr size_t kMost = CReportLog::kMostLinesOfAKind;
    // The number makes each text different, so the filter for repeated reports does not hide them
    // and the limit on lines is what gets tested.
    const auto problem = [](size_t n) { return "The sprite stands at " + std::to_string(n) + ", off the floor."; };
    testing::internal::CaptureStderr();
    // The first kMost texts are written, the next one brings the closing line, and the other 49
    // add nothing.
    for (size_t n = 0; n < kMost + 50; ++n)
        Game().ReportDataProblem(problem(n).c_str());
    // This text was already written, and its kind is closed by now, so it adds no line; the note
    // after it still gets through.
    Game().ReportDataProblem(problem(0).c_str());
    Game().ReportNote("The day was saved.");
    const std::string log = testing::internal::GetCapturedStderr();

    std::string expected;
    for (size_t n = 0; n < kMost; ++n)
        expected += "Data problem: " + problem(n) + "\n";
    expected += "Data problem: further data problems are left out of this log (" + std::to_string(kMost) +
                " different ones are written above).\n"
                "Note: The day was saved.\n";
    EXPECT_EQ(log, expected);
}
