#pragma once

#include "sound/SoundReader.h"

#include <memory>
#include <mutex>

class CMemFileBuf;
struct OggVorbis_File;

// Ogg Vorbis files, copied into memory once and decoded from there by vorbisfile into 16-bit PCM.
class COggSoundReader : public CSoundReader {
public:
    COggSoundReader();
    ~COggSoundReader() override;

    [[nodiscard]] bool Open(std::unique_ptr<CFile> file) override;
    [[nodiscard]] uint32_t Read(void* to, uint32_t bytes) override;
    uint32_t Tell() override;
    [[nodiscard]] bool Seek(uint32_t position) override;
    void Close() override;

private:
    std::unique_ptr<OggVorbis_File> m_Decoder;
    std::unique_ptr<CMemFileBuf> m_Data;
    bool m_Open = false;
    // A read on the refill thread and a read, seek or tell on the main thread never use the decoder at once; the
    // second waits for the first, so that an empty read means the end of the sound and nothing else.
    std::mutex m_DecoderLock;
};
