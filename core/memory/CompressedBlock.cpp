#include "core/memory/CompressedBlock.h"

#include "core/files/File.h"
#include "core/memory/LittleEndian.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace {

// Deflate expands at most 1032 to 1; a stored size beyond that cannot be true, and would only make a reader
// allocate what a damaged file asks for.
constexpr uint64_t kLargestExpansion = 1032;
constexpr uint64_t kExpansionSlack = 64;

} // namespace

bool BuildCompressedBlock(const void* data, uint32_t n, int level, std::vector<uint8_t>& block)
{
    block.clear();
    if ((!data && n) || n > INT32_MAX)
        return false;
    uLongf streamSize = compressBound(n);
    block.resize(kCompressedBlockHeaderSize + streamSize);
    static const uint8_t kNothing = 0;
    const int result = compress2(block.data() + kCompressedBlockHeaderSize, &streamSize,
                                 n ? static_cast<const Bytef*>(data) : &kNothing, n, level);
    if (result != Z_OK || streamSize > INT32_MAX) {
        block.clear();
        return false;
    }
    block.resize(kCompressedBlockHeaderSize + streamSize);
    block[0] = 1;
    WriteLittleEndian32(&block[1], static_cast<uint32_t>(streamSize));
    WriteLittleEndian32(&block[5], n);
    return true;
}

std::unique_ptr<uint8_t[]> UncompressBlock(const uint8_t* stream, uint32_t streamSize, uint32_t rawSize,
                                           uint32_t& size)
{
    size = 0;
    if (!stream || rawSize > streamSize * kLargestExpansion + kExpansionSlack)
        return nullptr;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[std::max<uint32_t>(rawSize, 1)]);
    if (!block)
        return nullptr;
    uLongf produced = rawSize;
    if (uncompress(block.get(), &produced, stream, streamSize) != Z_OK)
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
    if (static_cast<uint64_t>(rawSize) > streamSize * kLargestExpansion + kExpansionSlack)
        return nullptr;
    std::unique_ptr<uint8_t[]> stream(new (std::nothrow) uint8_t[std::max<int32_t>(streamSize, 1)]);
    if (!stream || file.Read(stream.get(), streamSize) != static_cast<uint32_t>(streamSize))
        return nullptr;
    return UncompressBlock(stream.get(), streamSize, rawSize, size);
}
