/*
 * Turns a numbered name pattern into frame names, looks these up in the sprite frame cache and
 * builds an animation from the hits. Both create functions run the same path: collect the frames,
 * then hand them to animationOf. They differ in how the numbering ends, at a given last index or
 * at the first name the cache lacks. Nothing is loaded here, so the frames must be in the cache
 * beforehand.
 */
#include "engine/render/FrameAnimation.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

std::string frameNameForIndex(const std::string& pattern, int index) {
    std::string out;
    out.reserve(pattern.size() + 8);
    bool expanded = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char ch = pattern[i];
        // A percent sign that ends the pattern has nothing to introduce, so it is copied as text.
        if (ch != '%' || i + 1 >= pattern.size()) {
            out += ch;
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%d" or "%0Nd": the width is at most two digits.
        std::size_t j = i + 1;
        int width = 0;
        bool zeroPad = false;
        if (pattern[j] == '0') {
            zeroPad = true;
            ++j;
        }
        while (j < pattern.size() && j < i + 4 && pattern[j] >= '0' && pattern[j] <= '9')
            width = width * 10 + (pattern[j++] - '0');
        // After the first expansion, or when no 'd' follows, just the percent sign is copied and
        // scanning resumes right behind it. "%s" therefore comes out unchanged.
        if (expanded || j >= pattern.size() || pattern[j] != 'd') {
            out += ch;
            continue;
        }
        std::string digits = std::to_string(index < 0 ? -index : index);
        // The width counts digits without the sign, which goes in front afterwards: "%03d" gives
        // "007" for 7 and "-007" for -7.
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, width - digits.size(), zeroPad ? '0' : ' ');
        if (index < 0) digits.insert(0, 1, '-');
        out += digits;
        expanded = true;
        // Leaves i on the 'd', which the loop's own increment then steps over.
        i = j;
    }
    return out;
}

std::vector<SpriteFrame*> collectFrames(const std::string& pattern, int first, int last) {
    std::vector<SpriteFrame*> frames;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Counted wider than int, so that a last frame of INT_MAX ends the loop.
    for (long long i = first; i <= last; ++i)
        if (SpriteFrame* f = cache->getSpriteFrameByName(frameNameForIndex(pattern, static_cast<int>(i))))
            frames.push_back(f);
    return frames;
}

std::vector<SpriteFrame*> collectFramesUntilMissing(const std::string& pattern, int first) {
    std::vector<SpriteFrame*> frames;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (int i = first;; ++i) {
        SpriteFrame* f = cache->getSpriteFrameByName(frameNameForIndex(pattern, i));
        if (!f) break;
        frames.push_back(f);
    }
    return frames;
}

namespace {
Animation* animationOf(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    if (frames.empty()) return nullptr;
    return Animation::createWithSpriteFrames(frames, delay, loops);
}
}  // namespace

Animation* createFrameAnimation(const std::string& pattern, int first, int last, float delay,
                                unsigned loops) {
    return animationOf(collectFrames(pattern, first, last), delay, loops);
}

Animation* createFrameAnimationUntilMissing(const std::string& pattern, int first, float delay,
                                            unsigned loops) {
    return animationOf(collectFramesUntilMissing(pattern, first), delay, loops);
}

}  // namespace engine
