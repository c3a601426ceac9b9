#include "core/system/SystemServices.h"

#include "core/localisation/LocalizableText.h"
#include "core/services/WindowReportBox.h"
#include "core/strings/JString.h"
#include "core/strings/StringRoutines.h"
#include "core/system/HostStartupRecord.h"

#include "platform/system/Clipboard.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/window/Message.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The words of a version line. The version text uses only "Build"; the others are there for translators, so the
// translation file offers every word a version line may need.
const char* const kVersionWordNote = "Word in the version line";
CLocalizableText g_BuildWord("Build", kVersionWordNote);
CLocalizableText g_DemoWord("Demo", kVersionWordNote);
CLocalizableText g_VersionWord("Version", kVersionWordNote);
const char* const kVersion = "1.0";
constexpr int kBuildNumber = 24;
constexpr unsigned kTickMask = 0xFFFFFF;

unsigned g_FrozenTick = 0;
// Kept apart from the value: the tick can be frozen at exactly 0.
bool g_TickFrozen = false;

std::string TextOrEmpty(const char* text)
{
    return text ? std::string(text) : std::string();
}

// The whole text with its terminator, or an empty buffer and false when it is empty or does not fit.
bool CopyWhole(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return false;
    buffer[0] = 0;
    if (text.empty() || text.size() >= static_cast<size_t>(size))
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// White space separates words; a double quote opens or closes a part of a word in which white space is kept.
std::vector<std::string> SplitArgumentWords(const char* text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && IsWhitespaceChar(*p)) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *p;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// A report the player must be able to read wherever the game runs: the system's dialog where it shows, else a box
// drawn in the game's own window; whatever the dialog could not show goes to standard error as well.
void ShowReportBox(const std::string& caption, const std::string& text)
{
    platform::MessageBoxAnswer answer = platform::MessageBoxAnswer::Ok;
    if (platform::ShowSystemMessageBox(caption, text, platform::MessageBoxButtons::Ok, answer))
        return;
    // Found, not got: a fatal report may come before the services are bound, or after they are gone.
    CWindowReportBox* const box = GetWindowReportBoxService().Find();
    if (box && box->Open(caption.c_str(), text.c_str())) {
        // Written once the box is up, so that whoever reads the terminal finds the box on the screen.
        platform::PrintMessageBox(caption, text);
        box->WaitForAnswer();
        return;
    }
    platform::AnswerUnshownMessageBox(caption, text, platform::MessageBoxButtons::Ok);
}

bool IsTextFormat(const char* formatName)
{
    return CJString(formatName).CompareNoCase("Text") == 0;
}

} // namespace

int ShowMessage(const char* caption, const char* text)
{
    ShowSystemCursor();
    ShowReportBox(TextOrEmpty(caption), TextOrEmpty(text));
    return 1;
}

void ShowFatalError(const char* caption, const char* text)
{
    // The game may have hidden the pointer; the box must be answerable. The platform's box stays in front of a full
    // screen window by itself.
    ShowSystemCursor();
    ShowReportBox(TextOrEmpty(caption), TextOrEmpty(text));
    HideSystemCursorNow();
}

void DebugOutput(const char* text)
{
    platform::DebugOutput(TextOrEmpty(text));
}

bool GetModulePath(char* buffer, int size)
{
    return CopyWhole(platform::GetModulePath(GetHostModule()), buffer, size);
}

bool GetModuleFolder(char* buffer, int size)
{
    // Callers append file names straight to the folder, so it keeps its separator.
    const std::string path = platform::GetModulePath(GetHostModule());
    const size_t separator = path.find_last_of("\\/");
    return CopyWhole(separator == std::string::npos ? std::string() : path.substr(0, separator + 1), buffer, size);
}

bool GetModuleBaseName(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return false;
    buffer[0] = 0;
    if (platform::GetModulePath(GetHostModule()).empty())
        return false;
    const std::string name = platform::GetModuleBaseName(GetHostModule());
    const size_t length = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = 0;
    return true;
}

void SetWorkingFolderToModule()
{
    const std::string folder = platform::GetModuleFolder(GetHostModule());
    if (!folder.empty())
        platform::SetWorkingFolder(folder);
}

bool LaunchProcess(const char* program, const char* arguments, int /*show*/, int* process, const char* workingFolder,
                   bool argumentsRaw)
{
    if (process)
        *process = 0;
    if (!program || !*program)
        return false;
    std::vector<std::string> words;
    if (arguments) {
        if (argumentsRaw)
            words = SplitArgumentWords(arguments);
        else
            words.emplace_back(arguments);
    }
    const int processId = platform::LaunchProcess(program, words, TextOrEmpty(workingFolder));
    if (processId < 0)
        return false;
    if (process)
        *process = processId;
    return true;
}

void PostQuit()
{
    platform::Message quit;
    quit.kind = platform::MessageKind::Quit;
    platform::GetWindow().PostMessage(quit);
}

void SleepMs(int milliseconds)
{
    platform::SleepMs(milliseconds > 0 ? static_cast<uint32_t>(milliseconds) : 0);
}

void ShowSystemCursor()
{
    platform::GetWindow().ShowSystemCursor(true);
}

void HideSystemCursorNow()
{
    platform::GetWindow().ShowSystemCursor(false);
}

void ReleaseCursorClip()
{
    platform::GetWindow().ReleaseCursorClip();
}

void SetCursorPosInClient(int x, int y)
{
    platform::GetWindow().WarpCursor(x, y);
}

unsigned GetTickCount24()
{
    return g_TickFrozen ? g_FrozenTick : (platform::GetTicks32() & kTickMask);
}

unsigned FreezeTickCount()
{
    g_FrozenTick = platform::GetTicks32() & kTickMask;
    g_TickFrozen = true;
    return g_FrozenTick;
}

void UnfreezeTickCount()
{
    g_FrozenTick = 0;
    g_TickFrozen = false;
}

bool IsTickFrozen()
{
    return g_TickFrozen;
}

void CopyToClipboard(const char* formatName, const void* data, int bytes)
{
    if (!formatName || !data || bytes < 0)
        return;
    if (IsTextFormat(formatName)) {
        const char* text = static_cast<const char*>(data);
        const void* terminator = std::memchr(text, 0, static_cast<size_t>(bytes));
        const size_t length = terminator ? static_cast<size_t>(static_cast<const char*>(terminator) - text)
                                         : static_cast<size_t>(bytes);
        platform::SetClipboardText(std::string(text, length));
        return;
    }
    platform::SetClipboardFormat(formatName, data, static_cast<size_t>(bytes));
}

std::unique_ptr<char[]> PasteFromClipboard(const char* formatName, int* size)
{
    if (size)
        *size = 0;
    if (!formatName)
        return nullptr;
    std::vector<uint8_t> bytes;
    if (IsTextFormat(formatName)) {
        std::string text;
        if (!platform::GetClipboardText(text))
            return nullptr;
        // Text is held with its terminator, as it was copied.
        bytes.assign(text.begin(), text.end());
        bytes.push_back(0);
    } else if (!platform::GetClipboardFormat(formatName, bytes)) {
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX - 2))
        return nullptr;
    std::unique_ptr<char[]> buffer = std::make_unique<char[]>(bytes.size() + 2);
    if (!bytes.empty())
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
    if (size)
        *size = static_cast<int>(bytes.size());
    return buffer;
}

int GetBuildNumber()
{
    return kBuildNumber;
}

void GetVersionText(CJString& out)
{
    out = kVersion;
    out.AppendChar(' ');
    out.Append(g_BuildWord.GetString());
    out.AppendChar(' ');
    out.AppendInt(GetBuildNumber());
}

int MulDivPow2(int number, int denominator, unsigned shift)
{
    if (denominator == 0)
        return -1;
    // The power of two is taken in 64 bits: a shift of 31 multiplies by 2^31 rather than by a negative number.
    int64_t product = static_cast<int64_t>(number) * (int64_t{1} << (shift & 31));
    int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const int64_t half = divisor / 2;
    const int64_t result = (product >= 0 ? product + half : product - half) / divisor;
    if (result > INT_MAX || result < -INT_MAX)
        return -1;
    return static_cast<int>(result);
}

int GetPaletteDataSize(EPaletteType type)
{
    switch (type) {
    case EPaletteType::Colours:
        return 768;
    case EPaletteType::Remap:
        return 256;
    case EPaletteType::Entries32:
        return 1024;
    case EPaletteType::Table565:
    case EPaletteType::Table565Twin:
        return 65536;
    case EPaletteType::Table555:
    case EPaletteType::Nearest555:
        return 32768;
    case EPaletteType::None:
        return 0;
    }
    return 0;
}
