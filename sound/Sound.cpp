/*
 * Holds the part of a sound that does not depend on the output: deferred loading, copying, level
 * mapping and the decision whether a play may start. A sound can wait with a file name in
 * m_DeferredName or with a source in m_PendingSource; LoadAndDecompress settles both, and
 * SetVolume, GetNaturalFrequency and PlaySound call it, so the first use decodes. Overlapping
 * plays go to a chain of copies linked by m_NextCopy, which GetAnAvailableCopy walks and extends.
 */
#include "sound/Sound.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/timing/PerformanceMonitor.h"
#include "sound/SoundDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

CPerformanceMonitor g_PlaySoundMonitor("PlaySound", 0, 0.0f);
CPerformanceMonitor g_PlaySoundCopyMonitor("PlaySoundCopy", 0, 0.0f);
CPerformanceMonitor g_CopyMonitor("Sound_Copy", 0, 0.0f);
CPerformanceMonitor g_GetAnAvailableCopyMonitor("Sound_GetAnAvailableCopy", 0, 0.0f);
CPerformanceMonitor g_ReadingMonitor("ReadingSoundData", 0, 0.0f);
CPerformanceMonitor g_DecompressMonitor("LoadingSoundAndDecompressing", 0, 0.0f);

} // namespace

CSound::CSound() = default;

CSound::~CSound()
{
    // A copy still waiting for this sound would otherwise decode from a deleted source.
    for (CSound* waiting : m_WaitingCopies)
        waiting->m_PendingSource = nullptr;
    m_WaitingCopies.clear();
    // Takes this sound off its source's waiting list, which would otherwise keep a pointer to a
    // deleted sound.
    DropPendingSource();
    GetSoundDevice().RemoveFromPlayingList(this);
}

bool CSound::Init()
{
    m_Category = 0;
    m_DataSize = 0;
    m_DeferredName = CJString();
    DropPendingSource();
    m_Flags = 0;
    m_CurrentFrequency = 22050;
    m_LastStartTick = 0;
    m_NextCopy = nullptr;
    m_NextPlaying = nullptr;
    m_NaturalFrequency = 22050;
    m_Pan = 0;
    m_ListIndex = -1;
    m_Volume = 0;
    return true;
}

void CSound::SetLooping(bool looping)
{
    if (looping)
        m_Flags |= kSoundLooping;
    else
        m_Flags &= ~kSoundLooping;
}

void CSound::DropPendingSource()
{
    if (!m_PendingSource)
        return;
    std::vector<CSound*>& waiting = m_PendingSource->m_WaitingCopies;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    m_PendingSource = nullptr;
}

bool CSound::Open(const char* fileName, bool looping, bool deferred, uint32_t openFlags)
{
    Stop();
    Init();
    // Nothing is read yet, so a missing file still answers true here and shows up at the first
    // use.
    if (deferred) {
        m_DeferredName = fileName ? fileName : "";
        SetLooping(looping);
        return true;
    }
    if (!Load(fileName, openFlags))
        return false;
    m_Flags |= kSoundLoaded;
    SetLooping(looping);
    // Nothing may be pending from here on: SetVolume calls LoadAndDecompress, which would open the
    // sound again.
    m_DeferredName = CJString();
    DropPendingSource();
    SetVolume(0);
    SetPan(0);
    LoadAndDecompress();
    SetFrequency(m_NaturalFrequency);
    return true;
}

void CSound::ReadData()
{
    if (m_DeferredName.IsEmpty() || IsMemoryFileBufName(m_DeferredName.GetText()))
        return;
    const CPerformanceMonitorScope measure(g_ReadingMonitor);
    std::unique_ptr<CMemFileBuf> buffer = LoadFileToMemory(m_DeferredName.GetText(), kOpenRead);
    // The buffer's name replaces the file's, so the later decode reads from memory and a second
    // ReadData does nothing. If reading fails, the file name stays and decoding can still try it.
    if (buffer)
        m_DeferredName = GetMemoryFileBufName(std::move(buffer), m_DeferredName.GetText());
}

void CSound::LoadAndDecompress()
{
    if (m_DeferredName.IsNotEmpty()) {
        const CPerformanceMonitorScope measure(g_DecompressMonitor);
        // Open starts with Init, which would forget what the sound was given while it waited: the name (so that a
        // failed decode can be tried again), its category, its list entry, its level and the tick of its last
        // start (a first play that decodes must still count against the one-start-per-tick rule).
        const CJString name = m_DeferredName;
        const int32_t category = m_Category;
        const int32_t listIndex = m_ListIndex;
        const int32_t volume = m_Volume;
        const uint32_t lastStartTick = m_LastStartTick;
        if (!Open(name.GetText(), IsLooping(), false, 0)) {
            m_DeferredName = name;
            m_Flags &= ~kSoundLoaded;
        }
        m_Category = category;
        m_ListIndex = listIndex;
        // Restores just the stored level; the output gets it from the SetVolume call around this
        // one or from PlaySound.
        m_Volume = volume;
        m_LastStartTick = lastStartTick;
    }
    if (m_PendingSource) {
        CSound* const source = m_PendingSource;
        source->LoadAndDecompress();
        // Copy resets looping and pan and takes the source's level, so the values given to this
        // sound while it waited are set aside.
        const bool looping = IsLooping();
        const int32_t pan = m_Pan;
        const int32_t volume = m_Volume;
        DropPendingSource();
        Copy(source);
        SetLooping(looping);
        SetVolume(volume);
        SetPan(pan);
    }
}

void CSound::Preload(bool decode)
{
    if (decode)
        LoadAndDecompress();
    else
        ReadData();
}

void CSound::SetVolume(int32_t level)
{
    m_Volume = level;
    LoadAndDecompress();
    const CSoundDevice& device = GetSoundDevice();
    // In 64 bits: the master offset comes from the settings file and may lie anywhere in 32 bits.
    const auto v = static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} + device.GetVolumeOffset(), -10000, 0));
    // In single precision, truncated toward zero: scale 0.5 maps level 0 to -1666.
    const float mapped = static_cast<float>(v + 3333) * device.GetVolumeScale() - 3333.0f;
    // The scale pivots on -3333, which maps to itself at every scale. With offset -500 and scale
    // 1, level -1000 gives -1500; with scale 0 the result is -3333 for every level.
    SetOutputVolume(static_cast<int32_t>(mapped));
}

int32_t CSound::GetNaturalFrequency()
{
    // Until it is decoded, a sound still has Init's 22050.
    LoadAndDecompress();
    return m_NaturalFrequency;
}

bool CSound::Copy(CSound* source)
{
    if (!source || source == this)
        return false;
    const CPerformanceMonitorScope measure(g_CopyMonitor);
    if (source->IsDecodePending()) {
        DropPendingSource();
        m_PendingSource = source;
        source->m_WaitingCopies.push_back(this);
        return false;
    }
    // Unload comes before Init, which would merely forget m_NextCopy instead of handing the old
    // copy to DeleteSound.
    Unload();
    Init();
    m_Category = source->m_Category;
    m_Flags = source->m_Flags;
    m_CurrentFrequency = source->m_CurrentFrequency;
    m_NaturalFrequency = source->m_NaturalFrequency;
    m_Pan = source->m_Pan;
    m_ListIndex = source->m_ListIndex;
    m_Volume = source->m_Volume;
    m_DataSize = 0;
    m_NextCopy = nullptr;
    m_NextPlaying = nullptr;
    m_LastStartTick = 0;
    SetVolume(m_Volume);
    SetPan(0);
    SetLooping(false);
    LoadAndDecompress();
    SetFrequency(m_NaturalFrequency);
    return true;
}

bool CSound::Unload()
{
    Stop();
    // The buffer is released before the name is cleared, since the name is what identifies it.
    if (IsMemoryFileBufName(m_DeferredName.GetText()))
        ReleaseMemoryFileBuf(m_DeferredName.GetText());
    m_DeferredName = CJString();
    DropPendingSource();
    if (m_NextCopy) {
        CSound* const next = m_NextCopy;
        m_NextCopy = nullptr;
        GetSoundDevice().DeleteSound(next);
    }
    return true;
}

bool CSound::PlaySound(uint32_t flags)
{
    const CPerformanceMonitorScope measure(g_PlaySoundMonitor);
    CSoundDevice& device = GetSoundDevice();
    // Out of the list, this sound neither counts against its own category's limit nor gets picked
    // as the quietest.
    device.RemoveFromPlayingList(this);
    // A sound turned away below may still be audible; it stays in the list, so the limit still counts it and
    // StopAllSounds still reaches it.
    auto turnAway = [&]() {
        if (IsPlaying())
            device.AddToPlayingList(this);
        return false;
    };

    if (device.CountPlaying(m_Category) >= kMaxPlayingPerCategory) {
        // With 32 playing and the quietest at -500, a newcomer at -500 is turned away, while one
        // at -400 stops the quietest and goes on.
        CSound* const quietest = device.FindQuietestPlaying(m_Category);
        if (quietest && quietest->m_Volume >= m_Volume)
            return turnAway();
        if (quietest)
            quietest->Stop();
    }
    // Decoding waits until the limit is passed, so a sound refused there costs none.
    LoadAndDecompress();
    if ((flags & kPlayOverlap) && IsPlaying()) {
        const CPerformanceMonitorScope measureCopy(g_PlaySoundCopyMonitor);
        // The copy runs its own Play, so this sound answers false and its output goes on
        // undisturbed. Getting itself back means no copy was available, and nothing new starts.
        if (CSound* const copy = GetAnAvailableCopy()) {
            if (copy != this)
                copy->Play(flags);
        }
        return turnAway();
    }
    if (IsLooping() && IsPlaying())
        return turnAway();
    // Maps the level again, so a master offset or scale changed since the last play takes effect.
    SetVolume(m_Volume);
    device.AddToPlayingList(this);
    return true;
}

// Walks the chain to the first idle member and adds a copy at its end when each one is busy: with
// the sound and one copy playing, the call reaches the copy, which makes a second copy and returns
// it. Each member visited is stamped with the tick, so another call in the same tick gets null at
// the head. At the category limit the member reached is returned even if it is playing.
CSound* CSound::GetAnAvailableCopy()
{
    const CPerformanceMonitorScope measure(g_GetAnAvailableCopyMonitor);
    CSoundDevice& device = GetSoundDevice();
    if (m_LastStartTick >= device.GetTick())
        return nullptr;
    m_LastStartTick = device.GetTick();
    if (device.CountPlaying(m_Category) >= kMaxPlayingPerCategory)
        return this;
    if (!IsPlaying()) {
        device.RemoveFromPlayingList(this);
        return this;
    }
    if (!m_NextCopy) {
        CSound* const copy = device.NewSound();
        if (!copy)
            return this;
        if (!copy->Copy(this)) {
            device.DeleteSound(copy);
            return this;
        }
        m_NextCopy = copy;
    }
    return m_NextCopy->GetAnAvailableCopy();
}
