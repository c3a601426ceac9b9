#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"

#include "platform/system/NoCase.h"
#include "platform/system/ProfileFile.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SettingKey {
    std::string section;
    std::string key;
};

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Each key is read through the whole file, three times a run; past a dozen keys of the file's own a run only repeats
// the same reading and takes longer.
constexpr size_t kMostKeysRead = 16;

// Keys the game reads from its settings file, and the first keys the file itself holds under the sections it names:
// each line with a "=" is taken as a key of the last line that looked like a header.
std::vector<SettingKey> KeysToRead(const std::string& file)
{
    std::vector<SettingKey> keys = {{"Options", "Screen Width"}, {"Options", "Full Screen"},
                                    {"Options", "Sound Volume"}, {"Paths", "Data"}};
    std::string section;
    size_t start = 0;
    while (start < file.size() && keys.size() < kMostKeysRead) {
        size_t end = file.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = file.size();
        const std::string line = Trimmed(file.substr(start, end - start));
        const size_t close = line.find_last_of(']');
        const size_t equals = line.find('=');
        if (!line.empty() && line.front() == '[' && close != std::string::npos && close > 0)
            section = line.substr(1, close - 1);
        else if (equals != std::string::npos)
            keys.push_back({section, line.substr(0, equals)});
        start = end + 1;
    }
    return keys;
}

bool SameKey(const SettingKey& a, const SettingKey& b)
{
    return platform::EqualsNoCase(Trimmed(a.section), Trimmed(b.section)) &&
           platform::EqualsNoCase(Trimmed(a.key), Trimmed(b.key));
}

} // namespace

int FuzzSettingsFile(const uint8_t* data, size_t size)
{
    if (size > kSettingsFileLargestInput)
        return 0;
    const std::string path = WriteFuzzScratchFile("Settings.ini", data, size);
    const std::vector<SettingKey> keys = KeysToRead(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> before;
    for (const SettingKey& key : keys) {
        before.push_back(platform::ReadProfileString(path, key.section, key.key, "\x01none"));
        platform::ReadProfileInt(path, key.section, key.key, -1);
    }

    // The game writes its screen size at every start: that key reads back as written, and no other key changes.
    const SettingKey written{"Options", "Screen Width"};
    if (!platform::WriteProfileString(path, written.section, written.key, "1024") ||
        platform::ReadProfileString(path, written.section, written.key, "") != "1024")
        std::abort();
    for (size_t i = 0; i < keys.size(); ++i)
        if (!SameKey(keys[i], written) &&
            platform::ReadProfileString(path, keys[i].section, keys[i].key, "\x01none") != before[i])
            std::abort();
    return 0;
}
