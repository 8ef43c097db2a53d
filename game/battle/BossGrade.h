#pragma once

// How well a boss fight went, best first.
enum BossRating {
    BossRating_Perfect = 0,
    BossRating_Cool = 1,
    BossRating_Great = 2,
    BossRating_Good = 3,
};

// One rated boss of the battle.
struct BossGrade {
    int bossType = 0;
    BossRating rating = BossRating_Good;
    // The fight's length in counted seconds.
    float seconds = 0.f;
};
