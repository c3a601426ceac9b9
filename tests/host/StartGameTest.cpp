// The shell end to end: StartGame on the headless back ends, driven by queued window messages and the test clock.
#include "core/system/HostStartupRecord.h"

#include "support/TempFolder.h"

#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A host whose executable lives in `folder`: the folder becomes the working folder.
struct FakeHost {
    explicit FakeHost(const std::string& folder) : exePath(folder + "/tatterly") {}
    CHostStartupRecord Record() { return CHostStartupRecord{"Tatterly", nullptr, const_cast<char*>(exePath.c_str())}; }
    std::string exePath;
};

platform::Message Make(platform::MessageKind kind)
{
    platform::Message message;
    message.kind = kind;
    return message;
}

void QueueActivation()
{
    platform::Message activate = Make(platform::MessageKind::Activate);
    activate.activeState = 1;
    platform::QueueHeadlessMessage(activate);
}

void QueueClockStep(uint32_t ms)
{
    platform::Message step = Make(platform::MessageKind::AdvanceClock);
    step.milliseconds = ms;
    platform::QueueHeadlessMessage(step);
}

// Runs StartGame in the calling (forked) process and turns its return value into the exit code.
[[noreturn]] void StartAndExitWithResult(CHostStartupRecord record)
{
    const int result = StartGame(&record);
    std::exit(result == -1 ? 100 : (result == 0 ? 101 : 102));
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
        testing::ExitedWithCode(100), "Program Already Running: This program is already running.");
}

TEST(StartGame, EndsWithInsufficientSpaceBelow200MB)
{
    TempFolder folder;
    FakeHost host(folder.Path().string());
    EXPECT_EXIT(
        {
            platform::SetFreeDiskBytesOverride(150000000);
            StartAndExitWithResult(host.Record());
        },
        testing::ExitedWithCode(255),
        "Insufficient Space: tatterly requires at least 200 MB available hard drive space to run.\n"
        "You only have 150 MB Available.\nPlease free up more space in order to run tatterly.");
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
        testing::ExitedWithCode(101), "Error: Executable path is not writable.");
}

TEST(StartGame, RunsUntilTheWindowClosesAndExitsWithZero)
{
    // The child must write into this process's folder: fork it as it is rather than run the test again.
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder folder;
    FakeHost host(folder.Path().string());
    // The game's own content, copied so that the caches it writes stay out of the source tree.
    std::filesystem::copy(TATTERLY_SOURCE_DIR "/data", folder / "Data", std::filesystem::copy_options::recursive);
    EXPECT_EXIT(
        {
            platform::SetFreeDiskBytesOverride(uint64_t{1} << 40);
            platform::UseTestClock(1000);
            QueueActivation();
            for (int i = 0; i < 10; ++i)
                QueueClockStep(17);
            platform::QueueHeadlessMessage(Make(platform::MessageKind::Close));
            StartAndExitWithResult(host.Record());
        },
        testing::ExitedWithCode(0), "");

    // Every start writes the screen size into the settings file in the working folder.
    const std::string settings = ReadWholeFile(folder / "Tatterly.CFG");
    EXPECT_NE(settings.find("[Options]"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Screen Width=1024"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Screen Height=768"), std::string::npos) << settings;
    // The writability probes leave nothing behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "TestDestinationReadibility.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "TestSave.dat"));
}
