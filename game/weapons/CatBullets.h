#pragma once

#include "game/weapons/Bullet.h"

namespace engine {
class Sprite;
}

enum CatType { CatType_Cat = 0, CatType_Wolf = 1, CatType_Tiger = 2 };

// The blue power-up's beast: it leaps up the screen from target to target for 5 s, clawing what
// it lands on, then leaps away. Mirrored beasts leap to the left.
class CatBullet : public Bullet {
public:
    static CatBullet* create(bool mirrored, CatType type);

    void initBullet() override;
    void initBody() override;
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;

    bool isLeaving() const { return leaving_; }
    const engine::Vec2& getJumpDirection() const { return direction_; }

private:
    void addPoses();
    void jump(bool first);
    // Where the next leap goes: toward the nearest target on screen, else diagonally up.
    engine::Vec2 nextDirection() const;
    float side() const { return mirrored_ ? -1.f : 1.f; }

    bool mirrored_ = false;
    CatType type_ = CatType_Cat;
    engine::Sprite* stay_ = nullptr;  // children of the cat
    engine::Sprite* leap_ = nullptr;
    engine::Vec2 direction_;
    engine::Vec2 contactAt_;
    float bonus_ = 0.f;
    bool leaving_ = false;
};

// The claw mark a beast leaves where it struck.
class CatClaw : public Bullet {
public:
    static CatClaw* create(const engine::Vec2& direction);

    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    engine::Vec2 direction_;
};
