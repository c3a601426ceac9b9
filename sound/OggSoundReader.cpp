/*
 * Decodes Ogg Vorbis data from a memory copy of the file, which vorbisfile reaches through the
 * four callbacks below. Open loads the copy, attaches the decoder and derives the format and
 * sizes; Read, Tell and Seek then work in bytes of decoded PCM. These three and Close hold
 * m_DecoderLock, which is not recursive, so none of them may call another. Open takes the lock
 * just inside its Close call and has to finish before another thread uses the reader.
 */
#include "sound/OggSoundReader.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace {

size_t ReadCallback(void* to, size_t size, size_t count, void* source)
{
    auto* const data = static_cast<CMemFileBuf*>(source);
    if (size == 0 || count == 0)
        return 0;
    // Caps the request at 32 bits and rounds it down to whole items: with size 4, a capped
    // 4294967295 becomes 4294967292.
    const size_t wanted = std::min<size_t>(size * count, UINT32_MAX) / size * size;
    return data->Read(to, static_cast<uint32_t>(wanted)) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    auto* const data = static_cast<CMemFileBuf*>(source);
    switch (whence) {
    case SEEK_SET:
        return offset >= 0 && offset <= INT32_MAX && data->Seek(static_cast<int32_t>(offset)) ? 0 : -1;
    case SEEK_CUR:
        return offset >= INT32_MIN && offset <= INT32_MAX && data->SeekRelative(static_cast<int32_t>(offset)) ? 0
                                                                                                          : -1;
    case SEEK_END:
        // To the end of the data whatever the offset: vorbisfile only asks for the end itself.
        return data->Seek(static_cast<int32_t>(data->GetSize())) ? 0 : -1;
    default:
        return -1;
    }
}

int CloseCallback(void*)
{
    // The reader owns the memory file and frees it itself.
    return 0;
}

long TellCallback(void* source)
{
    return static_cast<CMemFileBuf*>(source)->Tell();
}

} // namespace

COggSoundReader::COggSoundReader() = default;

COggSoundReader::~COggSoundReader()
{
    COggSoundReader::Close();
}

bool COggSoundReader::Open(std::unique_ptr<CFile> file)
{
    Close();
    if (!file)
        return false;
    file->ReturnTo(0);
    m_Data = LoadWholeFile(*file);
    file.reset();
    if (!m_Data)
        return false;
    m_Decoder = std::make_unique<OggVorbis_File>();
    const ov_callbacks callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
    if (ov_open_callbacks(m_Data.get(), m_Decoder.get(), nullptr, 0, callbacks) != 0) {
        m_Decoder.reset();
        return false;
    }
    // Set as soon as vorbisfile holds resources: if a check below fails, the next Close still runs
    // ov_clear.
    m_Open = true;
    const vorbis_info* const info = ov_info(m_Decoder.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(m_Decoder.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2 || frames < 0)
        return false;
    m_Format.channels = info->channels;
    m_Format.samplesPerSecond = static_cast<int32_t>(std::min<long>(info->rate, INT32_MAX));
    m_Format.bitsPerSample = 16;
    if (!m_Format.IsValid())
        return false;
    // Frames count once for both channels, so 44100 stereo frames make 44100 * 2 * 2 = 176400
    // bytes. The product is taken in 64 bits and then capped.
    m_DecodedSize = static_cast<uint32_t>(std::min<uint64_t>(uint64_t(frames) * info->channels * 2, UINT32_MAX));
    m_SourceSize = m_Data->GetSize();
    return true;
}

uint32_t COggSoundReader::Read(void* to, uint32_t bytes)
{
    const std::lock_guard<std::mutex> lock(m_DecoderLock);
    if (!m_Open)
        return 0;
    auto* const out = static_cast<char*>(to);
    uint32_t done = 0;
    while (done < bytes) {
        int section = 0;
        const int chunk = static_cast<int>(std::min<uint32_t>(bytes - done, 1u << 20));
        const long got = ov_read(m_Decoder.get(), out + done, chunk, 0, 2, 1, &section);
        // A gap or a damaged section is skipped, so that it does not pass for the end of the
        // sound.
        if (got == OV_HOLE || got == OV_EBADLINK)
            continue;
        if (got <= 0)
            break;
        done += static_cast<uint32_t>(got);
    }
    return done;
}

uint32_t COggSoundReader::Tell()
{
    const std::lock_guard<std::mutex> lock(m_DecoderLock);
    if (!m_Open)
        return 0;
    const double seconds = ov_time_tell(m_Decoder.get());
    // Time becomes a byte position: 2 seconds at 44100 Hz with 4-byte blocks give 352800. Seek
    // divides by the same product. A negative error code from vorbisfile ends up as 0.
    const double position = seconds * m_Format.GetBlockAlign() * m_Format.samplesPerSecond;
    return position <= 0 ? 0 : static_cast<uint32_t>(std::min<double>(position, UINT32_MAX));
}

bool COggSoundReader::Seek(uint32_t position)
{
    const std::lock_guard<std::mutex> lock(m_DecoderLock);
    if (!m_Open)
        return false;
    const double bytesPerSecond = double(m_Format.GetBlockAlign()) * m_Format.samplesPerSecond;
    return ov_time_seek(m_Decoder.get(), position / bytesPerSecond) == 0;
}

void COggSoundReader::Close()
{
    const std::lock_guard<std::mutex> lock(m_DecoderLock);
    if (m_Open)
        ov_clear(m_Decoder.get());
    m_Open = false;
    // The decoder goes before the data that its callbacks read.
    m_Decoder.reset();
    m_Data.reset();
    CSoundReader::Close();
}
