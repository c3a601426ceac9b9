#include "support/FuzzCorpus.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadCorpus(const std::string& folder)
{
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        inputs.push_back(ReadWholeFile(entry.path().string()));
    return inputs;
}

} // namespace

void ReplayFuzzCorpus(const char* name, int (*target)(const uint8_t* data, size_t size))
{
    const std::string folder = SourcePath(std::string("tests/fuzz/corpus/") + name);
    const std::vector<std::string> seeds = ReadCorpus(folder);
    ASSERT_FALSE(seeds.empty()) << folder;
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
