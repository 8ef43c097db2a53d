#pragma once

#include <vector>

#include "engine/base/Types.h"

// One gun of a player plane's layout. Offsets are points from the plane's origin, rotations
// clockwise degrees (0 up); unless said otherwise a gun fires plain bullets at 1500 points per
// second, at bullet z-order -200, once per interval of its level.
struct GunMount {
    static constexpr float kDefaultSpeed = 1500.f;
    static constexpr int kDefaultZOrder = -200;

    int config = 0;  // the "BulletConfig" row
    engine::Vec2 offset;
    float rotation = 0.f;
    int zOrder = kDefaultZOrder;
    float speed = kDefaultSpeed;
    float intervalTimes = 1.f;  // a multiple of the level's interval
    float fixedInterval = 0.f;  // seconds, above 0: the level's interval does not apply
    bool aimed = false;
    // Not 0: the gun swings sideways by this much and back, one level interval each way, and
    // fires at the end of each swing instead of on a timer.
    float crisscross = 0.f;
    // Not 0: the gun turns by this many degrees over sweepSeconds and back, for ever.
    float sweepDegrees = 0.f;
    float sweepSeconds = 0.f;

    GunMount(int row, float x, float y) : config(row), offset(x, y) {}
    GunMount turned(float degrees) const { return with(&GunMount::rotation, degrees); }
    GunMount z(int order) const { return with(&GunMount::zOrder, order); }
    GunMount flying(float pointsPerSecond) const { return with(&GunMount::speed, pointsPerSecond); }
    GunMount every(float times) const { return with(&GunMount::intervalTimes, times); }
    GunMount everySeconds(float seconds) const { return with(&GunMount::fixedInterval, seconds); }
    GunMount aiming() const { return with(&GunMount::aimed, true); }
    GunMount crisscrossing(float amplitude) const { return with(&GunMount::crisscross, amplitude); }
    GunMount sweeping(float degrees, float seconds) const {
        return with(&GunMount::sweepDegrees, degrees).with(&GunMount::sweepSeconds, seconds);
    }

private:
    // A copy with one field changed.
    template <typename T>
    GunMount with(T GunMount::*field, T value) const {
        GunMount changed = *this;
        changed.*field = value;
        return changed;
    }
};

// The guns of a role at a weapon level, and the level's shot interval.
struct GunLayout {
    int role = 0;
    int level = 0;
    float interval = 0.f;  // seconds
    std::vector<GunMount> guns;
};

// Null for a role or level without a layout (roles 1 to 3, levels 1 to 5 have one).
const GunLayout* findGunLayout(int role, int level);
