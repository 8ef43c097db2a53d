/*
 * Builds the dash's ramming shield and, separately, the flames behind a node. The shield is an
 * invincible unit with an arrow-shaped body. On entering the scene it adds two pulsing pictures
 * and two particle effects, then grows and starts pulsing itself. The children's pulses multiply
 * with the shield's own scale, so the layers move against each other.
 */
#include "game/planes/SpeedUpProtect.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/PlaneAssets.h"

using namespace engine;

namespace {

constexpr float kMass = 10000000.f;

// Between two scales, for ever.
void pulse(Node* node, float each, const Vec2& first, const Vec2& second) {
    node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(each, first.x, first.y),
                                                           ScaleTo::create(each, second.x, second.y))));
}

// This only places the picture; the caller starts the pulse with its own timing. Null tells it
// that there is nothing to animate.
Sprite* addPulsing(Node* parent, const std::string& picture, const Vec2& at) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

SpeedUpProtect* SpeedUpProtect::create() {
    SpeedUpProtect* shield = createUnit<SpeedUpProtect>(
        [](SpeedUpProtect* unit) { return unit->initWithFile(planeassets::kDashShield.name()); });
    if (!shield) return nullptr;
    shield->setInvincible(1);
    shield->setInvincibleAtEdge(1);
    shield->setHurts(kHurts);
    return shield;
}

void SpeedUpProtect::initBody() {
    const Size size = getContentSize();
    const float w = size.width, h = size.height;
    // The outline is written in picture coordinates from the bottom left corner, as fractions of
    // the size, and the offset below moves it onto the centre. For a 100 by 200 picture the tip
    // (50, 200) ends up at (0, 100) and the corner (0, 0) at (-50, -100).
    const std::vector<Vec2> arrow = {{0, 0},        {0.1f * w, 0.4f * h},   {0.26f * w, 0.72f * h},
                                     {0.5f * w, h}, {0.74f * w, 0.72f * h}, {0.9f * w, 0.4f * h},
                                     {w, 0}};
    PhysicsBody* body =
        PhysicsBody::createPolygon(arrow, kDefaultPhysicsMaterial, Vec2(-w * 0.5f, -h * 0.5f));
    // A body that is not dynamic is not pushed about by what it hits.
    body->setDynamic(false);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    body->setMass(kMass);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kSpeedUpShieldMasks);
}

void SpeedUpProtect::onEnter() {
    PhysicsUnit::onEnter();
    const Size size = getContentSize();
    if (Sprite* core = addPulsing(this, planeassets::kDashShieldCore.name(),
                                  Vec2(size.width * 0.5f, size.height * 0.63f - 10.f)))
        pulse(core, 0.3f, Vec2(0.8f, 1.f), Vec2(1.1f, 1.f));
    if (Sprite* flare = addPulsing(this, planeassets::kDashShieldFlare.name(),
                                   Vec2(size.width * 0.5f, size.height * 0.1f)))
        pulse(flare, 0.15f, Vec2(1.2f, 1.f), Vec2(0.8f, 0.8f));
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    EffectsManager::addParticle(planeassets::kDashStreaks.name(), this, centre, false, 0.f, 0);
    EffectsManager::addParticle(planeassets::kDashNoseSparks.name(), this, centre, false, 0.f, 0);
    // The shield starts at a fifth of its size and takes 1 s to unfold. Its pulse is started from
    // a callback because an endless action has no finish and cannot be a step of a sequence.
    setScale(0.2f);
    runAction(Sequence::create(ScaleTo::create(1.f, 1.1f, 1.f), CallFunc::create([this] {
                                   pulse(this, 0.3f, Vec2(0.85f, 0.9f), Vec2(1.1f, 1.f));
                               })));
}

// Both flames become children of the given node, so their place and lifetime follow that node. If
// an animation cannot be made, its sprite simply stays blank.
void SpeedUpProtect::addTail(Node* node) {
    if (!node) return;
    Sprite* burst = Sprite::create();
    burst->setPosition(Vec2(-20, 30));
    node->addChild(burst);
    // The burst plays its 16 frames once in about 1.07 s and then holds for 1.5 s, so it repeats
    // about every 2.6 s. It must play a single time here, or the sequence would never reach the
    // delay.
    if (Animate* frames = EffectsManager::getFramesAnimation(planeassets::kDashTailFirst.prefix(), 16,
                                                             1.f / 15.f, 0, 1, false))
        burst->runAction(RepeatForever::create(Sequence::create(frames, DelayTime::create(1.5f))));
    Sprite* flame = Sprite::create();
    node->addChild(flame);
    // This animation loops by itself, eight frames in 0.8 s, and so needs no repeating wrapper.
    if (Animate* frames =
            EffectsManager::getFramesAnimation(planeassets::kDashTailSec.prefix(), 8, 0.1f, 0, -1, false))
        flame->runAction(frames);
}
