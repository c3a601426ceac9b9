#include "sound/SoundDS.h"

#include "core/timing/PerformanceMonitor.h"
#include "sound/SoundDeviceDS.h"
#include "sound/SoundReader.h"

#include <algorithm>
#include <cstring>

namespace {

CPerformanceMonitor g_SoundLoadMonitor("SoundLaod", 0, 0.0f);

// Every output level at or below this is silence.
constexpr int32_t kSilentLevel = -3333;

// The most decoded data one sound holds; a file that claims more is refused rather than allocated.
constexpr uint32_t kMaxSoundBytes = 256u << 20;

} // namespace

CSoundDS::CSoundDS() = default;

CSoundDS::~CSoundDS() = default;

bool CSoundDS::Init()
{
    CSound::Init();
    m_Format = platform::PcmFormat();
    return true;
}

bool CSoundDS::Copy(CSound* source)
{
    if (!CSoundDeviceDS::HasOutput())
        return false;
    if (!CSound::Copy(source))
        return false;
    const auto* const sourceDS = dynamic_cast<const CSoundDS*>(source);
    if (!sourceDS || !sourceDS->m_Buffer)
        return false;
    m_Format = sourceDS->m_Format;
    m_Buffer = sourceDS->m_Buffer->Duplicate();
    if (!m_Buffer)
        return false;
    // The duplicate starts at its source's pan, but the copy was centred before it had a buffer; a later SetPan
    // to the same value would change nothing and leave it playing off to the side.
    m_Buffer->SetPan(m_Pan);
    return true;
}

bool CSoundDS::Load(const char* fileName, uint32_t openFlags)
{
    const CPerformanceMonitorScope measure(g_SoundLoadMonitor);
    if (!CSoundDeviceDS::HasOutput())
        return false;
    m_Buffer.reset();
    std::unique_ptr<CSoundReader> reader = CreateSoundReader(fileName, openFlags);
    if (!reader)
        return false;
    const platform::PcmFormat format = reader->GetFormat();
    const uint32_t align = static_cast<uint32_t>(format.GetBlockAlign());
    const uint32_t size = reader->GetSize() / align * align;
    if (size == 0 || size > kMaxSoundBytes)
        return false;
    m_Format = format;
    m_DataSize = size;
    m_Flags &= ~(kSoundStereo | kSound16Bit);
    if (format.channels > 1)
        m_Flags |= kSoundStereo;
    if (format.bitsPerSample == 16)
        m_Flags |= kSound16Bit;

    std::unique_ptr<platform::AudioBuffer> buffer = platform::GetAudioDevice().CreateBuffer(format, size);
    if (!buffer)
        return false;
    uint8_t* region = nullptr;
    uint8_t* unused = nullptr;
    uint32_t regionBytes = 0;
    uint32_t unusedBytes = 0;
    if (!buffer->Lock(0, size, region, regionBytes, unused, unusedBytes))
        return false;
    const uint32_t got = reader->Read(region, regionBytes);
    // A file that delivers less than it announced leaves silence, not stale bytes, behind its samples.
    if (got < regionBytes)
        std::memset(region + got, format.bitsPerSample == 8 ? 0x80 : 0, regionBytes - got);
    reader.reset();
    if (!buffer->Unlock(regionBytes, 0))
        return false;
    buffer->SetFrequency(format.samplesPerSecond);
    buffer->SetVolume(0);
    buffer->SetPan(0);
    m_Buffer = std::move(buffer);
    m_CurrentFrequency = m_NaturalFrequency = format.samplesPerSecond;
    return true;
}

void CSoundDS::Play(uint32_t flags)
{
    if (!CSoundDeviceDS::HasOutput())
        return;
    if (PlaySound(flags) && m_Buffer) {
        m_Buffer->SetCurrentPosition(0);
        m_Buffer->Play(IsLooping());
    }
}

bool CSoundDS::SetOutputVolume(int32_t level)
{
    if (!m_Buffer)
        return false;
    m_Buffer->SetVolume(level <= kSilentLevel ? platform::kVolumeSilent : level);
    return true;
}

bool CSoundDS::SetFrequency(int32_t hz)
{
    LoadAndDecompress();
    if (hz == m_CurrentFrequency || !m_Buffer)
        return false;
    if (hz >= platform::kMinFrequency && hz <= platform::kMaxFrequency) {
        m_Buffer->SetFrequency(hz);
        m_CurrentFrequency = hz;
    }
    return true;
}

bool CSoundDS::SetPan(int32_t pan)
{
    LoadAndDecompress();
    if (pan == m_Pan)
        return false;
    m_Pan = pan;
    if (m_Buffer)
        m_Buffer->SetPan(pan);
    return true;
}

bool CSoundDS::Stop()
{
    const bool wasPlaying = IsPlaying();
    GetSoundDevice().RemoveFromPlayingList(this);
    if (!wasPlaying)
        return false;
    m_Buffer->Stop();
    return true;
}

bool CSoundDS::Unload()
{
    CSound::Unload();
    m_Buffer.reset();
    return true;
}

bool CSoundDS::IsPlaying()
{
    return m_Buffer && m_Buffer->IsPlaying();
}
