/*
 * Reads a barrage string and hangs weapons on a plane. Each parsed item names a barrage, the
 * controller looks up that barrage's entries, and each usable entry becomes one weapon in a holder
 * child found by its tag. The weapons carry the barrage id as their name, so one barrage can be
 * removed without the others. A bullet's child weapon skips these steps and comes straight from
 * createWeaponWithType.
 */
#include "game/weapons/EditorWeaponFactory.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/config/BarrageList.h"
#include "game/config/WeaponInfoObj.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/weapons/CrossEditorWeapon.h"
#include "game/weapons/NormalEditorWeapon.h"
#include "game/weapons/ScatterEditorWeapon.h"
#include "game/weapons/StrafeEditorWeapon.h"

using namespace engine;

namespace {

// Could-change-gold: a plane's barrage bullets turn into pickups when the shield breaks.
constexpr bool kPlaneBulletsCanChange = true;

// A type outside 0 to 3 gives null, which createWeaponWithType logs.
EditorWeapon* makeOfType(int barrageType) {
    switch (barrageType) {
        case 0:
            return NormalEditorWeapon::create();
        case 1:
            return ScatterEditorWeapon::create();
        case 2:
            return StrafeEditorWeapon::create();
        case 3:
            return CrossEditorWeapon::create();
        default:
            return nullptr;
    }
}

void addWeaponsOf(Node* plane, const BarrageListItem& item, bool oneTime) {
    if (item.isBehaviour()) return;
    EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    WeaponInfoObjList* barrage = runner ? runner->getWeaponConfigDataFromId(item.barrageId) : nullptr;
    if (!barrage) {
        logWarning("no barrage %s", item.barrageId.c_str());
        return;
    }
    // Fetched only once the barrage is found, so a behaviour item or an unknown id leaves no empty
    // holder behind.
    Node* holder = EditorWeaponFactory::obtainWeaponHolder(plane);
    for (const RefPtr<WeaponInfoObj>& entry : barrage->entries) {
        EditorWeapon* weapon =
            EditorWeaponFactory::createWeaponWithType(entry.get(), oneTime, kPlaneBulletsCanChange, false);
        // One unusable entry is skipped, and the rest of the barrage still arms the plane.
        if (!weapon) continue;
        weapon->setAimFlag(item.aimFlag);
        weapon->setPosition(Vec2(static_cast<float>(item.x), static_cast<float>(item.y)));
        weapon->setName(item.barrageId);
        // Entering a running scene starts the weapon's clock, so the aim, position and name are
        // set first.
        holder->addChild(weapon);
    }
}

}  // namespace

void EditorWeaponFactory::createAndAddWeapon(Node* plane, const std::string& barrageList, bool oneTime) {
    if (!plane) return;
    for (const BarrageListItem& item : parseBarrageList(barrageList)) addWeaponsOf(plane, item, oneTime);
}

void EditorWeaponFactory::createWeaponWithString(Node* plane, const std::string& description, bool oneTime) {
    if (!plane) return;
    const std::vector<BarrageListItem> items = parseBarrageList(description);
    // Only the first item counts: if it is a behaviour, nothing is added even when a barrage
    // follows it.
    if (!items.empty()) addWeaponsOf(plane, items.front(), oneTime);
}

EditorWeapon* EditorWeaponFactory::createWeaponWithType(WeaponInfoObj* entry, bool oneTime,
                                                        bool couldChangeGold, bool driven) {
    if (!entry) return nullptr;
    EditorWeapon* weapon = makeOfType(entry->barrageType);
    if (!weapon) {
        logWarning("no barrage weapon of type %d", entry->barrageType);
        return nullptr;
    }
    // The flags are in place before init, which calls the pattern's initWeapon hook.
    weapon->setIsOneTime(oneTime);
    weapon->setCouldChangeGold(couldChangeGold);
    weapon->setIsDriven(driven);
    if (!weapon->init(entry)) return nullptr;
    return weapon;
}

Node* EditorWeaponFactory::getWeaponHolder(const Node* plane) {
    return plane ? plane->getChildByTag(kWeaponHolderTag) : nullptr;
}

Node* EditorWeaponFactory::obtainWeaponHolder(Node* plane) {
    if (!plane) return nullptr;
    if (Node* holder = getWeaponHolder(plane)) return holder;
    Node* holder = Node::create();
    plane->addChild(holder, 0, kWeaponHolderTag);
    return holder;
}

void EditorWeaponFactory::removeAllWeapons(Node* plane) {
    // Only the holder's children go; the empty holder stays for obtainWeaponHolder to hand out
    // again.
    if (Node* holder = getWeaponHolder(plane)) holder->removeAllChildren();
}

void EditorWeaponFactory::removeWeaponsOfBarrage(Node* plane, const std::string& barrageId) {
    Node* holder = getWeaponHolder(plane);
    if (!holder) return;
    // A copy: removing changes the list.
    const std::vector<RefPtr<Node>> weapons = holder->getChildren();
    // All weapons with this id go, even when several items of the list named the same barrage.
    for (Node* weapon : weapons)
        if (weapon->getName() == barrageId) weapon->removeFromParent();
}
