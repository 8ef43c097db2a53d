#pragma once

#include "game/weapons/EnemyShot.h"

namespace engine {
class Sprite;
}

// A grenade lobbed to one side: on its first hit it stops and its skull cloud bursts.
class GrenadeBullect : public Bullet {
public:
    static GrenadeBullect* create(const std::string& frameName);
    void initBullet() override;
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;

private:
    engine::Sprite* skull_ = nullptr;  // child, named "kulou"
    bool burst_ = false;
};

// A shot thrown up that falls back under gravity, braked at first.
class FireWorks : public EnemyShot {
public:
    static FireWorks* create(const std::string& frameName);
    void initBody() override;
    void onEnter() override;
};
