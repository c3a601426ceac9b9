#pragma once

#include "sound/SoundReader.h"

#include <atomic>
#include <memory>

class CMemFileBuf;
struct OggVorbis_File;

// Ogg Vorbis files, copied into memory once and decoded from there by vorbisfile into 16-bit PCM.
class COggSoundReader : public CSoundReader {
public:
    COggSoundReader();
    ~COggSoundReader() override;

    bool Open(std::unique_ptr<CFile> file) override;
    uint32_t Read(void* to, uint32_t bytes) override;
    uint32_t Tell() override;
    bool Seek(uint32_t position) override;
    void Close() override;

private:
    std::unique_ptr<OggVorbis_File> m_Decoder;
    std::unique_ptr<CMemFileBuf> m_Data;
    bool m_Open = false;
    // A read on the refill thread and one on the main thread never decode at once.
    std::atomic<bool> m_Busy{false};
};
