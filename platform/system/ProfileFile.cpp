#include "platform/system/ProfileFile.h"

#include "platform/system/FileSystem.h"
#include "platform/system/NoCase.h"
#include "platform/system/Process.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// One line of the file as it stands, with its own line end ("" on a last line without one), so that a write gives
// back every line it does not change byte for byte.
struct ProfileLine {
    std::string text;
    std::string end;
};

enum class LoadResult { Loaded, Missing, Failed };

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// A name without any folder lives in the per-user folder, as such names lived in the system's settings folder.
std::string ProfilePath(const std::string& file)
{
    if (file.find_first_of("/\\") != std::string::npos)
        return ResolvePath(file);
    const std::string folder = GetUserSettingsFolder();
    if (folder.empty() || file.empty())
        return std::string();
    return ResolvePath(folder + "/" + file);
}

LoadResult LoadLines(const std::string& path, std::vector<ProfileLine>& lines)
{
    lines.clear();
    if (path.empty())
        return LoadResult::Failed;
    const FileInfo info = GetFileInfo(path);
    if (!info.exists)
        return LoadResult::Missing;
    File file;
    if (info.isFolder || !file.Open(path, File::Mode::Read))
        return LoadResult::Failed;
    const int64_t size = file.Size();
    std::string bytes(static_cast<size_t>(size), '\0');
    if (file.Read(bytes.data(), size) != size)
        return LoadResult::Failed;

    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back({bytes.substr(start), std::string()});
            break;
        }
        const size_t endLength = (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, endLength)});
        start = end + endLength;
    }
    return LoadResult::Loaded;
}

// "[Name]" with blanks allowed around the name and the brackets; the last "]" closes it.
bool ParseSectionHeader(const std::string& text, std::string& name)
{
    const std::string line = Trim(text);
    if (line.size() < 2 || line.front() != '[')
        return false;
    const size_t close = line.find_last_of(']');
    if (close == std::string::npos || close == 0)
        return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

// "Key=Value": the key is the trimmed text before the first "=", the value the trimmed text after it. Comment lines
// are not keys, even when they hold a "=".
bool ParseKeyLine(const std::string& text, std::string& key, std::string& value)
{
    const std::string line = Trim(text);
    if (line.empty() || line.front() == ';' || line.front() == '[')
        return false;
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

// The range of lines after the first header of the section, up to the next header.
bool FindSection(const std::vector<ProfileLine>& lines, const std::string& section, size_t& first, size_t& end)
{
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!ParseSectionHeader(lines[i].text, name) || !EqualsNoCase(name, section))
            continue;
        first = i + 1;
        end = first;
        while (end < lines.size() && !ParseSectionHeader(lines[end].text, name))
            ++end;
        return true;
    }
    return false;
}

bool FindValue(const std::string& file, const std::string& section, const std::string& key, std::string& value)
{
    std::vector<ProfileLine> lines;
    if (LoadLines(ProfilePath(file), lines) != LoadResult::Loaded)
        return false;
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    size_t first = 0;
    size_t end = 0;
    if (!FindSection(lines, sectionName, first, end))
        return false;
    std::string lineKey;
    for (size_t i = first; i < end; ++i) {
        if (ParseKeyLine(lines[i].text, lineKey, value) && EqualsNoCase(lineKey, keyName)) {
            // One pair of surrounding double quotes is taken off, so a value can keep blanks at its ends.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return true;
        }
    }
    return false;
}

int ParseLeadingInt(const std::string& text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t magnitude = 0;
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), limit);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

std::string ReadProfileString(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& defaultValue)
{
    std::string value;
    return FindValue(file, section, key, value) ? value : defaultValue;
}

int ReadProfileInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue)
{
    std::string value;
    if (!FindValue(file, section, key, value) || value.empty())
        return defaultValue;
    return ParseLeadingInt(value);
}

bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value)
{
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    // A line break would end the line early and turn the rest into lines of their own.
    if (sectionName.empty() || keyName.empty() || keyName.find('=') != std::string::npos ||
        HasLineBreak(sectionName) || HasLineBreak(keyName) || HasLineBreak(value))
        return false;

    const std::string path = ProfilePath(file);
    std::vector<ProfileLine> lines;
    const LoadResult loaded = LoadLines(path, lines);
    if (loaded == LoadResult::Failed)
        return false;   // an unreadable file is not replaced by one that lost its other settings

    const std::string newline = "\r\n";
    size_t first = 0;
    size_t end = 0;
    if (!FindSection(lines, sectionName, first, end)) {
        if (!lines.empty() && lines.back().end.empty())
            lines.back().end = newline;
        lines.push_back({"[" + sectionName + "]", newline});
        lines.push_back({keyName + "=" + value, newline});
    } else {
        bool replaced = false;
        std::string lineKey;
        std::string lineValue;
        for (size_t i = first; i < end && !replaced; ++i) {
            if (ParseKeyLine(lines[i].text, lineKey, lineValue) && EqualsNoCase(lineKey, keyName)) {
                lines[i].text = lineKey + "=" + value;   // the key keeps the spelling the file gave it
                replaced = true;
            }
        }
        if (!replaced) {
            // After the section's last line that holds anything, so the blank lines between sections stay between.
            size_t insertAt = first;
            for (size_t i = first; i < end; ++i) {
                if (!Trim(lines[i].text).empty())
                    insertAt = i + 1;
            }
            if (lines[insertAt - 1].end.empty())
                lines[insertAt - 1].end = newline;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), {keyName + "=" + value, newline});
        }
    }

    // A read-only settings file is made writable by the write, as the settings code always did before writing.
    if (loaded == LoadResult::Loaded && GetFileInfo(path).readOnly && !SetReadOnly(path, false))
        return false;
    std::string bytes;
    for (const ProfileLine& line : lines)
        bytes += line.text + line.end;
    return WriteFileAtomically(path, bytes.data(), static_cast<int64_t>(bytes.size()));
}

std::string GetUserSettingsFolder()
{
    std::string base = GetEnvironment("XDG_CONFIG_HOME");
    if (!IsAbsolutePath(base)) {
        // A relative XDG_CONFIG_HOME is to be ignored; the home folder's .config stands in.
        std::string home = GetEnvironment("HOME");
        if (home.empty()) {
            const passwd* user = getpwuid(getuid());
            if (user && user->pw_dir)
                home = user->pw_dir;
        }
        if (home.empty())
            return std::string();
        base = home + "/.config";
    }
    const std::string folder = base + "/tatterly";
    // A folder that cannot be made shows at the first write into it, which answers false to its writer.
    (void)CreateFolder(folder);
    return folder;
}

} // namespace platform
