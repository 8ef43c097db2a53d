#pragma once

#include <string>

namespace engine {
class Node;
}
class EditorWeapon;
class WeaponInfoObj;

// Turns barrage descriptions into barrage weapons. Enemy planes arm themselves from their
// barrage list; bosses build single weapons from entries of their own.
class EditorWeaponFactory {
public:
    // The plain node under a plane that holds its barrage weapons.
    static constexpr int kWeaponHolderTag = 20150824;

    // Every description of a barrage list ("#"-separated) onto the plane. Movement behaviour ids
    // give no weapon.
    static void createAndAddWeapon(engine::Node* plane, const std::string& barrageList, bool oneTime);
    // One weapon per entry of the barrage the description names, at the description's position,
    // aimed at the player when its aim flag says so; each weapon is named after the barrage id.
    // A barrage id that names no barrage gives none (logged).
    static void createWeaponWithString(engine::Node* plane, const std::string& description, bool oneTime);
    // A new, unparented, autoreleased weapon of the entry's "barrageType" (0 row, 1 fan,
    // 2 sweep, 3 fans of changing size); null for a null entry or any other type.
    static EditorWeapon* createWeaponWithType(WeaponInfoObj* entry, bool oneTime, bool couldChangeGold,
                                              bool driven);

    // The plane's holder node, or null when it has none yet.
    static engine::Node* getWeaponHolder(const engine::Node* plane);
    // The plane's holder node, made when it has none. A boss puts the weapons it builds itself
    // here, so that they fire from it and turn with it.
    static engine::Node* obtainWeaponHolder(engine::Node* plane);
    // Takes every barrage weapon off the plane, or only those of one barrage id.
    static void removeAllWeapons(engine::Node* plane);
    static void removeWeaponsOfBarrage(engine::Node* plane, const std::string& barrageId);
};
