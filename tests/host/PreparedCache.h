#pragma once

#include <filesystem>
#include <string>

// The caches a game builds from the sample content while it starts (its sequences' and frames' caches), built by a
// game started in a fork on a copy of the content, and copied into a test's working folder after its copy of the
// content: the test's game then reads them instead of decoding every picture again, which is most of what a start
// costs under the sanitizers. Copied after the content, the caches are newer than it; a content file a test changes
// afterwards is newer than its cache, which the game then builds anew. A test that takes a picture away takes its
// cache too.
//
// The pictures the levels load are left to each test's game: a picture decoded in the middle of a day holds the
// game's clock back while it loads, and the scenarios' waits are measured with that.
//
// A run of the test command prepares them once, for every program: its first entry prepares them into the folder
// named by kPreparedCacheVariable, and the programs started after it with the variable set copy from there. A
// program started without the variable (or where that folder holds no caches) prepares its own, once. Where the
// first game could not be started, nothing is copied and each game builds its own caches.
inline constexpr const char* kPreparedCacheVariable = "TATTERLY_PREPARED_CACHE";

void CopyPreparedCacheInto(const std::filesystem::path& workingFolder);

// Prepares the caches into the folder, which ends up holding the content copied and its "Cache". Whatever the folder
// held is replaced. An empty answer when it was prepared, else what went wrong.
std::string PrepareCacheIn(const std::filesystem::path& folder);
