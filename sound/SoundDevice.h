#pragma once

#include <cstdint>
#include <vector>

class CSound;

// The process-wide sound device: the list of playing sounds (newest first), the master offset and effects scale
// every sound's level goes through, the stereo choice, the tick that limits how often a sound starts, and the
// functions run when the device shuts down. Its one implementation plays through platform/audio (CSoundDeviceDS).
// Main thread only.
class CSoundDevice {
public:
    using ExitCallback = void (*)();

    CSoundDevice() = default;
    CSoundDevice(const CSoundDevice&) = delete;
    CSoundDevice& operator=(const CSoundDevice&) = delete;

    [[nodiscard]] virtual bool Init() = 0;
    // Runs every exit callback once, in order of registration, and forgets them.
    virtual void Shutdown();
    virtual void AddExitCallback(ExitCallback callback);
    virtual ~CSoundDevice();
    // A new, initialised sound of the back end; the caller deletes it through DeleteSound.
    virtual CSound* NewSound() = 0;
    virtual bool SetStereo(bool stereo) = 0;

    // One engine update step.
    void Tick() { ++m_Tick; }
    uint32_t GetTick() const { return m_Tick; }

    // Neither touches a playing sound: the values apply at each sound's next SetVolume or play.
    bool SetVolumeScale(float scale);
    float GetVolumeScale() const { return m_VolumeScale; }
    void SetVolumeOffset(int32_t level) { m_MasterOffset = level; }
    int32_t GetVolumeOffset() const { return m_MasterOffset; }
    bool IsStereo() const { return m_Stereo; }

    bool StopAllSounds();
    // False when the sound was not in the playing list.
    bool RemoveFromPlayingList(CSound* sound);
    void AddToPlayingList(CSound* sound);
    // Category -1 matches every sound. Both drop sounds that finished by themselves from the list.
    int32_t CountPlaying(int32_t category);
    CSound* FindQuietestPlaying(int32_t category);
    CSound* GetFirstPlaying() const { return m_FirstPlaying; }
    // Unloads, then deletes; answers what Unload answered. Null is ignored.
    bool DeleteSound(CSound* sound);

protected:
    uint32_t m_Tick = 1;
    CSound* m_FirstPlaying = nullptr;
    float m_VolumeScale = 1.0f;
    int32_t m_MasterOffset = 0;
    bool m_Stereo = true;
    std::vector<ExitCallback> m_ExitCallbacks;
};

// The device, a CSoundDeviceDS built on first use and kept to the end of the process.
CSoundDevice& GetSoundDevice();
