/*
 * Shows an eye as a sprite with a lid on top and opens it through a timed sequence of actions. The
 * lid's visibility and open_ change together when it opens or closes. Only OpenEye runs the stored
 * attack; blinks go through OpenEyeWithoutFunc and so fire nothing.
 */
#include "game/bosses/EyeOfBoss.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

EyeOfBoss* EyeOfBoss::create(const std::string& eyeFrame, const std::string& lidFrame, float aimAngle) {
    return createAndInit<EyeOfBoss>(eyeFrame, lidFrame, aimAngle);
}

// Both frames have to be in the cache already; if either is missing, init fails.
bool EyeOfBoss::init(const std::string& eyeFrame, const std::string& lidFrame, float aimAngle) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    SpriteFrame* eye = frames->getSpriteFrameByName(eyeFrame);
    SpriteFrame* lid = frames->getSpriteFrameByName(lidFrame);
    if (!eye || !lid || !initWithSpriteFrame(eye)) return false;
    aimAngle_ = aimAngle;
    lid_ = Sprite::createWithSpriteFrame(lid);
    lid_->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    addChild(lid_);
    return true;
}

void EyeOfBoss::OpenEyeWithoutFunc() {
    open_ = true;
    lid_->setVisible(false);
}

void EyeOfBoss::OpenEye() {
    OpenEyeWithoutFunc();
    if (attack_) attack_(this);
}

void EyeOfBoss::CloseEye() {
    open_ = false;
    lid_->setVisible(true);
}

// The attack fires at delay + blinks * 2 * kBlinkTime, and the eye shuts openTime later. attack_
// is replaced at the call, not when the delay ends, so an earlier sequence still waiting would
// fire the new attack.
void EyeOfBoss::OpenEyeWithFunc(float delay, float openTime, Attack attack, int blinks) {
    attack_ = std::move(attack);
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay)};
    for (int i = 0; i < blinks; ++i) {
        steps.push_back(CallFunc::create([this] { OpenEyeWithoutFunc(); }));
        steps.push_back(DelayTime::create(kBlinkTime));
        steps.push_back(CallFunc::create([this] { CloseEye(); }));
        steps.push_back(DelayTime::create(kBlinkTime));
    }
    steps.push_back(CallFunc::create([this] { OpenEye(); }));
    steps.push_back(DelayTime::create(openTime));
    steps.push_back(CallFunc::create([this] { CloseEye(); }));
    runAction(Sequence::create(steps));
}
