// Encodes sound as Ogg Vorbis with Debian's libvorbisenc, for the tools that make the game's sounds and the test
// fixtures. Header only: each tool is one compile line (add -lvorbisenc -lvorbis -logg).
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace oggvorbis {

// The stream's pages, each as its bytes (header and body); the first one begins the stream.
inline std::vector<std::string> EncodePages(const std::vector<float>& interleaved, int channels, int rate,
                                            float quality, int serial)
{
    std::vector<std::string> pages;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0)
        return pages;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    const auto takePages = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page))
            pages.emplace_back(std::string(reinterpret_cast<const char*>(page.header), page.header_len) +
                               std::string(reinterpret_cast<const char*>(page.body), page.body_len));
    };

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // The identification header alone on the first page, as the format asks.
    ogg_stream_packetin(&stream, &header);
    takePages(true);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    takePages(true);

    const auto drainBlocks = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                takePages(false);
            }
        }
    };
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    constexpr size_t kChunk = 4096;
    for (size_t done = 0; done < frames; done += kChunk) {
        const size_t count = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = interleaved[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drainBlocks();
    }
    // The end of the stream.
    vorbis_analysis_wrote(&dsp, 0);
    drainBlocks();
    takePages(true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return pages;
}

inline bool WriteFile(const std::string& path, const std::vector<std::string>& pages)
{
    std::FILE* const out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return false;
    }
    for (const std::string& page : pages)
        std::fwrite(page.data(), 1, page.size(), out);
    return std::fclose(out) == 0 && !pages.empty();
}

} // namespace oggvorbis
