#include "SoundReaderChecks.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "sound/SoundReader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Sounds are decoded up to this much: a small file may claim hours of samples, and every byte past the data it holds
// costs time without reaching new code.
constexpr uint32_t kMostDecodedBytes = 1u << 22;

// Reads up to `limit` bytes in pieces of `piece` bytes; answers the bytes delivered.
uint64_t ReadInPieces(CSoundReader& reader, uint32_t piece, uint32_t limit)
{
    std::vector<uint8_t> buffer(piece);
    uint64_t total = 0;
    while (total < limit) {
        const uint32_t got = reader.Read(buffer.data(), std::min<uint32_t>(piece, limit - static_cast<uint32_t>(total)));
        if (got == 0)
            break;
        if (got > piece)
            std::abort();
        total += got;
    }
    return total;
}

} // namespace

void ReadSoundAsTheGameDoes(CSoundReader& reader, const uint8_t* data, size_t size)
{
    auto file = std::make_unique<CFile>();
    file->AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
    if (!reader.Open(std::move(file)))
        return;
    if (!reader.GetFormat().IsValid())
        std::abort();
    const uint32_t size32 = reader.GetSize();
    const uint32_t limit = std::min(size32, kMostDecodedBytes);

    // Whole, as a sound's buffer is filled.
    std::vector<uint8_t> whole(limit);
    const uint32_t got = limit == 0 ? 0 : reader.Read(whole.data(), limit);
    if (got > limit)
        std::abort();

    // In the two parts of a ring buffer, from the start.
    if (reader.Seek(0)) {
        std::vector<uint8_t> first(1000), second(3000);
        if (reader.ReadInto(first.data(), 1000, second.data(), 3000) > 4000)
            std::abort();
    }

    // From the middle to the end in odd pieces: never past the size given.
    if (reader.Seek(size32 / 2) && ReadInPieces(reader, 997, limit) > size32)
        std::abort();
    reader.Close();
}
