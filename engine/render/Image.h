#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
};

// PNG or JPEG bytes to pixels; false (and an empty image) when they are not an image.
bool decodeImage(const std::uint8_t* data, std::size_t size, Image& out);
// Reads only the size from the header.
bool probeImageSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
bool writePng(const std::string& path, const Image& image);

}  // namespace engine
