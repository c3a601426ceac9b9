#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Sound buffers and the mixer that plays them. A buffer holds PCM samples (8-bit unsigned or 16-bit signed
// little-endian, mono or stereo, at any rate) and plays them with its own volume, pan and frequency; duplicates share
// the samples. The mixer sums every playing buffer at 44,100 Hz, 16-bit, stereo or mono, into an output: SDL2 audio,
// or a null output that mixes as the clock (the test clock in tests) moves on and can keep what it mixed.
namespace platform {

constexpr int32_t kMixRate = 44100;

// Levels in hundredths of a decibel: 0 plays the samples as recorded, -10000 is silence; pan attenuates the channel
// opposite its side by |pan| hundredths of a decibel.
constexpr int32_t kVolumeSilent = -10000;
constexpr int32_t kVolumeFull = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
constexpr int32_t kMinFrequency = 100;
constexpr int32_t kMaxFrequency = 100000;

struct PcmFormat {
    int32_t channels = 1;        // 1 or 2
    int32_t samplesPerSecond = 22050;
    int32_t bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)

    int32_t GetBlockAlign() const { return channels * bitsPerSample / 8; }
    bool IsValid() const;
};

class AudioMixer;
struct AudioSamples;

// One playable buffer. Every operation is safe against the mixer running on the output's thread.
class AudioBuffer {
public:
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    // A new buffer over the same samples, stopped at position 0, with this one's volume, pan and frequency.
    std::unique_ptr<AudioBuffer> Duplicate();

    const PcmFormat& GetFormat() const { return m_Format; }
    uint32_t GetSize() const { return m_Size; }

    // Hands out the bytes from offset on, in two regions when they run past the end of the buffer (the second then
    // starts at byte 0). The regions hold the buffer's bytes as they are; what is written there reaches the buffer
    // at Unlock, which takes the counts written to each region. One lock at a time per buffer.
    [[nodiscard]] bool Lock(uint32_t offset, uint32_t bytes, uint8_t*& first, uint32_t& firstBytes, uint8_t*& second,
                            uint32_t& secondBytes);
    bool Unlock(uint32_t firstWritten, uint32_t secondWritten);

    // Starts from the current position; a looping buffer wraps at its end, another one stops there.
    void Play(bool looping);
    // Stops where it is; Play goes on from there.
    void Stop();
    bool IsPlaying();
    bool SetCurrentPosition(uint32_t byteOffset);
    // The byte the mixer reads next, and the first byte that is safe to write (ahead of the play cursor by what the
    // mixer may already have taken); both wrap within the buffer.
    void GetCurrentPosition(uint32_t& playCursor, uint32_t& writeCursor);

    // Clamped to -10000..0, -10000..10000 and 100..100000 Hz.
    void SetVolume(int32_t level);
    void SetPan(int32_t pan);
    void SetFrequency(int32_t hz);
    int32_t GetVolume() const;
    int32_t GetPan() const;
    int32_t GetFrequency() const;

private:
    friend class AudioMixer;
    friend class AudioDevice;
    AudioBuffer(AudioMixer& mixer, std::shared_ptr<AudioSamples> samples, const PcmFormat& format);

    AudioMixer& m_Mixer;
    const std::shared_ptr<AudioSamples> m_Samples;
    const PcmFormat m_Format;
    const uint32_t m_Size;
    // Mixer state, guarded by the mixer's lock.
    bool m_Playing = false;
    bool m_Looping = false;
    uint64_t m_Position = 0;   // in frames, 32.32 fixed point
    int32_t m_Volume = kVolumeFull;
    int32_t m_Pan = 0;
    int32_t m_Frequency;
    // The lock in progress, written by the caller's thread only.
    std::vector<uint8_t> m_LockedBytes;
    uint32_t m_LockOffset = 0;
    uint32_t m_LockFirstBytes = 0;
    bool m_Locked = false;
};

// The output device. Open and Close belong to the main thread.
class AudioDevice {
public:
    virtual ~AudioDevice();

    // Starts the output at 44,100 Hz, 16 bits, stereo or mono; false when no output can be had (the game then runs
    // silent). Opening an open device answers true.
    [[nodiscard]] virtual bool Open(bool stereo) = 0;
    // Stops the output; buffers stay valid but no longer play.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Changes the mix between stereo and mono; false when the device is not open.
    virtual bool SetStereo(bool stereo) = 0;
    virtual bool IsStereo() const = 0;

    // A silent buffer of `bytes` bytes in the format; null when the format is not one the mixer plays, the size is
    // 0 or not whole frames, or the memory cannot be had.
    [[nodiscard]] std::unique_ptr<AudioBuffer> CreateBuffer(const PcmFormat& format, uint32_t bytes);

    // Null output only: mixes up to the clock's time now (every buffer query does this first), and keeps what it
    // mixes from StartRecording on, interleaved when stereo. The SDL output ignores these.
    virtual void CatchUp() {}
    virtual void StartRecording() {}
    virtual std::vector<int16_t> TakeRecording() { return {}; }

protected:
    AudioDevice();
    AudioMixer& GetMixer() { return *m_Mixer; }

private:
    const std::unique_ptr<AudioMixer> m_Mixer;
};

// The device of the process, of the back end the platform runs on (SDL2 audio, or the null output when headless);
// built on first use and kept to the end of the process.
AudioDevice& GetAudioDevice();

} // namespace platform
