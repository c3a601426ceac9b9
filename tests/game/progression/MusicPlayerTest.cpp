#include "game/progression/music/MusicPlayer.h"

#include "sound/FileList.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"
#include "sound/SoundStream.h"
#include "game/framework/services/MusicService.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/periods/Period.h"
#include "game/progression/music/SpritePlugInPlaySongLooping.h"
#include "game/progression/music/SpritePlugInPlaySongOnceAndQueueNextSong.h"
#include "game/progression/music/SpritePlugInStopMusic.h"

#include "../LevelSetDouble.h"
#include "../RulesInMemory.h"
#include "support/DataRootScope.h"
#include "support/SettingsFileScope.h"
#include "support/SoundDeviceScope.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kMixRate = 44100;

// Songs of one constant level each, so a recording tells which played. The list's first entry, "!None.wav", is the
// placeholder that choices of no song name: it sounds here, so a recording would tell if it were ever streamed.
struct Song {
    const char* name;
    int16_t level;
    double seconds;
};
constexpr Song kSongs[] = {
    {"!None.wav", 1000, 0.3}, {"Intro.wav", 2000, 0.2}, {"Loop.wav", 3000, 0.5}, {"Sandbox.wav", 4000, 0.5},
    {"Waltz.wav", 5000, 0.5},
};

std::string WaveOf(int16_t level, double seconds)
{
    const auto u16 = [](uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    const auto u32 = [&](uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    std::string data;
    for (uint32_t i = 0; i < static_cast<uint32_t>(seconds * kMixRate); ++i)
        data += u16(static_cast<uint16_t>(level));
    const std::string format = u16(1) + u16(1) + u32(kMixRate) + u32(kMixRate * 2) + u16(2) + u16(16);
    const std::string body = "WAVEfmt " + u32(16) + format + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// The levels that begin in a stereo recording, one per stretch of sound between silences or changes, in order;
// `last` is the level heard just before it, and becomes the recording's last. The player's once-a-second nudge of
// the volume (a hundredth of a decibel) is no change.
std::vector<int16_t> Stretches(const std::vector<int16_t>& recording, int16_t& last)
{
    std::vector<int16_t> stretches;
    for (size_t i = 0; i < recording.size(); i += 2) {
        const int16_t value = recording[i];
        if (value != 0 && std::abs(value - last) > std::abs(last) / 100)
            stretches.push_back(value);
        last = value;
    }
    return stretches;
}

// The music player over a music folder and periods of the test's own, on the null output and the test clock, with
// the music at the recorded level. The device shuts down first and last, so the player and the engine music are
// built afresh over this folder and deleted after.
class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const Song& song : kSongs)
            m_Folder.Write(std::string("Music/") + song.name, WaveOf(song.level, song.seconds));
        m_Folder.Write("Resources/Main Menu.Period.txt",
                       "CPeriod\r\n{\r\nIntro Music=Intro.wav\r\nMain Loop Music=Loop.wav\r\n"
                       "Is Main Menu Period=1\r\n}\r\n");
        m_Folder.Write("Resources/Shop.Period.txt",
                       "CPeriod\r\n{\r\nIntro Music=Intro.wav\r\nMain Loop Music=Waltz.wav\r\n}\r\n");
        ASSERT_TRUE(GetSoundDevice().Init());
        GetSoundDevice().SetVolumeOffset(0);
        GetMusic().SetMusicVolume(0);
        GetPeriodArray()->Open(nullptr, "Resources", 0);
        m_Rules.Get().m_IntermissionSong = SongIndex("Waltz.wav");
        m_Rules.Get().m_SandboxSong = SongIndex("Sandbox.wav");
    }

    void TearDown() override
    {
        GetPeriodArray()->ClearEntries();
        GetPeriodArray()->Open(nullptr, "Resources", 0);
    }

    static int32_t SongIndex(const char* name) { return GetMusicFileList().Find(name, -1); }
    static int32_t PeriodIndex(const char* name) { return GetPeriodArray()->Find(name, -1); }

    // The player's updates every 10 ms over the time, as the game runs it, and the levels it began to play then.
    std::vector<int16_t> Run(uint64_t ms)
    {
        platform::GetAudioDevice().StartRecording();
        for (uint64_t done = 0; done < ms; done += 10) {
            platform::AdvanceTestClock(10);
            GetMusicPlayer().Update(0.01f);
        }
        return Stretches(platform::GetAudioDevice().TakeRecording(), m_LastHeard);
    }

    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const TestClockScope m_Clock{1000};
    const SettingsFileScope m_Settings{m_Folder / "Settings.CFG"};
    const SoundDeviceScope m_Sound{SoundDeviceScope::Start::ShutDown};
    RulesInMemory m_Rules;
    int16_t m_LastHeard = 0;
};

TEST_F(MusicPlayerTest, APeriodPlaysItsIntroOnceThenItsLoopFromTheFirstUpdateAfterTheIntroEnds)
{
    CMusicPlayer& music = GetMusicPlayer();
    music.PlayForPeriod(PeriodIndex("Shop"), false);
    EXPECT_EQ(music.GetQueuedSong(), SongIndex("Waltz.wav"));
    EXPECT_EQ(music.GetCurrentPeriod(), -1) << "not kept";
    EXPECT_EQ(Run(2000), (std::vector<int16_t>{2000, 5000}));
    EXPECT_TRUE(music.IsSongPlaying()) << "the loop goes on";
    EXPECT_EQ(music.GetQueuedSong(), 0);

    // Asked again, a period that was not kept starts its intro again.
    music.PlayForPeriod(PeriodIndex("Shop"), false);
    EXPECT_EQ(Run(400), (std::vector<int16_t>{2000, 5000}));
}

TEST_F(MusicPlayerTest, ALevelPlaysTheMusicOfItsPeriod)
{
    CLevelSetDouble levels;
    GetMusicPlayer().PlayLevelPeriodMusic();
    EXPECT_TRUE(Run(100).empty()) << "no level, no music";

    CLevelOptions level;
    level.m_Period = PeriodIndex("Shop");
    levels.m_CurrentEntry = &level;
    GetMusicPlayer().PlayLevelPeriodMusic();
    EXPECT_EQ(Run(1000), (std::vector<int16_t>{2000, 5000}));
}

TEST_F(MusicPlayerTest, TheMainMenusMusicGoesOnWhenAskedAgainAndGivesWayToTheSandboxSongOnce)
{
    CMusicPlayer& music = GetMusicPlayer();
    const int32_t mainMenu = PeriodIndex("Main Menu");
    music.PlayForPeriod(mainMenu, false);
    EXPECT_EQ(music.GetCurrentPeriod(), mainMenu) << "the main menu's period is always kept";
    EXPECT_EQ(Run(100), std::vector<int16_t>{2000});
    music.PlayForPeriod(mainMenu, true);
    EXPECT_EQ(Run(500), std::vector<int16_t>{3000}) << "the intro went on to its end, not from its start";

    music.OnMainMenu();
    EXPECT_TRUE(music.IsSandbox());
    EXPECT_EQ(music.GetCurrentPeriod(), -1);
    EXPECT_EQ(Run(1000), std::vector<int16_t>{4000});
    EXPECT_TRUE(music.IsSongPlaying());
    // No longer in the main menu's period: nothing changes.
    music.OnMainMenu();
    music.PlayForPeriod(PeriodIndex("Shop"), true);
    EXPECT_FALSE(music.IsSandbox());
    music.OnMainMenu();
    EXPECT_FALSE(music.IsSandbox());
}

TEST_F(MusicPlayerTest, TheRulesIntermissionSongStartsOnceAndNotOverAnIntermissionAScriptPlays)
{
    CMusicPlayer& music = GetMusicPlayer();
    music.StartRulesSong();
    EXPECT_TRUE(music.IsIntermission());
    EXPECT_EQ(Run(300), std::vector<int16_t>{5000});
    music.GetStream().Stop();
    music.StartRulesSong();
    EXPECT_TRUE(Run(300).empty()) << "a second call changes nothing";

    // A song a script flags as the intermission keeps the rules' song from starting over it.
    CSpritePlugInPlaySongOnceAndQueueNextSong script;
    script.m_SongToPlay = SongIndex("Loop.wav");
    script.m_IsIntermissionSong = true;
    CPlugInUpdateInfo info;
    script.Update(info);
    EXPECT_TRUE(info.m_Done);
    music.StartRulesSong();
    EXPECT_EQ(Run(300), std::vector<int16_t>{3000});

    // A rule set to no song (the list's entry 0) plays none: the main menu's music stops for it.
    m_Rules.Get().m_SandboxSong = 0;
    music.PlayForPeriod(PeriodIndex("Main Menu"), true);
    EXPECT_EQ(Run(10), std::vector<int16_t>{2000});
    music.OnMainMenu();
    EXPECT_TRUE(music.IsSandbox());
    EXPECT_TRUE(Run(500).empty()) << "neither a song nor the placeholder's sound";
    EXPECT_FALSE(music.IsSongPlaying());
}

TEST_F(MusicPlayerTest, SongScriptsPlayQueueAndStopTheMusicAndAreDoneAtOnce)
{
    struct Case {
        const char* name;
        int32_t play, queue;
        bool looping, stopDuringIntro;
        std::vector<int16_t> heard;
        bool playingAfter;
    } const cases[] = {
        {"once, then the queued song looping", SongIndex("Intro.wav"), SongIndex("Loop.wav"), false, false,
         {2000, 3000}, true},
        {"a queued first entry never starts", SongIndex("Intro.wav"), 0, false, false, {2000}, false},
        {"the stop drops the queued song", SongIndex("Intro.wav"), SongIndex("Loop.wav"), false, true, {2000}, false},
        {"looping", SongIndex("Sandbox.wav"), 0, true, false, {4000}, true},
        {"the first entry is no song", 0, 0, true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlugInUpdateInfo info;
        if (c.looping) {
            CSpritePlugInPlaySongLooping script;
            script.m_SongToPlay = c.play;
            script.Update(info);
        } else {
            CSpritePlugInPlaySongOnceAndQueueNextSong script;
            script.m_SongToPlay = c.play;
            script.m_SongToQueue = c.queue;
            script.Update(info);
        }
        EXPECT_TRUE(info.m_Done);
        std::vector<int16_t> heard = Run(100);
        if (c.stopDuringIntro) {
            CSpritePlugInStopMusic stop;
            CPlugInUpdateInfo stopped;
            stop.Update(stopped);
            EXPECT_TRUE(stopped.m_Done);
        }
        const std::vector<int16_t> after = Run(1500);
        heard.insert(heard.end(), after.begin(), after.end());
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(GetMusicPlayer().IsSongPlaying(), c.playingAfter);
        GetMusicPlayer().StopMusic();
    }
}

TEST_F(MusicPlayerTest, SendsTheMusicVolumeEveryStepAndOnceASecondOneHundredthOfADecibelNearerZero)
{
    CMusicPlayer& music = GetMusicPlayer();
    music.StartSong(SongIndex("Sandbox.wav"), true);
    struct Case {
        int32_t volume;
        float step;
        int32_t sent;
    } const steps[] = {
        {-2000, 0.5f, -2000}, {-2000, 0.25f, -2000}, {-2000, 0.25f, -1999}, {-2000, 0.5f, -2000},
        {0, 0.5f, -1},        {-500, 0.5f, -500},
    };
    for (const Case& c : steps) {
        GetMusic().SetMusicVolume(c.volume);
        music.Update(c.step);
        EXPECT_EQ(music.GetStream().GetVolume(), c.sent) << c.volume << " after " << c.step;
    }
    // Coming back to the front: the very next step nudges.
    music.RefreshVolume();
    music.Update(0.01f);
    EXPECT_EQ(music.GetStream().GetVolume(), -499);

    // Heard: the music volume, and silence from -3333 down.
    GetMusic().SetMusicVolume(-2000);
    music.Update(0.0f);
    EXPECT_EQ(Run(100), std::vector<int16_t>{400});
    GetMusic().SetMusicVolume(-3333);
    music.Update(0.0f);
    EXPECT_TRUE(Run(100).empty());
}

TEST_F(MusicPlayerTest, TheGameReachesItThroughTheMusicService)
{
    CMusicService& service = GetMusicService().Get();
    service.PlayPeriodSong("Main Menu");
    EXPECT_EQ(GetMusicPlayer().GetCurrentPeriod(), PeriodIndex("Main Menu"));
    service.Update(0.01f);
    EXPECT_TRUE(GetMusicPlayer().IsSongPlaying());
    service.StopSong();
    EXPECT_FALSE(GetMusicPlayer().IsSongPlaying());
    service.RestartFadeIn();
    GetMusic().SetMusicVolume(-100);
    service.Update(0.01f);
    EXPECT_EQ(GetMusicPlayer().GetStream().GetVolume(), -99);
}

} // namespace
