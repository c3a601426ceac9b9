/*
 * Checks the Theora decoder on the quadrants fixture and on Ogg files damaged in memory. A test
 * opens bytes through the helper Open, asks NextPacket for a picture, and has ConvertPicture write
 * it as 32-bit pixels that ExpectQuadrants reads. For the damaged files the fixture is split into
 * its pages, the body of one is altered and its checksum renewed, and the pages are joined again.
 * The colour arithmetic is checked apart from any stream.
 */
#include "sound/video/TheoraDecoder.h"

#include "support/TempFolder.h"
#include "QuadrantsVideo.h"

#include <ogg/ogg.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

CTheoraDecoder::EOpenResult Open(CTheoraDecoder& decoder, const std::string& bytes, std::string* message = nullptr)
{
    std::string ignored;
    return decoder.Open(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), message ? *message : ignored);
}

TEST(TheoraDecoder, DecodesEachPictureOfTheFixtureAtItsTime)
{
    CTheoraDecoder decoder;
    ASSERT_EQ(Open(decoder, QuadrantsFixture("quadrants.ogg")), CTheoraDecoder::EOpenResult::Video);
    EXPECT_EQ(decoder.GetPictureWidth(), 40);
    EXPECT_EQ(decoder.GetPictureHeight(), 30);
    EXPECT_EQ(decoder.GetFrameWidth(), 48);
    EXPECT_EQ(decoder.GetFrameHeight(), 32);
    EXPECT_EQ(decoder.GetPictureX(), 4);
    EXPECT_EQ(decoder.GetPictureY(), 2);
    EXPECT_EQ(decoder.GetFrameRateNumerator(), 1u);
    EXPECT_EQ(decoder.GetFrameRateDenominator(), 1u);
    EXPECT_GT(decoder.GetMostPostProcessingLevel(), 0);

    std::vector<uint8_t> pixels(40 * 30 * 4);
    for (int picture = 0; picture < 3; ++picture) {
        SCOPED_TRACE(picture);
        // Starts at -1, so that a time left unset would show.
        double seconds = -1.0;
        ASSERT_EQ(decoder.NextPacket(seconds), CTheoraDecoder::EPacketResult::Picture);
        // A picture's time is when it has been shown for its whole frame.
        EXPECT_DOUBLE_EQ(seconds, picture + 1.0);
        decoder.ConvertPicture(pixels.data(), 40 * 4, 40, 30);
        ExpectQuadrants(pixels, 40 * 4, picture);
    }
    double seconds = 0.0;
    EXPECT_EQ(decoder.NextPacket(seconds), CTheoraDecoder::EPacketResult::End);
}

TEST(TheoraDecoder, ConvertsOnlyWhereThePictureTheDecodedPlanesAndTheDestinationMeet)
{
    CTheoraDecoder decoder;
    ASSERT_EQ(Open(decoder, QuadrantsFixture("quadrants.ogg")), CTheoraDecoder::EOpenResult::Video);
    double seconds = 0.0;
    ASSERT_EQ(decoder.NextPacket(seconds), CTheoraDecoder::EPacketResult::Picture);

    // A destination larger than the picture keeps what lies beyond it.
    std::vector<uint8_t> large(64 * 48 * 4, 0xAB);
    // The arguments are the pitch in bytes and then the width and height in pixels. The places
    // checked below lie right of column 39 or under row 29.
    decoder.ConvertPicture(large.data(), 64 * 4, 64, 48);
    ExpectQuadrants(large, 64 * 4, 0);
    for (const auto& [x, y] : {std::pair{40, 0}, std::pair{63, 10}, std::pair{0, 30}, std::pair{63, 47}})
        EXPECT_EQ(large[(static_cast<size_t>(y) * 64 + x) * 4], 0xAB) << x << "," << y;

    // A smaller one is written within its own size and pitch only.
    std::vector<uint8_t> small(12 * 10 * 4 + 64, 0xCD);
    // Rows are 48 bytes apart but ten pixels fill 40, so byte 40 of a row is the first that must
    // stay, and byte 480 is the first after the tenth row.
    decoder.ConvertPicture(small.data(), 12 * 4, 10, 10);
    for (int y = 0; y < 10; ++y) {
        EXPECT_NE(small[static_cast<size_t>(y) * 48], 0xCD);
        EXPECT_EQ(small[static_cast<size_t>(y) * 48 + 40], 0xCD) << "past the width, row " << y;
    }
    EXPECT_EQ(small[10 * 48], 0xCD) << "past the height";
}

TEST(TheoraDecoder, FindsTheVideoBehindAStreamThatBeginsFirst)
{
    CTheoraDecoder decoder;
    ASSERT_EQ(Open(decoder, QuadrantsFixture("vorbis_first.ogg")), CTheoraDecoder::EOpenResult::Video);
    std::vector<uint8_t> pixels(40 * 30 * 4);
    double seconds = 0.0;
    ASSERT_EQ(decoder.NextPacket(seconds), CTheoraDecoder::EPacketResult::Picture);
    decoder.ConvertPicture(pixels.data(), 40 * 4, 40, 30);
    ExpectQuadrants(pixels, 40 * 4, 0);
}

// The pages of an Ogg file, each as its bytes.
std::vector<std::string> Pages(const std::string& file)
{
    std::vector<std::string> pages;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // libogg owns this buffer, and the pages it hands out point into it, so each is copied before
    // the next call and before ogg_sync_clear frees it. The loop ends when no whole page is left.
    char* const buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) > 0)
        pages.emplace_back(std::string(reinterpret_cast<char*>(page.header), page.header_len) +
                           std::string(reinterpret_cast<char*>(page.body), page.body_len));
    ogg_sync_clear(&sync);
    return pages;
}

// The page with bytes of its body replaced and its checksum made right again, so the page is read and its packet is
// what is damaged.
std::string PatchedPage(const std::string& bytes, size_t bodyOffset, const std::string& replacement)
{
    std::string page = bytes;
    // An Ogg page header has 27 fixed bytes and a segment table whose length stands in byte 26:
    // one segment makes 28 bytes. The cast keeps a count above 127 from turning negative where
    // char is signed.
    const size_t headerLength = 27 + static_cast<uint8_t>(page[26]);
    // As many bytes go out as come in, so the segment table still fits the body; the replacement
    // has to end within the body.
    page.replace(headerLength + bodyOffset, replacement.size(), replacement);
    ogg_page view;
    // The view points into page itself, so the checksum is written into the string that is
    // returned.
    view.header = reinterpret_cast<unsigned char*>(page.data());
    view.header_len = static_cast<long>(headerLength);
    view.body = reinterpret_cast<unsigned char*>(page.data() + headerLength);
    view.body_len = static_cast<long>(page.size() - headerLength);
    ogg_page_checksum_set(&view);
    return page;
}

std::string DamagedPage(const std::string& bytes, size_t bodyOffset)
{
    const size_t headerLength = 27 + static_cast<uint8_t>(bytes[26]);
    // Turning every bit over makes sure that the byte differs from what it was.
    return PatchedPage(bytes, bodyOffset, std::string(1, static_cast<char>(~bytes[headerLength + bodyOffset])));
}

// The identification header's frame (in macroblocks of 16) and picture sizes set to `side` each way.
std::string PageDeclaringFrameSide(const std::string& page, uint32_t side)
{
    // Sizes are written high byte first, and side has to be a multiple of 16 to come out exactly:
    // 16384 gives 1024 blocks, bytes 04 00 twice, and picture sizes 00 40 00 twice. The two zeros
    // after them are the picture's offset, so that it fits a frame of its own size.
    const uint32_t blocks = side / 16;
    const std::string size{static_cast<char>(blocks >> 8), static_cast<char>(blocks & 0xFF),
                           static_cast<char>(blocks >> 8), static_cast<char>(blocks & 0xFF)};
    const std::string picture{static_cast<char>(side >> 16), static_cast<char>((side >> 8) & 0xFF),
                              static_cast<char>(side & 0xFF), static_cast<char>(side >> 16),
                              static_cast<char>((side >> 8) & 0xFF), static_cast<char>(side & 0xFF), 0, 0};
    // After the packet type, "theora" and the three version bytes.
    return PatchedPage(PatchedPage(page, 10, size), 14, picture);
}

TEST(TheoraDecoder, WithoutAWholeTheoraStreamThereIsNoVideoAndDamagedHeadersSaySo)
{
    const std::string video = QuadrantsFixture("quadrants.ogg");
    const std::vector<std::string> pages = Pages(video);
    ASSERT_GE(pages.size(), 3u) << "identification, the other headers, pictures";
    // NoVideo goes with an empty message; Damaged is for a file whose video stream begins but
    // whose headers cannot be used, and it says why.
    struct Case {
        const char* name;
        std::string bytes;
        CTheoraDecoder::EOpenResult result;
        const char* message;
    } const cases[] = {
        {"nothing", "", CTheoraDecoder::EOpenResult::NoVideo, ""},
        {"no Ogg at all", "not a video", CTheoraDecoder::EOpenResult::NoVideo, ""},
        {"only a sound", ReadWholeFile(SourcePath("tests/fixtures/sound/tone.ogg")), CTheoraDecoder::EOpenResult::NoVideo,
         ""},
        {"cut among its headers", pages[0], CTheoraDecoder::EOpenResult::Damaged,
         "End of file while searching for codec headers.\n"},
        // The comment header's type byte, which opens the second page.
        {"a damaged header", pages[0] + DamagedPage(pages[1], 0) + pages[2],
         CTheoraDecoder::EOpenResult::Damaged, "Error parsing Theora stream headers; corrupt stream?\n"},
        // Refused before the decoder takes the gigabytes such a frame would ask for.
        {"a frame of 16384 x 16384", PageDeclaringFrameSide(pages[0], 16384) + video.substr(pages[0].size()),
         CTheoraDecoder::EOpenResult::Damaged, "The video's frame of 16384 x 16384 is larger than 2048 x 2048.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTheoraDecoder decoder;
        // Open has to empty this even when it has nothing to report.
        std::string message = "left over";
        EXPECT_EQ(Open(decoder, c.bytes, &message), c.result);
        EXPECT_EQ(message, c.message);
        EXPECT_FALSE(decoder.HasVideo());
        double seconds = 0.0;
        EXPECT_EQ(decoder.NextPacket(seconds), CTheoraDecoder::EPacketResult::End);
        // Room for 2 x 2 pixels of four bytes; a decoder without video must write none of them.
        std::vector<uint8_t> pixels(16, 0x5A);
        decoder.ConvertPicture(pixels.data(), 8, 2, 2);
        EXPECT_EQ(pixels, std::vector<uint8_t>(16, 0x5A));
    }
    // The bound itself is a video.
    CTheoraDecoder largest;
    // 2048 is 128 blocks. No picture is asked for here, so it does not matter that the file's
    // pictures were coded for a 48 x 32 frame.
    EXPECT_EQ(Open(largest, PageDeclaringFrameSide(pages[0], 2048) + video.substr(pages[0].size())),
              CTheoraDecoder::EOpenResult::Video);
}

TEST(TheoraDecoder, ConvertsStudioSwingYCbCrToBlueGreenRed)
{
    // Luma runs from 16 for black to 235 for white, with 128 in u and v for no colour: (126 - 16)
    // x 255 / 219 is 128. The last two rows lie outside that range and show that results are held
    // within 0 to 255.
    struct Case {
        int y, u, v;
        uint8_t b, g, r;
    } const cases[] = {
        {16, 128, 128, 0, 0, 0},     {235, 128, 128, 255, 255, 255}, {126, 128, 128, 128, 128, 128},
        {81, 90, 240, 0, 0, 255},    {145, 54, 34, 1, 255, 0},       {41, 240, 110, 255, 0, 0},
        {0, 0, 0, 0, 135, 0},        {255, 255, 255, 255, 125, 255},
    };
    for (const Case& c : cases) {
        uint8_t bgr[3] = {};
        ConvertYCbCrToBgr(c.y, c.u, c.v, bgr);
        EXPECT_EQ(bgr[0], c.b) << c.y << " " << c.u << " " << c.v;
        EXPECT_EQ(bgr[1], c.g) << c.y << " " << c.u << " " << c.v;
        EXPECT_EQ(bgr[2], c.r) << c.y << " " << c.u << " " << c.v;
    }
}

} // namespace
