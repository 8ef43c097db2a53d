/*
 * Carries the player plane from its arrival to its death or its winning fly-out. Entering the
 * scene sets the movement box, the touch listener, the body timer, a first spell of invincibility
 * and the shooting sound. From then on touches move the plane, and ImpactOfHp decides whether a
 * hit is ignored, spent on the shield or fatal. DoSomethingBeforeDead settles the lost life: it
 * takes the plane out of GameData first, then either asks the battle layer for another plane or
 * halts the enemies and scatters pickups.
 */
#include "game/planes/MainPlane.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/CppCallJava.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/PlaneAssets.h"
#include "game/planes/PlaneProtect.h"
#include "game/planes/PlaneSheets.h"

using namespace engine;

namespace {

constexpr float kBodyWidth = 30.f;
constexpr float kBodyHeight = 50.f;
constexpr float kMainPlaneMass = 100000.f;
constexpr const char* kBodyTimer = "setBody";
constexpr float kSkinSide = 100.f;
constexpr float kSkinFrameTime = 0.1f;
// The negative z puts the arrival particles behind the skin.
constexpr int kArrivalZ = -10;
constexpr float kRewardsDelay = 0.8f;
// The centre of the 10 x 40 content size; if kContentSize changes, this point has to follow.
constexpr const Vec2 kShieldPosition(5, 20);
constexpr int kShieldZ = 1;
// The two vibrations of a lost plane, in milliseconds.
constexpr long kDeathVibration = 400;
constexpr long kLifeVibration = 350;

GameMainLayer* hud() {
    return UIController::getInstance()->getMainUILayer();
}

// Null for a role without a skin; InitSkin then leaves the skin sprite without an animation.
const assets::Frame* skinFramesOf(PlaneType role) {
    switch (role) {
        case 1:
            return &planeassets::kRole1Skin;
        case 2:
            return &planeassets::kRole2Skin;
        case 3:
            return &planeassets::kRole3Skin;
        default:
            return nullptr;
    }
}

}  // namespace

MainPlane* MainPlane::create(PlaneType role) {
    return engine::createAndInit<MainPlane>(role);
}

bool MainPlane::init(PlaneType role) {
    // The plane draws nothing itself: its picture is the skin. Its size puts the shield, the
    // dash and the arrival particles around the picture's centre.
    if (!Sprite::init()) return false;
    setContentSize(kContentSize);
    // The role is stored and its sheets are loaded before InitSkin, which picks the frames by
    // planeType_.
    planeType_ = role;
    planesheets::loadForRole(role);
    initBody();
    InitSkin();
    ShowHpBar();
    return true;
}

void MainPlane::initBody() {
    setPlaneBody(Size(kBodyWidth, kBodyHeight), kMainPlaneMass);
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kMainPlaneMasks);
}

void MainPlane::setBody(float) {
    // A new body reports again whatever it touches: standing in fire keeps hurting.
    initBody();
}

void MainPlane::InitSkin() {
    skin_ = Sprite::create();
    const Size size = getContentSize();
    skin_->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(skin_);
    // The sprite starts without a picture and the plane's own content is just 10 x 40, so the skin
    // size is given as a fixed value.
    setSkinSize(Size(kSkinSide, kSkinSide));
    if (const assets::Frame* frames = skinFramesOf(planeType_))
        if (Animate* idle = EffectsManager::getFramesAnimation(frames->prefix(), planeassets::kRoleSkinFrames,
                                                               kSkinFrameTime, 0, -1, false))
            skin_->runAction(idle);
}

void MainPlane::setSkinOffset(const Vec2& v) {
    if (skin_) skin_->setPosition(skin_->getPosition() + v);
}

void MainPlane::onEnter() {
    BasePlane::onEnter();
    const Size content = getContentSize();
    if (needTrackParticle_) {
        EffectsManager::addParticle(planeassets::kArrivalColumn.name(), this,
                                    Vec2(content.width * 0.5f, -220.f), true, 0.f, kArrivalZ);
        EffectsManager::addParticle(planeassets::kArrivalRing.name(), this,
                                    Vec2(content.width * 0.5f, content.height * 0.5f - 30.f), true, 0.f,
                                    kArrivalZ);
    }
    setInvincible(1);

    const Size win = Director::getInstance()->getWinSize();
    // The box is in window coordinates: a window of 640 x 1000 gives x from 30 to 610 and y from
    // 100 to 950.
    minX_ = kSideMargin;
    maxX_ = win.width - kSideMargin;
    maxY_ = win.height * kTopShare;
    minY_ = win.height * kBottomShare;

    // Elsewhere (the menu's showcase) the plane ignores fingers.
    if (GameSceneMgr::getInstance()->getCurScen() == GameSceneType_Battle) {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    schedule([this](float dt) { setBody(dt); }, kBodyRebuildInterval, kBodyTimer);
    // Starts the two seconds after which the invincibility set above ends.
    Revive();
    receiveRewards();
    startShootSoundLoop();
}

void MainPlane::onExit() {
    // A plane that leaves without dying (the battle ends) must not be left behind as the
    // battle's plane.
    GameData* data = GameData::getInstance();
    // By now a replacement may already be the battle's plane, so the pointer is cleared only if it
    // still names this one.
    if (data->getMainPlane() == this) data->setMainPlane(nullptr);
    BasePlane::onExit();
}

void MainPlane::receiveRewards() {
    scheduleOnce([](float) { NotificationCenter::getInstance()->postNotification(msg::kMainPlaneRevive); },
                 kRewardsDelay, "receiveRewards");
}

// One beat of the loop: a helper node plays the sound, waits 0.1 to 0.2 s, starts the next helper
// and removes itself. A new node per beat draws a new random delay each time. The sound and its
// switch are read on every beat, so a change takes effect at the next one, and an empty name
// merely makes the beat silent.
void MainPlane::startShootSoundLoop() {
    Node* beat = Node::create();
    addChild(beat);
    beat->runAction(Sequence::create(CallFunc::create([this] {
                                         if (getShootMusicAble() && !shootMusic_.empty())
                                             NewAudio::getInstance()->playEffect(shootMusic_);
                                     }),
                                     DelayTime::create(0.1f + 0.1f * rand0To1()),
                                     CallFunc::create([this] { startShootSoundLoop(); }),
                                     RemoveSelf::create()));
}

// ---- touch ----

bool MainPlane::onTouchBegan(Touch*, Event*) {
    // Claiming the touch is what brings its later move events here; the finger need not be on the
    // plane.
    return true;
}

void MainPlane::onTouchMoved(Touch* touch, Event*) {
    if (GameData::getInstance()->isGamePaused() || !touchAble_) return;
    previousTouch_ = touch->getPreviousLocation();
    currentTouch_ = touch->getLocation();
    // The plane moves by the finger's step and not to the finger. With the plane at x 600 and a
    // step of 20, the target is 600 + 22 = 622, which a right limit of 610 cuts to 610.
    const Vec2 step = (currentTouch_ - previousTouch_) * kDragFactor;
    Vec2 target = convertToWorldSpaceAR(Vec2()) + step;
    if (target.y > maxY_) {
        target.y = maxY_;
    } else if (target.y < minY_) {
        target.y = minY_;
    }
    if (target.x > maxX_) {
        target.x = maxX_;
    } else if (target.x < minX_) {
        target.x = minX_;
    }
    // The limits hold in world coordinates, so the point is turned into the parent's space only
    // after clamping.
    setPosition(getParent() ? getParent()->convertToNodeSpace(target) : target);
}

void MainPlane::onTouchEnded(Touch*, Event*) {}

// ---- damage and death ----

void MainPlane::ImpactOfHp(const BasePro& other) {
    // Invincibility is tested before the shield, so a hit during those seconds does not cost one.
    if (isDead_ || GameData::getInstance()->getIsBossDead() || getIsInvincible()) return;
    // Nothing heals or hurts the plane without negative hurts; the screen edges have none.
    if (other.getHurts() >= 0) return;
    if (shield_) {
        startProtect();
        return;
    }
    // Reached only by a hit that no shield took, so absorbed hits leave the flag alone.
    if (other.getMyId() == UnitId_EnemySide || other.getBelongTo() == UnitId_EnemySide)
        GameData::getInstance()->setIsHurtByBoss(true);
    // The plane dies without losing its one hit point, and its death type stays alive.
    dieOfHit(other);
}

void MainPlane::AnimationWhenDead() {
    if (EffectsManager* effects = UIController::getInstance()->getEffectsLayer())
        effects->displayDeathExplosion(convertToWorldSpaceAR(Vec2()));
}

void MainPlane::DoSomethingBeforeDead() {
    BasePlane::DoSomethingBeforeDead();
    GameData* data = GameData::getInstance();
    CppCallJava::getInstance()->vibrate(kDeathVibration);
    // Cleared before a new plane is asked for; onExit then finds another plane or null in GameData
    // and leaves it alone.
    data->setMainPlane(nullptr);
    GameMainLayer* layer = hud();
    if (layer) layer->consumeLife();
    if (GameTaskSystem* counters = NewDataMgr::getInstance()->getGameTaskSystem())
        counters->addTaskPropertyWithKey(GameProperty_Deaths, 1);
    CppCallJava::getInstance()->vibrate(kLifeVibration);

    PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer();
    // Read after consumeLife has run; swapping the two could change which branch a death takes.
    if (NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Life) > 0) {
        if (!battle) return;
        if (layer && layer->shieldIsEnough()) {
            battle->addPlaneWithProtect();
        } else {
            battle->addPlane();
        }
        return;
    }
    // No life is left: the enemies can no longer be destroyed and their runner pauses while the
    // HUD shows its widget.
    data->setAllEnemyPlaneInvincible(true);
    if (EnemyPlaneController* runner = EnemyPlaneController::getInstance()) runner->mainPlaneDeathPause();
    if (layer) layer->showBuyFuHuoWidget();
    scatterPickups();
}

// ---- shield ----

void MainPlane::AddProtect() {
    // One shield at a time; the counter below goes up only when a new one was really raised.
    if (shield_) return;
    shield_ = PlaneProtect::create();
    if (!shield_) return;
    shield_->setPosition(kShieldPosition);
    addChild(shield_, kShieldZ, kShieldTag);
    if (GameTaskSystem* counters = NewDataMgr::getInstance()->getGameTaskSystem())
        counters->addTaskPropertyWithKey(GameProperty_ShieldsUsed, 1);
}

void MainPlane::startProtect() {
    if (shield_) {
        // Invincibility starts before the shield goes, so no hit can land between the two.
        Revive();
        PlaneProtect* broken = shield_;
        // AddProtect returns early while shield_ is set, so the pointer must be null before the
        // next shield can go up below.
        shield_ = nullptr;
        broken->removeMe();
    }
    GameMainLayer* layer = hud();
    if (layer && layer->shieldIsEnough()) AddProtect();
}

void MainPlane::Revive() {
    // An older timer would end the new spell too soon: with a second call 1.5 s after the first,
    // it would fire just 0.5 s later.
    stopActionByTag(kReviveTag);
    setInvincible(1);
    Action* vulnerable = callAfter(kReviveSeconds, [this] { setInvincible(0); });
    vulnerable->setTag(kReviveTag);
    runAction(vulnerable);
}

// ---- the end of a level ----

void MainPlane::FlyUp() {
    // A drag would set the position against the upward move. The move itself may leave the box,
    // since only onTouchMoved applies the limits.
    touchAble_ = false;
    setInvincible(1);
    runAction(Sequence::create(MoveBy::create(1.f, Vec2(0, kFlyUpDistance)),
                               CallFunc::create([this] { FlyUpCallback(); })));
}

void MainPlane::FlyUpCallback() {
    GameData::getInstance()->finishWonLevel();
}

void MainPlane::gameEnd() {
    EnemyPlaneController::pauseSelfAndChild(this);
}
