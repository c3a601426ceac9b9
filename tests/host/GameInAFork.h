#pragma once

#include "core/services/SystemEvents.h"
#include "core/system/HostStartupRecord.h"
#include "shell/Application.h"
#include "shell/MessagePump.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include "IntroVideo.h"
#include "PreparedCache.h"
#include "QueuedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// What the end-to-end tests share: a host whose folder is a test's own, queued window messages and the test clock.

// A host whose executable lives in `folder`: the folder becomes the working folder.
struct FakeHost {
    explicit FakeHost(const std::string& folder) : exePath(folder + "/tatterly") {}
    CHostStartupRecord Record() { return CHostStartupRecord{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())}; }
    std::string exePath;
};

// A mouse message for the game's queue: a move, a press or a release at (x, y) with the buttons held after it.
inline void QueueMouse(platform::MessageKind kind, int x, int y, uint32_t buttons)
{
    platform::Message message = MakePointerMessage(kind, x, y);
    message.button = 0;
    message.buttons = buttons;
    platform::QueueHeadlessMessage(message);
}

// The same at a point of the playfield, rounded to the nearest pixel.
inline void QueueMouseAt(platform::MessageKind kind, float x, float y, uint32_t buttons)
{
    QueueMouse(kind, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), buttons);
}

// Ends a play in the forked game with the reason on standard error, which the death test shows.
[[noreturn]] inline void FailPlay(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(3);
}

// Runs StartGame in the calling (forked) process and turns its return value into the exit code.
[[noreturn]] inline void StartAndExitWithResult(CHostStartupRecord record)
{
    const int result = StartGame(&record);
    std::exit(result == -1 ? 100 : (result == 0 ? 101 : 102));
}

// The game started in a fork of this process, in a working folder that holds a copy of the game's content, so that
// nothing the game writes reaches the source tree. The child must write into this process's folder: it is forked as
// it is rather than the test run again.
//
// The copy leaves out the intro video, as the scenarios' does (GameScenario.h): its pictures cost a tenth of a start
// under the sanitizers, and no test here looks at the game before its main menu. The tests of the start itself put it
// back (KeepTheIntroVideo).
class StartGameWithContent : public testing::Test {
protected:
    StartGameWithContent() : m_Host(m_Folder.Path().string())
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        std::filesystem::copy(SourcePath("data"), m_Folder / "Data", std::filesystem::copy_options::recursive);
        CopyPreparedCacheInto(m_Folder.Path());
        LeaveOutTheIntroVideo(m_Folder.Path());
    }

    // The game starts with its intro video, as a player's does.
    void KeepTheIntroVideo() { PutBackTheIntroVideo(m_Folder.Path()); }

    // In the child: plenty of disk, the test clock and an active window, then the queued input, then the game.
    [[noreturn]] void Play(const std::function<void()>& queueInput)
    {
        platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
        platform::UseTestClock(1000);
        QueueActivation();
        queueInput();
        StartAndExitWithResult(m_Host.Record());
    }

    TempFolder m_Folder;
    FakeHost m_Host;
};

// The game played on after start-up: each pass of the game's own pump moves the test clock by three frames' time
// (the most one pass catches up), so the main loop updates, and hands the pass to a check. Bound by a probe, after
// the game has bound its services. The pump runs inside loading too, so a check may come in the middle of a step.
class CPlayingPump final : public CSystemEventPump {
public:
    static constexpr int kPassMs = 50;

    explicit CPlayingPump(std::function<void()> eachPass) : m_EachPass(std::move(eachPass)) {}
    void ProcessSystemEvents() override
    {
        GetMessagePump().ProcessSystemEvents();
        platform::AdvanceTestClock(kPassMs);
        if (!GetApplication().m_StartingUp)
            m_EachPass();
    }

private:
    std::function<void()> m_EachPass;
};

// Starts listening to what the game plays; HeardSomething tells whether anything loud was played since, and listens
// afresh.
inline void ListenToTheGame()
{
    platform::GetAudioDevice().StartRecording();
}

inline bool HeardSomething()
{
    platform::AudioDevice& audio = platform::GetAudioDevice();
    audio.CatchUp();
    int loudest = 0;
    for (const int16_t sample : audio.TakeRecording())
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    audio.StartRecording();
    return loudest > 1000;
}
