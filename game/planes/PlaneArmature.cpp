/*
 * Links an enemy's skeleton to its weapons: frame events raised by the playing animation come back
 * through one callback, which either arms the plane or returns the skeleton to rest. The play
 * methods differ only in their default index.
 */
#include "game/planes/PlaneArmature.h"

#include "game/planes/EnemyPlane.h"
#include "game/planes/PlaneAssets.h"

using namespace engine;

PlaneArmature* PlaneArmature::create(const std::string& name, EnemyPlane* plane) {
    auto* armature = new PlaneArmature();
    if (!armature->initWithName(name)) {
        // Nothing else owns the object before autorelease, so a failed setup deletes it directly.
        delete armature;
        return nullptr;
    }
    armature->setPlaneTarget(plane);
    armature->getAnimation()->setFrameEventCallback(
        [armature](Armature*, const std::string& event, int) { armature->onFrameEvent(event); });
    armature->autorelease();
    return armature;
}

void PlaneArmature::playRestAnimation(int index) {
    getAnimation()->playWithIndex(index);
}

void PlaneArmature::playShootAnimation(int index) {
    getAnimation()->playWithIndex(index);
}

void PlaneArmature::playHackAnimation(int index) {
    getAnimation()->playWithIndex(index);
}

void PlaneArmature::StartShoot() {
    if (plane_) plane_->addConfigWeapon(true);
}

void PlaneArmature::onFrameEvent(const std::string& event) {
    // Events with other names are ignored.
    if (event == planeassets::kEnemyShootEvent.name()) {
        StartShoot();
    } else if (event == planeassets::kEnemyEndEvent.name()) {
        playRestAnimation();
    }
}
