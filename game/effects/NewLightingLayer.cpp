/*
 * Strikes again and again along a chain of enemies that starts at the player plane. Each strike
 * has buildChain pick the targets afresh into chain_, then puts a bolt on each link and a hit at
 * its far end. The first strike comes on entering and the rest from a timer, until the layer is
 * removed, which the kStopAllBullet message also does.
 */
#include "game/effects/NewLightingLayer.h"

#include <limits>

#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "game/app/MessageNames.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsUnit.h"
#include "game/effects/DrawLighting.h"
#include "game/effects/LightingAttackPoint.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

Vec2 worldPositionOf(const Node* node) {
    return node->convertToWorldSpaceAR(Vec2());
}

bool onScreen(const Vec2& p, const Size& window) {
    return p.x >= 0.f && p.x <= window.width && p.y >= 0.f && p.y <= window.height;
}

}  // namespace

NewLightingLayer* NewLightingLayer::create(int links, int hurts) {
    return createAndInit<NewLightingLayer>(links, hurts);
}

bool NewLightingLayer::init(int links, int hurts) {
    if (!Layer::init()) return false;
    links_ = links;
    hurts_ = hurts;
    return true;
}

void NewLightingLayer::onEnter() {
    Layer::onEnter();
    NotificationCenter::getInstance()->addObserver(
        this, [this](void*) { removeFromParent(); }, msg::kStopAllBullet);
    strike();
    schedule([this](float) { strike(); }, kStrikeInterval, "strike");
}

void NewLightingLayer::onExit() {
    // The observer holds a bare this, so it must be dropped before the layer goes, or a later
    // message would call into a dead object.
    NotificationCenter::getInstance()->removeAllObservers(this);
    Layer::onExit();
}

// Fills chain_ with the plane first and then up to links_ enemies, each the nearest to the one
// before. Distances are measured in world space, but points are stored in this layer's space,
// where the bolts and hits are placed. Without a plane the chain stays empty.
void NewLightingLayer::buildChain() {
    chain_.clear();
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    if (!plane) return;
    const Size window = Director::getInstance()->getWinSize();
    Vec2 from = worldPositionOf(plane);
    chain_.push_back(convertToNodeSpace(from));
    std::vector<PhysicsUnit*> left;
    for (PhysicsUnit* enemy : GameData::getInstance()->getEnemyPlanes())
        if (enemy && !enemy->isDead() && onScreen(worldPositionOf(enemy), window)) left.push_back(enemy);
    for (int link = 0; link < links_ && !left.empty(); ++link) {
        auto nearest = left.end();
        float best = std::numeric_limits<float>::max();
        for (auto it = left.begin(); it != left.end(); ++it) {
            // Squared lengths are enough to compare, and on a tie the enemy found first is kept.
            const float d = (worldPositionOf(*it) - from).lengthSquared();
            if (d < best) best = d, nearest = it;
        }
        from = worldPositionOf(*nearest);
        chain_.push_back(convertToNodeSpace(from));
        // Taking the enemy out keeps the chain from striking it twice. With five links and three
        // enemies, the chain ends at four points.
        left.erase(nearest);
    }
}

void NewLightingLayer::strike() {
    buildChain();
    // Starts at 1 because point 0 is the plane, which gets no hit. An empty chain or the plane
    // alone gives no strike.
    for (std::size_t i = 1; i < chain_.size(); ++i) {
        if (DrawLighting* bolt = DrawLighting::create(chain_[i - 1], chain_[i])) addChild(bolt);
        if (LightingAttackPoint* hit = LightingAttackPoint::create(hurts_)) {
            hit->setPosition(chain_[i]);
            addChild(hit);
        }
    }
}
