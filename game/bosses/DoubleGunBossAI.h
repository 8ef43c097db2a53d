#pragma once

#include <string>

#include "game/bosses/BossAI.h"

// The pirate with two guns: every attack is a barrage of the barrage file, placed at a gun when
// the armature fires. Animations: 0 rest, 1 ready, 2 fire, 3 lower, 4 ready to alternate,
// 5 alternate ("shootL", "shootR"), 6 volley.
class DoubleGunBossAI : public BossAI {
public:
    static constexpr int kAlternateShots = 10;
    static constexpr int kFireShots = 4;

    static DoubleGunBossAI* create(BaseBoss* boss);

    std::vector<int> initAction() override;
    void SelectAction(int tag) override;

    // The barrage's weapons, once each, at the gun position on the boss.
    void placeBarrage(const std::string& barrage, const engine::Vec2& gun);
    int getShotCount() const { return shots_; }

private:
    void fire(const std::string& barrage);
    void alternate(const std::string& barrage);
    void volley();
    // Rest, and the next action 2 s later.
    void done();

    std::string barrage_ = "0";
    int shots_ = 0;
    int shotLimit_ = 0;
};
