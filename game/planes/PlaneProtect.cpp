/*
 * Runs the shield bubble from its entrance to its break. Entering the scene starts an endless turn
 * and a short bounce. Breaking tells listeners, takes a shield from the HUD and sets off a burst,
 * while removeMe also records the use and takes the node away. The contact spark is static and
 * works on whatever node it is given.
 */
#include "game/planes/PlaneProtect.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "game/app/MessageNames.h"
#include "game/app/StatisticsHelp.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneAssets.h"

using namespace engine;

namespace {
constexpr float kSparkSpread = 80.f;
}  // namespace

PlaneProtect* PlaneProtect::create() {
    // A blank sprite: the bubble is all frames.
    return engine::createAndInit<PlaneProtect>();
}

void PlaneProtect::onEnter() {
    Sprite::onEnter();
    // The frames are numbered 1 to 12 and the end is exclusive, hence the + 1; one turn takes 1.2
    // s.
    if (Animate* turning = EffectsManager::getFramesAnimation(planeassets::kShieldFrame.prefix(),
                                                              kFrameCount + 1, kFrameTime, 1, -1, false))
        runAction(turning);
    // The bubble overshoots to 2.4 and settles at 2 after 0.2 s.
    runAction(Sequence::create(ScaleTo::create(0.1f, 2.4f), ScaleTo::create(0.1f, 2.f)));
}

void PlaneProtect::removeMe() {
    StatisticsHelp::use("hudun");
    Broken();
    // This comes last because leaving the parent may free the bubble.
    removeFromParent();
}

// The node itself stays in the scene; only removeMe detaches it.
void PlaneProtect::Broken() {
    NotificationCenter::getInstance()->postNotification(msg::kProtectRemove);
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->consumeHudun();
    ClearScreen();
}

void PlaneProtect::ClearScreen() {
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    EffectsManager* effects = UIController::getInstance()->getEffectsLayer();
    // The burst needs the plane for its place and the effects layer as its parent, so it is
    // skipped when either is missing.
    if (!plane || !effects) return;
    EffectsManager::addParticle(planeassets::kShieldClearParticle.name(), effects,
                                plane->convertToWorldSpaceAR(Vec2()), true, 0.f, 0);
}

void PlaneProtect::ContactEff(Node* node, float distance, const Vec2& point, float scale,
                              const Vec2& offset) {
    if (!node) return;
    // Each axis is shifted by up to 80, so repeated hits on one point do not stack their sparks.
    const Vec2 aim(point.x + randomReal(-kSparkSpread, kSparkSpread),
                   point.y + randomReal(-kSparkSpread, kSparkSpread));
    Vec2 direction = aim - node->convertToWorldSpaceAR(Vec2());
    const float length = direction.length();
    // An offset of (3, 4) becomes (0.6, 0.8). When the aim falls exactly on the node, straight up
    // is used instead of dividing by zero.
    direction = length > 0.f ? direction * (1.f / length) : Vec2(0, 1);
    Sprite* spark = Sprite::create(planeassets::kShieldSpark.name());
    if (!spark) return;
    const Size size = node->getContentSize();
    // For a 100 by 100 node, distance 50, direction (0, 1) and no offset, the spark sits at (50,
    // 100), the middle of the top edge.
    const Vec2 at = Vec2(size.width * 0.5f, size.height * 0.5f) + direction * distance + offset;
    spark->setPosition(at);
    // Rotations are clockwise from straight up.
    spark->setRotation(std::atan2(direction.x, direction.y) * 180.f / kPi);
    node->addChild(spark, 0, kContactSparkTag);
    EffectsManager::addParticle(planeassets::kShieldSparkParticle.name(), node, at, true, 0.f, 0);
    // The size varies by up to a fifth either way, and the spark removes itself after 0.1 s.
    spark->runAction(
        Sequence::create(ScaleTo::create(0.1f, scale * randomReal(0.8f, 1.2f)), RemoveSelf::create()));
}
