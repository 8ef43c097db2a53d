#pragma once

#include "game/bosses/BossAI.h"

// The sea goddess: bubbles, curving shots, bursting orbs, spinning guns and volleys of
// triangles, cast from her hands. Animations: 0 rest, 1 cast with the right hand, 2 with the left.
class PoseidonBossAI : public BossAI {
public:
    static constexpr int kTriangleRuns = 6;

    static PoseidonBossAI* create(BaseBoss* boss);

    std::vector<int> initAction() override;
    void SelectAction(int tag) override;

    // The armature holds still for t seconds.
    void PauseDur(float seconds) { PauseArmat(seconds); }
    // Six triangles around a random angle.
    void triangleVolley();
    void triangleAt(float angle);
    int getRepeats() const { return repeats_; }

private:
    // Rest, then the next action after the given time.
    void rest(float seconds) { NextActionDelay(seconds); }
    void line();
    void curving();
    void bubbles();
    void orbs();
    void spinningGuns();
    void triangles();
    // Animation `index`: "shoot" fires, "end" rests for restSeconds.
    void cast(int index, float speed, std::function<void()> fire, float restSeconds);

    int repeats_ = 0;
};
