/*
 * Plays the fixture video through CTheoraPlayer and the player list against a test clock, so that
 * waits can be checked to the millisecond. A player joins the list when it is made and, when
 * destroyed, gives back the sound copy and the master volume it took. UpdateFrame waits for a
 * picture's time and decodes it, and GetPixels marks it as read so that the next call moves on.
 * DrawAll and PlayAllModal drive the same steps from the list, the latter while listening for
 * input.
 */
#include "sound/video/TheoraPlayer.h"

#include "core/input/MouseEventQueue.h"
#include "core/input/MouseState.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"
#include "sound/SoundList.h"
#include "sound/video/TheoraPlayerList.h"
#include "shell/Application.h"

#include "../ListTestSupport.h"
#include "QuadrantsVideo.h"
#include "support/SettingsFileScope.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/system/Clock.h"
#include "platform/window/Message.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kVideo = "Resources/Video/quadrants.ogg";

// Players of the fixture video (three pictures, a second apart) with a four-second sound track, over the sound
// list of the test's own data root, the screen on the software device and a game window in front.
class TheoraPlayerTest : public SoundOutputTest {
protected:
    TheoraPlayerTest()
    {
        Write(kVideo, QuadrantsFixture("quadrants.ogg"));
        // Longer than the three seconds of video, so silence at the video's end shows that the
        // player stopped the sound.
        Write("Resources/Track.wav", MakeWave(22050, 4 * 22050));
        GetSoundList().Enumerate("Sounds", "Resources", ".wav", ".ogg");
        EXPECT_TRUE(GetScreenFrame().SetFullScreen(true)) << GetScreenFrame().GetLastErrorText();
        // An inactive game's message pump rests 100 ms a call; the video plays while the game is in front.
        GetApplication().m_Active = true;
        GetApplication().m_Minimised = false;
        // The message queue is shared by the process, and input left by an earlier test could end
        // a video here.
        platform::ClearHeadlessMessages();
    }
    ~TheoraPlayerTest() override { platform::ClearHeadlessMessages(); }

    static uint64_t Now() { return platform::GetMilliseconds(); }

    const SettingsFileScope m_Settings{m_Folder / "Test.CFG"};
};

TEST_F(TheoraPlayerTest, ShowsEachPictureAtItsTimeAndDropsOneThatIsLate)
{
    CTheoraPlayer player(kVideo, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
    ASSERT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.GetWidth(), 40);
    EXPECT_EQ(player.GetBitDepth(), 32);
    const int32_t most = player.GetPostProcessingLevel();
    EXPECT_GT(most, 0);

    const uint64_t start = Now();
    player.UpdateFrame();
    EXPECT_EQ(Now() - start, 1000u) << "the first picture is due when its frame has been shown";
    ExpectQuadrants(player.GetWritablePixels(0), 40 * 4, 0);
    // Not yet read by a blit: the same picture again, at once.
    player.UpdateFrame();
    EXPECT_EQ(Now() - start, 1000u);

    // Reading the picture through GetPixels is what lets the next UpdateFrame go on;
    // GetWritablePixels, used for the checks, does not count as reading.
    player.GetPixels();
    player.UpdateFrame();
    EXPECT_EQ(Now() - start, 2000u);
    ExpectQuadrants(player.GetWritablePixels(0), 40 * 4, 1);

    // Nearly two seconds pass, read by the clock: the third picture is late, is dropped, and the video has ended.
    player.GetPixels();
    // Two steps of 900 ms, since the clock leaves out a long gap as a stall. They take the video
    // from 2.0 to 3.8 seconds, past the 3.0 at which the third picture is due. The second picture
    // stays in the pixels, and the post-processing level goes down by one.
    for (int i = 0; i < 2; ++i) {
        platform::AdvanceTestClock(900);
        player.ReadClock();
    }
    player.UpdateFrame();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetPostProcessingLevel(), most - 1);
    ExpectQuadrants(player.GetWritablePixels(0), 40 * 4, 1);
}

TEST_F(TheoraPlayerTest, ItsClockLeavesStallsOutAndWritesItsStatusLineAtMostFiveTimesASecond)
{
    CTheoraPlayer player(kVideo, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
    testing::internal::CaptureStderr();
    EXPECT_EQ(player.ReadClock(), 0.0);
    // Twenty steps of 50 ms make one second, with status lines at 0.0, 0.2, 0.4, 0.6, 0.8 and 1.0;
    // the reading at 1.12 comes too soon for a seventh.
    for (int i = 0; i < 20; ++i) {
        platform::AdvanceTestClock(50);
        player.ReadClock();
    }
    EXPECT_DOUBLE_EQ(player.ReadClock(), 1.0);
    platform::AdvanceTestClock(5000);
    EXPECT_DOUBLE_EQ(player.ReadClock(), 1.0) << "a stall is not video time";
    platform::AdvanceTestClock(120);
    EXPECT_DOUBLE_EQ(player.ReadClock(), 1.12);
    const std::string output = testing::internal::GetCapturedStderr();

    size_t lines = 0;
    for (size_t at = output.find("Playing:"); at != std::string::npos; at = output.find("Playing:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 6u) << output;
    EXPECT_NE(output.find("   Playing: 0:00:01.00                       \r"), std::string::npos) << output;
}

TEST_F(TheoraPlayerTest, TheSoundTrackPlaysAtFullMasterVolumeUnlessThePlayerSilencedTheMaster)
{
    // -3332 is the last offset that is raised to 0 for the video; from -3333 down the master
    // counts as silenced and is left alone.
    struct Case {
        int32_t master, whilePlaying;
    } const cases[] = {{0, 0}, {-1000, 0}, {-3332, 0}, {-3333, -3333}, {-10000, -10000}};
    for (const Case& c : cases) {
        GetSoundDevice().SetVolumeOffset(c.master);
        {
            // The inner block destroys the player, so that the checks after it see the master
            // offset put back and the sound's copy released.
            CTheoraPlayer player(kVideo, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
            EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), c.whilePlaying) << c.master;
            ASSERT_NE(player.GetSound(), nullptr);
            EXPECT_EQ(player.GetSound()->GetVolume(), 0);
            EXPECT_EQ(GetSoundList().GetCopyCount(GetSoundList().Find("Track.wav", -1)), 1);
        }
        EXPECT_EQ(GetSoundDevice().GetVolumeOffset(), c.master);
        EXPECT_EQ(GetSoundList().GetCopyCount(GetSoundList().Find("Track.wav", -1)), 0);
    }
}

TEST_F(TheoraPlayerTest, ADamagedOrMissingVideoEndsItselfAndTheGameGoesOn)
{
    // The first 1000 bytes end among the headers, which is reported; a missing file writes no
    // message at all.
    Write("Resources/Video/cut.ogg", QuadrantsFixture("quadrants.ogg").substr(0, 1000));
    struct Case {
        const char* file;
        const char* message;
    } const cases[] = {{"Resources/Video/cut.ogg", "End of file while searching for codec headers.\n"},
                       {"Resources/Video/missing.ogg", ""}};
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        CTheoraPlayer player(c.file, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_FALSE(player.IsPlaying());
        const uint64_t start = Now();
        player.UpdateFrame();
        GetTheoraPlayerList().PlayAllModal();
        EXPECT_EQ(Now(), start) << "nothing waits for a video that does not play";
    }
}

TEST_F(TheoraPlayerTest, AMissingSoundTrackIsADataError)
{
    EXPECT_EXIT(CTheoraPlayer(kVideo, "Missing Track.wav", 40, 30, CTheoraPlayer::kCentred),
                testing::ExitedWithCode(255), "Missing Track.wav");
}

TEST(TheoraPlayerList, PlacesAFrameOnTheScreenByItsPlacement)
{
    // Centred: (1024 - 544) / 2 is 240 and (768 - 400) / 2 is 184. Wide makes the width half as
    // large again, 816, and keeps the height: (1024 - 816) / 2 is 104. For placement 3 the answer
    // is false and the rectangle is not looked at.
    struct Case {
        int32_t placement;
        bool drawn;
        CRect destination;
    } const cases[] = {
        {CTheoraPlayer::kCentred, true, CRect{240, 184, 784, 584}},
        {CTheoraPlayer::kFullScreen, true, CRect{0, 0, 1024, 768}},
        {CTheoraPlayer::kWide, true, CRect{104, 184, 920, 584}},
        {3, false, CRect{}},
    };
    for (const Case& c : cases) {
        CRect destination;
        EXPECT_EQ(CTheoraPlayerList::GetDestination(c.placement, 1024, 768, CRect{0, 0, 544, 400}, destination),
                  c.drawn);
        if (c.drawn) {
            EXPECT_EQ(destination.m_Left, c.destination.m_Left) << c.placement;
            EXPECT_EQ(destination.m_Top, c.destination.m_Top) << c.placement;
            EXPECT_EQ(destination.m_Right, c.destination.m_Right) << c.placement;
            EXPECT_EQ(destination.m_Bottom, c.destination.m_Bottom) << c.placement;
        }
    }
}

TEST_F(TheoraPlayerTest, DrawAllShowsTheNextPictureCentredOnTheScreen)
{
    CTheoraPlayer player(kVideo, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
    CTheoraPlayer notDrawn(kVideo, "Track.wav", 40, 30, 3);
    ASSERT_EQ(GetTheoraPlayerList().GetCount(), 2u);
    for (int picture = 0; picture < 2; ++picture) {
        // Cleared for each pass, so that the picture found is the one just drawn. Drawing reads
        // the pixels, which lets the next pass move on to the next picture.
        GetScreenFrame().GetDevice()->Clear(0xFF000000u);
        GetTheoraPlayerList().DrawAll();
        std::vector<uint32_t> screen;
        int width = 0, height = 0;
        ASSERT_TRUE(GetScreenFrame().GetDevice()->ReadBackBuffer(screen, width, height));
        ASSERT_EQ(width, 1024);
        // A 0xAARRGGBB value lies in memory blue first on a little-endian machine, the order
        // ExpectQuadrants reads. The picture's corner is (492, 369), so column 491 below is just
        // outside it.
        ExpectQuadrants(reinterpret_cast<const uint8_t*>(screen.data()), static_cast<size_t>(width) * 4, picture,
                        (1024 - 40) / 2, (768 - 30) / 2);
        EXPECT_EQ(screen[static_cast<size_t>(369) * width + 491], 0xFF000000u) << "left of the picture";
    }
}

platform::Message Pressed(platform::MessageKind kind)
{
    platform::Message message;
    // Key and mouse fields are both filled, so one helper serves either kind; buttons says that
    // the left one is down.
    message.kind = kind;
    message.scanCode = platform::scan::Space;
    message.virtualKey = platform::vk::Space;
    message.x = 100;
    message.y = 100;
    message.buttons = platform::kButtonLeft;
    return message;
}

// At namespace scope, because the lambda handed to PlayAllModal captures nothing.
int g_Presented = 0;

TEST_F(TheoraPlayerTest, PlayAllModalPlaysWithTheSoundTrackUntilTheEndOrAKeyOrButtonAfterTheFirstSecond)
{
    // The input is queued before play starts and no release follows. It ends nothing in the first
    // second, and the video stops at 2000 ms, when the second picture is due.
    struct Case {
        const char* name;
        platform::MessageKind input;
        uint64_t endsAfter;
    } const cases[] = {
        {"to its end", platform::MessageKind::None, 3000},
        {"a key", platform::MessageKind::KeyDown, 2000},
        {"a mouse button", platform::MessageKind::ButtonDown, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTheoraPlayer player(kVideo, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
        bool soundPlayed = false;
        // Read during the first pass, while the first picture shows.
        platform::QueueHeadlessProbe([&] { soundPlayed = player.GetSound()->IsPlaying(); });
        if (c.input != platform::MessageKind::None)
            platform::QueueHeadlessMessage(Pressed(c.input));
        g_Presented = 0;
        const uint64_t start = Now();
        GetTheoraPlayerList().PlayAllModal([] { ++g_Presented; });
        EXPECT_EQ(Now() - start, c.endsAfter);
        EXPECT_TRUE(soundPlayed);
        EXPECT_FALSE(player.GetSound()->IsPlaying()) << "the sound track stops with the video";
        // Played to its end, 3000 ms gives 3 + 1 = 4 presents; cut off at 2000 ms it gives 2.
        EXPECT_EQ(g_Presented, static_cast<int>(c.endsAfter / 1000) + (c.endsAfter == 3000 ? 1 : 0));
        // No release was sent, so the button would still count as down for the next case.
        GetMouseState().SetButtons(0);
    }
}

// Input given while the video plays is the video's: a screen's queue that heard the press ending it (a button held
// past the first second) or a click in its first second, which ends nothing, keeps none of it for the screen that
// follows.
TEST_F(TheoraPlayerTest, PlayAllModalLeavesTheClicksItHeardToNobodyElse)
{
    for (const bool endsTheVideo : {true, false}) {
        SCOPED_TRACE(endsTheVideo ? "the press that ends the video" : "a click in its first second");
        CTheoraPlayer player(kVideo, "Track.wav", 40, 30, CTheoraPlayer::kCentred);
        CMouseEventQueue screensQueue;
        platform::QueueHeadlessMessage(Pressed(platform::MessageKind::ButtonDown));
        // With the release queued too, the button is up before the first second is over, and the
        // video runs its full 3000 ms.
        if (!endsTheVideo) {
            platform::Message release = Pressed(platform::MessageKind::ButtonUp);
            release.buttons = 0;
            platform::QueueHeadlessMessage(release);
        }
        const uint64_t start = Now();
        GetTheoraPlayerList().PlayAllModal();
        EXPECT_EQ(Now() - start, endsTheVideo ? 2000u : 3000u);
        EXPECT_TRUE(screensQueue.IsEmpty());
        GetMouseState().SetButtons(0);
    }
}

} // namespace
