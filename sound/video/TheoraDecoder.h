#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// An Ogg Theora video held whole in memory, decoded picture by picture through libtheora: the headers are read at
// Open, every page is queued into the Theora stream, and each NextPacket decodes one packet. Nothing of the file is
// trusted: damaged headers make Open fail with a message, a damaged packet is skipped, and a picture is converted
// only where it lies inside both the decoded planes and the destination.
class CTheoraDecoder {
public:
    enum class EOpenResult {
        Video,
        // No Theora stream in the file (or no file): nothing to show.
        NoVideo,
        // A Theora stream whose headers are corrupt or cut short; the message says which.
        Damaged,
    };
    enum class EPacketResult {
        // A picture was decoded; its time is given.
        Picture,
        // The packet held no picture that could be decoded (a damaged one is skipped).
        Skipped,
        // No packet is left: the video has ended.
        End,
    };

    CTheoraDecoder();
    ~CTheoraDecoder();
    CTheoraDecoder(const CTheoraDecoder&) = delete;
    CTheoraDecoder& operator=(const CTheoraDecoder&) = delete;

    // Takes a copy of the file's bytes and reads the stream headers. On Damaged, `message` holds the reason.
    [[nodiscard]] EOpenResult Open(const uint8_t* data, size_t size, std::string& message);
    bool HasVideo() const;

    // The picture of the video, its frame (the coded size, multiples of 16) and the picture's offset in it.
    int32_t GetPictureWidth() const;
    int32_t GetPictureHeight() const;
    int32_t GetFrameWidth() const;
    int32_t GetFrameHeight() const;
    int32_t GetPictureX() const;
    int32_t GetPictureY() const;
    uint32_t GetFrameRateNumerator() const;
    uint32_t GetFrameRateDenominator() const;
    uint32_t GetAspectNumerator() const;
    uint32_t GetAspectDenominator() const;
    int32_t GetSerialNumber() const;

    // Post-processing levels 0 (none) to the decoder's most.
    int32_t GetMostPostProcessingLevel() const;
    void SetPostProcessingLevel(int32_t level);

    // Decodes the next packet; with a picture, `seconds` is its presentation time.
    EPacketResult NextPacket(double& seconds);

    // The last decoded picture as 32-bit pixels (bytes blue, green, red, alpha 255): picture row y into row y of
    // the destination, cut to the destination's size and to the decoded planes.
    void ConvertPicture(uint8_t* pixels, int32_t pitchBytes, int32_t width, int32_t height) const;

private:
    struct SState;
    std::unique_ptr<SState> m_State;
};

// One pixel of the conversion, as integers: luma and the two chroma samples to blue, green, red.
void ConvertYCbCrToBgr(int32_t y, int32_t u, int32_t v, uint8_t bgr[3]);
