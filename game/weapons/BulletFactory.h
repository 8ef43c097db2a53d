#pragma once

#include <string>

#include "game/weapons/BulletType.h"

class Bullet;
class Weapon;

// Makes every bullet of a gun or a barrage from its kind and its picture tag. The battle data
// holds the one factory; it keeps no state.
class BulletFactory {
public:
    // A new, unparented, autoreleased bullet, or null for a kind that makes none (1, or above
    // 33) or a picture that does not exist. The gun is handed to the kinds that need it.
    Bullet* createBullet(Weapon* weapon, const BulletType& type, const ResTag& tag) const;
    // The sprite frame of a picture tag; empty for a tag that names none.
    static std::string getResByTag(const ResTag& tag);
};
