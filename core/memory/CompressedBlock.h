#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CFile;

// One zlib-compressed block as files store it, little-endian:
//   byte 1 (the flag), int32 compressed size c, int32 uncompressed size, then c bytes of zlib stream.
constexpr uint32_t kCompressedBlockHeaderSize = 9;
// The most bytes a block holds expanded: a 4096 x 4096 picture's 32-bit planes, some twenty times the largest the
// game's content has. A block that claims more is not made and not read: a few kilobytes of stream can claim
// hundreds of megabytes, which a reader would take the memory and the time for.
constexpr uint32_t kLargestExpandedBlock = 64u << 20;

// The whole block (header and stream) for n bytes at the zlib level (0-9); false when zlib fails, when n is past
// kLargestExpandedBlock, and when the block would be larger than `largestBlock` bytes, in which case compression
// stops as soon as it knows.
bool BuildCompressedBlock(const void* data, uint32_t n, int level, std::vector<uint8_t>& block,
                          uint64_t largestBlock = UINT64_MAX);

// The block BuildCompressedBlock makes, in the same zlib format that every reader takes, made by libdeflate at the
// level (1-12) in about a third of zlib's time at a like level and most often smaller. Made whole whatever
// `largestBlock` is (libdeflate cannot stop part-way), then refused as BuildCompressedBlock refuses it; false too
// when libdeflate could not be given its working memory. A compressor is made for each block: one kept across the
// blocks of many pictures was measured to save nothing beside a picture's compression.
bool BuildQuickCompressedBlock(const void* data, uint32_t n, int level, std::vector<uint8_t>& block,
                               uint64_t largestBlock = UINT64_MAX);

// Expands a zlib stream, whichever library wrote it, into a block of rawSize bytes, as zlib's uncompress would but
// in a third of its time (libdeflate). Null when the stream is damaged (its checksum included), would expand past
// rawSize, or rawSize is past what the stream or kLargestExpandedBlock allows; `size` receives the bytes that came
// out.
std::unique_ptr<uint8_t[]> UncompressBlock(const uint8_t* stream, uint32_t streamSize, uint32_t rawSize,
                                           uint32_t& size);

// Reads the block at the file's position and expands it. Null when the data there is not such a block: the flag
// is not 1, a size is negative or larger than the data or kLargestExpandedBlock allows, or the stream is damaged. Nothing after the flag
// byte is read when the flag is wrong.
std::unique_ptr<uint8_t[]> ReadZlibBlock(CFile& file, uint32_t& size);

// For a block whose stream is cut short or damaged (a disk that filled, a copy that stopped, bytes written over):
// the bytes its stream expands to before the damage, as zlib's streaming inflate gives them. Nothing when the data
// does not begin as such a block (the flag 1 and sizes a block may claim), or when nothing comes out.
std::vector<uint8_t> ExpandDamagedBlockAsFarAsItGoes(const uint8_t* data, size_t size);
