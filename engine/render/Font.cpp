/*
 * Finds and loads fonts with stb_truetype, lays text out in lines and draws it into an RGBA image.
 * Font::get resolves a name to a path and shares one Font per path through the registry. layout()
 * wraps the text and works out the sizes; measure() returns its box, and render() draws from the
 * same layout, so the two agree. Glyph bitmaps are made on first use and kept in the Font. The
 * registry and the glyph cache are shared state without a lock.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"

namespace engine {

// stbtt_fontinfo keeps a pointer to the font file's bytes in data_, so data_ must stay unchanged
// as long as this is used.
struct Font::Info {
    stbtt_fontinfo font;
    float ascentUnits = 0, descentUnits = 0, lineGapUnits = 0;
};

namespace {

struct Registry {
    std::string defaultFile;
    std::map<std::string, std::string> names;
    // Keyed by resolved path, so several names for one file share a Font. A null entry records a
    // file that failed to load.
    std::map<std::string, std::shared_ptr<Font>> loaded;
    bool warnedMissing = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

bool looksLikeFontFile(const std::string& name) {
    auto ends = [&](const char* ext) {
        std::size_t n = std::char_traits<char>::length(ext);
        return name.size() > n && name.compare(name.size() - n, n, ext) == 0;
    };
    // The comparison is case-sensitive, and the name must be longer than the extension: ".ttf"
    // alone is not taken for a file.
    return ends(".ttf") || ends(".ttc") || ends(".otf") || ends(".TTF");
}

std::string resolveDefault() {
    Registry& r = registry();
    // A default set by the program is returned as it is, without a look at the disk; only the
    // built-in candidates are searched for, in order.
    if (!r.defaultFile.empty()) return r.defaultFile;
    const char* candidates[] = {"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* c : candidates) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(c);
        if (!full.empty()) return full;
    }
    return {};
}

// Tries the mapped name first, then the name as a file, then the default. A mapping whose file is
// not found falls through to the next step, so an unknown name still gets a font if there is a
// default.
std::string resolve(const std::string& nameOrFile) {
    Registry& r = registry();
    auto mapped = r.names.find(nameOrFile);
    if (mapped != r.names.end()) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(mapped->second);
        if (!full.empty()) return full;
    }
    if (looksLikeFontFile(nameOrFile)) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(nameOrFile);
        if (!full.empty()) return full;
    }
    return resolveDefault();
}

bool isBreakable(char32_t cp) {
    return cp >= 0x2E80;
}  // CJK and later scripts wrap anywhere

}  // namespace

// Defined here because destroying info_ needs the complete type Info, which the code above
// provides.
Font::~Font() = default;

void Font::setDefaultFontFile(const std::string& path) {
    registry().defaultFile = path;
    // Drops the remembered fonts and failures, so the next get() loads afresh. Fonts that callers
    // still hold live on through their shared_ptr.
    registry().loaded.clear();
}

void Font::mapFontName(const std::string& name, const std::string& file) {
    // Nothing needs clearing here: get() resolves the name on each call, and the loaded fonts are
    // keyed by path.
    registry().names[name] = file;
}

void Font::purgeCache() {
    registry().loaded.clear();
}

std::shared_ptr<Font> Font::get(const std::string& nameOrFile) {
    Registry& r = registry();
    std::string path = resolve(nameOrFile);
    if (path.empty()) {
        // Warned once for the whole program, not once per name; the later misses return null
        // silently.
        if (!r.warnedMissing) logWarning("no font found for \"%s\"; text is not drawn", nameOrFile.c_str());
        r.warnedMissing = true;
        return nullptr;
    }
    auto it = r.loaded.find(path);
    // May be null, for a file that failed before. This keeps a bad file from being read and
    // reported again on each request.
    if (it != r.loaded.end()) return it->second;
    std::shared_ptr<Font> font(new Font());
    if (!font->load(path)) {
        logWarning("cannot load font %s", path.c_str());
        r.loaded[path] = nullptr;
        return nullptr;
    }
    r.loaded[path] = font;
    return font;
}

bool Font::load(const std::string& path) {
    if (!FileUtils::readRawFile(path, data_) || data_.empty()) return false;
    info_ = std::make_unique<Info>();
    // A .ttc file holds several fonts; index 0 takes the first. The offset is negative when the
    // data is no font or has no such index.
    int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info_->font, data_.data(), offset)) return false;
    int ascent, descent, gap;
    // These are in the font's own units and are multiplied by a scale for each text size. The
    // descent is normally negative, as it lies below the baseline.
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    info_->ascentUnits = static_cast<float>(ascent);
    info_->descentUnits = static_cast<float>(descent);
    info_->lineGapUnits = static_cast<float>(gap);
    return true;
}

float Font::advanceOf(char32_t cp, float size) {
    return glyph(cp, size).advance;
}

const Font::Glyph& Font::glyph(char32_t cp, float size) {
    // Sizes are cached in quarter pixels: 24.0 and 24.1 both give the key 96 and share one bitmap,
    // made at whichever size was asked for first. 24.25 gives 97.
    int key = static_cast<int>(std::lround(size * 4.f));
    auto it = glyphs_.find({cp, key});
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    float scale = stbtt_ScaleForPixelHeight(&info_->font, size);
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(cp), &advance, &lsb);
    g.advance = advance * scale;
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&info_->font, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    // The offset from the pen position on the baseline to the top left corner of the bitmap. y
    // runs down, so it is negative for a glyph that rises above the baseline.
    g.xoff = x0;
    g.yoff = y0;
    // A space has an advance but no pixels, so its coverage stays empty and render() draws nothing
    // for it.
    if (g.width > 0 && g.height > 0) {
        g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        stbtt_MakeCodepointBitmap(&info_->font, g.coverage.data(), g.width, g.height, g.width, scale, scale,
                                  static_cast<int>(cp));
    }
    return glyphs_.emplace(std::make_pair(cp, key), std::move(g)).first->second;
}

Font::Layout Font::layout(const std::string& utf8, const TextStyle& style) {
    Layout out;
    const float size = style.fontSize;
    float scale = stbtt_ScaleForPixelHeight(&info_->font, size);
    out.ascent = info_->ascentUnits * scale;
    out.lineHeight = (info_->ascentUnits - info_->descentUnits + info_->lineGapUnits) * scale;
    // Room kept free on all four sides for the outline and the shadow. An outline of 2 with a
    // shadow offset of (1, -3) gives 2 + 3 = 5.
    out.pad = style.outlineSize +
              (style.shadow ? static_cast<int>(std::ceil(
                                  std::max(std::fabs(style.shadowOffset.x), std::fabs(style.shadowOffset.y))))
                            : 0);
    // A fixed box width takes precedence over maxLineWidth. With neither above 0, only line feeds
    // break the text.
    float wrap = style.dimensions.width > 0 ? style.dimensions.width : style.maxLineWidth;

    LaidOutLine line;
    int lastBreak = -1;  // index in line after which a wrap may happen
    // Stores the current line and starts an empty one. lastBreak must be reset with it, since it
    // is an index into the line just stored.
    auto finish = [&] {
        out.lines.push_back(line);
        line = LaidOutLine();
        lastBreak = -1;
    };
    for (char32_t cp : utf8ToCodepoints(utf8)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            finish();
            continue;
        }
        float adv = advanceOf(cp, size);
        // An empty line takes any character, even one wider than the limit, so each line makes
        // progress.
        if (wrap > 0 && line.width + adv > wrap && !line.codepoints.empty()) {
            if (cp == ' ') continue;  // a space at a wrap point vanishes
            // Example: "hello wor" is on the line and "l" no longer fits. lastBreak is 5, the
            // space, so "wor" is carried over, "hello " is cut to "hello", and "l" is then added
            // after "wor". The last test makes sure that there is something to carry.
            if (!isBreakable(cp) && lastBreak >= 0 &&
                lastBreak + 1 < static_cast<int>(line.codepoints.size())) {
                // Move the unfinished word to the next line.
                std::vector<char32_t> carry(line.codepoints.begin() + lastBreak + 1, line.codepoints.end());
                line.codepoints.resize(lastBreak + 1);
                while (!line.codepoints.empty() && line.codepoints.back() == ' ') line.codepoints.pop_back();
                line.width = 0;
                // Added up again from the characters that stay, because the carried word and the
                // spaces stripped from the end no longer count.
                for (char32_t c : line.codepoints) line.width += advanceOf(c, size);
                finish();
                // The carried characters all came after the last break, so lastBreak correctly
                // stays at -1 for the new line.
                for (char32_t c : carry) {
                    line.codepoints.push_back(c);
                    line.width += advanceOf(c, size);
                }
            } else {
                // Breaks right before this character: it may start a line itself, or the line has
                // no earlier break with text after it, as with a single word longer than the
                // limit.
                finish();
            }
        }
        line.codepoints.push_back(cp);
        line.width += adv;
        if (cp == ' ' || isBreakable(cp)) lastBreak = static_cast<int>(line.codepoints.size()) - 1;
    }
    // Stores the last line. Empty text therefore still has one empty line, and its box is one line
    // high.
    finish();

    float widest = 0;
    for (auto& l : out.lines) widest = std::max(widest, l.width);
    // The widest line is rounded up and padded on both sides: 50.3 with a pad of 2 gives 51 + 4 =
    // 55.
    out.textSize =
        Size(std::ceil(widest) + 2 * out.pad, std::ceil(out.lineHeight * out.lines.size()) + 2 * out.pad);
    // Width and height are decided separately: a fixed one is taken as it is, padding included,
    // and the other follows the text.
    out.boxSize = Size(style.dimensions.width > 0 ? style.dimensions.width : out.textSize.width,
                       style.dimensions.height > 0 ? style.dimensions.height : out.textSize.height);
    return out;
}

Size Font::measure(const std::string& utf8, const TextStyle& style) {
    return layout(utf8, style).boxSize;
}

Image Font::render(const std::string& utf8, const TextStyle& style) {
    Layout lay = layout(utf8, style);
    Image img;
    // At least one pixel each way, so that empty text still gives an image with valid dimensions.
    img.width = std::max(1, static_cast<int>(std::ceil(lay.boxSize.width)));
    img.height = std::max(1, static_cast<int>(std::ceil(lay.boxSize.height)));
    const std::size_t count = static_cast<std::size_t>(img.width) * img.height;
    // Coverage of the text per pixel, from 0 to 1 and without colour. Outline and shadow are
    // derived from it, so all glyphs must be drawn before the layers are built.
    std::vector<float> fill(count, 0.f);

    float blockTop = static_cast<float>(lay.pad);
    float blockHeight = lay.lineHeight * lay.lines.size();
    float innerHeight = img.height - 2.f * lay.pad;
    // Shares the free height equally: 40 inside and a block of 24 move the text down by 8. For a
    // block taller than the box the result is negative, and the text is cut off at both ends.
    if (style.vAlign == TextVAlignment::Center) blockTop += (innerHeight - blockHeight) * 0.5f;
    if (style.vAlign == TextVAlignment::Bottom) blockTop += innerHeight - blockHeight;
    float innerWidth = img.width - 2.f * lay.pad;

    for (std::size_t li = 0; li < lay.lines.size(); ++li) {
        const LaidOutLine& line = lay.lines[li];
        float x = static_cast<float>(lay.pad);
        if (style.hAlign == TextHAlignment::Center) x += (innerWidth - line.width) * 0.5f;
        if (style.hAlign == TextHAlignment::Right) x += innerWidth - line.width;
        float baseline = blockTop + li * lay.lineHeight + lay.ascent;
        for (char32_t cp : line.codepoints) {
            const Glyph& g = glyph(cp, style.fontSize);
            // Only the drawing position is rounded. x itself keeps its fraction, so rounding
            // errors do not add up along the line.
            int gx = static_cast<int>(std::lround(x)) + g.xoff;
            int gy = static_cast<int>(std::lround(baseline)) + g.yoff;
            for (int row = 0; row < g.height; ++row) {
                int py = gy + row;
                if (py < 0 || py >= img.height) continue;
                for (int col = 0; col < g.width; ++col) {
                    int px = gx + col;
                    if (px < 0 || px >= img.width) continue;
                    float c = g.coverage[static_cast<std::size_t>(row) * g.width + col] / 255.f;
                    float& dst = fill[static_cast<std::size_t>(py) * img.width + px];
                    // Keeps the larger coverage where glyph boxes overlap, so the empty edge of
                    // one glyph does not erase its neighbour.
                    dst = std::max(dst, c);
                }
            }
            x += g.advance;
        }
    }

    // Layers, back to front: shadow, outline, text.
    std::vector<float> outline;
    if (style.outlineSize > 0) {
        const int r = style.outlineSize;
        outline.assign(count, 0.f);
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                float best = 0.f;
                // Takes the highest coverage within the radius, which widens the text by r pixels.
                // Rows stop once full coverage is found, as nothing can exceed it.
                for (int dy = -r; dy <= r && best < 1.f; ++dy) {
                    int yy = y + dy;
                    if (yy < 0 || yy >= img.height) continue;
                    for (int dx = -r; dx <= r; ++dx) {
                        int xx = x + dx;
                        // Adding r to the squared radius rounds the disc. For r = 1 the limit is
                        // 2, so the diagonal neighbours count; for r = 2 it is 6, so (2, 1) with 5
                        // is in and (2, 2) with 8 is out.
                        if (xx < 0 || xx >= img.width || dx * dx + dy * dy > r * r + r) continue;
                        best = std::max(best, fill[static_cast<std::size_t>(yy) * img.width + xx]);
                    }
                }
                outline[static_cast<std::size_t>(y) * img.width + x] = best;
            }
        }
    }
    // The shadow is cast by the outlined shape when there is an outline, otherwise by the bare
    // text.
    const std::vector<float>& body = outline.empty() ? fill : outline;
    img.pixels.assign(count * 4, 0);
    // Blends a colour over pixel i, with colour channels that are not multiplied by alpha. With
    // both alphas at 0.5 the result is 0.5 + 0.5 * 0.5 = 0.75, and the new colour weighs 0.5 /
    // 0.75, or two thirds.
    auto over = [&](std::size_t i, const Color4B& c, float a) {
        if (a <= 0.f) return;
        uint8_t* p = &img.pixels[i * 4];
        float srcA = a * c.a / 255.f;
        float dstA = p[3] / 255.f;
        float outA = srcA + dstA * (1.f - srcA);
        // Two fully transparent layers would otherwise lead to a division by zero below.
        if (outA <= 0.f) return;
        for (int k = 0; k < 3; ++k) {
            // Indexing from c.r relies on r, g and b lying next to each other in Color4B, in that
            // order.
            float src = (&c.r)[k] / 255.f, dst = p[k] / 255.f;
            p[k] =
                static_cast<uint8_t>(std::lround(((src * srcA + dst * dstA * (1.f - srcA)) / outA) * 255.f));
        }
        p[3] = static_cast<uint8_t>(std::lround(outA * 255.f));
    };
    if (style.shadow) {
        int ox = static_cast<int>(std::lround(style.shadowOffset.x));
        int oy = static_cast<int>(std::lround(-style.shadowOffset.y));  // y up in the style, down here
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Looks back from the target to the pixel that casts the shadow. With the offset
                // (2, -3), ox is 2 and oy is 3, so pixel (10, 10) takes its coverage from (8, 7).
                int sx = x - ox, sy = y - oy;
                if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
                over(static_cast<std::size_t>(y) * img.width + x, style.shadowColor,
                     body[static_cast<std::size_t>(sy) * img.width + sx]);
            }
    }
    // Blending touches only its own pixel, so one pass can do both layers as long as the outline
    // comes before the text. The shadow must be complete by now, since it lies beneath both.
    for (std::size_t i = 0; i < count; ++i) {
        if (!outline.empty()) over(i, style.outlineColor, outline[i]);
        over(i, style.textColor, fill[i]);
    }
    return img;
}

}  // namespace engine
