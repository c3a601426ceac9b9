#include "core/memory/CompressedBlock.h"

#include <gtest/gtest.h>

#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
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

// What zlib's uncompress makes of a stream, or "(damaged)".
std::string ExpandWithZlib(const uint8_t* stream, size_t size, uint32_t rawSize)
{
    std::string raw(rawSize, '\0');
    uLongf produced = rawSize;
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &produced, stream, static_cast<uLong>(size)) != Z_OK)
        return "(damaged)";
    raw.resize(produced);
    return raw;
}

struct LevelCase {
    bool runs;
    int level;
};
constexpr LevelCase kLevelCases[] = {{true, 1}, {false, 1}, {true, 6}, {false, 9}, {true, 0}, {true, 9}};

} // namespace

// The block holds compress2's stream, which expands back to the data, and the reader takes the zlib streams of
// another writer (libdeflate's) as well. A block allowed one byte less than it needs is not made, and one allowed
// exactly its size is.
TEST(CompressedBlock, MakesCompress2sStreamWithinTheLargestBlockAndReadsOtherWritersStreams)
{
    for (const LevelCase& c : kLevelCases) {
        SCOPED_TRACE(testing::Message() << "runs " << c.runs << " level " << c.level);
        const std::string data = MakeData(c.runs);
        const auto n = static_cast<uint32_t>(data.size());
        std::vector<uint8_t> block;
        ASSERT_TRUE(BuildCompressedBlock(data.data(), n, c.level, block));
        EXPECT_EQ(block[0], 1);
        EXPECT_EQ(Expand(block, n), data);
        std::vector<uint8_t> expected(compressBound(n));
        uLongf size = static_cast<uLongf>(expected.size());
        ASSERT_EQ(compress2(expected.data(), &size, reinterpret_cast<const Bytef*>(data.data()), n, c.level), Z_OK);
        expected.resize(size);
        EXPECT_EQ(std::vector<uint8_t>(block.begin() + kCompressedBlockHeaderSize, block.end()), expected);

        libdeflate_compressor* const compressor = libdeflate_alloc_compressor(c.level);
        ASSERT_NE(compressor, nullptr);
        std::vector<uint8_t> other(kCompressedBlockHeaderSize + libdeflate_zlib_compress_bound(compressor, n));
        const size_t otherSize = libdeflate_zlib_compress(compressor, data.data(), n,
                                                          other.data() + kCompressedBlockHeaderSize,
                                                          other.size() - kCompressedBlockHeaderSize);
        libdeflate_free_compressor(compressor);
        ASSERT_NE(otherSize, 0u);
        other.resize(kCompressedBlockHeaderSize + otherSize);
        EXPECT_EQ(Expand(other, n), data);

        std::vector<uint8_t> exact;
        EXPECT_TRUE(BuildCompressedBlock(data.data(), n, c.level, exact, block.size()));
        EXPECT_EQ(exact, block);
        std::vector<uint8_t> tooSmall;
        EXPECT_FALSE(BuildCompressedBlock(data.data(), n, c.level, tooSmall, block.size() - 1));
        EXPECT_TRUE(tooSmall.empty());
    }
}

// libdeflate's block holds a zlib stream that zlib's uncompress and the block reader both expand back to the data,
// at its fast, middle and hardest levels; a block allowed one byte less than it needs is not made, and one allowed
// exactly its size is the same block.
TEST(CompressedBlock, MakesAQuickBlockThatEveryReaderTakesWithinTheLargestBlock)
{
    for (const LevelCase& c : {LevelCase{true, 1}, LevelCase{false, 1}, LevelCase{true, 6}, LevelCase{false, 6},
                               LevelCase{true, 12}}) {
        SCOPED_TRACE(testing::Message() << "runs " << c.runs << " level " << c.level);
        const std::string data = MakeData(c.runs);
        const auto n = static_cast<uint32_t>(data.size());
        std::vector<uint8_t> tooSmall;
        EXPECT_FALSE(BuildQuickCompressedBlock(data.data(), n, c.level, tooSmall, kCompressedBlockHeaderSize + 10));
        EXPECT_TRUE(tooSmall.empty());
        std::vector<uint8_t> block;
        ASSERT_TRUE(BuildQuickCompressedBlock(data.data(), n, c.level, block));
        ASSERT_GT(block.size(), kCompressedBlockHeaderSize);
        EXPECT_EQ(block[0], 1);
        uint32_t sizes[2] = {0, 0};
        std::memcpy(sizes, &block[1], sizeof sizes);
        EXPECT_EQ(sizes[0], block.size() - kCompressedBlockHeaderSize);
        EXPECT_EQ(sizes[1], n);
        EXPECT_EQ(Expand(block, n), data);
        EXPECT_EQ(ExpandWithZlib(block.data() + kCompressedBlockHeaderSize, block.size() - kCompressedBlockHeaderSize,
                                 n),
                  data);

        std::vector<uint8_t> exact;
        EXPECT_TRUE(BuildQuickCompressedBlock(data.data(), n, c.level, exact, block.size()));
        EXPECT_EQ(exact, block);
        EXPECT_FALSE(BuildQuickCompressedBlock(data.data(), n, c.level, tooSmall, block.size() - 1));
        EXPECT_TRUE(tooSmall.empty());
        std::vector<uint8_t> half;
        ASSERT_TRUE(BuildQuickCompressedBlock(data.data(), n / 2, c.level, half));
        EXPECT_EQ(Expand(half, n / 2), data.substr(0, n / 2));
    }
}

// The reader takes what zlib's uncompress takes and refuses what it refuses: a stream that ends before rawSize bytes
// gives what it holds, and one that would run past rawSize, one cut short and one whose checksum is wrong give null.
TEST(CompressedBlock, ReadsAsZlibsUncompressDoes)
{
    const std::string data = MakeData(true);
    const auto n = static_cast<uint32_t>(data.size());
    std::vector<uint8_t> block;
    ASSERT_TRUE(BuildCompressedBlock(data.data(), n, 6, block));
    const std::vector<uint8_t> stream(block.begin() + kCompressedBlockHeaderSize, block.end());
    std::vector<uint8_t> badChecksum = stream;
    badChecksum.back() ^= 1;
    std::vector<uint8_t> followed = stream;
    followed.insert(followed.end(), {1, 2, 3});
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        uint32_t rawSize;
    } const cases[] = {
        {"room to spare", stream, n + 100},
        {"too little room", stream, n - 1},
        {"cut short", std::vector<uint8_t>(stream.begin(), stream.end() - 5), n},
        {"wrong checksum", badChecksum, n},
        {"bytes after the stream", followed, n},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t size = 0;
        const auto raw = UncompressBlock(c.stream.data(), static_cast<uint32_t>(c.stream.size()), c.rawSize, size);
        const std::string ours = raw ? std::string(reinterpret_cast<const char*>(raw.get()), size) : "(damaged)";
        EXPECT_EQ(ours, ExpandWithZlib(c.stream.data(), c.stream.size(), c.rawSize));
    }
}

// A block cut short or written over with zeros expands as far as its stream is whole; data that does not begin as a
// block gives nothing.
TEST(CompressedBlock, ADamagedBlockExpandsAsFarAsItsStreamIsWhole)
{
    std::string text;
    for (int32_t line = 0; line < 4000; ++line)
        text += "Line " + std::to_string(line) + " of the text, with words that come round again\r\n";
    std::vector<uint8_t> block;
    ASSERT_TRUE(BuildCompressedBlock(text.data(), static_cast<uint32_t>(text.size()), 9, block));
    const auto expand = [](const std::vector<uint8_t>& bytes) {
        const std::vector<uint8_t> expanded = ExpandDamagedBlockAsFarAsItGoes(bytes.data(), bytes.size());
        return std::string(expanded.begin(), expanded.end());
    };
    EXPECT_EQ(expand(block), text) << "a whole block";
    std::vector<uint8_t> cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(block.size() / 2));
    const std::string fromCut = expand(cut);
    EXPECT_GT(fromCut.size(), text.size() / 4);
    EXPECT_EQ(fromCut, text.substr(0, fromCut.size())) << "a block cut in half";
    std::vector<uint8_t> zeroed = block;
    std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(block.size() / 2),
              zeroed.begin() + static_cast<std::ptrdiff_t>(block.size() / 2 + 64), 0);
    const std::string fromZeroed = expand(zeroed);
    EXPECT_GT(fromZeroed.size(), text.size() / 4);
    EXPECT_EQ(fromZeroed, text.substr(0, fromZeroed.size())) << "nothing made of the zeros or what follows them";
    for (const std::string& notABlock : {std::string("CStats\r\n{\r\n"), std::string("\x01\xff\xff", 3), std::string()})
        EXPECT_EQ(expand(std::vector<uint8_t>(notABlock.begin(), notABlock.end())), "") << notABlock;
}
