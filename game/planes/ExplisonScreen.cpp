/*
 * Runs a short, screen-wide hit on timers. Entering the scene clears the screen through
 * PlaneProtect and lights a fuse of 0.5 s; StartExp then keeps rebuilding the body, spawning
 * blasts and replaying the sound until DeathForce ends the unit 0.6 s later, about 1.1 s after it
 * entered.
 */
#include "game/planes/ExplisonScreen.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneAssets.h"
#include "game/planes/PlaneProtect.h"

using namespace engine;

namespace {
constexpr float kMass = 100000.f;
constexpr float kBlastInterval = 0.005f;
}  // namespace

ExplisonScreen* ExplisonScreen::create() {
    ExplisonScreen* blast = createUnit<ExplisonScreen>([](ExplisonScreen* unit) { return unit->init(); });
    if (!blast) return nullptr;
    blast->setInvincible(1);
    blast->setHurts(kHurts);
    blast->setUnitId(UnitId_ExplisonScreen);
    return blast;
}

void ExplisonScreen::initBody() {
    PhysicsBody* body = PhysicsBody::createBox(Director::getInstance()->getWinSize());
    body->setGravityEnable(false);
    body->setMass(kMass);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kExplisonScreenMasks);
}

void ExplisonScreen::onEnter() {
    PhysicsUnit::onEnter();
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    // Without a player plane the unit ends here, before any sound or timer is started.
    if (!plane) {
        DeathForce();
        return;
    }
    NewAudio::getInstance()->playEffect(appassets::kSpeedOverSound.name());
    PlaneProtect::ClearScreen();
    scheduleOnce([this](float) { StartExp(); }, kFuse, "start");
}

void ExplisonScreen::StartExp() {
    // A new body reports every contact again.
    schedule([this](float) { initBody(); }, kBodyRebuildInterval, "body");
    // With a rebuild every 0.05 s, these 0.6 s allow about 12 new bodies, so an enemy that arrives
    // late is still touched.
    scheduleOnce([this](float) { DeathForce(); }, kDuration, "end");
    EffectsManager* effects = UIController::getInstance()->getEffectsLayer();
    const Size win = Director::getInstance()->getWinSize();
    EffectsManager::addParticle(planeassets::kScreenBlastGlow.name(), effects,
                                Vec2(win.width * 0.5f, win.height * 0.5f), true, kDuration, 0);
    playBlastSound();
    schedule(
        [effects, win](float) {
            EffectsManager::addParticle(planeassets::kScreenBlast.name(), effects,
                                        Vec2(win.width * rand0To1(), win.height * rand0To1()), true, 0.f, 0);
        },
        kBlastInterval, "blasts");
}

// Each play schedules the next after a fresh random 0.05 to 0.1 s, which keeps the beat uneven;
// 0.6 s holds roughly 6 to 12 plays.
void ExplisonScreen::playBlastSound() {
    NewAudio::getInstance()->playEffect(appassets::kBoss1ShootSound.at(1));
    scheduleOnce([this](float) { playBlastSound(); }, randomReal(0.05f, 0.1f), "sound");
}
