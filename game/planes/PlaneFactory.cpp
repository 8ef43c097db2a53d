/*
 * Assembles the player plane in one pass: body and position, then fixed combat values, then guns
 * chosen by role and upgrade grade. The finished plane is handed to GameData, through which other
 * code finds it.
 */
#include "game/planes/PlaneFactory.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/app/AppAssets.h"
#include "game/battle/GameData.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/HpBar.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/WeaponFactory.h"

using namespace engine;

namespace {

// The weapon line of the upgrades decides the guns.
constexpr int kWeaponLine = 1;
// Role 1's picture sits off its node.
const Vec2 kRole1SkinOffset(8, 0);

std::string shootSoundOf(int role) {
    return appassets::kShootSound.at(role);
}

}  // namespace

MainPlane* PlaneFactory::CreateMainPlane(int role, bool flyIn, bool withShootSound) {
    MainPlane* plane = MainPlane::create(role);
    if (!plane) return nullptr;
    plane->setUnitId(UnitId_MainPlane);
    plane->setTouchAble(true);
    plane->setInvincibleAtEdge(1);

    const Size win = Director::getInstance()->getWinSize();
    // Without flyIn the plane stays here, at y -80, until the caller moves it.
    plane->setPosition(Vec2(win.width * 0.5f, kStartBelowScreen));
    if (HpBar* bar = plane->getHpBar()) bar->SetHpBarVisible(false);
    // Other roles get no sound, which keeps the lookup within roles 1 to 3.
    if (withShootSound && role >= 1 && role <= 3) plane->setShootMusic(shootSoundOf(role));
    if (role == 1) plane->setSkinOffset(kRole1SkinOffset);
    if (flyIn)
        plane->runAction(EaseSineOut::create(
            MoveTo::create(kFlyInSeconds, Vec2(win.width * 0.5f, win.height * kFlyInShare))));

    plane->setMaxHp(1);
    plane->setHurts(-1);
    plane->setDefense(0);
    GameData* data = GameData::getInstance();
    // A plane made after the boss has died starts with its guns off.
    if (data->getIsBossDead()) plane->setShootAble(false);

    const GameGradeMsg* grades = NewDataMgr::getInstance()->getGameGradeMsg();
    // Grades count from 0 and weapon levels from 1: grade 4 gives level 5, and a missing grade
    // record gives level 1.
    const int level = (grades ? grades->getGradeWithType(kWeaponLine) : 0) + 1;
    if (WeaponFactory* weapons = data->getWeaponFactory()) weapons->AddMainPlaneWp(role, level, plane, false);
    data->setMainPlane(plane);
    return plane;
}
