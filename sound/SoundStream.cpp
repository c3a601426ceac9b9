#include "sound/SoundStream.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/settings/IniSection.h"
#include "core/system/FatalReport.h"
#include "sound/SoundDevice.h"
#include "sound/SoundDeviceDS.h"
#include "sound/SoundReader.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/PeriodicTimer.h"

#include <algorithm>
#include <atomic>
#include <cstring>

// What the game's thread and the refill share. The atomics are read by both threads at any time; the rest is the
// refill's while the stream plays and the game's thread's before Start sets m_Playing and after the timer is killed.
class CSoundStreamState {
public:
    // The stream's own level; the game's thread only.
    int32_t m_Volume = 0;
    std::atomic<bool> m_Playing{false};
    // Set for the whole of a refill, so that two never overlap.
    std::atomic<bool> m_Busy{false};
    std::atomic<bool> m_StopRequest{false};
    std::unique_ptr<CSoundReader> m_Reader;
    // The reader's PCM bytes, and those not read yet.
    uint32_t m_Total = 0;
    uint32_t m_Remaining = 0;
    std::unique_ptr<platform::AudioBuffer> m_Buffer;
    // The next byte of the ring to fill, and the play cursor the previous refill saw.
    uint32_t m_WritePosition = 0;
    uint32_t m_LastPlayPosition = 0;
    // Bytes of real data still ahead of the play cursor once the reader's end was read.
    int32_t m_Tail = 0;
    bool m_EndReached = false;
    bool m_Looping = false;
    // Last, so that it dies first: its thread is joined before anything it reaches goes.
    platform::PeriodicTimer m_Timer;
};

namespace {

constexpr uint32_t kRing = CSoundStream::kRingBytes;

// Owned by the streamed player: an archive member read on the timer's thread must not share the archive's file.
constexpr uint32_t kStreamOpenFlags = kOpenOwnHandle | kOpenArchiveFile;

uint8_t SilenceByte(const platform::PcmFormat& format)
{
    return format.bitsPerSample == 8 ? uint8_t{0x80} : uint8_t{0};
}

uint32_t Wrap(uint64_t position)
{
    return static_cast<uint32_t>(position % kRing);
}

// Clears the busy flag however the refill ends.
class CRefillScope {
public:
    explicit CRefillScope(std::atomic<bool>& busy) : m_Busy(busy) {}
    ~CRefillScope() { m_Busy.store(false); }
    CRefillScope(const CRefillScope&) = delete;
    CRefillScope& operator=(const CRefillScope&) = delete;

private:
    std::atomic<bool>& m_Busy;
};

// The buffer back to its start, silent; "playing" is cleared last, so that the game's thread, once it sees the
// stream stopped, finds nothing of the refill's left to do.
void StopBuffer(CSoundStreamState& state)
{
    if (state.m_Buffer) {
        state.m_Buffer->Stop();
        state.m_Buffer->SetCurrentPosition(0);
    }
    state.m_WritePosition = 0;
    state.m_EndReached = false;
    state.m_Playing.store(false);
}

int32_t BufferLevel(int32_t level)
{
    if (level <= -3333)
        return platform::kVolumeSilent;
    const int64_t withMaster = int64_t{level} + GetSoundDevice().GetVolumeOffset();
    return static_cast<int32_t>(std::clamp<int64_t>(withMaster, platform::kVolumeSilent, platform::kVolumeFull));
}

} // namespace

CSoundStream::CSoundStream() : m_Threaded(GetIniSection().GetInt("Use Threaded Stream", 1) != 0)
{
    if (CSoundDeviceDS::HasOutput())
        m_State = std::make_unique<CSoundStreamState>();
}

CSoundStream::~CSoundStream()
{
    Close();
}

bool CSoundStream::IsPlaying() const
{
    return m_State && m_State->m_Playing.load();
}

int32_t CSoundStream::GetVolume() const
{
    return m_State ? m_State->m_Volume : 0;
}

bool CSoundStream::Start(const char* fileName, uint32_t startOffset, bool looping)
{
    if (!m_State || !fileName || !*fileName)
        return false;
    Stop();
    CSoundStreamState& state = *m_State;
    state.m_StopRequest = false;
    if (!CSoundDeviceDS::HasOutput()) {
        state.m_StopRequest = true;
        return false;
    }
    // A timer left from a stream that ended by itself: the game's thread takes the state over from here.
    state.m_Timer.Kill();

    state.m_Reader.reset();
    BeginQuietLoading();
    state.m_Reader = CreateSoundReader(fileName, kStreamOpenFlags);
    EndQuietLoading();
    if (!state.m_Reader) {
        state.m_StopRequest = true;
        return false;
    }
    CSoundReader& reader = *state.m_Reader;
    state.m_Total = reader.GetSize();
    state.m_Remaining = state.m_Total - std::min(startOffset, state.m_Total);
    state.m_Looping = looping;
    state.m_EndReached = false;
    state.m_Tail = 0;
    state.m_LastPlayPosition = 0;

    state.m_Buffer.reset();
    state.m_Buffer = platform::GetAudioDevice().CreateBuffer(reader.GetFormat(), kRing);
    if (!state.m_Buffer) {
        state.m_StopRequest = true;
        return false;
    }
    uint8_t* first = nullptr;
    uint8_t* second = nullptr;
    uint32_t firstBytes = 0, secondBytes = 0;
    if (!state.m_Buffer->Lock(0, kRing, first, firstBytes, second, secondBytes)) {
        state.m_Reader.reset();
        state.m_StopRequest = true;
        return false;
    }
    uint32_t written = 0;
    if (firstBytes > 0) {
        // A start the reader cannot reach plays from where it is: the music still plays.
        if (startOffset != 0)
            (void)reader.Seek(startOffset);
        const uint32_t got = reader.Read(first, std::min(firstBytes, state.m_Remaining));
        state.m_Remaining -= got;
        written = got;
        if (state.m_Remaining == 0 || got == 0) {
            state.m_EndReached = true;
            state.m_Tail = static_cast<int32_t>(got);
            std::memset(first + got, SilenceByte(reader.GetFormat()), firstBytes - got);
            written = firstBytes;
        }
    }
    state.m_Buffer->Unlock(written, 0);
    state.m_WritePosition = Wrap(written);

    if (m_Threaded && !state.m_Timer.IsRunning()) {
        CSoundStreamState* const shared = &state;
        if (!state.m_Timer.Start(kRefillPeriodMs, [shared] { Refill(*shared); }))
            ExitWithFatalError("Fatal Error", "The streamed sound's timer could not be started.");
    }
    SetVolume(state.m_Volume);
    // The refill takes over the moment the stream plays.
    state.m_Buffer->Play(true);
    state.m_Playing.store(true);
    return true;
}

void CSoundStream::Refill(CSoundStreamState& state)
{
    if (state.m_Busy.exchange(true))
        return;
    const CRefillScope scope(state.m_Busy);
    if (!state.m_Playing.load() || !state.m_Buffer)
        return;
    platform::AudioBuffer& buffer = *state.m_Buffer;
    uint32_t play = 0, write = 0;
    buffer.GetCurrentPosition(play, write);
    if (state.m_Tail > 0) {
        const uint32_t moved = play >= state.m_LastPlayPosition ? play - state.m_LastPlayPosition
                                                                : play + kRing - state.m_LastPlayPosition;
        state.m_Tail -= static_cast<int32_t>(moved);
    }
    state.m_LastPlayPosition = play;

    if (state.m_EndReached && !state.m_StopRequest.load()) {
        // A reader that cannot go back to the start ends as a track that does not loop.
        if (state.m_Looping && state.m_Reader->Seek(0)) {
            state.m_Remaining = state.m_Total;
            state.m_EndReached = false;
        } else if (state.m_Tail <= 0) {
            // The play cursor has passed the last real byte.
            state.m_StopRequest = true;
        }
    }
    if (state.m_StopRequest.load()) {
        StopBuffer(state);
        return;
    }
    // Only while the device's write cursor has wrapped past the end of the ring.
    if (play >= write)
        return;
    const uint32_t free = state.m_WritePosition > play ? play + kRing - state.m_WritePosition
                                                        : play - state.m_WritePosition;
    if (free < CSoundStream::kLeastRefillBytes)
        return;

    uint8_t* first = nullptr;
    uint8_t* second = nullptr;
    uint32_t firstBytes = 0, secondBytes = 0;
    if (!buffer.Lock(state.m_WritePosition, free, first, firstBytes, second, secondBytes))
        return;
    const uint8_t silence = SilenceByte(buffer.GetFormat());
    uint32_t firstWritten = 0, secondWritten = 0;
    if (state.m_StopRequest.load()) {
        std::memset(first, silence, firstBytes);
        if (second)
            std::memset(second, silence, secondBytes);
        firstWritten = firstBytes;
        secondWritten = secondBytes;
    } else {
        // Never more than the reader said it holds, so that the ring's count of real data stays true.
        const uint32_t wanted = std::min(free, state.m_Remaining);
        const uint32_t fromFirst = std::min(wanted, firstBytes);
        const uint32_t got = state.m_Reader->ReadInto(first, fromFirst, second, wanted - fromFirst);
        state.m_Remaining -= std::min(got, state.m_Remaining);
        firstWritten = std::min(got, firstBytes);
        secondWritten = got - firstWritten;
        if (state.m_Remaining == 0 || got == 0) {
            if (!state.m_EndReached) {
                state.m_EndReached = true;
                state.m_Tail = static_cast<int32_t>(got) - static_cast<int32_t>(free) + static_cast<int32_t>(kRing);
            }
            if (!state.m_Looping) {
                std::memset(first + firstWritten, silence, firstBytes - firstWritten);
                if (second)
                    std::memset(second + secondWritten, silence, secondBytes - secondWritten);
                firstWritten = firstBytes;
                secondWritten = secondBytes;
            }
        }
    }
    buffer.Unlock(firstWritten, secondWritten);
    state.m_WritePosition = Wrap(uint64_t{state.m_WritePosition} + firstWritten + secondWritten);
}

void CSoundStream::Pump()
{
    if (!m_State)
        return;
    if (!m_Threaded)
        Refill(*m_State);
    if (m_State->m_StopRequest.load() && m_State->m_Reader)
        Halt();
}

void CSoundStream::Halt()
{
    CSoundStreamState& state = *m_State;
    // Joins a refill that is running: from here on the state is the game's thread's alone.
    state.m_Timer.Kill();
    if (state.m_Playing.load())
        StopBuffer(state);
    state.m_Reader.reset();
}

void CSoundStream::Stop()
{
    if (!IsPlaying())
        return;
    m_State->m_StopRequest = true;
    Halt();
}

void CSoundStream::Close()
{
    if (!m_State)
        return;
    Stop();
    m_State->m_Timer.Kill();
    m_State->m_Buffer.reset();
    m_State->m_Reader.reset();
    m_State.reset();
}

void CSoundStream::SetVolume(int32_t level)
{
    if (!m_State)
        return;
    m_State->m_Volume = level;
    if (m_State->m_Buffer)
        m_State->m_Buffer->SetVolume(BufferLevel(level));
}
