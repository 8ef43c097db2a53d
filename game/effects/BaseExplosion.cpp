/*
 * Takes a destroyed plane apart from a node that hangs on it. StartExplosion disarms the plane and
 * moves this node to the plane's middle, so the offsets later given to blasts, rings and particles
 * count from there. Delays run as actions on this node, not on the plane, whose own actions
 * StartExplosion stops. The end goes through PlaneDeath, which leaves the removal to the plane, or
 * removes this node when it has none.
 */
#include "game/effects/BaseExplosion.h"

#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/ExplosionSprite.h"
#include "game/effects/SingleExpl.h"
#include "game/planes/BasePlane.h"
#include "game/planes/HpBar.h"

using namespace engine;

namespace {
constexpr int kBlastZOrder = 5;
constexpr int kRingBlasts = 10;
// Goes with kRingBlasts: 10 steps of 0.62831855 make one full turn, so changing one without the
// other leaves a gap or an overlap in the ring.
constexpr float kRingStep = 0.62831855f;  // a tenth of a turn, in radians
constexpr int kParticleZOrder = 10;
const Size kSizeWithoutPlane(100.f, 100.f);
}  // namespace

void BaseExplosion::StartExplosion() {
    if (!plane_) return;
    plane_->stopAllActions();
    if (PhysicsBody* body = plane_->getPhysicsBody()) body->setCollisionBitmask(0);
    plane_->setHurts(0);
    if (HpBar* bar = plane_->getHpBar()) bar->SetHpBarVisible(false);
    // The blasts gather round the middle of the plane.
    const Size& content = plane_->getContentSize();
    setPosition(content.width * 0.5f, content.height * 0.5f);
}

void BaseExplosion::RemovePlaneAfterTime(float t) {
    // Runs on this node under a tag, so this one action can be found or stopped without touching
    // the other delays.
    Action* removal = callAfter(t, [this] { PlaneDeath(); });
    removal->setTag(kRemovePlaneTag);
    runAction(removal);
}

void BaseExplosion::PlaneDeath() {
    if (plane_)
        plane_->DeathForce();
    else
        removeFromParent();
}

SingleExpl* BaseExplosion::CommonExpl(const Vec2& position, float delay, bool withParticle,
                                      bool onPhysicsLayer) {
    SingleExpl* blast = SingleExpl::create(delay, withParticle);
    blast->setPosition(position);
    // With no layer the blast falls back to this node, and the position is then read in this
    // node's space.
    Node* layer = onPhysicsLayer ? UIController::getInstance()->getPhysicsLayer() : nullptr;
    if (layer)
        layer->addChild(blast);
    else
        addChild(blast, kBlastZOrder);
    return blast;
}

SingleExpl* BaseExplosion::blastWhereItStands(bool withParticle) {
    Node* layer = UIController::getInstance()->getPhysicsLayer();
    // Carries this node's origin through world space into the layer's space. Without a layer the
    // zero point is already right, because CommonExpl then adds the blast to this node.
    return CommonExpl(layer ? layer->convertToNodeSpace(convertToWorldSpace(Vec2())) : Vec2(), 0.f,
                      withParticle, true);
}

void BaseExplosion::OneExplosionCircle(float radius, float delay, float scale, const Vec2& centre) {
    for (int i = 0; i < kRingBlasts; ++i) {
        float r = radius + 20.f * randMinus1To1();
        // For i = 5 the angle is half a turn, which puts the blast straight below the centre, at
        // centre.y - r.
        float a = i * kRingStep;
        // (0, r) turned by a about the centre.
        Vec2 at(centre.x - r * std::sin(a), centre.y + r * std::cos(a));
        SingleExpl* blast = CommonExpl(at, delay + 0.25f * rand0To1(), false, false);
        blast->setScale(scale + 0.2f * randMinus1To1());
    }
}

std::vector<Vec2> BaseExplosion::getGroupExpl(int n) const {
    const Size skin = planeSkinSize();
    std::vector<Vec2> points;
    // The points start at the bottom edge and stop one step short of the top: a height of 200 with
    // n = 4 gives -100, -50, 0 and 50. For n = 0 the loop never runs, so nothing is divided by
    // zero.
    for (int i = 0; i < n; ++i)
        points.emplace_back(2.f * randMinus1To1(), -skin.height / 2 + i * skin.height / n);
    return points;
}

void BaseExplosion::PlayParticle(int number, float delay, float scale, int z) {
    if (number < 1 || number > kParticleFiles) return;
    Node* holder = Node::create();
    holder->setScale(scale);
    addChild(holder, z);
    // Copied into the callback by value, since it runs after this method has returned.
    const std::string file = effectassets::kExplosionParticle.at(number);
    holder->runAction(Sequence::create(DelayTime::create(delay), CallFuncN::create([file](Node* node) {
                                           EffectsManager::addParticle(file, node, Vec2(), false, 0.f,
                                                                       kParticleZOrder);
                                       })));
}

Size BaseExplosion::planeSkinSize() const {
    return plane_ ? plane_->getSkinSize() : kSizeWithoutPlane;
}

void BaseExplosion::hidePlaneSkin() {
    if (!plane_) return;
    // Hides child by child, because hiding the plane itself would take the explosion nodes among
    // its children out of sight too.
    for (Node* child : plane_->getChildren()) {
        bool explosion = dynamic_cast<BaseExplosion*>(child) || dynamic_cast<ExplosionSprite*>(child);
        if (!explosion) child->setVisible(false);
    }
}

void BaseExplosion::after(float t, std::function<void()> fn) {
    runAction(callAfter(t, std::move(fn)));
}
