/*
 * Converts between encoded image bytes and RGBA8 pixels through the stb libraries, and writes PNG
 * files by encoding in memory first.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/platform/FileUtils.h"

namespace engine {

bool decodeImage(const std::uint8_t* data, std::size_t size, Image& out) {
    // Cleared before any check, so a failed decode never leaves the caller's old pixels behind.
    out = Image();
    // stb takes the length as an int, hence the upper limit.
    if (!data || size == 0 || size > 0x7fffffff) return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 forces four channels whatever the file holds; `channels` receives the file's own
    // count, which is not needed.
    stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!px) return false;
    out.width = w;
    out.height = h;
    out.pixels.assign(px, px + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(px);
    return true;
}

bool probeImageSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    int channels = 0;
    if (!data || size == 0 || size > 0x7fffffff) return false;
    return stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) != 0;
}

namespace {
void appendToVector(void* context, void* data, int size) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(context);
    auto* p = static_cast<std::uint8_t*>(data);
    // The encoder may deliver its output in several pieces, so each is appended.
    v->insert(v->end(), p, p + size);
}
}  // namespace

bool writePng(const std::string& path, const Image& image) {
    if (image.empty()) return false;
    std::vector<std::uint8_t> encoded;
    if (!stbi_write_png_to_func(appendToVector, &encoded, image.width, image.height, 4, image.pixels.data(),
                                image.width * 4))
        return false;
    return FileUtils::writeFileAtomically(path, encoded.data(), encoded.size());
}

}  // namespace engine
