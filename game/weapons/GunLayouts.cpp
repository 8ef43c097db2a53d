/*
 * Keeps the guns of the player planes in one table, by role and weapon level, and looks a layout
 * up in it. The table is built on the first lookup and stays unchanged, so the pointers handed out
 * remain good. GunMount's modifiers return changed copies, which lets an entry be written as a
 * chain.
 */
#include "game/weapons/GunLayouts.h"

#include <cstdlib>

namespace {

// The shot interval of the fifth level of roles 1 and 2, in the middle of what their other
// levels use.
constexpr float kTopLevelInterval = 0.1f;

using G = GunMount;

// Role 1, level 5: five fanned guns in the middle, nearer ones higher and on top.
std::vector<GunMount> role1Level5() {
    std::vector<GunMount> guns;
    // For n = -2 this gives x -30, y 30, a turn of -2 degrees and z-order -198; the middle gun
    // sits at y 50 with -200.
    for (int n = -2; n <= 2; ++n)
        guns.push_back(
            G(3, 15.f * n, 50.f - 10.f * std::abs(n)).turned(static_cast<float>(n)).z(std::abs(n) - 200));
    const float slow = 1200.f;
    // Three guns a side, turned outwards less the further out they sit: 9 degrees at 55, 3 at 75.
    // At five times the level's 0.1 s they fire every 0.5 s.
    for (const GunMount& side : {G(6, -55, 0).turned(-9), G(6, -65, 60).turned(-6), G(6, -75, 120).turned(-3),
                                 G(6, 55, 0).turned(9), G(6, 65, 60).turned(6), G(6, 75, 120).turned(3)})
        guns.push_back(side.flying(slow).every(5));
    return guns;
}

const std::vector<GunLayout>& allLayouts() {
    // A row holds role, level, interval and guns. In row 3, 4 the middle gun keeps its fixed 0.15
    // s while the side guns fire at the level's 0.05 s; in row 3, 5 a factor of 0.25 turns 0.1 s
    // into 0.025 s.
    static const std::vector<GunLayout> layouts = {
        {1, 1, 0.08f, {G(2, -45, 0).crisscrossing(20), G(2, 45, 0).crisscrossing(-20)}},
        {1, 2, 0.15f, {G(2, 0, 40), G(1, -45, 20), G(1, 45, 20)}},
        {1, 3, 0.15f, {G(4, 0, 40), G(3, -45, 0), G(3, 45, 0)}},
        {1, 4, 0.12f, {G(6, 0, 40), G(5, -45, 20).turned(-3), G(5, 45, 20).turned(3)}},
        {1, 5, kTopLevelInterval, role1Level5()},

        {2, 1, 0.1f, {G(7, 0, 50).z(-100), G(7, -35, 20).z(-201), G(7, 35, 20).z(-200)}},
        {2, 2, 0.15f, {G(8, -15, 40), G(8, 15, 40), G(8, -45, 0), G(8, 45, 0)}},
        {2, 3, 0.12f, {G(9, 0, 50), G(10, -20, 40), G(10, 20, 40), G(10, -45, 0), G(10, 45, 0)}},
        {2, 4, 0.11f, {G(11, 0, 30)}},
        {2,
         5,
         kTopLevelInterval,
         {G(11, -20, 30), G(11, 0, 50), G(11, 20, 30), G(12, -45, 20), G(12, 45, 20),
          G(10, -100, 0).turned(-20).aiming().every(3), G(10, -80, 50).turned(-15).aiming().every(3),
          G(10, -60, 100).turned(-10).aiming().every(3), G(10, 100, 0).turned(20).aiming().every(3),
          G(10, 80, 50).turned(15).aiming().every(3), G(10, 60, 100).turned(10).aiming().every(3)}},

        {3, 1, 0.1f, {G(14, -15, 80), G(14, 15, 80), G(13, -45, 0), G(13, 45, 0)}},
        {3, 2, 0.12f, {G(16, 0, 60).z(-201), G(15, -55, 0).z(-199), G(15, 55, 0).z(-199)}},
        {3, 3, 0.13f, {G(17, 0, 65), G(15, -40, 0), G(15, 40, 0)}},
        {3,
         4,
         0.05f,
         {G(18, 0, 40).everySeconds(0.15f), G(19, -45, 20).turned(-10).sweeping(15, 0.5f),
          G(19, 45, 20).turned(10).sweeping(-15, 0.5f)}},
        {3,
         5,
         0.1f,
         {G(21, 0, 60), G(20, -60, 20), G(20, -30, 40), G(20, 30, 40), G(20, 60, 20),
          G(17, -65, 40).turned(-5).every(0.25f).sweeping(-20, 0.3f),
          G(17, 65, 40).turned(5).every(0.25f).sweeping(20, 0.3f),
          G(22, -50, 40).turned(-25).every(0.25f).sweeping(-15, 0.2f),
          G(22, 50, 40).turned(25).every(0.25f).sweeping(15, 0.2f)}},
    };
    return layouts;
}

}  // namespace

const GunLayout* findGunLayout(int role, int level) {
    // The loop must go by reference, because the address of the matching row is returned.
    for (const GunLayout& layout : allLayouts())
        if (layout.role == role && layout.level == level) return &layout;
    return nullptr;
}
