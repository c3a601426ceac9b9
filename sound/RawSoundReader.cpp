/*
 * Takes the file's bytes as samples without decoding them, so the source and decoded sizes are the
 * same.
 */
#include "sound/RawSoundReader.h"

#include "core/files/File.h"

bool CRawSoundReader::Open(std::unique_ptr<CFile> file)
{
    Close();
    if (!file)
        return false;
    m_File = std::move(file);
    m_SourceSize = m_DecodedSize = m_File->GetSize();
    m_Format.channels = 1;
    m_Format.samplesPerSecond = 22050;
    m_Format.bitsPerSample = 16;
    return true;
}
