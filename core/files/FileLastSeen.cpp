#include "core/files/FileLastSeen.h"

#include "platform/system/FileSystem.h"

#include <functional>
#include <optional>
#include <string_view>

namespace {

// The file a path leads to, through links.
std::string FileAt(const std::string& path)
{
    const std::string followed = platform::FollowLinks(path);
    return followed.empty() ? path : followed;
}

// The hash of the file's bytes; nothing when they cannot be read whole.
std::optional<size_t> HashOfBytes(const std::string& file)
{
    platform::File opened;
    if (!opened.Open(file, platform::File::Mode::Read))
        return std::nullopt;
    std::string bytes(static_cast<size_t>(opened.Size()), '\0');
    if (opened.Read(bytes.data(), static_cast<int64_t>(bytes.size())) != static_cast<int64_t>(bytes.size()))
        return std::nullopt;
    return std::hash<std::string_view>{}(bytes);
}

} // namespace

void CFileLastSeen::Take(const std::string& path)
{
    const std::string file = FileAt(path);
    const platform::FileInfo info = platform::GetFileInfo(file);
    m_Taken = true;
    m_Exists = info.exists && !info.isFolder;
    m_Size = info.size;
    m_BytesHash = m_Exists ? HashOfBytes(file).value_or(0) : 0;
}

bool CFileLastSeen::HasChanged(const std::string& path) const
{
    if (!m_Taken)
        return false;
    const std::string file = FileAt(path);
    const platform::FileInfo info = platform::GetFileInfo(file);
    if (!info.exists || info.isFolder)
        return false;
    if (!m_Exists || info.size != m_Size)
        return true;
    // Bytes that cannot be read are not known to be the same.
    const std::optional<size_t> hash = HashOfBytes(file);
    return !hash || *hash != m_BytesHash;
}
