#pragma once

// The two values of a boss's hit effect, which the boss health bar reads; ordinary planes keep
// the defaults.
struct HpEff {
    float first = -1.f;
    float second = 0.f;
};
