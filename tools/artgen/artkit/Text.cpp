/*
 * Turns UTF-8 text into glyph outlines with stb_truetype. A FontFace keeps the font bytes and the
 * parsed info together; after load() succeeds, text() walks the code points, moving a pen by
 * advance, kerning and tracking, and adds each glyph's contours to one Path. measure() repeats the
 * same pen steps without outlines, and centredText() relies on the two agreeing, so spacing
 * changes must go into both.
 */
#include "Text.h"

#include <stb_truetype.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace artkit {
namespace {

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Bytes that cannot start a sequence, and a sequence cut off by the end of the string, are
        // skipped one byte at a time.
        if (extra < 0 || i + extra >= s.size()) {
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte. For C3 A9, extra is 1, C3 leaves 3,
        // and 3 * 64 + 0x29 gives 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

struct FontFace::Impl {
    // The parsed info points into these bytes, so they must stay unchanged for as long as it is in
    // use.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

FontFace::FontFace() : impl_(std::make_unique<Impl>()) {}
FontFace::~FontFace() = default;
FontFace::FontFace(FontFace&&) noexcept = default;

bool FontFace::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int offset = stbtt_GetFontOffsetForIndex(impl_->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl_->info, impl_->data.data(), offset)) {
        // loaded() only checks for bytes, so a font that fails to parse must not leave any behind.
        impl_->data.clear();
        return false;
    }
    return true;
}

bool FontFace::loaded() const {
    return !impl_->data.empty();
}

float FontFace::measure(const std::string& utf8, float pixelSize, float tracking) const {
    if (!loaded()) return 0.f;
    // This scale makes the distance from ascent to descent equal pixelSize, so capital letters
    // come out smaller than that.
    float scale = stbtt_ScaleForPixelHeight(&impl_->info, pixelSize);
    float width = 0.f;
    std::vector<char32_t> cps = decodeUtf8(utf8);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cps[i]), &advance, &bearing);
        // Tracking counts only between glyphs: three glyphs have two gaps.
        width += advance * scale + (i + 1 < cps.size() ? tracking : 0.f);
        if (i + 1 < cps.size())
            width += stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(cps[i]),
                                                   static_cast<int>(cps[i + 1])) *
                     scale;
    }
    return width;
}

Path FontFace::text(const std::string& utf8, float pixelSize, float x, float baseline, float tracking) const {
    Path path;
    if (!loaded()) return path;
    float scale = stbtt_ScaleForPixelHeight(&impl_->info, pixelSize);
    std::vector<char32_t> cps = decodeUtf8(utf8);
    float pen = x;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        int cp = static_cast<int>(cps[i]);
        stbtt_vertex* verts = nullptr;
        int n = stbtt_GetCodepointShape(&impl_->info, cp, &verts);
        auto px = [&](float vx) { return pen + vx * scale; };
        // Font units have y pointing up from the baseline, so y is flipped here.
        auto py = [&](float vy) { return baseline - vy * scale; };
        for (int k = 0; k < n; ++k) {
            const stbtt_vertex& v = verts[k];
            switch (v.type) {
                case STBTT_vmove:
                    // A new contour ends the one before it; the close() after the loop ends the
                    // glyph's last one.
                    path.close().moveTo(px(v.x), py(v.y));
                    break;
                case STBTT_vline:
                    path.lineTo(px(v.x), py(v.y));
                    break;
                case STBTT_vcurve:
                    path.quadTo(px(v.cx), py(v.cy), px(v.x), py(v.y));
                    break;
                case STBTT_vcubic:
                    path.cubicTo(px(v.cx), py(v.cy), px(v.cx1), py(v.cy1), px(v.x), py(v.y));
                    break;
            }
        }
        path.close();
        // stb_truetype allocates the vertices for each glyph, so they are freed before moving on.
        stbtt_FreeShape(&impl_->info, verts);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&impl_->info, cp, &advance, &bearing);
        pen += advance * scale + tracking;
        if (i + 1 < cps.size())
            pen += stbtt_GetCodepointKernAdvance(&impl_->info, cp, static_cast<int>(cps[i + 1])) * scale;
    }
    return path;
}

Path FontFace::centredText(const std::string& utf8, float pixelSize, float cx, float baseline,
                           float tracking) const {
    // A text 80 wide centred on 200 starts at 160.
    return text(utf8, pixelSize, cx - measure(utf8, pixelSize, tracking) * 0.5f, baseline, tracking);
}

const FontFace& defaultFont() {
    // Loaded on the first call and shared afterwards. If loading fails, the message appears once
    // and the face stays empty: widths are 0 and paths have no contours.
    static FontFace face = [] {
        FontFace f;
        if (!f.load(ARTKIT_FONT)) std::fprintf(stderr, "artkit: cannot load the font %s\n", ARTKIT_FONT);
        return f;
    }();
    return face;
}

}  // namespace artkit
