/*
 * Drives the attacks as chains of armature animations, where a frame event ends one step and
 * starts the next. SelectAction picks a chain by tag; the chain places barrages at a gun position
 * and ends in done, which asks for the next action. fire and alternate share barrage_, shots_ and
 * shotLimit_ and reset them on entry, so only one of them can run at a time.
 */
#include "game/bosses/DoubleGunBossAI.h"

#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/config/WeaponInfoObj.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/weapons/EditorWeapon.h"
#include "game/weapons/EditorWeaponFactory.h"

using namespace engine;
using namespace bossesassets;

namespace {
constexpr float kSpeed = 1.8f;
constexpr float kAlternateSpeed = 3.f;
constexpr float kRest = 2.f;
constexpr float kBetweenShots = 1.f;
const Vec2 kMiddleGun(-8.f, -120.f);
const Vec2 kLeftGun(-33.f, -120.f);
const Vec2 kRightGun(27.f, -120.f);
}  // namespace

DoubleGunBossAI* DoubleGunBossAI::create(BaseBoss* boss) {
    return createAndInit<DoubleGunBossAI>(boss);
}

// Level 2 uses tags 3, 4 and 5, any other level 1, 2 and 5. A tag listed here needs a case in
// SelectAction, or no chain starts and nothing asks for the next action.
std::vector<int> DoubleGunBossAI::initAction() {
    if (level_ == 2) return {3, 4, 5};
    return {1, 2, 5};
}

// Places nothing without the barrage's entries or a holder. An entry that yields no weapon is
// skipped and the rest are still placed.
void DoubleGunBossAI::placeBarrage(const std::string& barrage, const Vec2& gun) {
    EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    WeaponInfoObjList* entries = runner ? runner->getWeaponConfigDataFromId(barrage) : nullptr;
    Node* holder = EditorWeaponFactory::obtainWeaponHolder(getBoss());
    if (!entries || !holder) return;
    for (const RefPtr<WeaponInfoObj>& entry : entries->entries) {
        EditorWeapon* weapon = EditorWeaponFactory::createWeaponWithType(entry.get(), true, false, false);
        if (!weapon) continue;
        weapon->setParticalPath(kDoubleGunTrail.name());
        weapon->setBelongTo(UnitId_EnemySide);
        weapon->setPosition(onBoss(gun));
        weapon->setName(barrage);
        holder->addChild(weapon);
    }
}

void DoubleGunBossAI::done() {
    NextActionDelay(kRest);
}

// Plays the ready animation (1), places the barrage once at its end, then stays in animation 2
// until the fourth "shoot". Those events place nothing; they only measure how long the step lasts.
void DoubleGunBossAI::fire(const std::string& barrage) {
    barrage_ = barrage;
    shots_ = 0;
    shotLimit_ = kFireShots;
    playArmat(
        1,
        [this](const std::string& event) {
            if (event != "end") return;
            placeBarrage(barrage_, kMiddleGun);
            playArmat(
                2,
                [this](const std::string& shot) {
                    // The count grows only on "shoot": 1, 2 and 3 return, 4 goes on to lower the
                    // guns.
                    if (shot != "shoot" || ++shots_ < shotLimit_) return;
                    playArmat(
                        3,
                        [this](const std::string& lowered) {
                            if (lowered == "end") done();
                        },
                        kSpeed);
                },
                kSpeed);
        },
        kSpeed);
}

void DoubleGunBossAI::alternate(const std::string& barrage) {
    barrage_ = barrage;
    shots_ = 0;
    shotLimit_ = kAlternateShots;
    MoveLR();
    playArmat(
        4,
        [this](const std::string& event) {
            if (event != "end") return;
            playArmat(
                5,
                [this](const std::string& shot) {
                    if (shot == "shootL" || shot == "shootR") {
                        placeBarrage(barrage_, shot == "shootL" ? kLeftGun : kRightGun);
                        ++shots_;
                    } else if (shot == "end") {
                        // The count is checked at the end of a pass, not at each shot. If a pass
                        // holds one left and one right shot, the tenth comes in the fifth pass,
                        // with a 1 s pause after each of the first four.
                        if (shots_ < shotLimit_) {
                            PauseArmat(kBetweenShots);
                            return;
                        }
                        // Animation 6 is also volley's, but here only its "end" is acted on, so a
                        // "shoot" in it places no barrage.
                        playArmat(
                            6,
                            [this](const std::string& last) {
                                if (last == "end") done();
                            },
                            kSpeed);
                    }
                },
                kAlternateSpeed);
        },
        kSpeed);
}

void DoubleGunBossAI::volley() {
    playArmat(
        6,
        [this](const std::string& event) {
            if (event == "shoot") {
                placeBarrage("10095", kLeftGun);
                placeBarrage("10094", kRightGun);
            } else if (event == "end") {
                done();
            }
        },
        kSpeed);
}

void DoubleGunBossAI::SelectAction(int tag) {
    switch (tag) {
        case 1:
            fire("10090");
            break;
        case 5:
            fire("10089");
            break;
        case 2:
            alternate("10092");
            break;
        case 3:
            alternate("10093");
            break;
        case 4:
            volley();
            break;
    }
}
