#include "sound/video/TheoraPlayer.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/timing/PerformanceMonitor.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"
#include "sound/SoundList.h"
#include "sound/video/TheoraDecoder.h"
#include "sound/video/TheoraPlayerList.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

CPerformanceMonitor g_UpdateFrameMonitor("TheoraPlayer_UpdateFrame", 0, 0.0f);

// Master offsets at or below this silence every sound: the player turned the sound down all the way, or muted it.
constexpr int32_t kSilentMaster = -3333;
// A gap longer than this between two clock readings (a stall, a dragged window) is not video time.
constexpr uint64_t kLongestGapMs = 1000;
constexpr uint64_t kStatusLineMs = 200;
constexpr uint32_t kWaitStepMs = 5;
// The longest wait for one picture: a damaged granule position cannot hold the game for longer.
constexpr double kLongestWaitSeconds = 1.0;

// What the video is, for whoever runs the game from a terminal.
void DescribeVideo(const CTheoraDecoder& video)
{
    const uint32_t rateDenominator = video.GetFrameRateDenominator();
    std::fprintf(stderr,
                 "Ogg logical stream %lx is Theora %dx%d %.02f fps video\nEncoded frame content is %dx%d with %dx%d "
                 "offset\n",
                 static_cast<unsigned long>(static_cast<uint32_t>(video.GetSerialNumber())), video.GetFrameWidth(),
                 video.GetFrameHeight(),
                 rateDenominator ? static_cast<double>(video.GetFrameRateNumerator()) / rateDenominator : 0.0,
                 video.GetPictureWidth(), video.GetPictureHeight(), video.GetPictureX(), video.GetPictureY());
    std::printf("YUV4MPEG2 W%d H%d F%u:%u I%c A%u:%u\n", video.GetPictureWidth(), video.GetPictureHeight(),
                video.GetFrameRateNumerator(), rateDenominator, 'p', video.GetAspectNumerator(),
                video.GetAspectDenominator());
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTheoraPlayer, CFrame, 1.0f, nullptr)

CTheoraPlayer::CTheoraPlayer()
{
    ConstructMembers();
}

CTheoraPlayer::CTheoraPlayer(const char* videoFile, const char* soundName, int32_t width, int32_t height,
                             int32_t placement)
    : m_Placement(placement)
{
    ConstructMembers();
    CSoundList& sounds = GetSoundList();
    m_SoundIndex = sounds.FindOrReportMissing(soundName ? soundName : "", -1);
    m_Sound = sounds.NewCopy(m_SoundIndex);
    if (m_Sound)
        m_Sound->SetVolume(0);

    // The sound track plays as recorded, whatever the master volume; a player who silenced the master keeps it.
    CSoundDevice& device = GetSoundDevice();
    m_SavedMasterOffset = device.GetVolumeOffset();
    m_OwnsMasterOffset = true;
    if (m_SavedMasterOffset > kSilentMaster)
        device.SetVolumeOffset(0);

    // A picture without storage shows nothing while the sound still plays.
    (void)Create(width, height, 32);
    GetTheoraPlayerList().Add(this);

    m_Decoder = std::make_unique<CTheoraDecoder>();
    const std::unique_ptr<CMemFileBuf> file = LoadFileToMemory(videoFile, kOpenRead);
    std::string message;
    const CTheoraDecoder::EOpenResult opened =
        m_Decoder->Open(file ? file->GetData() : nullptr, file ? file->GetSize() : 0, message);
    if (opened == CTheoraDecoder::EOpenResult::Damaged)
        std::fputs(message.c_str(), stderr);
    if (opened == CTheoraDecoder::EOpenResult::Video)
        DescribeVideo(*m_Decoder);
    m_Playing = opened == CTheoraDecoder::EOpenResult::Video;
    m_MostPostProcessingLevel = m_Decoder->GetMostPostProcessingLevel();
    m_PostProcessingLevel = m_MostPostProcessingLevel;
}

CTheoraPlayer::~CTheoraPlayer()
{
    if (m_OwnsMasterOffset)
        GetSoundDevice().SetVolumeOffset(m_SavedMasterOffset);
    GetTheoraPlayerList().Remove(this);
    if (m_Sound) {
        GetSoundList().ReleaseCopy(m_SoundIndex);
        GetSoundDevice().DeleteSound(m_Sound);
    }
    m_Decoder.reset();
    DestroyMembers();
}

uint8_t* CTheoraPlayer::GetPixels() const
{
    m_FrameReady = false;
    return CFrame::GetPixels();
}

uint8_t* CTheoraPlayer::GetWritablePixels(int32_t) const
{
    return CFrame::GetPixels();
}

double CTheoraPlayer::ReadClock()
{
    const uint64_t now = platform::GetMilliseconds();
    if (!m_ClockStarted) {
        m_ClockStarted = true;
        m_ClockStartMs = now;
        m_ClockLastMs = now;
    }
    // A stall moves the start on by its length, so the video goes on where it was instead of skipping ahead.
    if (now - m_ClockLastMs > kLongestGapMs)
        m_ClockStartMs += now - m_ClockLastMs;
    m_ClockLastMs = now;
    const uint64_t videoMs = now - m_ClockStartMs;
    if (now - m_LastStatusMs > kStatusLineMs) {
        m_LastStatusMs = now;
        WriteStatusLine(videoMs);
    }
    return static_cast<double>(videoMs) * 0.001;
}

void CTheoraPlayer::WriteStatusLine(uint64_t videoMs)
{
    std::fprintf(stderr, "   Playing: %d:%02d:%02d.%02d                       \r", static_cast<int>(videoMs / 3600000),
                 static_cast<int>(videoMs / 60000 % 60), static_cast<int>(videoMs / 1000 % 60),
                 static_cast<int>(videoMs / 10 % 100));
}

bool CTheoraPlayer::DecodeUntilAPictureIsReady()
{
    while (!m_FrameReady) {
        if (m_PostProcessingChange != 0) {
            m_PostProcessingLevel += m_PostProcessingChange;
            m_Decoder->SetPostProcessingLevel(m_PostProcessingLevel);
            m_PostProcessingChange = 0;
        }
        double seconds = 0.0;
        switch (m_Decoder->NextPacket(seconds)) {
        case CTheoraDecoder::EPacketResult::End:
            return false;
        case CTheoraDecoder::EPacketResult::Skipped:
            break;
        case CTheoraDecoder::EPacketResult::Picture:
            m_FrameTime = seconds;
            if (ReadClock() <= seconds) {
                m_FrameReady = true;
            } else {
                // Late: dropped, and the decoder does less work on the pictures after it.
                m_PostProcessingChange = m_PostProcessingLevel > 0 ? -1 : 0;
            }
            break;
        }
    }
    return true;
}

void CTheoraPlayer::UpdateFrame()
{
    const CPerformanceMonitorScope measure(g_UpdateFrameMonitor);
    if (!m_Decoder || !m_Decoder->HasVideo())
        return;
    if (!DecodeUntilAPictureIsReady()) {
        m_Playing = false;
        return;
    }
    const double waitUntil = std::min(m_FrameTime, ReadClock() + kLongestWaitSeconds);
    while (ReadClock() < waitUntil)
        platform::SleepMs(kWaitStepMs);
    m_Decoder->ConvertPicture(GetWritablePixels(0), GetPitch() * 4, GetWidth(), GetHeight());
}
