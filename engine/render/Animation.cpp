/*
 * Builds frame animations and keeps them under names for reuse. Frames go in through
 * addSpriteFrame, from a list, a picture file or another animation, so the running total of delay
 * units always matches the frame list. The cache is one shared map whose RefPtr entries hold the
 * animations.
 */
#include "engine/render/Animation.h"

#include "engine/render/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    // Each frame gets the default of one delay unit, so the total is the number of non-null frames
    // in the list.
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    // A null frame is skipped without a message and adds no time.
    if (!frame) return;
    frames_.push_back({frame, delayUnits});
    totalUnits_ += delayUnits;
}

bool Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return false;
    // The frame covers the texture from its origin to its full content size and is shown for one
    // unit.
    addSpriteFrame(SpriteFrame::create(tex, Rect(Vec2(), tex->getContentSize())));
    return true;
}

Animation* Animation::clone() const {
    Animation* a = create();
    // The copy has its own frame list but shares the SpriteFrame objects with the original.
    for (const auto& f : frames_) a->addSpriteFrame(f.spriteFrame, f.delayUnits);
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache cache;
    return &cache;
}

AnimationCache::~AnimationCache() {
    removeAll();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // An animation already stored under this name is replaced, and the cache lets go of it.
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    animations_.erase(it);
}

void AnimationCache::removeAll() {
    animations_.clear();
}

}  // namespace engine
