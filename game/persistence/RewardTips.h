#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"

// Where the progression systems announce what the player just received: the floating reward tips
// of the menus, shown on the running scene at kPosition with kZOrder. Until they are installed
// the default writes each tip to the log.
class RewardTips {
public:
    // Amounts of the four counters; each kind is the counter's GoodsID.
    static constexpr int kGold = 1;
    static constexpr int kSkills = 2;
    static constexpr int kShields = 3;
    static constexpr int kLives = 4;
    static constexpr int kRoleUnlocked = 6;  // shown with the role's name
    static constexpr int kCardUnlocked = 7;  // shown with the card's grade
    static constexpr int kZOrder = 1000;
    static constexpr engine::Vec2 kPosition{360.f, 600.f};

    virtual ~RewardTips() = default;
    virtual void addItemTips(int kind, int value);
    virtual void addItemTips(int kind, const std::string& text);

    // The installed tips; never null.
    static RewardTips* get();
    // Replaces and frees the installed tips; null puts the default back.
    static void install(std::unique_ptr<RewardTips> tips);
};
