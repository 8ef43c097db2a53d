#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

class GameData;

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// The endless ground: two copies of the level's picture scroll down by a number of points per
// frame and leap-frog each other, with a fog drifting at the top. The scroll is counted in
// frames, not seconds, so slow motion does not slow the ground. Each frame's update takes the
// speed of the next frame's scroll.
class GameBg : public engine::Layer {
public:
    static constexpr int kFogZOrder = 10;

    // The ground picture of a level: four levels to a picture, the tutorial (level 0) on the
    // first, and levels past the fourth picture back over the third.
    static std::string pictureForLevel(int level);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void SwitchBg(int level);
    // The "screen shake" message: the ground jolts sideways.
    void Shake(void* object);

    // Whether the second copy is shown upside down.
    virtual bool isFlip() { return false; }
    // Brings the current speed to where it should be, once a frame after the scroll.
    virtual void SpeedUpEase() {}

    float getCurSpeed() const { return curSpeed_; }
    void setCurSpeed(float speed) { curSpeed_ = speed; }
    engine::Sprite* getBg1() const { return bg1_; }
    void setBg1(engine::Sprite* sprite) { bg1_ = sprite; }
    engine::Sprite* getBg2() const { return bg2_; }
    void setBg2(engine::Sprite* sprite) { bg2_ = sprite; }
    int getCurBgId() const { return curBgId_; }
    void setCurBgId(int level) { curBgId_ = level; }
    // Points the ground has scrolled since the battle began: the distance flown.
    float getScrolled() const { return scrolled_; }

protected:
    void addBgAndRolling();
    void scroll();

    float curSpeed_ = 0.f;
    engine::Sprite* bg1_ = nullptr;  // children of the layer
    engine::Sprite* bg2_ = nullptr;
    int curBgId_ = 1;
    engine::Size size_;
    engine::Texture2D* texture_ = nullptr;  // held by the texture cache
    const GameData* gameData_ = nullptr;    // the battle's state, read every frame
    float scrolled_ = 0.f;
};
