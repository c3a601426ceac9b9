#include "core/memory/CompressedBlock.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Runs of bytes with steps between them, as delta-coded pictures are, and bytes without any order.
std::string MakeData(bool runs)
{
    std::string data;
    uint32_t state = 12345;
    for (int32_t i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        data.push_back(static_cast<char>(runs ? (i / 37) % 3 : static_cast<int32_t>(state >> 24)));
    }
    return data;
}

std::string Expand(const std::vector<uint8_t>& block, uint32_t rawSize)
{
    uint32_t size = 0;
    const auto raw = UncompressBlock(block.data() + kCompressedBlockHeaderSize,
                                     static_cast<uint32_t>(block.size() - kCompressedBlockHeaderSize), rawSize, size);
    return raw ? std::string(reinterpret_cast<const char*>(raw.get()), size) : std::string("(damaged)");
}

} // namespace

// The block holds compress2's stream, which expands back to the data; a block allowed one byte less than it needs is
// not made, and one allowed exactly its size is.
TEST(CompressedBlock, MakesCompress2sStreamWithinTheLargestBlock)
{
    struct Case {
        bool runs;
        int level;
    } const cases[] = {{true, 1}, {false, 1}, {true, 6}, {false, 9}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "runs " << c.runs << " level " << c.level);
        const std::string data = MakeData(c.runs);
        const auto n = static_cast<uint32_t>(data.size());
        std::vector<uint8_t> block;
        ASSERT_TRUE(BuildCompressedBlock(data.data(), n, c.level, block));
        EXPECT_EQ(Expand(block, n), data);
        std::vector<uint8_t> expected(compressBound(n));
        uLongf size = static_cast<uLongf>(expected.size());
        ASSERT_EQ(compress2(expected.data(), &size, reinterpret_cast<const Bytef*>(data.data()), n, c.level), Z_OK);
        expected.resize(size);
        EXPECT_EQ(std::vector<uint8_t>(block.begin() + kCompressedBlockHeaderSize, block.end()), expected);
        std::vector<uint8_t> exact;
        EXPECT_TRUE(BuildCompressedBlock(data.data(), n, c.level, exact, block.size()));
        EXPECT_EQ(exact, block);
        std::vector<uint8_t> tooSmall;
        EXPECT_FALSE(BuildCompressedBlock(data.data(), n, c.level, tooSmall, block.size() - 1));
        EXPECT_TRUE(tooSmall.empty());
    }
}
