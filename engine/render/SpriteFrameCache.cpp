/*
 * Loads atlas property lists into a shared table of named sprite frames. The overloads of
 * addSpriteFramesWithFile feed one another: the first works out the texture path, the second loads
 * the texture, and the third parses the frames and registers them. Besides the frames, the cache
 * records which names came from which plist and which plists are loaded, and the removal functions
 * for files and for everything keep these records in step.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// "{a,b}" and "{{a,b},{c,d}}" as the packers write them.
std::vector<float> numbersIn(const std::string& s) {
    // Takes the numbers in order and ignores braces, commas and nesting: "{{2,4},{30,40}}" gives
    // 2, 4, 30, 40.
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out.push_back(std::strtof(p, &end));
            // A lone sign or dot is no number, so strtof does not advance; stepping on by hand
            // keeps the loop from hanging.
            if (end == p)
                ++p;
            else
                p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Rect rectFrom(const std::string& s) {
    auto n = numbersIn(s);
    // Text with fewer than four numbers, including a missing entry's empty text, gives a default
    // rectangle.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Vec2 pointFrom(const std::string& s) {
    auto n = numbersIn(s);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFrom(const std::string& s) {
    auto n = numbersIn(s);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/a.plist" gives "ui/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plist);
    std::string texture =
        valueForKey(valueForKey(dict, "metadata").asValueMap(), "textureFileName").asString();
    if (texture.empty()) {
        texture = plist;
        auto dot = texture.find_last_of('.');
        // Only the extension is replaced, so "ui/a.plist" leads to "ui/a.png".
        if (dot != std::string::npos) texture.resize(dot);
        texture += ".png";
    } else {
        texture = directoryOf(plist) + texture;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture2D* tex = TextureCache::getInstance()->addImage(textureFile);
    if (!tex) {
        logWarning("sprite frames of %s: texture %s missing", plist.c_str(), textureFile.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, tex);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // This comes before the texture check, so a sheet already loaded reports success whatever
    // texture is passed, and its frames keep the texture they have.
    if (loadedFiles_.count(plist)) return true;
    // Frames without a picture would mark the sheet as loaded, and it would never load again.
    if (!texture) {
        logWarning("sprite frames of %s: no texture", plist.c_str());
        return false;
    }
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plist);
    const ValueMap& frames = valueForKey(dict, "frames").asValueMap();
    if (frames.empty()) {
        logWarning("sprite frames: %s has no frames", plist.c_str());
        return false;
    }
    int format = valueForKey(valueForKey(dict, "metadata").asValueMap(), "format").asInt();
    // The entry is made only once the texture and the frame list have passed their checks, so a
    // failed load leaves no record behind.
    auto& names = framesOfFile_[plist];
    for (const auto& kv : frames) {
        const ValueMap& f = kv.second.asValueMap();
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        // Format 0 stores each number under its own key, while the other formats pack them into
        // brace strings.
        if (format == 0) {
            rect = Rect(valueForKey(f, "x").asFloat(), valueForKey(f, "y").asFloat(),
                        valueForKey(f, "width").asFloat(), valueForKey(f, "height").asFloat());
            offset = Vec2(valueForKey(f, "offsetX").asFloat(), valueForKey(f, "offsetY").asFloat());
            original =
                Size(valueForKey(f, "originalWidth").asFloat(), valueForKey(f, "originalHeight").asFloat());
        } else if (format == 3) {
            // The size comes from spriteSize; textureRect contributes just its origin.
            Size spriteSize = sizeFrom(valueForKey(f, "spriteSize").asString());
            Vec2 pos = rectFrom(valueForKey(f, "textureRect").asString()).origin;
            rect = Rect(pos, spriteSize);
            offset = pointFrom(valueForKey(f, "spriteOffset").asString());
            original = sizeFrom(valueForKey(f, "spriteSourceSize").asString());
            rotated = valueForKey(f, "textureRotated").asBool();
        } else {
            rect = rectFrom(valueForKey(f, "frame").asString());
            offset = pointFrom(valueForKey(f, "offset").asString());
            original = sizeFrom(valueForKey(f, "sourceSize").asString());
            rotated = valueForKey(f, "rotated").asBool();
        }
        // Without a usable original size the frame counts as untrimmed.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        if (rotated)
            logWarning("sprite frames: %s in %s is rotated in its atlas; drawn unrotated", kv.first.c_str(),
                       plist.c_str());
        SpriteFrame* frame = SpriteFrame::create(texture, rect, false, offset, original);
        // A name already in the cache is replaced, so among sheets sharing a frame name the last
        // one loaded wins.
        addSpriteFrame(frame, kv.first);
        names.insert(kv.first);
    }
    loadedFiles_.insert(plist);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // The table holds its own reference, which keeps an autoreleased frame alive after the pool
    // lets go of it.
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed from the table; a caller that needs it beyond the entry's removal
    // must retain it.
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    // The plist still counts as loaded afterwards, so adding it again does not bring this one
    // frame back.
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesOfFile_.find(plist);
    if (it == framesOfFile_.end()) return;
    // Names removed individually before are simply skipped. Removal goes by name, whichever source
    // last set the frame.
    for (const auto& name : it->second) removeSpriteFrameByName(name);
    framesOfFile_.erase(it);
    // Dropping the loaded mark lets the same plist be parsed afresh later.
    loadedFiles_.erase(plist);
}

void SpriteFrameCache::removeSpriteFrames() {
    // All three records go together; a loaded mark left behind would stop its sheet from being
    // loaded again.
    frames_.clear();
    framesOfFile_.clear();
    loadedFiles_.clear();
}

}  // namespace engine
