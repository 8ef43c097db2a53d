#pragma once

#include <map>
#include <string>

// One day's sign-in reward.
struct SignInRewardInfo {
    int gold = 0;
    int life = 0;
    int dazhao = 0;  // skill charges
    int hudun = 0;   // shields
    bool flag = false;
    std::string text;
};

constexpr int kSignInDays = 7;

// Adds the days 1 to 7 that the table lacks; days already present are kept, so day 7, which is
// drawn, is drawn once per table.
void addMissingSignInDays(std::map<int, SignInRewardInfo>& table);

// Day 7's reward for a roll of 1 to 100 and, where that roll offers several rewards, the choice
// among them (taken modulo their number).
SignInRewardInfo daySevenReward(int roll, int choice);
