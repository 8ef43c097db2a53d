/*
 * Converts float pixels to packed bytes, top row first, and passes them to stb_image_write, whose
 * zero return means failure. PNG keeps alpha and needs straight colour, while JPEG has no alpha
 * and takes the premultiplied channels directly.
 */
#include "ImageIO.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace artkit {
namespace {

unsigned char toByte(float v) {
    // Clamping first keeps overbright channels from wrapping; 0.5 becomes 128.
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

std::vector<unsigned char> toRgba8(const Canvas& canvas) {
    std::vector<unsigned char> out(static_cast<std::size_t>(canvas.width()) * canvas.height() * 4);
    std::size_t i = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Rgba c = canvas.at(x, y);
            // Alpha is clamped before the division, so the colour is divided by the alpha actually
            // stored. Fully transparent pixels become black.
            float a = std::clamp(c.a, 0.f, 1.f);
            Straight s = unpremultiply({c.r, c.g, c.b, a});
            out[i++] = toByte(s.r);
            out[i++] = toByte(s.g);
            out[i++] = toByte(s.b);
            out[i++] = toByte(a);
        }
    return out;
}

bool writePng(const Canvas& canvas, const std::string& path) {
    std::vector<unsigned char> px = toRgba8(canvas);
    // The last argument is the row stride in bytes, four per pixel with no padding.
    return stbi_write_png(path.c_str(), canvas.width(), canvas.height(), 4, px.data(), canvas.width() * 4) !=
           0;
}

bool writeJpeg(const Canvas& canvas, const std::string& path, int quality) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(canvas.width()) * canvas.height() * 3);
    std::size_t i = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba& c = canvas.at(x, y);
            // Premultiplied colour equals the picture laid over black: half-transparent white is
            // written as 128.
            rgb[i++] = toByte(c.r);
            rgb[i++] = toByte(c.g);
            rgb[i++] = toByte(c.b);
        }
    return stbi_write_jpg(path.c_str(), canvas.width(), canvas.height(), 3, rgb.data(), quality) != 0;
}

}  // namespace artkit
