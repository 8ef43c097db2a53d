/*
 * Encodes float samples into an Ogg Vorbis file through libvorbis and libogg. The writeOgg
 * overloads collect channel pointers and a frame count for encode, which writes the headers, feeds
 * the audio in chunks and drains finished packets into pages. writePages moves those pages to
 * disk, and a failed write ends the loop but still reaches the cleanup.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace artkit {
namespace {

bool writePages(ogg_stream_state& stream, FILE* file, bool flush) {
    ogg_page page;
    // Pageout yields a page only once enough data has gathered, while flush forces out whatever is
    // pending.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, file) != static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, file) != static_cast<std::size_t>(page.body_len))
            return false;
    }
    return true;
}

bool encode(const Signal* channels[], int channelCount, std::size_t frames, const std::string& path,
            float quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    // On failure only info and the file need releasing, as nothing else is set up yet. The path
    // has already been truncated by then, so a false result can leave an empty file behind.
    if (vorbis_encode_init_vbr(&info, channelCount, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "artkit");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial keeps the output byte-identical from build to build.
    ogg_stream_init(&stream, 0x5a554e41);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing here makes the audio start on a fresh page, as the Vorbis mapping for Ogg requires.
    bool ok = writePages(stream, file, true);

    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // 10000 frames go in as 4096, 4096 and 1808; the next round finds n at 0 and reports zero
        // samples, which tells the encoder that the stream is over.
        std::size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (int c = 0; c < channelCount; ++c)
                for (std::size_t i = 0; i < n; ++i)
                    buffer[c][i] = std::clamp((*channels[c])[done + i], -1.f, 1.f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The null packet leaves delivery to the bitrate calls below, which hand out the
            // finished packets.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = ok && writePages(stream, file, false);
                // The encoder marks its last packet, and that mark, not the input running out,
                // ends the outer loop.
                if (packet.e_o_s) ended = true;
            }
        }
    }
    ok = ok && writePages(stream, file, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose comes first so that the file is closed even when ok is false; its result also catches
    // errors in buffered writes.
    return std::fclose(file) == 0 && ok;
}

}  // namespace

bool writeOgg(const Stereo& sound, const std::string& path, float quality) {
    const Signal* channels[] = {&sound.left, &sound.right};
    // The shorter channel sets the length, so encode never reads past either one.
    return encode(channels, 2, std::min(sound.left.size(), sound.right.size()), path, quality);
}

bool writeOgg(const Signal& mono, const std::string& path, float quality) {
    const Signal* channels[] = {&mono};
    return encode(channels, 1, mono.size(), path, quality);
}

}  // namespace artkit
