/*
 * Runs a stone through two phases on one node: a waiting phase with only the warning visible, then
 * the drop. create builds the picture hidden under looks_, onEnter starts the warning and a
 * one-shot timer, and fall shows the picture, gives the body its speed and starts update. From
 * then on update watches the stone's height and ends it below the screen.
 */
#include "game/effects/FallingStone.h"

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/battle/ContactMasks.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/SkillSheets.h"

using namespace engine;

namespace {
constexpr float kWarningAcross = 0.15f;
constexpr float kWarningAlong = 100.f;
constexpr float kBlinkHalf = 0.1f;
constexpr float kBodyShare = 0.4f;
// Where the tail hangs from: its round head sits on the stone, its flame trails above.
constexpr Vec2 kTailAnchor{0.5f, 0.15f};
}  // namespace

FallingStone* FallingStone::create() {
    FallingStone* stone = createUnit<FallingStone>([](FallingStone* unit) {
        Sprite* rock = Sprite::create(effectassets::kStone.name());
        if (!rock || !unit->Sprite::init()) return false;
        const Size size = rock->getContentSize();
        unit->setContentSize(size);
        // Rock, tail and trail share this parent so that one switch shows them together. The
        // warning is added to the stone itself, otherwise it would be hidden along with them.
        unit->looks_ = Node::create();
        unit->looks_->setVisible(false);
        unit->addChild(unit->looks_, 1);
        rock->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        unit->looks_->addChild(rock, 1);
        // The tail is optional, whereas a missing rock picture makes the whole creation fail.
        if (Sprite* tail = Sprite::create(effectassets::kStoneTail.name())) {
            tail->setAnchorPoint(kTailAnchor);
            tail->setPosition(rock->getPosition());
            unit->looks_->addChild(tail, 0);
        }
        return true;
    });
    if (!stone) return nullptr;
    stone->setHurts(kHurts);
    stone->setInvincible(1);
    // It leaves by its own fall, not by the screen edge: it starts above the screen.
    stone->setInvincibleAtEdge(1);
    return stone;
}

void FallingStone::initBody() {
    // The share is taken of the full width as a radius: a stone 100 points wide gets a radius of
    // 40, so its body is 80 across, a little narrower than the picture.
    PhysicsBody* body = PhysicsBody::createCircle(getContentSize().width * kBodyShare);
    // With gravity off, the speed set in fall is not added to by the world.
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    body->setMass(kMass);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kEnemyBulletMasks);
}

void FallingStone::onEnter() {
    PhysicsUnit::onEnter();
    warn();
    scheduleOnce([this](float) { fall(); }, kWarningTime, "fall");
}

void FallingStone::warn() {
    Sprite* warning = Sprite::create(effectassets::kStoneWarning.name());
    if (!warning) return;
    // Anchored by its top edge at the stone's bottom, the stretched picture reaches down the
    // column the stone will take.
    warning->setAnchorPoint(Vec2(0.5f, 1.f));
    warning->setPosition(Vec2(getContentSize().width * 0.5f, 0.f));
    warning->setScale(kWarningAcross, kWarningAlong);
    warning->setOpacity(0);
    addChild(warning, 0);
    // Ten blinks of 0.1 seconds in and 0.1 out make 2 seconds, the same as kWarningTime, so the
    // warning is gone as the stone drops; change one and the other has to follow. The easing runs
    // the blinks slowly at first and ever faster toward the end.
    warning->runAction(Sequence::create(
        EaseExponentialIn::create(Repeat::create(
            Sequence::create(FadeIn::create(kBlinkHalf), FadeOut::create(kBlinkHalf)), kWarningBlinks)),
        RemoveSelf::create()));
}

void FallingStone::fall() {
    falling_ = true;
    looks_->setVisible(true);
    const Size& size = getContentSize();
    EffectsManager::addParticle(effectassets::kStoneTrail.name(), looks_,
                                Vec2(size.width * 0.5f, size.height * 0.5f), false, 0.f, 2);
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(Vec2(0.f, -kFallSpeed));
    scheduleUpdate();
}

void FallingStone::update(float) {
    // Gone once its top has passed the bottom of the screen.
    const float top = convertToWorldSpace(Vec2(0.f, getContentSize().height)).y;
    // The isDead check keeps a stone that has already died from being killed a second time here.
    if (top >= 0.f || isDead()) return;
    setDeadType(DeadType_LeftScreen);
    DeathForce();
}
