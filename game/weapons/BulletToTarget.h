#pragma once

#include "game/weapons/Bullet.h"

// An aimed shot: as it enters the battle it turns once toward its target and flies there at its
// fly speed. The player's turn toward the nearest enemy on their gun's side of the screen (the
// left half when the gun is turned left); others toward the player plane. With nothing to aim
// at it flies on the way its gun sent it.
class BulletToTarget : public Bullet {
public:
    static constexpr int kHurts = -300;

    static BulletToTarget* create(const std::string& frameName, bool isPlayer);

    // A box of the picture's size, with the player-attack masks.
    void initBody() override;
    void onEnter() override;

private:
    bool findTarget(const engine::Vec2& from, engine::Vec2& target) const;

    bool isPlayer_ = true;
};
