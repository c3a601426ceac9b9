/*
 * Replays stored seed files through two fuzz targets as ordinary unit tests. ReadCorpus loads a
 * corpus folder from the source tree, and Replay feeds the seeds and their damaged forms to the
 * target, which must answer 0 each time. A seed of n bytes makes 2n + 1 calls: n + 1 lengths from
 * 0 to n, then n turned bytes.
 */
#include "fuzz/FuzzTargets.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadCorpus(const char* name)
{
    std::vector<std::string> inputs;
    const std::filesystem::path folder = std::filesystem::path(TATTERLY_SOURCE_DIR) / "tests/fuzz/corpus" / name;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        inputs.push_back(ReadWholeFile(entry.path().string()));
    return inputs;
}

// Each seed, every shorter piece of it, and each seed with one byte turned over: the damage a file on the disk
// most often shows.
void Replay(const char* corpus, int (*target)(const uint8_t*, size_t))
{
    const std::vector<std::string> seeds = ReadCorpus(corpus);
    // An empty folder would skip the loops below and pass without testing anything.
    ASSERT_FALSE(seeds.empty()) << corpus;
    for (const std::string& seed : seeds) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(seed.data());
        for (size_t length = 0; length <= seed.size(); ++length)
            EXPECT_EQ(target(bytes, length), 0);
        for (size_t at = 0; at < seed.size(); ++at) {
            std::string damaged = seed;
            damaged[at] = static_cast<char>(~damaged[at]);
            EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(damaged.data()), damaged.size()), 0);
        }
    }
}

} // namespace

TEST(FuzzCorpus, ZipDirectoryReaderTakesEverySeedAndItsDamage)
{
    Replay("zip_directory", FuzzZipDirectory);
}

TEST(FuzzCorpus, CompressedBlockReaderTakesEverySeedAndItsDamage)
{
    Replay("compressed_block", FuzzCompressedBlock);
}
