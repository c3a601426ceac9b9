#pragma once

#include "sound/Sound.h"

#include "platform/audio/AudioDevice.h"

#include <memory>

// A sound whose decoded samples live in one buffer of the platform's mixer; copies hold duplicates of their
// source's buffer, which share its samples.
class CSoundDS : public CSound {
public:
    CSoundDS();
    ~CSoundDS() override;

    bool Init() override;
    bool Copy(CSound* source) override;
    void Play(uint32_t flags) override;
    // Levels at or below -3333 are silence.
    bool SetOutputVolume(int32_t level) override;
    // False when unchanged or without data; outside 100..100000 Hz nothing changes but true is answered.
    bool SetFrequency(int32_t hz) override;
    bool SetPan(int32_t pan) override;
    bool Stop() override;
    bool Unload() override;
    bool IsPlaying() override;
    [[nodiscard]] bool Load(const char* fileName, uint32_t openFlags) override;

    platform::AudioBuffer* GetBuffer() const { return m_Buffer.get(); }
    const platform::PcmFormat& GetFormat() const { return m_Format; }

private:
    std::unique_ptr<platform::AudioBuffer> m_Buffer;
    platform::PcmFormat m_Format;
};
