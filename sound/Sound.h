#pragma once

#include "core/strings/JString.h"

#include <cstdint>
#include <vector>

class CSoundDevice;

// Bits of CSound's flags. Stereo and 16-bit describe the decoded data.
enum : uint32_t {
    kSoundStereo = 1u << 2,
    kSoundLooping = 1u << 3,
    kSoundLoaded = 1u << 4,
    kSound16Bit = 1u << 6,
};

// Bit 0 of the play flags: a sound that is playing already lets a copy of itself play instead of restarting.
enum : uint32_t { kPlayOverlap = 1u };

// Most sounds of one category that play at once; a newcomer must be louder than the quietest of them.
inline constexpr int32_t kMaxPlayingPerCategory = 32;

// One sound: its decoded samples, level, pan and frequency, able to play, stop and restart, and to hand out copies
// of itself so that it can overlap itself. Made by the device's NewSound, deleted through its DeleteSound. Sounds may
// be registered by file name and decoded on first use. Main thread only.
class CSound {
public:
    CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Back to a new sound's values: category 0, frequencies 22050, pan 0, level 0, no data.
    virtual bool Init();
    // Becomes a copy that shares the source's data; when the source is not decoded yet the copy is made at this
    // sound's first use and false is answered now.
    virtual bool Copy(CSound* source);
    virtual void Play(uint32_t flags) = 0;
    // Hands an already mapped level to the output.
    virtual bool SetOutputVolume(int32_t level) = 0;
    virtual bool SetFrequency(int32_t hz) = 0;
    virtual bool SetPan(int32_t pan) = 0;
    // True when the sound was playing.
    virtual bool Stop() = 0;
    // Stops, drops the data and every copy of the chain.
    virtual bool Unload();
    virtual ~CSound();
    virtual bool IsPlaying() = 0;
    // Decodes the file into playable data.
    [[nodiscard]] virtual bool Load(const char* fileName, uint32_t openFlags) = 0;

    // Deferred: only remembers the file (and whether it loops) until the sound is first used.
    [[nodiscard]] bool Open(const char* fileName, bool looping, bool deferred, uint32_t openFlags);
    // Reads a registered file into memory, undecoded.
    void ReadData();
    // Decodes a registered file, or makes a copy asked for before its source was decoded.
    void LoadAndDecompress();
    // Decodes (true) or only reads (false).
    void Preload(bool decode);
    // The sound's own level; what reaches the output is mapped through the device's master offset and scale.
    void SetVolume(int32_t level);
    int32_t GetNaturalFrequency();
    void SetListIndex(int32_t index) { m_ListIndex = index; }
    // This sound or a member of its copy chain that may start now, or null (one start per device tick each).
    CSound* GetAnAvailableCopy();
    // The shared part of Play: true when the back end is to rewind and start the output.
    bool PlaySound(uint32_t flags);

    int32_t GetCategory() const { return m_Category; }
    void SetCategory(int32_t category) { m_Category = category; }
    uint32_t GetDataSize() const { return m_DataSize; }
    uint32_t GetFlags() const { return m_Flags; }
    bool IsLoaded() const { return (m_Flags & kSoundLoaded) != 0; }
    bool IsLooping() const { return (m_Flags & kSoundLooping) != 0; }
    int32_t GetVolume() const { return m_Volume; }
    int32_t GetPan() const { return m_Pan; }
    int32_t GetCurrentFrequency() const { return m_CurrentFrequency; }
    int32_t GetListIndex() const { return m_ListIndex; }
    uint32_t GetLastStartTick() const { return m_LastStartTick; }
    CSound* GetNextCopy() const { return m_NextCopy; }
    CSound* GetNextPlaying() const { return m_NextPlaying; }
    // The file still to be decoded, or the memory copy of it; empty once decoded.
    const CJString& GetDeferredName() const { return m_DeferredName; }
    bool IsDecodePending() const { return m_DeferredName.IsNotEmpty() || m_PendingSource != nullptr; }

protected:
    void SetLooping(bool looping);
    // Forgets the source a copy waits for, on both sides.
    void DropPendingSource();

    int32_t m_Category = 0;
    uint32_t m_DataSize = 0;
    CJString m_DeferredName;
    CSound* m_PendingSource = nullptr;
    uint32_t m_Flags = 0;
    int32_t m_CurrentFrequency = 22050;
    uint32_t m_LastStartTick = 0;
    CSound* m_NextCopy = nullptr;
    CSound* m_NextPlaying = nullptr;
    int32_t m_NaturalFrequency = 22050;
    int32_t m_Pan = 0;
    int32_t m_ListIndex = -1;
    int32_t m_Volume = 0;

private:
    friend class CSoundDevice;
    // Sounds whose pending source this one is, so none is left pointing at it when it goes.
    std::vector<CSound*> m_WaitingCopies;
};
