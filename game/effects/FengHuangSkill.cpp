/*
 * Runs the strike as a chain of timed steps, each of which starts the next. onEnter sends the
 * plane to the launch point and starts the firework loop there; FenghuangFly ends the loop and
 * moves the phoenix, whose last action calls FenghuangBaozha; that lays the damage area and plays
 * the burst, and removeMe hands control back. Each step that touches the plane asks livePlane
 * first, so the strike runs to its end without one.
 */
#include "game/effects/FengHuangSkill.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/DataConfig.h"
#include "game/effects/AttackContinuous.h"
#include "game/effects/BossExplosion.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/FireworkBullet.h"
#include "game/effects/SkillSheets.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

// Shares of the window height. On a window 1280 high the fireworks start at 192 and the phoenix at
// 448; it dips to -64, below the bottom edge, and soars to 1216.
constexpr float kLaunchShare = 0.15f;
constexpr float kPhoenixStartShare = 0.35f;
constexpr float kDiveShare = -0.05f;
constexpr float kSoarShare = 0.95f;
constexpr float kBurstShare = 0.75f;
constexpr float kBurstAreaHeight = 1.5f;
constexpr float kLastExplosionBelowTop = 200.f;
constexpr float kFireworkPause = 0.02f;
constexpr float kFireworkPauseSpread = 0.05f;

}  // namespace

bool FengHuangSkill::init() {
    if (!Layer::init()) return false;
    bulletHurts_ = DataConfig::getDazhaoHurtOfBullet();
    areaHurts_ = DataConfig::getDazhaoHurtOfLaser();
    skillsheets::load();
    return true;
}

// Two tests are needed: the weak reference must still hold a plane, and that plane must be the one
// GameData names now. Otherwise the result is null and callers skip the plane.
MainPlane* FengHuangSkill::livePlane() const {
    MainPlane* plane = plane_.get();
    return plane && GameData::getInstance()->getMainPlane() == plane ? plane : nullptr;
}

void FengHuangSkill::onEnter() {
    Layer::onEnter();
    window_ = Director::getInstance()->getWinSize();
    const Vec2 launch(window_.width * 0.5f, window_.height * kLaunchShare);
    if (MainPlane* plane = livePlane()) plane->runAction(MoveTo::create(kPlaneMoveTime, launch));
    Action* loop = callAfter(kPlaneMoveTime, [this] { launchFirework(); });
    // The first wait carries the tag too, so stopActionByTag can find the loop at whatever point
    // it is.
    loop->setTag(kFireworkTag);
    runAction(loop);
    runAction(callAfter(kFlyAt, [this] { FenghuangFly(); }));
}

// Fires one shell and queues the next call after 0.02 to 0.07 seconds. The next call is queued
// even when no shell could be made, so the loop goes on until FenghuangFly stops it.
void FengHuangSkill::launchFirework() {
    EffectsManager* effects = UIController::getInstance()->getEffectsLayer();
    if (FireworkBullet* shell = effects ? FireworkBullet::create(bulletHurts_) : nullptr) {
        shell->setPosition(
            effects->convertToNodeSpace(Vec2(window_.width * 0.5f, window_.height * kLaunchShare)));
        effects->addChild(shell);
    }
    Action* next =
        callAfter(kFireworkPause + kFireworkPauseSpread * rand0To1(), [this] { launchFirework(); });
    // Just one tagged action is waiting at a time, so a single stop by tag ends the loop. An
    // untagged one would keep firing under the phoenix.
    next->setTag(kFireworkTag);
    runAction(next);
}

void FengHuangSkill::FenghuangFly() {
    if (MainPlane* plane = livePlane()) MainPlane::PlaneFadeOut(plane);
    stopActionByTag(kFireworkTag);

    Sprite* phoenix = Sprite::create();
    phoenix->setScale(kPhoenixScale);
    phoenix->setPosition(Vec2(window_.width * 0.5f, window_.height * kPhoenixStartShare));
    addChild(phoenix);
    if (Animate* wings = EffectsManager::getFramesAnimation(effectassets::kPhoenixFrame.prefix(),
                                                            kPhoenixFrameTime, -1, true))
        phoenix->runAction(wings);
    // The dive takes 0.5 seconds and the soar 0.1, so the burst comes 0.6 seconds after the
    // fireworks stop, about 2.1 seconds into the strike.
    phoenix->runAction(
        Sequence::create(EaseExponentialOut::create(MoveTo::create(
                             kDiveTime, Vec2(window_.width * 0.5f, window_.height * kDiveShare))),
                         MoveTo::create(kSoarTime, Vec2(window_.width * 0.5f, window_.height * kSoarShare)),
                         CallFunc::create([this, phoenix] {
                             phoenix->removeFromParent();
                             FenghuangBaozha();
                         })));
}

void FengHuangSkill::FenghuangBaozha() {
    const Vec2 centre(window_.width * 0.5f, window_.height * 0.5f);
    // Centred and one and a half windows high, the area reaches a quarter of the height past both
    // the top and the bottom edge.
    AttackContinuous* area =
        AttackContinuous::createBox(Size(window_.width, window_.height * kBurstAreaHeight), kBurstLifetime,
                                    areaHurts_, contactmasks::kExplisonScreenMasks);
    area->setPosition(centre);
    addChild(area);

    // The blast hangs on the parent instead of this layer, so it can play on after removeMe has
    // taken the layer away.
    if (Node* battle = getParent()) {
        BossExplosion* blast = BossExplosion::create();
        blast->setPosition(
            battle->convertToNodeSpace(Vec2(centre.x, window_.height - kLastExplosionBelowTop)));
        battle->addChild(blast);
        blast->LastExplosion();
    }

    Sprite* burst = Sprite::create();
    burst->setScale(kPhoenixScale);
    burst->setPosition(Vec2(window_.width * 0.5f, window_.height * kBurstShare));
    addChild(burst);
    Animate* flames = EffectsManager::getFramesAnimation(effectassets::kPhoenixBurstFrame.prefix(),
                                                         kPhoenixFrameTime, 1, true);
    // Without its frames the burst ends at once: the plane must come back all the same.
    if (flames)
        burst->runAction(Sequence::create(flames, CallFunc::create([this] { removeMe(); })));
    else
        runAction(CallFunc::create([this] { removeMe(); }));
}

// Both ways out of the burst end here. removeFromParent stays last because it may release the
// layer, and the lines above still use its members.
void FengHuangSkill::removeMe() {
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->startDaZhaoSD();
    if (MainPlane* plane = livePlane()) plane->ResumePlaneState();
    removeFromParent();
}
