#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
    float fontSize = 24.f;
    Color4B textColor{255, 255, 255, 255};
    int outlineSize = 0;
    Color4B outlineColor{0, 0, 0, 255};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 160};
    Vec2 shadowOffset{2.f, -2.f};
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    // Lines longer than this wrap (0: only at line feeds).
    float maxLineWidth = 0.f;
    // A fixed box for the text (0 on an axis: fit the text).
    Size dimensions;
};

// A TrueType face, rasterised on the CPU so that text measures and looks the same on every
// backend. Names that are not font files (system font names such as "Arial" or
// "Marker Felt") map to the default face, which covers Chinese.
class Font {
public:
    static std::shared_ptr<Font> get(const std::string& nameOrFile);
    static void setDefaultFontFile(const std::string& path);
    static void mapFontName(const std::string& name, const std::string& file);
    static void purgeCache();

    Size measure(const std::string& utf8, const TextStyle& style);
    Image render(const std::string& utf8, const TextStyle& style);

    ~Font();

private:
    struct Glyph {
        int width = 0, height = 0, xoff = 0, yoff = 0;
        float advance = 0.f;
        std::vector<unsigned char> coverage;
    };
    struct LaidOutLine {
        std::vector<char32_t> codepoints;
        float width = 0.f;
    };
    struct Layout {
        std::vector<LaidOutLine> lines;
        float lineHeight = 0.f;
        float ascent = 0.f;
        Size textSize;
        Size boxSize;
        int pad = 0;
    };

    Font() = default;
    bool load(const std::string& path);
    const Glyph& glyph(char32_t cp, float size);
    float advanceOf(char32_t cp, float size);
    Layout layout(const std::string& utf8, const TextStyle& style);

    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace engine
