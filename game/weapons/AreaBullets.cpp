/*
 * Two piercing bullets that cancel their launch velocity on entering and move by actions instead.
 * The flower starts its rise, opening, wilting, first flash and blast as separate actions in
 * onEnter, so their timing depends only on the delays above them agreeing with each other. The
 * blast then swaps the body and schedules the flower's end. The petal has a single stage, a move
 * and a turn of equal length.
 */
#include "game/weapons/AreaBullets.h"

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/effects/EffectsManager.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr int kFlowerHurts = -700;
constexpr float kFlowerRadius = 200.f;
constexpr float kRiseTime = 1.f;
constexpr float kRiseTo = 0.8f;  // of the screen height
// The delays all count from entering. The flower opens from 0.5 to 2.5 seconds, wilts from 1.8 to
// 2.6, flashes first at 2.5 and blows at 3.3, so a change to one may need the others moved too.
constexpr float kOpenAt = 0.5f;
constexpr float kOpenTurn = -1000.f;
constexpr float kOpenGrowBy = 4.5f;
constexpr float kOpenTime = 2.f;
constexpr float kWiltAt = 1.8f;
constexpr float kWiltTime = 0.8f;
constexpr float kFirstFlashAt = 2.5f;
constexpr float kFlashScale = 5.f;
constexpr float kFlashFadeIn = 0.5f;
constexpr float kFlashTurnPerSecond = -1000.f;
constexpr float kBlowAt = 3.3f;
constexpr float kBlastRadius = 150.f;
constexpr float kBlastParticleTime = 5.f;
constexpr float kBlastGrowBy = 1.3f;
constexpr float kBlastGrowTime = 0.2f;
constexpr float kGoneAfterBlow = 1.f;

constexpr float kPetalRadiusShare = 0.7f;
constexpr float kPetalRemovalDelay = 2.f;
constexpr float kPetalRiseTo = 1.5f;
constexpr float kPetalTime = 3.f;
constexpr float kPetalTurn = 1080.f;

void showFlash(Sprite* flash) {
    // A flash whose picture could not be loaded is null and is left out.
    if (!flash) return;
    flash->setVisible(true);
    flash->setScale(kFlashScale);
    flash->setOpacity(0);
    flash->runAction(FadeIn::create(kFlashFadeIn));
    spinForever(flash, kFlashTurnPerSecond, 1.f);
}

}  // namespace

// ---- FlowerBullet ----

FlowerBullet* FlowerBullet::create() {
    FlowerBullet* flower = createEmptyBullet<FlowerBullet>();
    // The pictures come after the bullet is built, so initBullet and initBody must not rely on
    // them.
    if (flower) flower->addPictures();
    return flower;
}

void FlowerBullet::addPictures() {
    flower_ = picture(weaponassets::kFlower.c_str());
    if (flower_) addChild(flower_);
    for (int i = 0; i < 2; ++i) {
        // The picture names count from 1, the array from 0.
        flashes_[i] = picture(weaponassets::kFlowerFlash.at(i + 1).c_str());
        if (!flashes_[i]) continue;
        flashes_[i]->setVisible(false);
        flashes_[i]->setBlendFunc(BlendFunc::additive());
        addChild(flashes_[i], 1);
    }
}

void FlowerBullet::initBullet() {
    Bullet::initBullet();
    setHurts(kFlowerHurts);
    setInvincible(true);
    setInvincibleAtEdge(true);
    blown_ = false;
}

void FlowerBullet::initBody() {
    // The bullet has no picture of its own to measure, so the radius is fixed; the box of
    // Bullet::initBody would not be made for an empty size.
    setPhysicsBody(circleBody(kFlowerRadius));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void FlowerBullet::onEnter() {
    Bullet::onEnter();
    playSound(appassets::kFlowerSound.c_str());
    standStill();
    damageticks::start(this);
    // Straight up from where the flower is, to 80 percent of the screen height: 800 on a screen
    // 1000 high. MoveTo works in the parent's space, so the world point is converted below.
    const Vec2 top(worldPosition(this).x, bulletaim::screen().height * kRiseTo);
    Node* parent = getParent();
    runAction(MoveTo::create(kRiseTime, parent ? parent->convertToNodeSpace(top) : top));
    if (flower_) {
        // Run on the child picture, so the opening neither turns nor grows the bullet, its body or
        // the flashes.
        flower_->runAction(
            Sequence::create(DelayTime::create(kOpenAt),
                             Spawn::create(EaseCubicIn::create(RotateBy::create(kOpenTime, kOpenTurn)),
                                           ScaleBy::create(kOpenTime, kOpenGrowBy))));
        // A second action beside the opening, because the wilting begins before the opening ends.
        flower_->runAction(Sequence::create(DelayTime::create(kWiltAt), FadeOut::create(kWiltTime)));
    }
    runAction(callAfter(kFirstFlashAt, [this] { showFlash(flashes_[0]); }));
    runAction(callAfter(kBlowAt, [this] { blow(); }));
}

void FlowerBullet::blow() {
    blown_ = true;
    // The ticks of the wide body end before the smaller blast body takes its place.
    damageticks::stop(this);
    damageticks::rebuild(this, circleBody(kBlastRadius));
    showFlash(flashes_[1]);
    // The burst hangs on the battle layer and not on the flower, so it is not removed along with
    // it.
    if (Node* layer = battleLayer())
        EffectsManager::addParticle(weaponassets::kFlowerBurst.name(), layer,
                                    layer->convertToNodeSpace(worldPosition(this)), true, kBlastParticleTime,
                                    0);
    // This scales the bullet itself, and with it the second flash.
    runAction(ScaleBy::create(kBlastGrowTime, kBlastGrowBy));
    // 0.2 seconds of growth and 1 second more, so the flower goes 1.2 seconds after the blast
    // begins.
    dieAfter(this, kBlastGrowTime + kGoneAfterBlow);
}

// ---- ThreePetalsBullet ----

ThreePetalsBullet* ThreePetalsBullet::create(const std::string& file) {
    return createBulletFromFile<ThreePetalsBullet>(file);
}

void ThreePetalsBullet::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
    setDelayRemoveTime(kPetalRemovalDelay);
}

void ThreePetalsBullet::initBody() {
    // The circle is wider than the picture: a width of 100 gives a radius of 70.
    setPhysicsBody(circleBody(getContentSize().width * kPetalRadiusShare));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void ThreePetalsBullet::onEnter() {
    Bullet::onEnter();
    standStill();
    const Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    for (const std::string& trail : weaponassets::kPetalTrail.names())
        addParticle(trail.c_str(), this, centre);
    // One and a half screen heights up, so the move ends well above the top edge.
    const Vec2 away(worldPosition(this).x, bulletaim::screen().height * kPetalRiseTo);
    Node* parent = getParent();
    runAction(
        EaseSineIn::create(MoveTo::create(kPetalTime, parent ? parent->convertToNodeSpace(away) : away)));
    // Three full turns, spread over the same 3 seconds as the move.
    runAction(RotateBy::create(kPetalTime, kPetalTurn));
}
