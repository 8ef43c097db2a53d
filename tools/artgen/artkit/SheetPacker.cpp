/*
 * Packs frames into one sheet and writes the picture with its frame list. Frames are trimmed to
 * their opaque part, and packRects tries growing power-of-two sizes until the trimmed rectangles
 * fit. Trims, placements and frames share one index, which ties each drawn picture to its list
 * entry.
 */
#include "SheetPacker.h"

#include <stb_rect_pack.h>

#include <cstdio>

#include "ImageIO.h"
#include "Plist.h"

namespace artkit {
namespace {

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

bool tryPack(std::vector<stbrp_rect>& rects, int w, int h) {
    // One node per column of width is what stb_rect_pack asks for to pack at full precision. The
    // packer writes positions into rects, and a failed try leaves their sizes intact for the next
    // one.
    std::vector<stbrp_node> nodes(w);
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
}

std::string pointText(int x, int y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}
std::string rectText(int x, int y, int w, int h) {
    return "{" + pointText(x, y) + "," + pointText(w, h) + "}";
}
std::string offsetText(double x, double y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "{%g,%g}", x, y);
    return buf;
}

}  // namespace

PackResult packRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSide) {
    PackResult result;
    std::vector<stbrp_rect> rects(sizes.size());
    long long area = 0;
    int widest = 1, tallest = 1;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // Padding goes on both sides, so 30 by 20 with padding 2 takes up 34 by 24, and neighbours
        // end up at least 4 pixels apart.
        rects[i].w = sizes[i].first + 2 * padding;
        rects[i].h = sizes[i].second + 2 * padding;
        area += static_cast<long long>(rects[i].w) * rects[i].h;
        widest = std::max(widest, rects[i].w);
        tallest = std::max(tallest, rects[i].h);
    }
    // The search starts at the smallest sides that hold the widest and tallest rectangle, then
    // doubles the shorter side until the area suffices. For a hundred 34 by 34 rectangles, 64 by
    // 64 grows to 512 by 256 before the first try.
    int w = nextPowerOfTwo(widest), h = nextPowerOfTwo(tallest);
    while (static_cast<long long>(w) * h < area) (w <= h ? w : h) *= 2;
    while (w <= maxSide && h <= maxSide) {
        if (tryPack(rects, w, h)) {
            result.ok = true;
            result.width = w;
            result.height = h;
            result.placements.resize(sizes.size());
            // The id leads back to the caller's order, and the padding is taken off again so that
            // a placement covers just the picture.
            for (const stbrp_rect& r : rects)
                result.placements[r.id] = {r.x + padding, r.y + padding, sizes[r.id].first,
                                           sizes[r.id].second};
            return result;
        }
        (w <= h ? w : h) *= 2;
    }
    return result;
}

void SpriteSheet::add(const std::string& name, Canvas frame) {
    // Frames that share a name all take up room in the sheet, but the list keeps only the last
    // one's entry.
    frames_.emplace_back(name, std::move(frame));
}

bool SpriteSheet::write(const std::string& pngPath, const std::string& plistPath) const {
    std::vector<IntRect> trims;
    std::vector<std::pair<int, int>> sizes;
    for (const auto& [name, canvas] : frames_) {
        IntRect t = canvas.opaqueBounds();
        // A fully transparent frame still needs an entry, so it is given one pixel at its centre.
        if (t.empty()) t = {canvas.width() / 2, canvas.height() / 2, 1, 1};
        trims.push_back(t);
        sizes.emplace_back(t.w, t.h);
    }
    PackResult pack = packRects(sizes);
    if (!pack.ok) {
        std::fprintf(stderr, "artkit: the frames of %s do not fit in one sheet\n", pngPath.c_str());
        return false;
    }
    Canvas sheet(pack.width, pack.height);
    PlistDict root;
    PlistDict& frames = root.child("frames");
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const auto& [name, canvas] = frames_[i];
        const IntRect& t = trims[i];
        const IntRect& p = pack.placements[i];
        sheet.draw(canvas.cropped(t), p.x, p.y);
        // Offset of the trimmed centre from the full frame's centre, y up (halves stay exact).
        double ox = t.x - (canvas.width() - t.w) * 0.5;
        // A 100 by 80 frame trimmed to 40 by 30 at (10,20) gives ox = 10 - 30 = -20 and oy = 25 -
        // 20 = 5.
        double oy = (canvas.height() - t.h) * 0.5 - t.y;
        PlistDict& f = frames.child(name);
        f.set("frame", rectText(p.x, p.y, p.w, p.h));
        f.set("offset", offsetText(ox, oy));
        f.set("rotated", false);
        f.set("sourceColorRect", rectText(t.x, t.y, t.w, t.h));
        f.set("sourceSize", pointText(canvas.width(), canvas.height()));
    }
    std::string textureName = pngPath.substr(pngPath.find_last_of('/') + 1);
    PlistDict& meta = root.child("metadata");
    meta.set("format", 2);
    meta.set("textureFileName", textureName);
    meta.set("realTextureFileName", textureName);
    meta.set("size", pointText(pack.width, pack.height));
    // The list is written only once the picture has been, and a failure of either one is returned.
    return writePng(sheet, pngPath) && writePlist(root, plistPath);
}

}  // namespace artkit
