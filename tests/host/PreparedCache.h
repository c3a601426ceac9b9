#pragma once

#include <filesystem>

// The caches a game builds from the sample content while it starts (its sequences' and frames' caches), built once
// per test program by a game started in a fork on a copy of the content, and copied into a test's working folder
// after its copy of the content: the test's game then reads them instead of decoding every picture again, which is
// most of what a start costs under the sanitizers. Copied after the content, the caches are newer than it; a content
// file a test changes afterwards is newer than its cache, which the game then builds anew. Where the first game could
// not be started, nothing is copied and each game builds its own caches.
void CopyPreparedCacheInto(const std::filesystem::path& workingFolder);
