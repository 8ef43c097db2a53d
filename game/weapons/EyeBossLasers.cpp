/*
 * Draws and times the eye boss's beams and keeps what hurts the player in step with what is seen.
 * A single beam runs through chained timed actions: optional warning, charge, firing, fade. Its
 * length, width and warning must be set before the stage that reads them. Its pictures are
 * children of the laser, while a hidden bullet on the laser's parent does the hurting and copies
 * its position and rotation. The sinking eye instead carries its own body, rebuilt as its beams
 * stretch. The star layer adds lasers as its own children, so their hidden bullets land on the
 * layer too.
 */
#include "game/weapons/EyeBossLasers.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/app/MessageNames.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/BulletSheets.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

// The beam hurts the player and the darts, and touches nothing.
constexpr contactmasks::UnitMasks kBeamMasks{
    contactmasks::kEnemyBullet, 0,
    contactmasks::kPlayerDart | contactmasks::kMainPlane | contactmasks::kSpareTest};
constexpr int kLaserHurts = -1;
constexpr Color3B kWarningRed{255, 40, 40};
constexpr float kWarningScaleY = 0.2f;
constexpr float kWarningFadeIn = 0.1f;
constexpr float kGlowGrow = 1.2f;
constexpr float kGlowTime = 0.3f;
constexpr float kGlowSpinTime = 0.5f;
constexpr float kPulseScale = 0.85f;
constexpr float kPulseTime = 0.03f;
constexpr uint8_t kFlickerLow = 180;
constexpr float kFlickerTime = 0.05f;

// Gives null when picture() does, so callers test the result before using it.
Sprite* additive(const char* file) {
    Sprite* sprite = picture(file);
    if (sprite) sprite->setBlendFunc(BlendFunc::additive());
    return sprite;
}

// Stretching beams: out in 0.5 s, held 0.5 s, back in 0.5 s, 0.3 s rest; the eye sinks 1350
// over 7 s, swaying 120 either way every 1.5 s.
constexpr float kStretchOut = 0.5f;
constexpr float kStretchHold = 0.5f;
constexpr float kStretchIn = 0.5f;
constexpr float kStretchRest = 0.3f;
constexpr float kSinkBy = -1350.f;
constexpr float kSinkTime = 7.f;
constexpr float kSway = 120.f;
constexpr float kSwayTime = 1.5f;
// The share of the full stretch gained in one damage tick: 0.1 s of a 0.5 s stretch makes 0.2, so
// the body's reach moves through 0, 0.2, 0.4, 0.6, 0.8 and 1.
constexpr float kReachStep = damageticks::kInterval / kStretchOut;

// The figure: a five-pointed star drawn point to every second point.
constexpr int kStarPoints = 5;
constexpr float kEyeEvery = 0.2f;
constexpr float kFigureLaserWidth = 0.6f;

}  // namespace

// ---- DanxiangLaserOfEyeBoss ----

DanxiangLaserOfEyeBoss* DanxiangLaserOfEyeBoss::create(float duration) {
    return createEmptyBullet<DanxiangLaserOfEyeBoss>(
        [duration](DanxiangLaserOfEyeBoss* laser) { laser->duration_ = duration; });
}

void DanxiangLaserOfEyeBoss::initBullet() {
    Bullet::initBullet();
    setHurts(kLaserHurts);
    setBelongTo(UnitId_EnemySide);
    setInvincible(true);
    setInvincibleAtEdge(true);
}

void DanxiangLaserOfEyeBoss::initBody() {
    // The laser itself touches nothing: its damage bullet does the hurting.
    setPhysicsBody(circleBody(1.f));
    contactmasks::applyMasks(getPhysicsBody(), {contactmasks::kEnemyBullet, 0, 0});
}

// Turns just the laser node. The beam turns with it as a child, and the damage bullet picks the
// rotation up in follow, so a sweep during firing moves both.
void DanxiangLaserOfEyeBoss::LaserSaoshe(float fromDegrees, float toDegrees, float seconds) {
    setRotation(fromDegrees);
    runAction(RotateTo::create(seconds, toDegrees));
}

void DanxiangLaserOfEyeBoss::onEnter() {
    Bullet::onEnter();
    if (warning_ <= 0.f) {
        charge();
        return;
    }
    Sprite* line = additive(weaponassets::kEyeLaserWarning.c_str());
    if (line) {
        // Anchored at its left end, so the line starts at the laser's own position and turns about
        // that point.
        line->setAnchorPoint(Vec2(0.f, 0.5f));
        line->setColor(kWarningRed);
        // Stretches the picture to length_: 1500 over a picture 300 wide gives a scale of 5. The
        // floor of 1 prevents a division by zero for a picture without width.
        line->setScale(length_ / std::max(1.f, line->getContentSize().width), kWarningScaleY);
        line->setOpacity(0);
        addChild(line, -1);
        // The fade-in comes on top of the warning time, so the line overlaps the charge a little:
        // with a warning of 1 s the glows start at 1.0 s and the line goes at 1.1 s.
        line->runAction(Sequence::create(FadeIn::create(kWarningFadeIn), DelayTime::create(warning_),
                                         RemoveSelf::create()));
    }
    runAction(callAfter(warning_, [this] { charge(); }));
}

void DanxiangLaserOfEyeBoss::charge() {
    for (int i = 0; i < 3; ++i) {
        Sprite* glow = additive(weaponassets::kEyeLaserCharge.at(i + 1).c_str());
        if (!glow) continue;
        glow->setOpacity(0);
        glow->setScale(0.f);
        addChild(glow, 1);
        glow->runAction(Spawn::create(FadeIn::create(kGlowTime), ScaleTo::create(kGlowTime, kGlowGrow)));
        if (i == 1) spinForever(glow, 360.f, kGlowSpinTime);
        // Timed to begin together with stopFiring: the charge time plus the duration, counted from
        // here. With a duration of 1 s the glows fade from 1.5 s to 1.8 s.
        glow->runAction(
            Sequence::create(DelayTime::create(kChargeTime + duration_), FadeOut::create(kFadeTime)));
    }
    runAction(callAfter(kChargeTime, [this] { fire(); }));
}

void DanxiangLaserOfEyeBoss::fire() {
    beam_ = additive(weaponassets::kEyeLaserBeam.c_str());
    if (beam_) {
        beam_->setAnchorPoint(Vec2(0.f, 0.5f));
        beam_->setScale(length_ / std::max(1.f, beam_->getContentSize().width), width_);
        addChild(beam_);
        // The two factors multiply to 1, so the thickness returns to width_ after each 0.06 s
        // round instead of shrinking away. The x factor of 1 leaves the length alone.
        beam_->runAction(
            RepeatForever::create(Sequence::create(ScaleBy::create(kPulseTime, 1.f, kPulseScale),
                                                   ScaleBy::create(kPulseTime, 1.f, 1.f / kPulseScale))));
        beam_->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(kFlickerTime, kFlickerLow), FadeTo::create(kFlickerTime, 255))));
        addParticle(weaponassets::kEyeLaserSpray.c_str(), this, Vec2());
    }
    Node* parent = getParent();
    // The bullet hangs on the parent, so a laser without a parent shows its beam but hurts
    // nothing.
    Bullet* damage = parent ? Bullet::create(weaponassets::kOrbFrame.at(31)) : nullptr;
    if (damage) {
        damage->setVisible(false);
        // Read at the moment of firing: a later change to the laser's hurts does not reach the
        // bullet.
        damage->setHurts(getHurts());
        damage->setBelongTo(UnitId_EnemySide);
        damage->setInvincible(true);
        damage->setInvincibleAtEdge(true);
        damage_ = damage;
        // Content size leaves out the scale, hence the factor width_. Half the drawn height
        // counts: a picture 40 high at width 0.6 is drawn 24 high and hurts over 12. The box is
        // centred half the length along x, so it starts at the laser as the beam does.
        const float beamHeight = beam_ ? beam_->getContentSize().height * width_ : width_;
        const Size box(length_, beamHeight * 0.5f);
        damageticks::rebuild(damage, boxBody(box, Vec2(length_ * 0.5f, 0.f)));
        contactmasks::applyMasks(damage->getPhysicsBody(), kBeamMasks);
        parent->addChild(damage);
        damageticks::start(damage);
        // Puts the bullet in place at once, before the timer first runs. Laser and bullet share a
        // parent, so the position is copied without conversion.
        follow(0.f);
        schedule([this](float dt) { follow(dt); }, "follow");
    }
    runAction(callAfter(duration_, [this] { stopFiring(); }));
}

void DanxiangLaserOfEyeBoss::follow(float) {
    if (!damage_) return;
    damage_->setPosition(getPosition());
    // The body's rotation is counter-clockwise from x; the beam points along x turned clockwise.
    damage_->setRotation(getRotation());
}

void DanxiangLaserOfEyeBoss::stopFiring() {
    unschedule("follow");
    // The bullet is no child of the laser and has to be ended by hand, before the fade starts.
    // Clearing the pointer keeps DoSomethingBeforeDead from ending it a second time.
    if (damage_) {
        damageticks::stop(damage_.get());
        damage_->DeathForce();
        damage_ = nullptr;
    }
    for (Node* child : getChildren()) child->runAction(FadeOut::create(kFadeTime));
    dieAfter(this, kFadeTime);
}

void DanxiangLaserOfEyeBoss::DoSomethingBeforeDead() {
    // For a laser that dies while its beam is up: the damage bullet on the parent would otherwise
    // outlive it.
    if (damage_) damage_->DeathForce();
    damage_ = nullptr;
}

// ---- TelescopicLaserOfEnyBoss ----

TelescopicLaserOfEnyBoss* TelescopicLaserOfEnyBoss::create(const std::string& frameName) {
    return createBulletOf<TelescopicLaserOfEnyBoss>(frameName);
}

void TelescopicLaserOfEnyBoss::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
    setInvincibleAtEdge(true);
    reach_ = 0.f;
}

// One box over the eye and both beams, centred on the eye. The first beam stands for both, as they
// stretch alike. Before onEnter has made the beams, the box covers the eye's width at half its
// height. With an eye 60 wide and beams of 400, a reach of 0.6 gives 2 x 240 + 60 = 540.
PhysicsBody* TelescopicLaserOfEnyBoss::beamBody() const {
    float length = 0.f, height = getContentSize().height * 0.5f;
    if (beams_[0]) {
        length = beams_[0]->getContentSize().width * reach_;
        height = beams_[0]->getContentSize().height;
    }
    return boxBody(Size(std::max(1.f, 2.f * length + getContentSize().width), height),
                   Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

// The base class's initBody is not called, so the enemy masks have to be put on the new body here.
void TelescopicLaserOfEnyBoss::initBody() {
    setPhysicsBody(beamBody());
    takeEnemyMasks();
}

void TelescopicLaserOfEnyBoss::onEnter() {
    Bullet::onEnter();
    standStill();
    const Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    const std::string files[2] = {weaponassets::kEyeStretchBeam.at(2), weaponassets::kEyeStretchBeam.at(3)};
    for (int i = 0; i < 2; ++i) {
        beams_[i] = additive(files[i].c_str());
        if (!beams_[i]) continue;
        // The left beam is held by its right end and the right beam by its left end, so both grow
        // outwards from the eye's centre.
        beams_[i]->setAnchorPoint(Vec2(i == 0 ? 1.f : 0.f, 0.5f));
        beams_[i]->setPosition(centre);
        beams_[i]->setScaleX(0.f);
        addChild(beams_[i], -1);
        beams_[i]->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(kStretchOut, 1.f, 1.f), DelayTime::create(kStretchHold),
                             ScaleTo::create(kStretchIn, 0.f, 1.f), DelayTime::create(kStretchRest))));
    }
    // The body follows the beams' stretch, a tenth of a second at a time.
    damageticks::start(this, [this]() -> PhysicsBody* {
        const float x = beams_[0] ? beams_[0]->getScaleX() : 0.f;
        // Snapped to whole steps so that the comparison below can find equal values and keep the
        // body while the beams rest. With a step of 0.2, a scale of 0.47 becomes 0.4. reach_ must
        // be updated before beamBody, which reads it.
        const float reach = std::round(x / kReachStep) * kReachStep;
        if (reach == reach_ && getPhysicsBody()) return nullptr;
        reach_ = reach;
        return beamBody();
    });
    runAction(MoveBy::create(kSinkTime, Vec2(0.f, kSinkBy)));
    // Swings from the starting line to 120 on the right and back, 3 s a round, alongside the
    // sinking.
    runAction(RepeatForever::create(
        Sequence::create(EaseSineInOut::create(MoveBy::create(kSwayTime, Vec2(kSway, 0.f))),
                         EaseSineInOut::create(MoveBy::create(kSwayTime, Vec2(-kSway, 0.f))))));
    dieAfter(this, kSinkTime);
}

// ---- DrawShapeOfEyeBoss ----

DrawShapeOfEyeBoss* DrawShapeOfEyeBoss::create(const Vec2& centre, float radius, float beamSeconds) {
    // The shape comes back autoreleased, so the caller has to add it to a parent to keep it.
    DrawShapeOfEyeBoss* shape = new DrawShapeOfEyeBoss();
    if (!shape->initShape(centre, radius, beamSeconds)) {
        delete shape;
        return nullptr;
    }
    shape->autorelease();
    return shape;
}

bool DrawShapeOfEyeBoss::initShape(const Vec2& centre, float radius, float beamSeconds) {
    if (!init()) return false;
    beamSeconds_ = beamSeconds;
    for (int i = 0; i < kStarPoints; ++i) {
        // The first point lies straight above the centre, the others follow in steps of 72
        // degrees: 90, 162, 234, 306, 378.
        const float radians = angleunits::kDegreesToRadians * (90.f + 360.f * i / kStarPoints);
        points_.push_back(centre + Vec2::forAngle(radians) * radius);
    }
    return true;
}

void DrawShapeOfEyeBoss::onEnter() {
    Layer::onEnter();
    // The boss's death takes the whole figure away, lasers and damage bullets included, since they
    // are children of this layer. The callback holds a bare this, so onExit must unregister it.
    NotificationCenter::getInstance()->addObserver(
        this, [this](void*) { removeFromParent(); }, msg::kCurrentBossDead);
    std::vector<FiniteTimeAction*> steps;
    for (const Vec2& point : points_) {
        steps.push_back(DelayTime::create(kEyeEvery));
        steps.push_back(CallFunc::create([this, point] {
            SpriteFrame* frame = bulletsheets::frameNamed(weaponassets::kFigureEyeFrame.name());
            Sprite* eye = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
            // A missing frame costs just this eye; the beams are still drawn from its point.
            if (!eye) return;
            eye->setPosition(point);
            addChild(eye, 1);
        }));
    }
    steps.push_back(CallFunc::create([this] { drawBeams(); }));
    // Waits out the lasers' whole life before the layer goes. With beams of 1 s, the eyes take 1
    // s, the beams start charging then, and the layer is removed at 1 + 0.5 + 1 + 0.3 = 2.8 s.
    steps.push_back(DelayTime::create(DanxiangLaserOfEyeBoss::kChargeTime + beamSeconds_ +
                                      DanxiangLaserOfEyeBoss::kFadeTime));
    steps.push_back(RemoveSelf::create());
    runAction(Sequence::create(steps));
}

void DrawShapeOfEyeBoss::onExit() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    Layer::onExit();
}

void DrawShapeOfEyeBoss::drawBeams() {
    // A star: each point to the one two further round.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Vec2& from = points_[i];
        // The remainder wraps the last two points round: 3 goes to 0 and 4 to 1. With a radius of
        // 200 a beam is about 380 long.
        const Vec2& to = points_[(i + 2) % points_.size()];
        DanxiangLaserOfEyeBoss* laser = DanxiangLaserOfEyeBoss::create(beamSeconds_);
        if (!laser) continue;
        laser->setLaserLength(from.distance(to));
        laser->setLaserWidth(kFigureLaserWidth);
        // The angle is counter-clockwise, hence the minus: a target straight above gives 90 and a
        // rotation of -90.
        laser->setPosition(from);
        // The beam runs along x; its rotation is clockwise.
        laser->setRotation(-(to - from).angle() * angleunits::kRadiansToDegrees);
        addChild(laser);
    }
}
