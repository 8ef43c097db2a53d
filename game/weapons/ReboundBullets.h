#pragma once

#include "game/weapons/Bullet.h"

// An enemy ball that bounces off the walls and dies on the bottom wall.
class EneRebounceBullet : public Bullet {
public:
    static EneRebounceBullet* create(const std::string& frameName);
    void initBody() override;
    void OtherDealWhenContact(const BasePro& other) override;
};

// The bone warrior's spinning skull: it bounces round the walls, surviving as many bounces on
// the bottom wall as its gun allows, and dies at the next.
class ReboundBullect : public Bullet {
public:
    // Bottom-wall bounces survived when the gun gives no number.
    static constexpr int kDefaultBottomBounces = 2;

    static ReboundBullect* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;

    int getBottomBounces() const { return bottomBounces_; }

private:
    int bottomBounces_ = 0;
    int bounceLimit_ = kDefaultBottomBounces;
};
