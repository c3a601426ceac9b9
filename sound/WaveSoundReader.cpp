/*
 * Scans the chunks of a RIFF file for its format and sample data, then delivers the samples as PCM
 * bytes, straight from the file or decoded block by block. Open fixes the format and both sizes
 * and ends with Seek (0), so that Read starts at the first sample. From then on, whether m_Decoder
 * is set chooses the path in Read, Tell and Seek. Plain PCM takes its place from the base class's
 * file position, while compressed data is tracked by the counters that Read and DecodeNextBlock
 * move forward and Seek sets back to zero.
 */
#include "sound/WaveSoundReader.h"

#include "core/files/File.h"
#include "core/memory/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace {

// A "fmt " chunk longer than this is not a format record.
constexpr uint32_t kMaxFormatChunk = 4096;

bool ReadFormatChunk(CFile& file, uint32_t size, platform::WaveFormatRecord& format)
{
    // The first 16 bytes hold the fields read below, and the upper limit keeps the read inside the
    // fixed buffer.
    if (size < 16 || size > kMaxFormatChunk)
        return false;
    uint8_t bytes[kMaxFormatChunk];
    if (file.Read(bytes, size) != size)
        return false;
    format.formatTag = ReadLittleEndian16(bytes);
    format.channels = ReadLittleEndian16(bytes + 2);
    format.samplesPerSecond = ReadLittleEndian32(bytes + 4);
    format.averageBytesPerSecond = ReadLittleEndian32(bytes + 8);
    format.blockAlign = ReadLittleEndian16(bytes + 12);
    format.bitsPerSample = ReadLittleEndian16(bytes + 14);
    // The codec's own bytes (samples per block, coefficient tables) follow the stated extra size.
    format.extra.clear();
    if (size >= 18) {
        // The stated extra size is cut to what the chunk holds: a 20-byte chunk that states 32
        // extra bytes gives 2.
        const uint32_t extraSize = std::min<uint32_t>(ReadLittleEndian16(bytes + 16), size - 18);
        format.extra.assign(bytes + 18, bytes + 18 + extraSize);
    }
    return true;
}

} // namespace

CWaveSoundReader::CWaveSoundReader() = default;

CWaveSoundReader::~CWaveSoundReader()
{
    CWaveSoundReader::Close();
}

bool CWaveSoundReader::Open(std::unique_ptr<CFile> file)
{
    Close();
    if (!file)
        return false;
    m_File = std::move(file);
    CFile& in = *m_File;
    const uint32_t fileSize = in.GetSize();

    uint8_t header[12];
    if (!in.Seek(0) || in.Read(header, sizeof header) != sizeof header)
        return false;
    const uint32_t riffSize = ReadLittleEndian32(header + 4);

    platform::WaveFormatRecord format;
    bool haveFormat = false;
    bool haveData = false;
    uint32_t factSamples = 0;
    uint32_t position = sizeof header;
    // The chunks may come in either order, and the scan ends once both are found. The sum is taken
    // in 64 bits because a position near the top of the 32-bit range would wrap and pass the test.
    while (position < riffSize && uint64_t{position} + 8 <= fileSize && !(haveFormat && haveData)) {
        uint8_t chunk[8];
        if (!in.Seek(static_cast<int32_t>(position)) || in.Read(chunk, sizeof chunk) != sizeof chunk)
            break;
        const uint32_t size = ReadLittleEndian32(chunk + 4);
        const uint32_t body = position + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormatChunk(in, size, format))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only the place and size are noted here; the samples stay in the file until Read. The
            // loop's test has shown that body is not past the file's end, so the subtraction below
            // cannot wrap.
            m_DataStart = body;
            // A size that runs past the end of the file counts only what is there.
            m_SourceSize = static_cast<uint32_t>(std::min<uint64_t>(size, fileSize - body));
            haveData = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0) {
            uint8_t count[4];
            if (size >= 4 && in.Read(count, 4) == 4)
                factSamples = ReadLittleEndian32(count);
        }
        const uint64_t next = uint64_t{body} + size;
        if (next >= riffSize || next > fileSize)
            break;
        // The cast loses nothing, as next is below the 32-bit riffSize. Each pass moves on by at
        // least the 8 header bytes, so even chunks of size 0 cannot hold the loop.
        position = static_cast<uint32_t>(next);
    }
    if (!haveFormat || !haveData)
        return false;

    if (format.formatTag == platform::kWaveFormatPcm) {
        m_Format.channels = format.channels;
        // The format's field is signed: a larger rate would turn negative without the limit.
        m_Format.samplesPerSecond = static_cast<int32_t>(std::min<uint32_t>(format.samplesPerSecond, INT32_MAX));
        m_Format.bitsPerSample = format.bitsPerSample;
        if (!m_Format.IsValid())
            return false;
        m_DecodedSize = m_SourceSize;
    } else {
        m_Decoder = platform::WaveDecoder::Create(format);
        if (!m_Decoder)
            return false;
        m_Format = m_Decoder->GetPcmFormat();
        if (!m_Format.IsValid())
            return false;
        // The sample count comes from the file: never more than the stored blocks can give.
        const uint64_t stated = uint64_t{factSamples} * static_cast<uint32_t>(m_Format.GetBlockAlign());
        // With 1000 stated samples and 2-byte frames this is 2000 bytes, or less if the stored
        // blocks decode to less.
        m_DecodedSize = static_cast<uint32_t>(std::min(stated, m_Decoder->GetPcmBytesOf(m_SourceSize)));
        m_Block.resize(m_Decoder->GetBlockBytes());
        // The vector counts 16-bit samples, hence half the block's PCM bytes.
        m_Decoded.resize(m_Decoder->GetBlockPcmBytes() / 2);
    }
    // The scan left the file just behind a chunk it read, not at the first sample.
    return Seek(0);
}

bool CWaveSoundReader::DecodeNextBlock()
{
    // The last block may be short: with 1000 bytes stored and blocks of 512, the second read asks
    // for 488. At the end of the data this is 0 and the call fails.
    const uint32_t bytes = std::min(m_Decoder->GetBlockBytes(), m_SourceSize - m_Consumed);
    if (bytes == 0 || m_File->Read(m_Block.data(), bytes) != bytes)
        return false;
    m_Consumed += bytes;
    m_DecodedBytes = m_Decoder->DecodeBlock(m_Block.data(), bytes, m_Decoded.data());
    m_DecodedTaken = 0;
    return m_DecodedBytes > 0;
}

uint32_t CWaveSoundReader::Read(void* to, uint32_t bytes)
{
    if (!m_File)
        return 0;
    if (!m_Decoder) {
        // Never past the data chunk, into whatever chunks follow it.
        const uint32_t position = Tell();
        return CSoundReader::Read(to, std::min(bytes, m_SourceSize - std::min(position, m_SourceSize)));
    }
    // m_Delivered never exceeds m_DecodedSize, so the difference cannot wrap, and at the end it
    // makes the read return 0.
    bytes = std::min(bytes, m_DecodedSize - m_Delivered);
    auto* const out = static_cast<uint8_t*>(to);
    uint32_t done = 0;
    while (done < bytes) {
        if (m_DecodedTaken == m_DecodedBytes && !DecodeNextBlock()) {
            // The stored data ended before the stated length: the rest is silence.
            std::memset(out + done, 0, bytes - done);
            // The silence counts as delivered, so the caller still gets the full m_DecodedSize
            // bytes.
            done = bytes;
            break;
        }
        // A block's leftover stays in m_Decoded for the next call, so reads need not match block
        // borders.
        const uint32_t take = std::min(bytes - done, m_DecodedBytes - m_DecodedTaken);
        std::memcpy(out + done, reinterpret_cast<const uint8_t*>(m_Decoded.data()) + m_DecodedTaken, take);
        m_DecodedTaken += take;
        done += take;
    }
    m_Delivered += done;
    return done;
}

uint32_t CWaveSoundReader::Tell()
{
    if (m_Decoder)
        return m_Delivered;
    const uint32_t position = CSoundReader::Tell();
    return position > m_DataStart ? position - m_DataStart : 0;
}

bool CWaveSoundReader::Seek(uint32_t position)
{
    if (!m_File)
        return false;
    position = std::min(position, m_DecodedSize);
    if (!m_Decoder)
        return CSoundReader::Seek(m_DataStart + position);
    // Compressed data decodes from the start of the data onwards.
    m_Consumed = m_Delivered = m_DecodedBytes = m_DecodedTaken = 0;
    if (!CSoundReader::Seek(m_DataStart))
        return false;
    uint8_t skipped[4096];
    // Decodes and throws away everything before the target: position 10000 takes reads of 4096,
    // 4096 and 1808 bytes, so a far seek costs as much as playing up to it.
    while (m_Delivered < position) {
        if (Read(skipped, std::min<uint32_t>(sizeof skipped, position - m_Delivered)) == 0)
            return false;
    }
    return true;
}

void CWaveSoundReader::Close()
{
    m_Decoder.reset();
    // Assigning an empty vector gives the memory back, where clear would keep the capacity.
    m_Block = std::vector<uint8_t>();
    m_Decoded = std::vector<int16_t>();
    m_DataStart = m_DecodedBytes = m_DecodedTaken = m_Delivered = m_Consumed = 0;
    m_DecodedSize = m_SourceSize = 0;
    CSoundReader::Close();
}
