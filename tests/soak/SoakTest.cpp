// The whole game played for a long stretch of test-clock time on the headless back ends, with random but valid input:
// the pointer moving, clicking and dragging, keys typed (the editor's among them). It must neither crash, nor end,
// nor make a fatal report, and once warmed up the memory it holds beside its loaded pictures must stop growing. The
// random player may press every button, Quit among them: the game's requests to end are taken out of its queue
// before the game reads it, so that the whole stretch is played. (Disabling the main menu's Quit did not serve: a
// menu made by one click of a frame took the next click of the same frame on its Quit.)
//
// TATTERLY_SOAK_SECONDS sets the stretch in seconds of game time (default 90, the normal test run's share);
// scripts/soak.sh runs it for an hour.
#include "core/services/SystemEvents.h"
#include "core/system/HostStartupRecord.h"
#include "shell/Application.h"
#include "shell/MessagePump.h"

#include "HeldMemory.h"
#include "LoadedPictures.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPassMs = 50;
constexpr int kDefaultSoakSeconds = 90;
// Screens, fonts and sounds load as play first reaches them; in 90 seconds the random player has reached what it
// reaches within three quarters of a minute, while in an hour it goes on finding screens for a few minutes more
// (the hold rose from 10.8 MB at one minute to 12.0 MB at three, then stayed within 12.0-12.2 MB to the hour's end).
// Past the warm-up the memory held may only wander.
constexpr int kWarmUpSeconds = 45;

int WarmUpSeconds(int seconds)
{
    return std::max(kWarmUpSeconds, seconds / 10);
}
constexpr int kSampleEveryPasses = 20;
// Where the game's fork leaves its memory verdict, in its working folder.
constexpr const char* kVerdictFile = "SoakVerdict.txt";
constexpr double kMostGrowth = 0.05;

int SoakSeconds()
{
    const char* const text = std::getenv("TATTERLY_SOAK_SECONDS");
    const int seconds = text ? std::atoi(text) : kDefaultSoakSeconds;
    return std::max(seconds, 2 * kWarmUpSeconds);
}

platform::Message Make(platform::MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

// Input a player could give: each pass a few of pointer moves, clicks, drags, wheel turns and keys, the keys the
// game and its editor answer among them. Never a close of the window, nor Alt with F4.
class CRandomPlayer {
public:
    explicit CRandomPlayer(uint32_t seed) : m_Random(seed) {}

    void QueueSomeInput()
    {
        const int events = Pick(0, 3);
        for (int i = 0; i < events; ++i) {
            switch (Pick(0, 9)) {
            case 0: case 1: case 2: MoveTo(Pick(0, 1023), Pick(0, 767), 0); break;
            case 3: case 4: Click(kLeft); break;
            case 5: Click(kRight); break;
            case 6: Drag(); break;
            case 7: Wheel(); break;
            default: TypeAKey(); break;
            }
        }
    }

private:
    int Pick(int least, int most) { return std::uniform_int_distribution<int>(least, most)(m_Random); }

    void MoveTo(int x, int y, uint32_t buttons)
    {
        m_X = x;
        m_Y = y;
        platform::Message move = Make(platform::MessageKind::MouseMove);
        move.x = x;
        move.y = y;
        move.buttons = buttons;
        platform::QueueHeadlessMessage(move);
    }

    // A button's number in a message; its bit in `buttons` is 1 << number.
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    void Button(platform::MessageKind kind, int button, uint32_t buttons)
    {
        platform::Message message = Make(kind);
        message.button = button;
        message.buttons = buttons;
        message.x = m_X;
        message.y = m_Y;
        platform::QueueHeadlessMessage(message);
    }

    void Click(int button)
    {
        Button(platform::MessageKind::ButtonDown, button, 1u << button);
        Button(platform::MessageKind::ButtonUp, button, 0);
    }

    void Drag()
    {
        Button(platform::MessageKind::ButtonDown, kLeft, platform::kButtonLeft);
        for (int step = 0; step < 4; ++step)
            MoveTo(std::clamp(m_X + Pick(-60, 60), 0, 1023), std::clamp(m_Y + Pick(-60, 60), 0, 767),
                   platform::kButtonLeft);
        Button(platform::MessageKind::ButtonUp, kLeft, 0);
    }

    void Wheel()
    {
        platform::Message wheel = Make(platform::MessageKind::Wheel);
        wheel.wheelDelta = Pick(0, 1) ? 120 : -120;
        wheel.x = m_X;
        wheel.y = m_Y;
        platform::QueueHeadlessMessage(wheel);
    }

    void TypeAKey()
    {
        static constexpr int kKeys[] = {
            platform::vk::Escape, platform::vk::Return, platform::vk::Space, platform::vk::Back, platform::vk::Tab,
            platform::vk::Left, platform::vk::Right, platform::vk::Up, platform::vk::Down, platform::vk::Delete,
            platform::vk::Home, platform::vk::End, platform::vk::PageUp, platform::vk::PageDown, platform::vk::F1,
            platform::vk::F2, platform::vk::F5, platform::vk::F9, platform::vk::F11, platform::vk::F12, 'A', 'E',
            'P', 'S', 'Z', '1', '9'};
        const int key = kKeys[Pick(0, static_cast<int>(std::size(kKeys)) - 1)];
        const bool control = Pick(0, 3) == 0;
        if (control)
            Key(platform::MessageKind::KeyDown, platform::vk::Control);
        Key(platform::MessageKind::KeyDown, key);
        if (!control && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == platform::vk::Space)) {
            platform::Message typed = Make(platform::MessageKind::Char);
            typed.character = key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key;
            platform::QueueHeadlessMessage(typed);
        }
        Key(platform::MessageKind::KeyUp, key);
        if (control)
            Key(platform::MessageKind::KeyUp, platform::vk::Control);
    }

    void Key(platform::MessageKind kind, int key)
    {
        platform::Message message = Make(kind);
        message.virtualKey = key;
        platform::QueueHeadlessMessage(message);
    }

    std::mt19937 m_Random;
    int m_X = 512;
    int m_Y = 384;
};

// Takes the game's requests to end (a quit it posted for itself, from the main menu's Quit or a confirmed quit of a
// day) out of the window's queue, handing every other record back in its order; answers how many it took. The soak
// queues plain input only: a clock, probe or end-of-pass record would act as it is taken here.
int TakeOutTheRequestsToQuit()
{
    std::vector<platform::Message> kept;
    int taken = 0;
    platform::Message message;
    while (platform::GetWindow().PeekMessage(message)) {
        if (message.kind == platform::MessageKind::Quit)
            ++taken;
        else
            kept.push_back(message);
    }
    for (const platform::Message& record : kept)
        platform::QueueHeadlessMessage(record);
    return taken;
}

// The game's own pump, with each pass moving the test clock on, giving the next input and, past the warm-up,
// sampling the memory held. At the end of the stretch it ends the process: 3 when the memory held stopped growing,
// else 4 with the samples. Should the game end before that, the process ends with 5.
class CSoakPump final : public CSystemEventPump {
public:
    explicit CSoakPump(int seconds)
        : m_Passes(seconds * 1000 / kPassMs), m_WarmUpPasses(WarmUpSeconds(seconds) * 1000 / kPassMs),
          m_Player(20240611)
    {
        s_Played = &m_Pass;
        std::atexit(&EndedEarly);
    }

    void ProcessSystemEvents() override
    {
        // The game asks to end from its frame (a button's command), so the request waits in the queue for this pass.
        m_QuitsRefused += TakeOutTheRequestsToQuit();
        GetMessagePump().ProcessSystemEvents();
        platform::AdvanceTestClock(kPassMs);
        if (GetApplication().m_StartingUp)
            return;
        // An activation queued before the window existed may have been lost.
        if (m_Pass == 0 && !GetApplication().m_Active) {
            platform::Message activate = Make(platform::MessageKind::Activate);
            activate.activeState = 1;
            platform::QueueHeadlessMessage(activate);
        }
        m_Player.QueueSomeInput();
        ++m_Pass;
        if (m_Pass > m_WarmUpPasses && m_Pass % kSampleEveryPasses == 0)
            m_Held.push_back(HeldBesideThePictures());
        if (m_Pass >= m_Passes)
            Finish();
    }

private:
    // Pictures are read on first use and stay loaded, so a screen the player reaches for the first time late in the
    // stretch adds its pictures for good: what must not grow is what the game holds beside them. What a picture drawn
    // once keeps for its next draw (its texture above all) stays until the game lets it go at a day's change, and the
    // random player seldom changes the day: the caches are let go here as at a day's change, so that a screen first
    // drawn late in the stretch cannot lift the floor with its textures, while a cache that outlived its picture
    // still would. (A cache that grows while its picture lives, the transformed copies, keeps to a budget of its own,
    // which its own tests check.)
    static uint64_t HeldBesideThePictures()
    {
        GetSequenceList().ReleaseFrameCaches();
        const uint64_t held = HeldBytes();
        const uint64_t pictures = LoadedPictureBytes();
        return held > pictures ? held - pictures : 0;
    }

    // The floor of the memory held over the first and the last quarter of the samples: a leak lifts the floor, while
    // what a screen holds for a while only makes peaks.
    [[noreturn]] void Finish() const
    {
        s_Played = nullptr;
        const size_t quarter = std::max<size_t>(m_Held.size() / 4, 1);
        const uint64_t first = *std::min_element(m_Held.begin(), m_Held.begin() + static_cast<ptrdiff_t>(quarter));
        const uint64_t last = *std::min_element(m_Held.end() - static_cast<ptrdiff_t>(quarter), m_Held.end());
        char verdict[256];
        std::snprintf(verdict, sizeof verdict,
                      "held beside the loaded pictures after the warm-up %llu bytes, at the end %llu bytes "
                      "(resident %llu bytes); the game asked to end %d times\n",
                      static_cast<unsigned long long>(first), static_cast<unsigned long long>(last),
                      static_cast<unsigned long long>(ResidentBytes()), m_QuitsRefused);
        std::fputs(verdict, stderr);
        // Also left in the working folder, the test's own, so that a passing soak shows its figures too.
        if (std::FILE* const file = std::fopen(kVerdictFile, "w")) {
            std::fputs(verdict, file);
            std::fclose(file);
        }
        std::exit(static_cast<double>(last) <= static_cast<double>(first) * (1.0 + kMostGrowth) ? 3 : 4);
    }

    // The game ends through the exit handlers whichever way it quits; one that comes before Finish cuts the soak short.
    static void EndedEarly()
    {
        if (!s_Played)
            return;
        std::fprintf(stderr, "the game ended after %d s of the soak\n", *s_Played * kPassMs / 1000);
        std::_Exit(5);
    }

    static inline const int* s_Played = nullptr;
    const int m_Passes;
    const int m_WarmUpPasses;
    int m_Pass = 0;
    CRandomPlayer m_Player;
    std::vector<uint64_t> m_Held;
    int m_QuitsRefused = 0;
};

// Started in a fork of this process, in a working folder of its own holding a copy of the game's content.
class Soak : public testing::Test {
protected:
    Soak() : m_ExePath((m_Folder.Path() / "tatterly").string())
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        std::filesystem::copy(SourcePath("data"), m_Folder / "Data", std::filesystem::copy_options::recursive);
        std::filesystem::remove(m_Folder / "Data/Channel.jpg");
    }

    [[noreturn]] void Play(int seconds)
    {
        platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
        platform::UseTestClock(1000);
        platform::Message activate = Make(platform::MessageKind::Activate);
        activate.activeState = 1;
        platform::QueueHeadlessMessage(activate);
        platform::QueueHeadlessProbe([seconds] {
            static CSoakPump s_Pump(seconds);
            GetSystemEventPumpService().Bind(s_Pump);
        });
        CHostStartupRecord record{"Tatterly", nullptr, m_ExePath.data()};
        const int result = StartGame(&record);
        std::fprintf(stderr, "the game ended before the soak did, answering %d\n", result);
        std::exit(5);
    }

    TempFolder m_Folder;
    std::string m_ExePath;
};

} // namespace

TEST_F(Soak, PlaysOnWithoutACrashOrAGrowingHold)
{
    const int seconds = SoakSeconds();
    EXPECT_EXIT(Play(seconds), testing::ExitedWithCode(3), "after the warm-up");
    if (std::FILE* const file = std::fopen((m_Folder.Path() / kVerdictFile).c_str(), "r")) {
        char verdict[256] = {};
        if (std::fgets(verdict, sizeof verdict, file))
            std::printf("%d s of play: %s", seconds, verdict);
        std::fclose(file);
    }
}
