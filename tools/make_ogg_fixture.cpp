// Writes the Ogg Vorbis fixture of the sound reader tests into tests/fixtures/sound/tone.ogg: a tenth of a second
// (2205 frames) of a 441 Hz tone at half scale, mono, 22050 Hz.
//
//   g++ -std=c++20 -O1 tools/make_ogg_fixture.cpp -lvorbisenc -lvorbis -logg -lm -o /tmp/make_ogg_fixture && \
//       /tmp/make_ogg_fixture
//
// Run from the source root; the folder must exist.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <vorbis/vorbisenc.h>

namespace {

constexpr int kRate = 22050;
constexpr int kFrames = 2205;

void WritePages(ogg_stream_state& stream, std::FILE* out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
}

} // namespace

int main()
{
    std::FILE* out = std::fopen("tests/fixtures/sound/tone.ogg", "wb");
    if (!out)
        return 1;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) != 0)
        return 1;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    WritePages(stream, out, true);

    float** buffer = vorbis_analysis_buffer(&dsp, kFrames);
    for (int i = 0; i < kFrames; ++i)
        buffer[0][i] = 0.5f * std::sin(2.0f * 3.14159265f * 441.0f * static_cast<float>(i) / kRate);
    vorbis_analysis_wrote(&dsp, kFrames);
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            WritePages(stream, out, false);
        }
    }
    WritePages(stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(out) == 0 ? 0 : 1;
}
