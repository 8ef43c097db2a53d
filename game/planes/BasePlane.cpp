/*
 * Implements what all planes share: the physics box, the health bar, the gun lists and the hooks
 * that run at contact, death and exit. Each gun is both a child of the plane and an entry in the
 * list of its type, so adding and removing must keep the two in step. Drops gather in dropList_,
 * from single items and from the rolled drop description, until the death reward releases them.
 */
#include "game/planes/BasePlane.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/config/DropList.h"
#include "game/drops/DropsFactory.h"
#include "game/effects/EffectsManager.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/HpBar.h"
#include "game/weapons/Weapon.h"

using namespace engine;

void BasePlane::initBody() {
    setPlaneBody(Size(kBodySide, kBodySide), kBodyMass);
}

void BasePlane::setPlaneBody(const Size& size, float mass) {
    PhysicsBody* body = PhysicsBody::createBox(size);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    body->setMass(mass);
    setPhysicsBody(body);
}

// The masks go to the body the plane has now. Call this after setPlaneBody, which makes a new body
// that knows nothing of earlier masks.
void BasePlane::setBitmask(const int& category, const int& collision, const int& contactTest) {
    contactmasks::applyMasks(getPhysicsBody(),
                             {static_cast<std::uint32_t>(category), static_cast<std::uint32_t>(collision),
                              static_cast<std::uint32_t>(contactTest)});
}

// ---- health bar ----

void BasePlane::ShowHpBar() {
    HpBar* bar = HpBar::create(this);
    if (!bar) return;
    hpBar_ = bar;
    // The plane's origin is its centre, so half the picture height reaches the top edge: a picture
    // 120 high puts the bar at 60 + 5 = 65. The skin size has to be set before.
    bar->setPosition(Vec2(0.f, getSkinSize().height * 0.5f + kHpBarGap));
    addChild(bar);
}

void BasePlane::updateHpBarHeight(float dy) {
    if (hpBar_) hpBar_->setHpBarOffset(Vec2(0.f, dy));
}

void BasePlane::FuncWhenHpChanged() {
    // The bar takes a percentage, so a quarter of the health left is passed as 25.
    if (hpBar_) hpBar_->RefreshHpBar(getHpPercent() * 100.f);
}

// ---- guns ----

std::vector<Weapon*>& BasePlane::weaponsOf(WeaponType type) {
    switch (type) {
        case WeaponType_Boost:
            return boostWeapons_;
        case WeaponType_Special:
            return specialWeapons_;
        case WeaponType_Main:
            break;
    }
    return mainWeapons_;
}

const std::vector<Weapon*>& BasePlane::getWeapons(WeaponType type) const {
    // The cast only lets both versions share one switch; weaponsOf picks a member and changes
    // nothing.
    return const_cast<BasePlane*>(this)->weaponsOf(type);
}

void BasePlane::AddOneWp(Weapon* weapon, WeaponType type) {
    if (!weapon) return;
    // The gun has to carry its type, because RemoveOneWeapon uses it to find the list to search.
    weapon->setWeaponType(type);
    if (type == WeaponType_Boost)
        for (Weapon* gun : mainWeapons_) gun->setShootAble(false);
    weaponsOf(type).push_back(weapon);
    weapon->StartShoot();
    addChild(weapon);
}

void BasePlane::AddWpVec(const std::vector<Weapon*>& weapons, WeaponType type) {
    for (Weapon* weapon : weapons) AddOneWp(weapon, type);
}

void BasePlane::RemoveOneWeapon(Weapon* weapon) {
    if (!weapon) return;
    std::vector<Weapon*>& list = weaponsOf(weapon->getWeaponType());
    auto it = std::find(list.begin(), list.end(), weapon);
    // Taken out of the list before it leaves the plane: removal may destroy the gun, and the list
    // would keep a dangling pointer.
    if (it != list.end()) list.erase(it);
    weapon->removeFromParent();
}

namespace {
void removeAll(std::vector<Weapon*>& weapons) {
    // Emptied first: a gun that goes may not be found in the list any more.
    std::vector<Weapon*> going;
    going.swap(weapons);
    // The loop walks a private copy, so a gun that calls back into the plane while it goes cannot
    // disturb the iteration.
    for (Weapon* weapon : going) weapon->removeFromParent();
}
}  // namespace

// Undoes what AddOneWp does for a boost gun: the main guns it silenced may shoot again.
void BasePlane::resumeNorWp() {
    removeAll(boostWeapons_);
    for (Weapon* gun : mainWeapons_) gun->setShootAble(true);
}

void BasePlane::clearWeapon() {
    removeAll(specialWeapons_);
    removeAll(mainWeapons_);
    removeAll(boostWeapons_);
}

// Reaches the guns themselves and the shooting sound, unlike setIsShootAble, which here only
// stores the plane's own flag.
void BasePlane::setShootAble(bool able) {
    isShootAble_ = able;
    shootMusicAble_ = able;
    for (const std::vector<Weapon*>* list : {&mainWeapons_, &boostWeapons_, &specialWeapons_})
        for (Weapon* gun : *list) gun->setShootAble(able);
}

// ---- death ----

void BasePlane::OtherDealWhenContact(const BasePro& other) {
    // Only a hit by the lightning unit shows an effect on the plane; other contacts end here.
    if (other.getMyId() != UnitId_Lightning) return;
    if (EffectsManager* effects = UIController::getInstance()->getEffectsLayer())
        effects->displayLightingEff(this);
}

void BasePlane::DeathImpactOfDrops() {
    GameData* data = GameData::getInstance();
    data->addScore(planePro_.getScore());
    data->addGoldNum(planePro_.getGold());
}

void BasePlane::DeathImpactOfDropReward() {
    // Adds the rolled drops to those already put in by addDropItemToVec, so getDropVec releases
    // both together. The list is then emptied so that the same entries are not released again.
    if (!dropArray_.empty()) initDropVecFromDropArr(dropArray_);
    getDropVec(dropList_);
    dropList_.clear();
    // Drops are released for every kind of death, but only a kill advances the counter.
    if (deadType_ != DeadType_Killed) return;
    if (GameTaskSystem* counters = NewDataMgr::getInstance()->getGameTaskSystem())
        counters->addTaskPropertyWithKey(GameProperty_PlanesShotDown, 1);
}

void BasePlane::PlayMusicWhenDead() {
    if (deadMusic_.empty())
        deadMusic_ = appassets::kPlaneDeathSound.at(randomInt(1, appassets::kPlaneDeathSounds));
    if (FileUtils::getInstance()->isFileExist(deadMusic_)) {
        NewAudio::getInstance()->playEffect(deadMusic_);
    } else {
        logWarning("this sound file is not find %s", deadMusic_.c_str());
    }
}

void BasePlane::DoSomethingBeforeDead() {
    if (destroyCallback_) destroyCallback_(this);
}

// Runs whenever the plane leaves the scene, not only at death, so a plane that is put back has to
// be given its guns anew.
void BasePlane::onExit() {
    PhysicsUnit::onExit();
    clearWeapon();
}

// ---- drops ----

void BasePlane::addDropItemToVec(int itemId, int count) {
    dropList_.push_back(DropReward{count, DropsFactory::getGoodsTypeFromItemId(itemId)});
}

void BasePlane::initDropVecFromDropArr(const std::string& dropArray) {
    const EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    // Without a level runner the play counts as a repeat, not as the first.
    const bool firstPlay = runner && runner->isFirstPlay();
    // The dice are passed in as a function that gives 1 to 100, both included. Results are
    // appended, so a second call adds to the list instead of replacing it.
    for (const DropListItem& item :
         rollDrops(dropCandidates(dropArray, firstPlay), [] { return randomInt(1, 100); }))
        addDropItemToVec(item.itemId, item.count);
}
