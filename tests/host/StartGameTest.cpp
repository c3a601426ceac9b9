// The shell end to end: StartGame on the headless back ends, driven by queued window messages and the test clock.
#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/services/SystemEvents.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/FileList.h"
#include "sound/audio/AudioList.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"
#include "sound/video/TheoraPlayer.h"
#include "sound/video/TheoraPlayerList.h"
#include "shell/Application.h"
#include "shell/GameBase.h"
#include "shell/MessagePump.h"
#include "game/framework/services/ShopService.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include "support/SourceTree.h"

#include "platform/audio/AudioDevice.h"
#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Window.h"

#include "GameInAFork.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>
#include <string>

namespace {

// Every file below the folder, by its path from there.
std::set<std::string> FilesBelow(const std::filesystem::path& folder)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.insert(entry.path().lexically_relative(folder).string());
    return files;
}

// Whether the display shows the main menu's backdrop with the "Splash2" layout drawn over it, as the layouts draw on
// the software blitter. When `report`, says on standard error what differs.
bool ShowsTheBackdropUnderTheSplashLayout(const std::vector<uint32_t>& shown, bool report)
{
    CFrame* const backdrop = GetFirstFrameOfSequence(GetDefaultFrameList().Find("MenuScreen_Backdrop", -1));
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    CFrameOverlayOptions* const layout = layouts.GetAt(layouts.Find("Splash2", -1));
    if (!backdrop || !layout || backdrop->GetWidth() != 1024 || backdrop->GetHeight() != 768 ||
        shown.size() != 1024u * 768u) {
        if (report)
            std::fprintf(stderr, "no backdrop or layout, or a display of another size\n");
        return false;
    }
    CFrame plain;
    EXPECT_TRUE(plain.Create(1024, 768, 32));
    plain.BlitAt(*backdrop, -backdrop->GetLeft(), -backdrop->GetTop(), GetBlitNormal());
    CFrame expected;
    EXPECT_TRUE(expected.Create(1024, 768, 32));
    expected.BlitAt(*backdrop, -backdrop->GetLeft(), -backdrop->GetTop(), GetBlitNormal());
    layout->DrawAt(expected, nullptr, false, nullptr);
    // The display shows the picture over black, as its alpha says.
    const auto near = [](uint32_t a, uint32_t b) {
        const int alpha = static_cast<int>(a >> 24);
        for (int shift : {0, 8, 16}) {
            const int shown = (static_cast<int>((a >> shift) & 0xFF) * alpha + 127) / 255;
            if (std::abs(shown - static_cast<int>((b >> shift) & 0xFF)) > 2)
                return false;
        }
        return true;
    };
    int32_t layoutPixels = 0;
    int32_t wrong = 0;
    for (int32_t y = 0; y < 768; ++y)
        for (int32_t x = 0; x < 1024; ++x) {
            const uint32_t want = expected.GetPixel(x, y);
            if (want != plain.GetPixel(x, y))
                ++layoutPixels;
            if (!near(want, shown[static_cast<size_t>(y) * 1024 + x]))
                ++wrong;
        }
    if (report)
        std::fprintf(stderr, "layout pixels %d, pixels unlike the expected picture %d\n", layoutPixels, wrong);
    return layoutPixels > 10000 && wrong == 0;
}

// Looks at the display at each pass of the pump until it shows the splash, at most `passes` times. Ends the process:
// 3 when the splash shows as it should, else 4 with what the display last showed.
void ProbeTheSplash(int passes)
{
    // The intro video presents first; the splash shows once it has ended and the backdrop and layout have loaded.
    // Until then the probe loads nothing: it may run inside a pump pass of the loading itself.
    const auto loaded = [](const CVirtualArray& list, const char* name) {
        const int32_t index = list.Find(name, -1);
        return index >= 0 && list.IsItemLoaded(index) && !list.IsItemLoading(index);
    };
    const bool splashMayShow = GetTheoraPlayerList().GetCount() == 0 &&
                               loaded(GetDefaultFrameList(), "MenuScreen_Backdrop") &&
                               loaded(GetFrameOverlayOptionsList(), "Splash2");
    const auto* const device = dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice());
    const bool last = passes == 0;
    if (device && splashMayShow && GetScreenFrame().WasPresentedOnce() &&
        ShowsTheBackdropUnderTheSplashLayout(device->GetPresentedPicture(), last))
        std::exit(3);
    if (last) {
        std::fprintf(stderr, "the splash never showed\n");
        std::exit(4);
    }
    platform::Message pass;
    pass.kind = platform::MessageKind::EndOfPass;
    platform::QueueHeadlessMessage(pass);
    platform::QueueHeadlessProbe([passes] { ProbeTheSplash(passes - 1); });
}

} // namespace

TEST(StartGame, RefusesASecondInstance)
{
    TempFolder folder;
    FakeHost host(folder.Path().string());
    EXPECT_EXIT(
        {
            platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
            ASSERT_TRUE(platform::AcquireInstanceLock("Tatterly Running"));
            StartAndExitWithResult(host.Record());
        },
        testing::ExitedWithCode(100),
        "Program Already Running: This program is already running.  Switch to its window to go on playing: click "
        "on it, or choose it in your desktop's list of open windows.");
}

// The box comes before the game's window is made, answered as the player would, and the start ends with -1.
TEST(StartGame, EndsWithInsufficientSpaceBelow200MB)
{
    TempFolder folder;
    FakeHost host(folder.Path().string());
    EXPECT_EXIT(
        {
            platform::SetFreeDiskBytesOverride(150000000);
            platform::SetMessageBoxAnswerer([](const std::string& caption, const std::string&,
                                               platform::MessageBoxButtons) {
                const platform::Window* const window = platform::GetWindowIfBuilt();
                std::fprintf(stderr, "answered \"%s\" %s the game's window\n", caption.c_str(),
                             window && window->IsCreated() ? "after" : "before");
                return platform::MessageBoxAnswer::Ok;
            });
            StartAndExitWithResult(host.Record());
        },
        testing::ExitedWithCode(255),
        "Insufficient Space: tatterly requires at least 200 MB available hard drive space to run.\n"
        "You only have 150 MB Available.\nPlease free up more space in order to run tatterly.\n"
        "answered \"Insufficient Space\" before the game's window");
}

TEST(StartGame, ReturnsZeroWhenTheFolderIsNotWritable)
{
    // Nobody may create files in /proc/self, not even root.
    FakeHost host("/proc/self");
    EXPECT_EXIT(
        {
            platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
            StartAndExitWithResult(host.Record());
        },
        testing::ExitedWithCode(101),
        "Error: Executable path is not writable.  If you launched the application from a CD or another read-only "
        "place, please copy its folder to a folder you can write to \\(in your home folder, for example\\) and "
        "start it from there.");
}

TEST_F(StartGameWithContent, RunsUntilTheWindowClosesAndExitsWithZero)
{
    EXPECT_EXIT(Play([] {
                    for (int i = 0; i < 10; ++i)
                        QueueClockStep(17);
                    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
                }),
                testing::ExitedWithCode(0), "");

    // Every start writes the screen size into the settings file in the working folder.
    const std::string settings = ReadWholeFile(m_Folder / "Tatterly.CFG");
    EXPECT_NE(settings.find("[Options]"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Screen Width=1024"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Screen Height=768"), std::string::npos) << settings;
    // The writability probes leave nothing behind.
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "TestDestinationReadibility.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "TestSave.dat"));
}

TEST_F(StartGameWithContent, TellsAtQuitThatTheStatisticsCouldNotBeSavedAndKeepsTheOldFile)
{
    // An earlier play's statistics, as plain text: one profile, whose name is too varied to compress, so the file
    // the quit saves is larger than the disk lets any file grow (below). What the game prints stays under that.
    std::string name;
    for (uint32_t i = 0, seed = 12345; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        name += static_cast<char>('a' + (seed >> 16) % 26);
    }
    const std::string earlier = "CStats\r\n{\r\nPlayers=Array\r\n{\r\nItem Count=1\r\nPlayer=CPlayerStats\r\n{\r\n"
                                "Name=" + name + "\r\nChannel=Corvane\r\n}\r\n}\r\nCurrent Player=0\r\n}\r\n";
    m_Folder.Write("Stats.dat", earlier);
    EXPECT_EXIT(Play([] {
                    // The statistics load as the game's loading screen first shows; the window closes before that,
                    // while the game starts, so they are loaded here, after the libraries their profiles and the
                    // level set they are read against name, which the game would open a little later.
                    platform::QueueHeadlessProbe([] {
                        GetSequenceList().Open("Sequences", "Resources", 0);
                        GetAudioList()->Open("Audio", "Resources", 0);
                        GetShopService().Get().OpenLibraries();
                        CStats::Get();
                    });
                    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
                    rlimit limit;
                    getrlimit(RLIMIT_FSIZE, &limit);
                    limit.rlim_cur = 8192;
                    setrlimit(RLIMIT_FSIZE, &limit);
                    std::signal(SIGXFSZ, SIG_IGN);
                }),
                testing::ExitedWithCode(0),
                "Progress Not Saved: Your progress could not be saved to \"Stats.dat\": File too large\\.  The "
                "progress saved before is kept\\.");
    EXPECT_EQ(ReadWholeFile(m_Folder / "Stats.dat"), earlier);
}

// A players' file kept in another folder (a synchronised one, say) through a link: the save at quit replaces the
// file the link leads to, and the link stays.
TEST_F(StartGameWithContent, SavesThePlayersFileThroughALinkAtQuitAndTheLinkStays)
{
    const std::string earlier = "CStats\r\n{\r\nPlayers=Array\r\n{\r\nItem Count=1\r\nPlayer=CPlayerStats\r\n{\r\n"
                                "Name=Linda\r\nChannel=Corvane\r\n}\r\n}\r\nCurrent Player=0\r\n}\r\n";
    const TempFolder synced;
    const std::string target = synced.Write("Profiles.dat", earlier);
    std::filesystem::create_symlink(target, m_Folder / "Stats.dat");
    EXPECT_EXIT(Play([] {
                    // Loaded as in the test above, since the window closes before the first step of play.
                    platform::QueueHeadlessProbe([] {
                        GetSequenceList().Open("Sequences", "Resources", 0);
                        GetAudioList()->Open("Audio", "Resources", 0);
                        GetShopService().Get().OpenLibraries();
                        CStats::Get().GetCurrentPlayer()->m_Name = "Linda Saved";
                    });
                    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
                }),
                testing::ExitedWithCode(0), "");

    EXPECT_TRUE(std::filesystem::is_symlink(m_Folder / "Stats.dat"));
    EXPECT_EQ(std::filesystem::read_symlink(m_Folder / "Stats.dat").string(), target);
    EXPECT_EQ(FilesBelow(synced.Path()), std::set<std::string>{"Profiles.dat"}) << "a temporary file was left";
    CFile saved;
    ASSERT_TRUE(saved.Open(target.c_str(), kOpenCompressed | kOpenRead));
    std::string text(saved.GetSize(), '\0');
    text.resize(saved.Read(text.data(), static_cast<uint32_t>(text.size())));
    EXPECT_NE(ReadWholeFile(target), earlier);
    EXPECT_NE(text.find("Name=Linda Saved"), std::string::npos) << text.substr(0, 400);
}

TEST_F(StartGameWithContent, BuildsItsCachesInTheWorkingFolderAndWritesNothingIntoItsContent)
{
    KeepTheIntroVideo();
    // Whatever the prepared caches hold, the thimble's goes, so that this start builds it.
    std::filesystem::remove(m_Folder / "Cache/Resources/Thimble.Sequence");
    EXPECT_EXIT(Play([] {
                    // A sequence the game has not built yet is built from its image and cached.
                    platform::QueueHeadlessProbe([] {
                        CSequence thimble;
                        std::exit(thimble.Load("Resources", "Thimble", true, nullptr) ? 3 : 4);
                    });
                }),
                testing::ExitedWithCode(3), "");
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Cache/Resources/Thimble.Sequence"));
    EXPECT_EQ(FilesBelow(m_Folder / "Data"), FilesBelow(SourcePath("data")));
}

TEST_F(StartGameWithContent, ShowsTheSplashLayoutOverTheMenuBackdropWhileItStarts)
{
    KeepTheIntroVideo();
    // Without the channel picture the backdrop follows the intro video straight away. A first start: no caches yet,
    // so the splash stands while the pictures are read, as on a fresh install.
    std::filesystem::remove(m_Folder / "Data/Channel.jpg");
    std::filesystem::remove_all(m_Folder / "Cache");
    EXPECT_EXIT(Play([] {
                    platform::QueueHeadlessProbe([] { ProbeTheSplash(10000); });
                }),
                testing::ExitedWithCode(3), "");
}

// Fails the game's process with a message the test shows.
[[noreturn]] void FailWith(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(3);
}

TEST_F(StartGameWithContent, PlaysItsIntroVideoWithItsSoundTrackAndQuitsOnceStartedWhenClosedDuringIt)
{
    KeepTheIntroVideo();
    EXPECT_EXIT(Play([] {
                    // Read during the video's first pass, while its first picture shows.
                    platform::QueueHeadlessProbe([] {
                        CTheoraPlayer* const intro = GetTheoraPlayerList().GetAt(0);
                        if (GetTheoraPlayerList().GetCount() != 1 || !intro || !intro->IsPlaying())
                            FailWith("no intro video plays");
                        if (intro->GetWidth() != 544 || intro->GetHeight() != 400)
                            FailWith("the intro is not 544 x 400");
                        if (!intro->GetSound() || !intro->GetSound()->IsPlaying())
                            FailWith("the intro's sound track does not play");
                        if (GetSoundDevice().GetVolumeOffset() != 0)
                            FailWith("the sound track does not play at full master volume");
                        std::fprintf(stderr, "the intro plays with its sound track\n");
                    });
                    // The game object is still being built: the quit waits until it is.
                    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::Close));
                }),
                testing::ExitedWithCode(0), "the intro plays with its sound track");
}

int32_t PeakOf(const std::vector<int16_t>& samples)
{
    int32_t peak = 0;
    for (int16_t sample : samples)
        peak = std::max<int32_t>(peak, sample < 0 ? -sample : sample);
    return peak;
}

TEST_F(StartGameWithContent, PlaysTheMainMenusIntroOnceThenItsThemeLoopingAtTheMusicVolume)
{
    KeepTheIntroVideo();
    EXPECT_EXIT(Play([] {
                    platform::QueueHeadlessProbe([] {
                        static int s_Passes = 0;
                        static int s_IntroEndedAfter = 0;
                        static CPlayingPump s_Pump([] {
                            CMusicPlayer& music = GetMusicPlayer();
                            const int32_t theme = GetMusicFileList().Find("Main Theme Sandbox.ogg", -1);
                            const int pass = s_Passes++;
                            if (pass == 0) {
                                if (theme <= 0 || !music.IsSongPlaying() || music.GetQueuedSong() != theme)
                                    FailWith("the main menu's intro does not play with its theme queued");
                                platform::GetAudioDevice().StartRecording();
                            } else if (s_IntroEndedAfter == 0 && music.GetQueuedSong() == 0) {
                                // The intro lasts 8.4 s from Init, which came a little before the first pass.
                                s_IntroEndedAfter = pass;
                                if (pass * CPlayingPump::kPassMs > 8700 || !music.IsSongPlaying())
                                    FailWith("the theme does not follow the intro when it ends");
                                if (const int32_t peak = PeakOf(platform::GetAudioDevice().TakeRecording());
                                    peak < 3000 || peak > 6300) {
                                    std::fprintf(stderr, "the intro's peak: %d\n", peak);
                                    FailWith("the intro is not heard at the music volume");
                                }
                                platform::GetAudioDevice().StartRecording();
                            } else if (s_IntroEndedAfter > 0 &&
                                       (pass - s_IntroEndedAfter) * CPlayingPump::kPassMs == 21000) {
                                // Past the theme's 19.2 s it plays on.
                                if (!music.IsSongPlaying())
                                    FailWith("the theme does not loop");
                                if (const int32_t peak = PeakOf(platform::GetAudioDevice().TakeRecording());
                                    peak < 3000 || peak > 6300) {
                                    std::fprintf(stderr, "the theme's peak: %d\n", peak);
                                    FailWith("the theme is not heard at the music volume");
                                }
                                std::exit(7);
                            } else if (pass * CPlayingPump::kPassMs > 60000) {
                                FailWith("the intro does not end");
                            }
                        });
                        GetSystemEventPumpService().Bind(s_Pump);
                    });
                }),
                testing::ExitedWithCode(7), "");
}
