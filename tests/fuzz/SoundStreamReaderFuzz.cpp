#include "FuzzTargets.h"

#include "SoundReaderChecks.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "sound/OggSoundReader.h"
#include "sound/WaveSoundReader.h"

#include <cstdlib>
#include <memory>

namespace {

// As a stream reads: pieces into the two regions of a ring, to the end; then again from the start.
void ReadAsAStream(CSoundReader& reader)
{
    uint8_t ring[4096];
    for (int pass = 0; pass < 2; ++pass) {
        for (int piece = 0; piece < 4096; ++piece) {
            const uint32_t got = reader.ReadInto(ring + 3000, 1096, ring, 1000);
            if (got > 2096)
                std::abort();
            if (got == 0)
                break;
        }
        // A reader that cannot go back reads nothing the second time: the reads are what is exercised.
        (void)reader.Seek(0);
    }
}

std::unique_ptr<CSoundReader> MakeReader(int kind)
{
    if (kind == 0)
        return std::make_unique<CWaveSoundReader>();
    return std::make_unique<COggSoundReader>();
}

} // namespace

int FuzzSoundStreamReader(const uint8_t* data, size_t size)
{
    if (size > kSoundStreamReaderLargestInput)
        return 0;
    for (int kind = 0; kind < 2; ++kind) {
        auto file = std::make_unique<CFile>();
        file->AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
        const std::unique_ptr<CSoundReader> streamed = MakeReader(kind);
        if (streamed->Open(std::move(file)))
            ReadAsAStream(*streamed);
        const std::unique_ptr<CSoundReader> whole = MakeReader(kind);
        ReadSoundAsTheGameDoes(*whole, data, size);
    }
    return 0;
}
