/*
 * Opens a sound file and picks the reader for it, looking at the first bytes before the name.
 * CreateSoundReader passes the open file to the chosen reader, which owns it from then on. The
 * base class supplies plain byte access to that file, and without a file its reads answer 0 and
 * its seeks false.
 */
#include "sound/SoundReader.h"

#include "core/files/File.h"
#include "core/timing/PerformanceMonitor.h"
#include "sound/OggSoundReader.h"
#include "sound/RawSoundReader.h"
#include "sound/WaveSoundReader.h"

#include <algorithm>
#include <cstring>

namespace {

CPerformanceMonitor g_SoundLoadMonitor("SoundLoad", 0, 0.0f);

bool HasOggExtension(const char* fileName)
{
    const char* dot = std::strrchr(fileName, '.');
    if (!dot)
        return false;
    // A separator after the last dot means the dot belongs to a folder, as in "music.old/door",
    // and the file has no extension.
    const char* const slash = std::strpbrk(dot, "/\\");
    if (slash)
        return false;
    const char* const extension = dot + 1;
    // Setting bit 0x20 makes capitals match too. A short extension fails at its terminating zero,
    // so nothing behind the string is read.
    return (extension[0] | 0x20) == 'o' && (extension[1] | 0x20) == 'g' && (extension[2] | 0x20) == 'g' &&
           extension[3] == 0;
}

} // namespace

CSoundReader::CSoundReader() = default;

CSoundReader::~CSoundReader()
{
    CSoundReader::Close();
}

uint32_t CSoundReader::Read(void* to, uint32_t bytes)
{
    if (!m_File)
        return 0;
    const CPerformanceMonitorScope measure(g_SoundLoadMonitor);
    return m_File->Read(to, bytes);
}

uint32_t CSoundReader::Tell()
{
    if (!m_File)
        return 0;
    const int32_t position = m_File->GetPosition();
    return position < 0 ? 0 : static_cast<uint32_t>(position);
}

bool CSoundReader::Seek(uint32_t position)
{
    // The file takes a signed position, so anything above INT32_MAX is refused before the cast
    // could make it negative.
    return m_File && position <= INT32_MAX && m_File->Seek(static_cast<int32_t>(position));
}

void CSoundReader::Close()
{
    m_File.reset();
    // Assigning an empty vector gives the memory back, which clear() would not do.
    m_Scratch = std::vector<uint8_t>();
}

// Fills two separate regions from a single Read by way of the scratch buffer. With regions of 100
// and 50 bytes and 120 bytes read, the first gets 100 and the second 20; the remaining 30 are left
// untouched.
uint32_t CSoundReader::ReadInto(void* first, uint32_t firstBytes, void* second, uint32_t secondBytes)
{
    if (!second || secondBytes == 0)
        return Read(first, firstBytes);
    const uint64_t total = uint64_t{firstBytes} + secondBytes;
    try {
        if (m_Scratch.size() < total)
            m_Scratch.resize(total);
    } catch (...) {
        // Without scratch memory nothing is read, and the file position stays where it was.
        return 0;
    }
    const uint32_t got = Read(m_Scratch.data(), static_cast<uint32_t>(total));
    const uint32_t toFirst = std::min(got, firstBytes);
    std::memcpy(first, m_Scratch.data(), toFirst);
    if (got > firstBytes)
        std::memcpy(second, m_Scratch.data() + firstBytes, got - firstBytes);
    return got;
}

std::unique_ptr<CSoundReader> CreateSoundReader(const char* fileName, uint32_t openFlags)
{
    if (!fileName)
        return nullptr;
    auto file = std::make_unique<CFile>();
    if (!file->Open(fileName, openFlags | kOpenRead))
        return nullptr;
    uint8_t header[12] = {};
    const uint32_t got = file->Read(header, sizeof header);
    // The reader must find the file at its beginning, so the bytes taken for the test are given
    // back.
    file->ReturnTo(0);
    std::unique_ptr<CSoundReader> reader;
    // Content wins over the name: a wave file called "door.ogg" still gets the wave reader. Bytes
    // 4 to 7 hold the RIFF size, which differs from file to file and is not compared.
    if (got == sizeof header && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0)
        reader = std::make_unique<CWaveSoundReader>();
    else if (HasOggExtension(fileName))
        reader = std::make_unique<COggSoundReader>();
    else
        reader = std::make_unique<CRawSoundReader>();
    if (!reader->Open(std::move(file)))
        return nullptr;
    return reader;
}
