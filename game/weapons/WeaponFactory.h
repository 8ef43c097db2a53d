#pragma once

#include "game/weapons/BulletType.h"

class BasePlane;
class Weapon;
struct GunLayout;

// Builds the player plane's guns: the layout of each role and weapon level, and the one-shot
// special guns of the power-ups. The battle data holds the one factory; it keeps no state.
class WeaponFactory {
public:
    // Gives the plane the guns of the role (1 to 3) at the weapon level (1 to 5), as main guns
    // or, with boost, as boost guns. No guns for a null plane or a role or level without a layout.
    void AddMainPlaneWp(int role, int level, BasePlane* plane, bool boost) const;
    // A gun on the plane (not yet added to it) firing the selected role's bullets of a
    // "BulletConfig" row, aimed or straight; null for a null plane or a missing row.
    Weapon* getWeaponDataWithConfig(BasePlane* plane, int bulletConfigId, bool aimed) const;

    // The one-shot guns of the power-ups: each fires one bullet of the given hurts at its first
    // tick and goes at the next. The two numbers are accepted for the callers' sake.
    Weapon* SpecialWP_Laser_S(BasePlane* plane, int hurts, float, float) const;
    Weapon* SpecialWP_IceMisile_S(BasePlane* plane, int hurts, float, float) const;
    Weapon* SpecialWp_SmallDart_S(BasePlane* plane, int hurts, float, float) const;

    // The damage of the selected role's bullets before a row's factor: -500, -1000 or -2000
    // for roles 1 to 3, 0 for any other.
    static int roleBaseHurts(int role);

private:
    void addLayout(const GunLayout& layout, BasePlane* plane, bool boost) const;
    Weapon* addSpecialGun(BasePlane* plane, int hurts, BulletType type, bool onPlane) const;
};
