#pragma once

#include "sound/SoundReader.h"

#include "platform/audio/WaveDecoder.h"

// RIFF/WAVE files: PCM as stored, and the compressed formats the platform decodes (ADPCM, A-law, mu-law) turned
// into 16-bit PCM block by block.
class CWaveSoundReader : public CSoundReader {
public:
    CWaveSoundReader();
    ~CWaveSoundReader() override;

    [[nodiscard]] bool Open(std::unique_ptr<CFile> file) override;
    [[nodiscard]] uint32_t Read(void* to, uint32_t bytes) override;
    uint32_t Tell() override;
    // Relative to the first sample, for PCM and compressed data alike.
    [[nodiscard]] bool Seek(uint32_t position) override;
    void Close() override;

    bool IsCompressed() const { return m_Decoder != nullptr; }

private:
    [[nodiscard]] bool DecodeNextBlock();

    uint32_t m_DataStart = 0;
    std::unique_ptr<platform::WaveDecoder> m_Decoder;
    std::vector<uint8_t> m_Block;
    std::vector<int16_t> m_Decoded;
    uint32_t m_DecodedBytes = 0;
    uint32_t m_DecodedTaken = 0;
    uint32_t m_Delivered = 0;
    uint32_t m_Consumed = 0;
};
