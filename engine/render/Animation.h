/*
 * Describes a frame animation as data, and a cache that finds such animations by name. An
 * Animation holds its frames, each with a length in delay units, and one factor that turns units
 * into time; nothing here advances or draws it. The cache shares ownership of what is put into it
 * and hands out plain pointers.
 */
#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A frame animation: frames shown for a number of delay units each.
class Animation : public Ref {
public:
    // The largest unsigned value serves as a marker. This class only stores it, so code that plays
    // the animation has to test for it before counting loops.
    static constexpr unsigned kLoopForever = UINT_MAX;

    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits;
    };

    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1.f);
    // Adds a whole picture as a frame; false when it cannot be loaded.
    bool addSpriteFrameWithFile(const std::string& filename);
    // The reference sees later additions, but adding a frame may move the elements, so pointers
    // and iterators into it do not last.
    const std::vector<Frame>& getFrames() const { return frames_; }

    // Changes the length of all frames at once. Frames of 1, 1 and 2 units make 4 units, which
    // last 0.4 at the default factor of 0.1 and 0.8 at 0.2.
    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getTotalDelayUnits() const { return totalUnits_; }
    // One pass through the frames.
    float getDuration() const { return totalUnits_ * delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    Animation* clone() const;

private:
    Animation() = default;
    std::vector<Frame> frames_;
    float delayPerUnit_ = 0.1f;
    // The sum of delayUnits over frames_, kept up to date by addSpriteFrame.
    float totalUnits_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
public:
    static AnimationCache* getInstance();
    void addAnimation(Animation* animation, const std::string& name);
    // Null when the name is unknown. The pointer is borrowed: a caller that needs it beyond a
    // removal from the cache must hold its own reference.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAll();
    ~AnimationCache();

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
