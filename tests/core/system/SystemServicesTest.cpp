/*
 * Exercises the thin layer between the program and its platform: message boxes, the cursor, host
 * paths, process launching, ticks, the clipboard and a few small calculations. The headless window
 * and the test clock take the place of real devices, so cursor state and time can be set and read
 * back exactly. Much of what is tested is state shared by the whole process, such as the start-up
 * record, the working folder, the frozen tick and the clipboard. Fixtures and scope objects
 * therefore put several of these back, and other tests first bring the state they need into a
 * known condition.
 */
#include "core/system/SystemServices.h"

#include "core/services/WindowReportBox.h"
#include "core/strings/JString.h"
#include "core/system/HostStartupRecord.h"

#include "platform/system/Clipboard.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/headless/HeadlessWindow.h"
#include "platform/window/Message.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Window.h"

#include "support/MessageBoxAnswererScope.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"

#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The cast is to a reference, so a window of another kind raises std::bad_cast and fails the test
// at once instead of giving a null pointer.
platform::HeadlessWindow& HeadlessWindow()
{
    return dynamic_cast<platform::HeadlessWindow&>(platform::GetWindow());
}

// The block runs in a child process, whose stderr is matched against the pattern. ShowFatalError
// returns to its caller, which must end the program itself. The -1 arrives as 255 because an exit
// status keeps only the low eight bits.
TEST(ShowFatalError, ShowsTheBoxAndTheCallerEndsWithMinusOne)
{
    EXPECT_EXIT(
        {
            ShowFatalError("Fatal Error", "The file Sprites.txt is damaged.");
            platform::ExitProcess(-1);
        },
        testing::ExitedWithCode(255), "Fatal Error.*The file Sprites.txt is damaged.");
}

TEST(ShowFatalError, ShowsAHiddenCursorForTheBoxAndHidesItAfter)
{
    HideSystemCursorNow();
    std::vector<std::string> seen;
    // The answerer stands in for the user. It notes the cursor state while the box is up, which
    // could not be seen once ShowFatalError has returned.
    const MessageBoxAnswererScope answerer([&seen](const std::string& caption, const std::string& text,
                                                   platform::MessageBoxButtons) {
        seen.push_back(caption + "|" + text + "|" + (HeadlessWindow().IsSystemCursorShown() ? "shown" : "hidden"));
        return platform::MessageBoxAnswer::Ok;
    });
    ShowFatalError("FATAL ERROR", "Can't allocate my window");
    EXPECT_FALSE(HeadlessWindow().IsSystemCursorShown());
    // The cursor is hidden again at this point, so this call also starts from a hidden cursor. The
    // Ok answer comes back as 1.
    EXPECT_EQ(ShowMessage("Error", "Executable path is not writable."), 1);
    EXPECT_TRUE(HeadlessWindow().IsSystemCursorShown()) << "a plain message leaves the cursor shown";

    EXPECT_EQ(seen, (std::vector<std::string>{"FATAL ERROR|Can't allocate my window|shown",
                                               "Error|Executable path is not writable.|shown"}));
}

// A box in the game's window that records what it was asked and shows or not, as a window and device allow.
class CRecordingWindowBox final : public CWindowReportBox {
public:
    // The flag is the fixed answer of Open, which lets one class play both a window that can show
    // the box and one that cannot.
    explicit CRecordingWindowBox(bool shows) : m_Shows(shows) {}
    bool Open(const char* caption, const char* text) override
    {
        m_Seen.push_back(std::string("open ") + caption + "|" + text);
        return m_Shows;
    }
    // Returns at once, as no user is there to answer. The entry it leaves proves that the caller
    // waited, which it should do only after Open answered true.
    void WaitForAnswer() override { m_Seen.push_back("answered"); }

    bool m_Shows;
    std::vector<std::string> m_Seen;
};

TEST(ShowMessage, TurnsToTheBoxInTheGameWindowWhereTheSystemsDialogCannotShowAndPrintsItToo)
{
    // The headless back end has no system dialog, as a desktop without the X core fonts has none.
    for (const bool shows : {true, false}) {
        CRecordingWindowBox box(shows);
        // Makes the box the current report box for this pass of the loop. It is declared after the
        // box, so it is destroyed first and never refers to a box that is gone.
        const CServiceBinding<CWindowReportBox> binding(GetWindowReportBoxService(), box);
        std::vector<std::string> answered;
        // This is the fallback route: it is asked only when Open answers false, so exactly one of
        // the two routes answers the message.
        const MessageBoxAnswererScope answerer([&answered](const std::string& caption, const std::string&,
                                                           platform::MessageBoxButtons) {
            answered.push_back(caption);
            return platform::MessageBoxAnswer::Ok;
        });
        // Capturing covers just the one call, so the comparison below can demand the exact text
        // with nothing around it.
        testing::internal::CaptureStderr();
        ShowFatalError("Fatal Error", "The file Sprites.txt is damaged.");
        const std::string printed = testing::internal::GetCapturedStderr();

        EXPECT_EQ(printed, "Fatal Error: The file Sprites.txt is damaged.\n") << shows;
        if (shows) {
            EXPECT_EQ(box.m_Seen, (std::vector<std::string>{"open Fatal Error|The file Sprites.txt is damaged.",
                                                            "answered"}));
            EXPECT_TRUE(answered.empty()) << "the box in the window answered it";
        } else {
            EXPECT_EQ(box.m_Seen, (std::vector<std::string>{"open Fatal Error|The file Sprites.txt is damaged."}));
            EXPECT_EQ(answered, (std::vector<std::string>{"Fatal Error"}));
        }
    }
}

TEST(SystemCursor, ReachesTheGameWindow)
{
    ShowSystemCursor();
    EXPECT_TRUE(HeadlessWindow().IsSystemCursorShown());
    HideSystemCursorNow();
    EXPECT_FALSE(HeadlessWindow().IsSystemCursorShown());

    // The clip is set first so that the release has something to undo; without it the check would
    // pass even if ReleaseCursorClip did nothing.
    HeadlessWindow().ClipCursor(0, 0, 100, 100);
    ReleaseCursorClip();
    EXPECT_FALSE(HeadlessWindow().IsCursorClipped());

    SetCursorPosInClient(12, 34);
    int x = 0;
    int y = 0;
    HeadlessWindow().GetCursorPosition(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
}

// Restores the start-up record the test replaced.
class HostModuleTest : public testing::Test {
protected:
    // The record set by a test points into the fixture, so it has to be replaced before the
    // fixture is destroyed.
    void TearDown() override { SetHostStartupRecord(m_Previous); }

    // The record keeps a raw pointer into m_Path, and the services are handed the address of
    // m_Record. Both are members so that they outlive the call. Assigning a new path may move the
    // string's buffer, which is why the record is rebuilt and set again each time.
    void UseHostPath(const std::string& path)
    {
        m_Path = path;
        m_Record = {"Tatterly", nullptr, const_cast<char*>(m_Path.c_str())};
        SetHostStartupRecord(&m_Record);
    }

    // Read while the fixture is being constructed, before the test body can replace the record.
    CHostStartupRecord* const m_Previous = GetHostStartupRecord();
    std::string m_Path;
    CHostStartupRecord m_Record{};
};

TEST_F(HostModuleTest, AnswersThePathFolderAndBaseNameOfTheHost)
{
    // The folder runs up to and including the last separator, which may be a slash or a backslash.
    // The base name starts after it and stops at the first space or dot, so "My Game.exe" gives
    // "My" and "Shop.v2 beta" gives "Shop". Spaces in the folder part do not matter.
    struct Case { const char* path; const char* folder; const char* baseName; } const cases[] = {
        {"/opt/Games/tatterly", "/opt/Games/", "tatterly"},
        {"/opt/My Games/My Game.exe", "/opt/My Games/", "My"},
        {"/opt/Games/Shop.v2 beta", "/opt/Games/", "Shop"},
        {"/opt/Games/Costume Shop", "/opt/Games/", "Costume"},
        {"C:\\Games\\Tatterly.exe", "C:\\Games\\", "Tatterly"},
        {"/tatterly", "/", "tatterly"},
    };
    for (const Case& c : cases) {
        UseHostPath(c.path);
        char buffer[64];
        EXPECT_TRUE(GetModulePath(buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, c.path);
        EXPECT_TRUE(GetModuleFolder(buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, c.folder) << c.path;
        EXPECT_TRUE(GetModuleBaseName(buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, c.baseName) << c.path;
    }
}

TEST_F(HostModuleTest, NeverOverrunsTheCallersBuffer)
{
    UseHostPath("/opt/Games/Costume Shop.exe");
    char buffer[12];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_FALSE(GetModulePath(buffer, 8)) << "a path cut short would name another file";
    EXPECT_STREQ(buffer, "");
    // "/opt/Games/" has 11 characters and needs 12 bytes with its terminator. A size of 11
    // therefore fails and leaves an empty string, while 12 just fits.
    EXPECT_FALSE(GetModuleFolder(buffer, 11));
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(GetModuleFolder(buffer, 12));
    EXPECT_STREQ(buffer, "/opt/Games/");

    // The fill makes a stray write visible: with a size of 5, four characters and the terminator
    // take indexes 0 to 4, and index 5 must still hold the mark.
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_TRUE(GetModuleBaseName(buffer, 5));
    EXPECT_STREQ(buffer, "Cost") << "the base name is cut to fit, and always ends";
    EXPECT_EQ(buffer[5], '#');
    // With a size of 0 there is no room even for a terminator, so the cut that is otherwise
    // allowed for base names cannot succeed.
    EXPECT_FALSE(GetModuleBaseName(buffer, 0));
    EXPECT_FALSE(GetModulePath(nullptr, 10));

    UseHostPath("");
    std::strcpy(buffer, "old");
    EXPECT_FALSE(GetModulePath(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "") << "a failed query empties the buffer";
    EXPECT_FALSE(GetModuleBaseName(buffer, sizeof(buffer)));
}

TEST_F(HostModuleTest, MakesTheHostsFolderTheWorkingFolder)
{
    TempFolder temp;
    // Declared after temp, so its destructor runs before the one that belongs to the temporary
    // folder.
    const WorkingFolderScope restore(platform::GetWorkingFolder());
    UseHostPath(temp / "tatterly");
    SetWorkingFolderToModule();
    // Compares which folder the two paths lead to and not their spelling, so a trailing separator
    // or a symbolic link makes no difference.
    EXPECT_TRUE(std::filesystem::equivalent(platform::GetWorkingFolder(), temp.Path()));
}

// Runs a script that writes each argument it gets in brackets, in the working folder given.
class LaunchProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The script writes to a relative path, so args.txt lands in the test folder only if the
        // launch also set the working folder. The redirection covers the whole loop, so a run
        // without arguments still creates an empty file.
        m_Script = m_Temp.Write("show-args", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt\n");
        // The script cannot be launched directly without execute permission. The add option leaves
        // its other permissions as they are.
        std::filesystem::permissions(m_Script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }

    // Launches the script, waits for it to end and answers what it wrote. The old output is
    // removed first so that a launch that writes nothing cannot pass on the previous case's file.
    // Waiting comes before reading because the script runs at the same time as the test. "not
    // started" has no brackets, so it cannot be confused with received arguments.
    std::string Run(const char* arguments, bool raw)
    {
        std::filesystem::remove(m_Temp.Path() / "args.txt");
        int process = 0;
        if (!LaunchProcess(m_Script.c_str(), arguments, 1, &process, m_Temp.Path().c_str(), raw))
            return "not started";
        EXPECT_GT(process, 0);
        EXPECT_EQ(platform::WaitForProcess(process), 0);
        return ReadWholeFile(m_Temp / "args.txt");
    }

    TempFolder m_Temp;
    std::string m_Script;
};

TEST_F(LaunchProcessTest, ArgumentsReachTheProgramUnchanged)
{
    // When not raw, the text is one argument and reaches the program exactly as written, with
    // quotes, $ and backquotes intact. An empty string is one empty argument, but null is none.
    // Raw text is split at blanks, and quotes join words even inside one, so x"y z"w arrives as xy
    // zw. A pair of empty quotes gives an empty argument, and an open quote runs to the end. Even
    // raw text is not expanded by a shell, so $HOME stays as it is.
    struct Case { const char* arguments; bool raw; const char* received; } const cases[] = {
        {nullptr, false, ""},
        {nullptr, true, ""},
        {"Export\\Walk 01.png", false, "[Export\\Walk 01.png]"},
        {"a \"quoted\" $HOME; `true` | x", false, "[a \"quoted\" $HOME; `true` | x]"},
        {"", false, "[]"},
        {"one  two\tthree", true, "[one][two][three]"},
        {"\"two words\" x\"y z\"w \"\" $HOME;", true, "[two words][xy zw][][$HOME;]"},
        {"  ", true, ""},
        {"\"open ended", true, "[open ended]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.arguments, c.raw), c.received) << (c.arguments ? c.arguments : "null") << " raw " << c.raw;
}

TEST_F(LaunchProcessTest, AnswersFalseWhenTheProgramCannotStart)
{
    // Starts at a value other than 0 so that the reset on failure can be seen.
    int process = 7;
    EXPECT_FALSE(LaunchProcess((m_Temp / "missing").c_str(), nullptr, 0, &process, nullptr, false));
    EXPECT_EQ(process, 0);
    // The program exists here and only the working folder is missing, which must also count as a
    // failed start. The process pointer may be null.
    EXPECT_FALSE(LaunchProcess(m_Script.c_str(), nullptr, 0, nullptr, (m_Temp / "missing").c_str(), false));
    EXPECT_FALSE(LaunchProcess(nullptr, nullptr, 0, nullptr, nullptr, false));
}

TEST(PostQuit, PostsTheQuitMessageToTheWindow)
{
    // Messages left by earlier tests would otherwise be read before the quit message. PeekMessage
    // takes a message off the queue, so the last check shows that exactly one was posted.
    platform::ClearHeadlessMessages();
    PostQuit();
    platform::Message message;
    ASSERT_TRUE(platform::GetWindow().PeekMessage(message));
    EXPECT_EQ(message.kind, platform::MessageKind::Quit);
    EXPECT_FALSE(platform::GetWindow().PeekMessage(message));
}

class TickTest : public testing::Test {
protected:
    // Freezing is state outside the fixture, so a test that ends while frozen would stop the tick
    // for later tests.
    void TearDown() override { UnfreezeTickCount(); }

    const TestClockScope m_Clock{0};
};

TEST_F(TickTest, CountsMillisecondsInTwentyFourBits)
{
    // Only the low 24 bits remain: 0x12345678 gives 0x345678, and ten milliseconds later 0x345682.
    // After 0xFFFFFF the count starts again at 0, so differences between two ticks have to allow
    // for the wrap.
    platform::SetTestClock(0x12345678);
    EXPECT_EQ(GetTickCount24(), 0x345678u);
    SleepMs(10);
    EXPECT_EQ(GetTickCount24(), 0x345682u) << "sleeping moves the test clock";
    platform::SetTestClock(0xFFFFFF);
    EXPECT_EQ(GetTickCount24(), 0xFFFFFFu);
    platform::AdvanceTestClock(1);
    EXPECT_EQ(GetTickCount24(), 0u);
}

TEST_F(TickTest, StandsStillWhileFrozen)
{
    // The bit above the low 24 is dropped, so 0x1005000 reads as 0x5000.
    platform::SetTestClock(0x1005000);
    EXPECT_FALSE(IsTickFrozen());
    EXPECT_EQ(FreezeTickCount(), 0x5000u);
    EXPECT_TRUE(IsTickFrozen());
    for (int i = 0; i < 3; ++i) {
        platform::AdvanceTestClock(250);
        EXPECT_EQ(GetTickCount24(), 0x5000u);
    }
    UnfreezeTickCount();
    EXPECT_FALSE(IsTickFrozen());
    // The clock kept running underneath. On release the tick jumps by the 3 * 250 ms that passed
    // and does not carry on from where it was frozen.
    EXPECT_EQ(GetTickCount24(), 0x5000u + 750);
}

TEST_F(TickTest, FreezesAtATickOfZeroToo)
{
    // The low 24 bits of 0x3000000 are all zero, so the frozen tick is 0. Whether time is frozen
    // must therefore not be judged by the stored tick being nonzero.
    platform::SetTestClock(0x3000000);
    EXPECT_EQ(FreezeTickCount(), 0u);
    EXPECT_TRUE(IsTickFrozen());
    platform::AdvanceTestClock(40);
    EXPECT_EQ(GetTickCount24(), 0u);
}

TEST(SystemServices, AnswersTheVersion)
{
    EXPECT_EQ(GetBuildNumber(), 24);
    CJString version("old text");
    GetVersionText(version);
    EXPECT_STREQ(version.GetText(), "1.0 Build 24");
}

TEST(SystemServices, MultipliesByAPowerOfTwoAndDividesRounded)
{
    // The result is number * 2^shift / denominator, with halves rounded away from 0: -3 / 2 gives
    // -2 and 7 / -2 gives -4. The product must be held in more than 32 bits, as 65536 * 2^16 is
    // 2^32 before the division brings it back. A zero denominator or a result out of range answers
    // -1, which is also a valid result, as -1 * 2 / 4 shows, so the value alone does not tell a
    // caller that the call failed.
    struct Case { int number; int denominator; unsigned shift; int result; } const cases[] = {
        {3, 2, 1, 3},
        {1, 3, 1, 1},           // 2/3
        {1, 3, 0, 0},           // 1/3
        {1, 4, 1, 1},           // one half rounds away from 0
        {-1, 4, 1, -1},
        {-3, 2, 0, -2},
        {7, -2, 0, -4},
        {-7, -2, 0, 4},
        {1, 2, 31, 1073741824}, // 2^31 / 2: the power is never negative
        {-1, 2, 31, -1073741824},
        {1, 1, 31, -1},         // beyond the 32-bit range
        {65536, 65536, 16, 65536},
        {5, 1, 33, 10},         // the shift is taken modulo 32
        {5, 0, 4, -1},
        {0, 7, 31, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivPow2(c.number, c.denominator, c.shift), c.result)
            << c.number << " << " << c.shift << " / " << c.denominator;
}

TEST(SystemServices, SizesPaletteTablesByType)
{
    // Types 1 to 7 have a table; 0 and the values just outside the range, 8 and -1, answer 0
    // bytes.
    struct Case { int type; int bytes; } const cases[] = {
        {0, 0}, {1, 768}, {2, 256}, {3, 1024}, {4, 65536}, {5, 32768}, {6, 32768}, {7, 65536}, {8, 0}, {-1, 0},
    };
    // By the numbers stored with a table, so that a renamed type cannot move its size.
    for (const Case& c : cases)
        EXPECT_EQ(GetPaletteDataSize(static_cast<EPaletteType>(c.type)), c.bytes) << "type " << c.type;
}

TEST(SystemServices, CallAndReturnRunsTheCallOnTheValueItReturns)
{
    static int registered = 0;
    // The function gets the same pointer that the call returns, so an object can be set up inside
    // the expression that passes its address on.
    const int* const value = CallAndReturn(&registered, [](int* target) { *target = 42; });
    EXPECT_EQ(value, &registered);
    EXPECT_EQ(registered, 42);
}

TEST(Clipboard, CopiesAndPastesTextAndNamedFormats)
{
    const char text[] = "Hello, shop";
    // The size counts the terminator, 12 bytes for 11 characters. The plain text read back ends
    // before it, while PasteFromClipboard reports all 12 bytes.
    CopyToClipboard("text", text, sizeof(text));
    std::string plain;
    ASSERT_TRUE(platform::GetClipboardText(plain)) << "any case of \"Text\" is the plain text format";
    EXPECT_EQ(plain, "Hello, shop");

    int size = -1;
    std::unique_ptr<char[]> pasted = PasteFromClipboard("TEXT", &size);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(size, static_cast<int>(sizeof(text)));
    EXPECT_STREQ(pasted.get(), "Hello, shop");

    // A named format keeps every byte, zeros included, and its paste still ends in zeros.
    const char object[] = {'C', 'O', 'B', 'J', 0, 'x', 'y'};
    // The format is written and read back with different letter case, so names of formats are
    // matched without regard to it.
    CopyToClipboard("Tatterly Objects", object, sizeof(object));
    pasted = PasteFromClipboard("tatterly objects", &size);
    ASSERT_TRUE(pasted);
    ASSERT_EQ(size, static_cast<int>(sizeof(object)));
    EXPECT_EQ(std::memcmp(pasted.get(), object, sizeof(object)), 0);
    // The two zero bytes lie beyond the reported size, so the buffer is longer than size says and
    // can be read as a string even when the data has no terminator.
    EXPECT_EQ(pasted[size], 0);
    EXPECT_EQ(pasted[size + 1], 0);
    EXPECT_FALSE(PasteFromClipboard("Text", &size)) << "the copy emptied the clipboard";
    EXPECT_EQ(size, 0);

    // Text without a terminator, as far as the bytes go.
    CopyToClipboard("Text", "abcdef", 3);
    // The size is optional; null means that the caller does not want it.
    pasted = PasteFromClipboard("Text", nullptr);
    ASSERT_TRUE(pasted);
    EXPECT_STREQ(pasted.get(), "abc");
    EXPECT_FALSE(PasteFromClipboard("Tatterly Objects", &size));

    // Null data with a positive size and a negative size are both refused before the clipboard is
    // emptied, so the earlier "abc" is still there.
    CopyToClipboard("Text", nullptr, 5);
    CopyToClipboard("Text", "x", -1);
    pasted = PasteFromClipboard("Text", nullptr);
    ASSERT_TRUE(pasted);
    EXPECT_STREQ(pasted.get(), "abc") << "bad copies leave the clipboard alone";
}

} // namespace
