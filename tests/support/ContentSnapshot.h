#pragma once

// Every file of the game's content folder, with its bytes and the time it was last written: taken before a look
// through the editors, it names each file the look wrote, made or took away, even one written with the same bytes.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

class ContentSnapshot {
public:
    explicit ContentSnapshot(std::filesystem::path folder) : m_Folder(std::move(folder)) { m_Files = Take(); }

    // One line a file that differs from the snapshot, "written", "made" or "gone" and its path in the folder; empty
    // when every file is as it was.
    std::string Changes() const
    {
        const std::map<std::string, CFileState> now = Take();
        std::string changes;
        for (const auto& [path, state] : m_Files) {
            const auto found = now.find(path);
            if (found == now.end())
                changes += "gone: " + path + "\n";
            else if (found->second.m_Bytes != state.m_Bytes)
                changes += "written with other bytes: " + path + "\n";
            else if (found->second.m_Time != state.m_Time)
                changes += "written with the same bytes: " + path + "\n";
        }
        for (const auto& entry : now)
            if (!m_Files.count(entry.first))
                changes += "made: " + entry.first + "\n";
        return changes;
    }

private:
    struct CFileState {
        std::string m_Bytes;
        std::filesystem::file_time_type m_Time;
    };

    std::map<std::string, CFileState> Take() const
    {
        std::map<std::string, CFileState> files;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(m_Folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error))
                continue;
            std::ifstream file(it->path(), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            files[it->path().lexically_relative(m_Folder).string()] =
                CFileState{bytes.str(), std::filesystem::last_write_time(it->path(), error)};
        }
        return files;
    }

    std::filesystem::path m_Folder;
    std::map<std::string, CFileState> m_Files;
};
