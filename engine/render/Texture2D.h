#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Image.h"

namespace engine {

// What a backend keeps for a texture it has uploaded. Owned by the texture.
class TextureHandle {
public:
    virtual ~TextureHandle() = default;
};

// A picture in memory. Encoded pictures are decoded only when their pixels are first needed,
// so headless runs that never draw pay only for reading the header.
class Texture2D : public Ref {
public:
    // From PNG / JPEG bytes; null when they are not a picture.
    static Texture2D* createWithEncodedData(std::vector<std::uint8_t> encoded, const std::string& key);
    static Texture2D* createWithImage(Image image, const std::string& key = "");

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::string& getKey() const { return key_; }

    // The decoded picture (decoding it now if needed).
    const Image& getImage() const;
    // Replaces the pixels; backends upload again on their next draw.
    void updateImage(Image image);
    std::uint32_t getVersion() const { return version_; }

    // Smooth (linear) or pixel-exact sampling when scaled.
    void setAntiAlias(bool smooth) { antiAlias_ = smooth; }
    bool isAntiAlias() const { return antiAlias_; }

    TextureHandle* getHandle() const { return handle_.get(); }
    void setHandle(std::unique_ptr<TextureHandle> handle) const { handle_ = std::move(handle); }

private:
    Texture2D() = default;

    int width_ = 0;
    int height_ = 0;
    std::string key_;
    mutable std::vector<std::uint8_t> encoded_;
    mutable Image image_;
    mutable std::once_flag decoded_;
    std::uint32_t version_ = 1;
    bool antiAlias_ = true;
    mutable std::unique_ptr<TextureHandle> handle_;
};

}  // namespace engine
