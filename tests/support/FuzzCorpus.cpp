#include "support/FuzzCorpus.h"

#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A seed named "nasty_..." is there for the work it asks of the reader (a megabyte of text, a block that expands a
// thousandfold, a header that declares a giant picture), and one run of it may take seconds: it is cut and damaged
// only at its start and its middle, not at every byte.
constexpr char kNastyPrefix[] = "nasty_";
constexpr size_t kPlacesInANastySeed = 2;

struct Seed {
    std::string bytes;
    bool nasty = false;
};

std::vector<Seed> ReadCorpus(const std::string& folder)
{
    std::vector<Seed> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        seeds.push_back({ReadWholeFile(entry.path().string()),
                         entry.path().filename().string().rfind(kNastyPrefix, 0) == 0});
    return seeds;
}

} // namespace

void ReplayFuzzCorpus(const char* name, int (*target)(const uint8_t* data, size_t size))
{
    const std::string folder = SourcePath(std::string("tests/fuzz/corpus/") + name);
    const std::vector<Seed> seeds = ReadCorpus(folder);
    ASSERT_FALSE(seeds.empty()) << folder;
    for (const Seed& seed : seeds) {
        const std::string& whole = seed.bytes;
        const auto* bytes = reinterpret_cast<const uint8_t*>(whole.data());
        const size_t step = seed.nasty ? std::max<size_t>(whole.size() / kPlacesInANastySeed, 1) : 1;
        for (size_t length = 0; length <= whole.size(); length += step)
            EXPECT_EQ(target(bytes, length), 0);
        if (whole.size() % step != 0) {
            EXPECT_EQ(target(bytes, whole.size()), 0);
        }
        for (size_t at = 0; at < whole.size(); at += step) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(~damaged[at]);
            EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(damaged.data()), damaged.size()), 0);
        }
    }
}
