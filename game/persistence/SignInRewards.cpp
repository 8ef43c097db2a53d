/*
 * Fills a sign-in table with fixed rewards for the first six days and a drawn one for the seventh.
 * The draw has two steps: a roll finds a band, then a second number picks within it.
 */
#include "game/persistence/SignInRewards.h"

#include <vector>

#include "engine/base/Random.h"

namespace {

SignInRewardInfo reward(int gold, int life, int dazhao, int hudun) {
    SignInRewardInfo info;
    info.gold = gold;
    info.life = life;
    info.dazhao = dazhao;
    info.hudun = hudun;
    return info;
}

// Days 1 to 6.
const SignInRewardInfo kFixedDays[] = {
    reward(500, 0, 0, 0), reward(0, 0, 1, 1),    reward(800, 0, 0, 0),
    reward(0, 1, 1, 1),   reward(1000, 0, 0, 0), reward(2000, 0, 0, 0),
};

// Day 7: the highest roll of each band and the rewards it chooses among with equal chance.
struct DaySevenBand {
    // Inclusive, and each band starts just above the previous one, so the list must ascend: rolls
    // 3 to 5 give 2000 gold.
    int highestRoll;
    std::vector<SignInRewardInfo> choices;
};

const std::vector<DaySevenBand>& daySevenBands() {
    static const std::vector<DaySevenBand> bands = {
        {2, {reward(0, 0, 2, 0), reward(0, 0, 0, 2), reward(0, 2, 0, 0)}},
        {5, {reward(2000, 0, 0, 0)}},
        {8, {reward(1000, 0, 0, 0), reward(0, 1, 0, 0)}},
        {12, {reward(800, 0, 0, 0)}},
        {18, {reward(0, 0, 1, 0), reward(0, 0, 0, 1)}},
        {100, {reward(500, 0, 0, 0)}},
    };
    return bands;
}

const DaySevenBand& bandOf(int roll) {
    for (const DaySevenBand& band : daySevenBands()) {
        if (roll <= band.highestRoll) return band;
    }
    return daySevenBands().back();
}

}  // namespace

SignInRewardInfo daySevenReward(int roll, int choice) {
    const std::vector<SignInRewardInfo>& choices = bandOf(roll).choices;
    int count = static_cast<int>(choices.size());
    // Brings a negative choice into range too: with 3 choices, -1 becomes (-1 + 3) % 3 = 2.
    return choices[((choice % count) + count) % count];
}

void addMissingSignInDays(std::map<int, SignInRewardInfo>& table) {
    for (int day = 1; day < kSignInDays; ++day) table.emplace(day, kFixedDays[day - 1]);
    // Leaves before drawing, so a day 7 already present uses up no random numbers.
    if (table.count(kSignInDays)) return;
    int roll = engine::randomInt(1, 100);
    int choices = static_cast<int>(bandOf(roll).choices.size());
    table.emplace(kSignInDays, daySevenReward(roll, engine::randomInt(0, choices - 1)));
}
