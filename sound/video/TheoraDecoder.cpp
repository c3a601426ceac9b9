#include "sound/video/TheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

struct CTheoraDecoder::SState {
    SState()
    {
        ogg_sync_init(&m_Sync);
        th_info_init(&m_Info);
        th_comment_init(&m_Comment);
    }
    ~SState()
    {
        if (m_Decoder)
            th_decode_free(m_Decoder);
        if (m_Setup)
            th_setup_free(m_Setup);
        if (m_HasTheoraStream)
            ogg_stream_clear(&m_Theora);
        th_comment_clear(&m_Comment);
        th_info_clear(&m_Info);
        ogg_sync_clear(&m_Sync);
    }
    SState(const SState&) = delete;
    SState& operator=(const SState&) = delete;

    ogg_sync_state m_Sync{};
    ogg_stream_state m_Theora{};
    bool m_HasTheoraStream = false;
    // 0 until a Theora stream is found, 3 once its headers are complete.
    int32_t m_Headers = 0;
    th_info m_Info{};
    th_comment m_Comment{};
    th_setup_info* m_Setup = nullptr;
    th_dec_ctx* m_Decoder = nullptr;
};

namespace {

constexpr const char* kCorruptHeaders = "Error parsing Theora stream headers; corrupt stream?\n";
constexpr const char* kHeadersCutShort = "End of file while searching for codec headers.\n";
// The decoder takes memory in proportion to the frame it is told of, before a single picture is read: a few bytes of
// header may declare 16384 x 16384 and ask for gigabytes. No video the game plays comes near this bound (twice its
// screen each way, and a full-HD frame fits), so a frame beyond it is a damaged video.
constexpr uint32_t kLargestFrameSide = 2048;

// The conversion runs for every pixel of every picture a video shows: it is written out inline, since the
// sanitizers' builds call a function that the compiler would otherwise keep out of line.
inline uint8_t ClampToByte(int32_t value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

inline void ConvertPixel(int32_t y, int32_t u, int32_t v, uint8_t bgr[3])
{
    const int32_t c = 298 * (y - 16);
    const int32_t d = u - 128;
    const int32_t e = v - 128;
    bgr[2] = ClampToByte((c + 409 * e + 128) >> 8);
    bgr[1] = ClampToByte((c - 100 * d - 208 * e + 128) >> 8);
    bgr[0] = ClampToByte((c + 516 * d + 128) >> 8);
}

} // namespace

void ConvertYCbCrToBgr(int32_t y, int32_t u, int32_t v, uint8_t bgr[3])
{
    ConvertPixel(y, u, v, bgr);
}

CTheoraDecoder::CTheoraDecoder() = default;

CTheoraDecoder::~CTheoraDecoder() = default;

bool CTheoraDecoder::HasVideo() const
{
    return m_State && m_State->m_Decoder;
}

CTheoraDecoder::EOpenResult CTheoraDecoder::Open(const uint8_t* data, size_t size, std::string& message)
{
    m_State = std::make_unique<SState>();
    SState& s = *m_State;
    message.clear();
    if (data && size > 0) {
        char* const buffer = ogg_sync_buffer(&s.m_Sync, static_cast<long>(size));
        if (!buffer)
            return EOpenResult::NoVideo;
        std::memcpy(buffer, data, size);
        ogg_sync_wrote(&s.m_Sync, static_cast<long>(size));
    }

    // The streams begin with their first pages; the first page that begins none ends the search.
    ogg_page page;
    ogg_packet packet;
    while (ogg_sync_pageout(&s.m_Sync, &page) > 0) {
        if (!ogg_page_bos(&page)) {
            if (s.m_HasTheoraStream)
                ogg_stream_pagein(&s.m_Theora, &page);
            break;
        }
        ogg_stream_state probe;
        ogg_stream_init(&probe, ogg_page_serialno(&page));
        ogg_stream_pagein(&probe, &page);
        const bool isTheora = !s.m_HasTheoraStream && ogg_stream_packetout(&probe, &packet) > 0 &&
                              th_decode_headerin(&s.m_Info, &s.m_Comment, &s.m_Setup, &packet) > 0;
        if (isTheora) {
            // The probe's state becomes the Theora stream's; it is not cleared here.
            std::memcpy(&s.m_Theora, &probe, sizeof probe);
            s.m_HasTheoraStream = true;
            s.m_Headers = 1;
        } else {
            ogg_stream_clear(&probe);
        }
    }
    if (!s.m_HasTheoraStream)
        return EOpenResult::NoVideo;

    while (s.m_Headers < 3) {
        int got = 0;
        while (s.m_Headers < 3 && (got = ogg_stream_packetout(&s.m_Theora, &packet)) != 0) {
            if (got < 0 || th_decode_headerin(&s.m_Info, &s.m_Comment, &s.m_Setup, &packet) <= 0) {
                message = kCorruptHeaders;
                return EOpenResult::Damaged;
            }
            ++s.m_Headers;
        }
        if (s.m_Headers >= 3)
            break;
        if (ogg_sync_pageout(&s.m_Sync, &page) <= 0) {
            message = kHeadersCutShort;
            return EOpenResult::Damaged;
        }
        // A page of another stream is refused by the Theora stream, and dropped.
        ogg_stream_pagein(&s.m_Theora, &page);
    }

    if (s.m_Info.frame_width > kLargestFrameSide || s.m_Info.frame_height > kLargestFrameSide) {
        message = "The video's frame of " + std::to_string(s.m_Info.frame_width) + " x " +
                  std::to_string(s.m_Info.frame_height) + " is larger than " + std::to_string(kLargestFrameSide) +
                  " x " + std::to_string(kLargestFrameSide) + ".\n";
        return EOpenResult::Damaged;
    }
    s.m_Decoder = th_decode_alloc(&s.m_Info, s.m_Setup);
    if (!s.m_Decoder) {
        message = kCorruptHeaders;
        return EOpenResult::Damaged;
    }
    SetPostProcessingLevel(GetMostPostProcessingLevel());

    // The whole file is in memory: every page left is queued now.
    while (ogg_sync_pageout(&s.m_Sync, &page) > 0)
        ogg_stream_pagein(&s.m_Theora, &page);
    return EOpenResult::Video;
}

int32_t CTheoraDecoder::GetPictureWidth() const
{
    return HasVideo() ? static_cast<int32_t>(m_State->m_Info.pic_width) : 0;
}

int32_t CTheoraDecoder::GetPictureHeight() const
{
    return HasVideo() ? static_cast<int32_t>(m_State->m_Info.pic_height) : 0;
}

int32_t CTheoraDecoder::GetFrameWidth() const
{
    return HasVideo() ? static_cast<int32_t>(m_State->m_Info.frame_width) : 0;
}

int32_t CTheoraDecoder::GetFrameHeight() const
{
    return HasVideo() ? static_cast<int32_t>(m_State->m_Info.frame_height) : 0;
}

int32_t CTheoraDecoder::GetPictureX() const
{
    return HasVideo() ? static_cast<int32_t>(m_State->m_Info.pic_x) : 0;
}

int32_t CTheoraDecoder::GetPictureY() const
{
    return HasVideo() ? static_cast<int32_t>(m_State->m_Info.pic_y) : 0;
}

uint32_t CTheoraDecoder::GetFrameRateNumerator() const
{
    return HasVideo() ? m_State->m_Info.fps_numerator : 0;
}

uint32_t CTheoraDecoder::GetFrameRateDenominator() const
{
    return HasVideo() ? m_State->m_Info.fps_denominator : 0;
}

uint32_t CTheoraDecoder::GetAspectNumerator() const
{
    return HasVideo() ? m_State->m_Info.aspect_numerator : 0;
}

uint32_t CTheoraDecoder::GetAspectDenominator() const
{
    return HasVideo() ? m_State->m_Info.aspect_denominator : 0;
}

int32_t CTheoraDecoder::GetSerialNumber() const
{
    return m_State && m_State->m_HasTheoraStream ? static_cast<int32_t>(m_State->m_Theora.serialno) : 0;
}

int32_t CTheoraDecoder::GetMostPostProcessingLevel() const
{
    int level = 0;
    if (HasVideo())
        th_decode_ctl(m_State->m_Decoder, TH_DECCTL_GET_PPLEVEL_MAX, &level, sizeof level);
    return level;
}

void CTheoraDecoder::SetPostProcessingLevel(int32_t level)
{
    if (!HasVideo())
        return;
    int value = level;
    th_decode_ctl(m_State->m_Decoder, TH_DECCTL_SET_PPLEVEL, &value, sizeof value);
}

CTheoraDecoder::EPacketResult CTheoraDecoder::NextPacket(double& seconds)
{
    if (!HasVideo())
        return EPacketResult::End;
    SState& s = *m_State;
    ogg_packet packet;
    // A hole in the data is reported once; the packets after it still decode.
    int got = ogg_stream_packetout(&s.m_Theora, &packet);
    while (got < 0)
        got = ogg_stream_packetout(&s.m_Theora, &packet);
    if (got == 0)
        return EPacketResult::End;
    if (packet.granulepos >= 0) {
        ogg_int64_t position = packet.granulepos;
        th_decode_ctl(s.m_Decoder, TH_DECCTL_SET_GRANPOS, &position, sizeof position);
    }
    ogg_int64_t granule = 0;
    const int result = th_decode_packetin(s.m_Decoder, &packet, &granule);
    if (result != 0 && result != TH_DUPFRAME)
        return EPacketResult::Skipped;
    seconds = th_granule_time(s.m_Decoder, granule);
    return EPacketResult::Picture;
}

void CTheoraDecoder::ConvertPicture(uint8_t* pixels, int32_t pitchBytes, int32_t width, int32_t height) const
{
    if (!HasVideo() || !pixels)
        return;
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(m_State->m_Decoder, planes) != 0)
        return;
    const th_img_plane& luma = planes[0];
    const th_img_plane& blue = planes[1];
    const th_img_plane& red = planes[2];
    for (const th_img_plane& plane : planes)
        if (!plane.data || plane.width <= 0 || plane.height <= 0)
            return;
    // Chroma planes as wide and as high as the luma, or half of it (4:2:0, 4:2:2, 4:4:4).
    const int32_t xShift = blue.width < luma.width ? 1 : 0;
    const int32_t yShift = blue.height < luma.height ? 1 : 0;
    const int32_t chromaWidth = std::min(blue.width, red.width);
    const int32_t chromaHeight = std::min(blue.height, red.height);
    const int32_t left = GetPictureX();
    const int32_t top = GetPictureY();
    const int32_t columns = std::max(0, std::min({width, GetPictureWidth(), luma.width - left}));
    const int32_t rows = std::max(0, std::min({height, GetPictureHeight(), luma.height - top}));
    for (int32_t y = 0; y < rows; ++y) {
        const int32_t ly = top + y;
        const int32_t cy = std::min(ly >> yShift, chromaHeight - 1);
        // Strides may be negative: the decoder may keep its rows bottom up.
        const uint8_t* const lumaRow = luma.data + static_cast<ptrdiff_t>(ly) * luma.stride;
        const uint8_t* const blueRow = blue.data + static_cast<ptrdiff_t>(cy) * blue.stride;
        const uint8_t* const redRow = red.data + static_cast<ptrdiff_t>(cy) * red.stride;
        uint8_t* out = pixels + static_cast<ptrdiff_t>(y) * pitchBytes;
        for (int32_t x = 0; x < columns; ++x, out += 4) {
            const int32_t lx = left + x;
            const int32_t cx = std::min(lx >> xShift, chromaWidth - 1);
            ConvertPixel(lumaRow[lx], blueRow[cx], redRow[cx], out);
            out[3] = 255;
        }
    }
}
