#include "core/memory/CompressedBlock.h"

#include "core/files/File.h"
#include "core/memory/LittleEndian.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace {

// Deflate expands at most 1032 to 1; a stored size beyond that cannot be true, and would only make a reader
// allocate what a damaged file asks for.
constexpr uint64_t kLargestExpansion = 1032;
constexpr uint64_t kExpansionSlack = 64;

// Whether a stream of streamSize bytes may claim to expand to rawSize.
bool IsBelievableExpansion(uint64_t streamSize, uint64_t rawSize)
{
    return rawSize <= kLargestExpandedBlock && rawSize <= streamSize * kLargestExpansion + kExpansionSlack;
}
// The output room a compression starts with, before it grows.
constexpr uint64_t kFirstRoom = 4096;

struct FreeCompressor {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

} // namespace

bool BuildCompressedBlock(const void* data, uint32_t n, int level, std::vector<uint8_t>& block, uint64_t largestBlock)
{
    block.clear();
    if ((!data && n) || n > kLargestExpandedBlock || largestBlock < kCompressedBlockHeaderSize)
        return false;
    // The stream compress2 makes, in deflate calls whose output room grows as the stream needs it, up to what the
    // block may take: a stream that does not fit ends with the input unfinished. The room is not made all at once,
    // as a picture's planes may take a few kilobytes of the megabytes their bound allows.
    const uint64_t room = std::min<uint64_t>(compressBound(n), largestBlock - kCompressedBlockHeaderSize);
    uint64_t capacity = std::min<uint64_t>(room, std::max<uint64_t>(kFirstRoom, n / 16));
    block.resize(kCompressedBlockHeaderSize + capacity);
    static const uint8_t kNothing = 0;
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK) {
        block.clear();
        return false;
    }
    stream.next_in = const_cast<Bytef*>(n ? static_cast<const Bytef*>(data) : &kNothing);
    stream.avail_in = n;
    stream.next_out = block.data() + kCompressedBlockHeaderSize;
    stream.avail_out = static_cast<uInt>(capacity);
    int result = deflate(&stream, Z_FINISH);
    while ((result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0 && capacity < room) {
        capacity = std::min<uint64_t>(room, capacity * 2);
        block.resize(kCompressedBlockHeaderSize + capacity);
        stream.next_out = block.data() + kCompressedBlockHeaderSize + stream.total_out;
        stream.avail_out = static_cast<uInt>(capacity - stream.total_out);
        result = deflate(&stream, Z_FINISH);
    }
    const uint64_t streamSize = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END || streamSize > INT32_MAX) {
        block.clear();
        return false;
    }
    block.resize(kCompressedBlockHeaderSize + streamSize);
    block[0] = 1;
    WriteLittleEndian32(&block[1], static_cast<uint32_t>(streamSize));
    WriteLittleEndian32(&block[5], n);
    return true;
}

bool BuildQuickCompressedBlock(const void* data, uint32_t n, int level, std::vector<uint8_t>& block,
                               uint64_t largestBlock)
{
    block.clear();
    if ((!data && n) || n > kLargestExpandedBlock || largestBlock < kCompressedBlockHeaderSize)
        return false;
    const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(libdeflate_alloc_compressor(level));
    if (!compressor)
        return false;
    static const uint8_t kNothing = 0;
    // libdeflate writes its bits a word at a time and refuses a stream that leaves its output less than a word
    // spare, so it is given that much beyond the largest stream the block may hold, and the size is checked after.
    constexpr uint64_t kWriterSlack = 16;
    const uint64_t largestStream = largestBlock - kCompressedBlockHeaderSize;
    const uint64_t room = std::min<uint64_t>(libdeflate_zlib_compress_bound(compressor.get(), n),
                                             largestStream > UINT64_MAX - kWriterSlack ? largestStream
                                                                                        : largestStream + kWriterSlack);
    // The stream is written apart and copied once its size is known: room for the worst case is left untouched (its
    // pages never made), where a block sized to it would be cleared whole first.
    const std::unique_ptr<uint8_t[]> stream(new (std::nothrow) uint8_t[static_cast<size_t>(room)]);
    if (!stream)
        return false;
    const size_t streamSize =
        libdeflate_zlib_compress(compressor.get(), n ? data : &kNothing, n, stream.get(), static_cast<size_t>(room));
    if (streamSize == 0 || streamSize > largestStream || streamSize > INT32_MAX)
        return false;
    block.resize(kCompressedBlockHeaderSize + streamSize);
    block[0] = 1;
    WriteLittleEndian32(&block[1], static_cast<uint32_t>(streamSize));
    WriteLittleEndian32(&block[5], n);
    std::copy(stream.get(), stream.get() + streamSize, block.begin() + kCompressedBlockHeaderSize);
    return true;
}

std::unique_ptr<uint8_t[]> UncompressBlock(const uint8_t* stream, uint32_t streamSize, uint32_t rawSize,
                                           uint32_t& size)
{
    size = 0;
    if (!stream || !IsBelievableExpansion(streamSize, rawSize))
        return nullptr;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[std::max<uint32_t>(rawSize, 1)]);
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
    if (!block || !decompressor)
        return nullptr;
    // As zlib's uncompress: the stream may end before rawSize bytes came out (size says how many did), and bytes
    // after its end are not read.
    size_t produced = 0;
    size_t consumed = 0;
    if (libdeflate_zlib_decompress_ex(decompressor.get(), stream, streamSize, block.get(), rawSize, &consumed,
                                      &produced) != LIBDEFLATE_SUCCESS)
        return nullptr;
    size = static_cast<uint32_t>(produced);
    return block;
}

std::unique_ptr<uint8_t[]> ReadZlibBlock(CFile& file, uint32_t& size)
{
    size = 0;
    uint8_t flag = 0;
    if (file.Read(&flag, 1) != 1 || flag != 1)
        return nullptr;
    uint8_t sizes[8];
    if (file.Read(sizes, sizeof sizes) != sizeof sizes)
        return nullptr;
    const int32_t streamSize = static_cast<int32_t>(ReadLittleEndian32(sizes));
    const int32_t rawSize = static_cast<int32_t>(ReadLittleEndian32(sizes + 4));
    const int32_t position = file.GetPosition();
    if (streamSize < 0 || rawSize < 0 || position < 0 ||
        static_cast<uint32_t>(streamSize) > file.GetSize() - std::min<uint32_t>(position, file.GetSize()))
        return nullptr;
    if (!IsBelievableExpansion(static_cast<uint64_t>(streamSize), static_cast<uint64_t>(rawSize)))
        return nullptr;
    std::unique_ptr<uint8_t[]> stream(new (std::nothrow) uint8_t[std::max<int32_t>(streamSize, 1)]);
    if (!stream || file.Read(stream.get(), streamSize) != static_cast<uint32_t>(streamSize))
        return nullptr;
    return UncompressBlock(stream.get(), streamSize, rawSize, size);
}

std::vector<uint8_t> ExpandDamagedBlockAsFarAsItGoes(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> expanded;
    if (!data || size <= kCompressedBlockHeaderSize || data[0] != 1)
        return expanded;
    const int32_t streamSize = static_cast<int32_t>(ReadLittleEndian32(data + 1));
    const int32_t rawSize = static_cast<int32_t>(ReadLittleEndian32(data + 5));
    if (streamSize <= 0 || rawSize <= 0 ||
        !IsBelievableExpansion(static_cast<uint64_t>(streamSize), static_cast<uint64_t>(rawSize)))
        return expanded;
    expanded.resize(static_cast<size_t>(rawSize));
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    // What of the stream the data still holds; past a cut there is nothing more. A run of zero bytes is no part of a
    // compressed stream but bytes a disk or a copy never wrote: the stream is read as cut there, since what a decoder
    // would make of them (and of what follows, which its state no longer fits) is no text that was written.
    constexpr size_t kZerosNeverCompressed = 8;
    const uint8_t* const start = data + kCompressedBlockHeaderSize;
    const uint8_t* const end = start + std::min<size_t>(size - kCompressedBlockHeaderSize, streamSize);
    static const uint8_t kZeros[kZerosNeverCompressed] = {};
    const uint8_t* const zeros = std::search(start, end, kZeros, kZeros + kZerosNeverCompressed);
    stream.next_in = const_cast<Bytef*>(start);
    stream.avail_in = static_cast<uInt>(zeros - start);
    stream.next_out = expanded.data();
    stream.avail_out = static_cast<uInt>(expanded.size());
    // Each call expands as far as the data allows; a damaged stream stops with an error after what came before it.
    int result = Z_OK;
    while (result == Z_OK && stream.avail_in > 0 && stream.avail_out > 0)
        result = inflate(&stream, Z_SYNC_FLUSH);
    expanded.resize(stream.total_out);
    inflateEnd(&stream);
    return expanded;
}
