#pragma once

#include "support/SourceTree.h"

#include <filesystem>
#include <system_error>

// The intro video of the content copied into a test's working folder. The game starts without it as it does for
// content that has none; the tests of the start itself put it back and see it played.
inline constexpr const char* kIntroVideoInContent = "Resources/corvane_video.ogg";

inline std::filesystem::path IntroVideoIn(const std::filesystem::path& folder)
{
    return folder / "Data" / kIntroVideoInContent;
}

inline void LeaveOutTheIntroVideo(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::remove(IntroVideoIn(folder), ignored);
}

inline void PutBackTheIntroVideo(const std::filesystem::path& folder)
{
    std::filesystem::copy_file(std::filesystem::path(SourcePath("data")) / kIntroVideoInContent, IntroVideoIn(folder),
                               std::filesystem::copy_options::overwrite_existing);
}
