#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFile;

// Turns a sound file into little-endian PCM bytes of a known format and total size: whole, into a sound's buffer,
// or piece by piece, into a streamed sound's ring buffer.
class CSoundReader {
public:
    CSoundReader();
    CSoundReader(const CSoundReader&) = delete;
    CSoundReader& operator=(const CSoundReader&) = delete;

    // Takes the file; false when it holds no sound this reader can deliver.
    [[nodiscard]] virtual bool Open(std::unique_ptr<CFile> file) = 0;
    virtual ~CSoundReader();
    // The PCM bytes delivered, 0 at the end of the data or on a failure.
    [[nodiscard]] virtual uint32_t Read(void* to, uint32_t bytes);
    // Position in the PCM data, in bytes; Seek (0) goes back to the first sample.
    virtual uint32_t Tell();
    [[nodiscard]] virtual bool Seek(uint32_t position);
    virtual void Close();

    // Total PCM bytes the reader delivers.
    uint32_t GetSize() const { return m_DecodedSize; }
    // Bytes of stored sample data.
    uint32_t GetSourceSize() const { return m_SourceSize; }
    const platform::PcmFormat& GetFormat() const { return m_Format; }
    // Reads first + second bytes as one run, into a region and the one after it (a ring buffer's two parts).
    [[nodiscard]] uint32_t ReadInto(void* first, uint32_t firstBytes, void* second, uint32_t secondBytes);

protected:
    platform::PcmFormat m_Format;
    std::unique_ptr<CFile> m_File;
    uint32_t m_DecodedSize = 0;
    uint32_t m_SourceSize = 0;

private:
    std::vector<uint8_t> m_Scratch;
};

// Picks the reader by the file's first bytes ("RIFF"...."WAVE") and then by its name (".ogg"; anything else is
// headerless 16-bit mono at 22050 Hz) and opens it; null when the file cannot be opened or read as sound.
[[nodiscard]] std::unique_ptr<CSoundReader> CreateSoundReader(const char* fileName, uint32_t openFlags);
