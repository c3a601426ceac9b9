#pragma once

#include <cstdint>
#include <memory>

class CSoundStreamState;

// One sound file played through a looping ring buffer that is refilled from the file's reader while it plays: music,
// too long to decode whole. The refill runs every 50 ms on a timer's thread, or from Pump on the game's thread when
// the setting "Use Threaded Stream" is 0. A stream built while there is no sound output has no state: it never
// plays and every operation does nothing.
//
// The timer's thread works on the state's own ring buffer, reader and flags only; it touches no engine string, pooled
// object or monitor. The flags both threads read are atomic, and everything else of the state belongs to the refill
// while the stream plays and to the game's thread once the timer is killed.
class CSoundStream {
public:
    static constexpr uint32_t kRingBytes = 200000;
    // A refill writes only when at least this much of the ring has been played.
    static constexpr uint32_t kLeastRefillBytes = 40000;
    static constexpr uint32_t kRefillPeriodMs = 50;

    CSoundStream();
    // Closes the stream.
    virtual ~CSoundStream();
    CSoundStream(const CSoundStream&) = delete;
    CSoundStream& operator=(const CSoundStream&) = delete;

    // True from a successful Start until the refill stops the buffer (the end of a one-shot file, or a stop).
    bool IsPlaying() const;
    // Plays the file from `startOffset` bytes of its PCM data; a looping stream joins its end to its start. False
    // without state, for an empty name, and when the file cannot be read or no buffer can be had.
    [[nodiscard]] bool Start(const char* fileName, uint32_t startOffset, bool looping);
    // Once per update step: refills when the stream is not threaded, and finishes a stop the refill asked for.
    void Pump();
    // Stops a playing stream at once; never waits on the timer's thread for more than one refill.
    void Stop();
    // Stops and frees everything: the stream never plays again.
    void Close();
    // The stream's own level in hundredths of a decibel. Above -3333 the buffer plays at the level plus the device's
    // master offset, within -10000..0; at -3333 or below it is silent. The effects' volume scale does not apply.
    void SetVolume(int32_t level);
    int32_t GetVolume() const;
    bool IsThreaded() const { return m_Threaded; }

    // One refill of the ring buffer; what the timer calls with the state.
    static void Refill(CSoundStreamState& state);

private:
    // Kills the timer, then stops the buffer when it still plays and lets the reader go.
    void Halt();

    bool m_Threaded = true;
    std::unique_ptr<CSoundStreamState> m_State;
};
