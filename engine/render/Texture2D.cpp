/*
 * Builds textures from encoded bytes, whose decoding waits for the first getImage(), or from ready
 * pixels. A once_flag makes that decoding happen a single time even with several callers.
 * Replacing the pixels raises a version number that backends can compare.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"

namespace engine {

Texture2D* Texture2D::createWithEncodedData(std::vector<std::uint8_t> encoded, const std::string& key) {
    int w = 0, h = 0;
    // Probing reads the size while the bytes are still here; they are moved away below.
    if (!probeImageSize(encoded.data(), encoded.size(), w, h) || w <= 0 || h <= 0) return nullptr;
    auto* t = new Texture2D();
    t->width_ = w;
    t->height_ = h;
    t->key_ = key;
    t->encoded_ = std::move(encoded);
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithImage(Image image, const std::string& key) {
    auto* t = new Texture2D();
    t->width_ = image.width;
    t->height_ = image.height;
    t->key_ = key;
    t->image_ = std::move(image);
    // Uses up the flag, so getImage() never tries to decode the empty encoded_.
    std::call_once(t->decoded_, [] {});
    t->autorelease();
    return t;
}

const Image& Texture2D::getImage() const {
    std::call_once(decoded_, [this] {
        if (!decodeImage(encoded_.data(), encoded_.size(), image_)) {
            logWarning("cannot decode picture %s", key_.c_str());
            // A visible magenta square rather than nothing.
            image_.width = width_ > 0 ? width_ : 1;
            image_.height = height_ > 0 ? height_ : 1;
            image_.pixels.assign(static_cast<std::size_t>(image_.width) * image_.height * 4, 0);
            for (std::size_t i = 0; i < image_.pixels.size(); i += 4) {
                image_.pixels[i] = 255;
                image_.pixels[i + 2] = 255;
                image_.pixels[i + 3] = 255;
            }
        }
        encoded_.clear();
        encoded_.shrink_to_fit();
    });
    return image_;
}

void Texture2D::updateImage(Image image) {
    // Settles any pending decode first; otherwise a later getImage() would overwrite the new
    // pixels with the old picture.
    getImage();
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    ++version_;
}

}  // namespace engine
