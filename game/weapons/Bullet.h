#pragma once

#include <functional>
#include <string>

#include "game/battle/PhysicsUnit.h"

class Weapon;
class WeaponDelegate;

// Every projectile of a battle, the player's and the enemies': a unit that carries its damage
// in its hurts, flies at the velocity its launch gave it, dies at its first hit (unless it
// pierces) and goes when it leaves the screen. The special bullets derive from it.
class Bullet : public PhysicsUnit {
public:
    static constexpr int kDefaultFlySpeed = 500;

    // Null when the frame cache or the file has no such picture.
    static Bullet* create(const std::string& frameName);
    static Bullet* createWithPicture(const std::string& fileName);

    // Sets the bullet's own fields back to their defaults; subclasses add theirs.
    virtual void initBullet();
    // The bosses' bullets and the weapon families' die with the boss.
    virtual void BossDead(void* object);
    virtual Weapon* getWeapon() const { return weapon_; }
    virtual void setWeapon(Weapon* weapon) { weapon_ = weapon; }

    // A narrow box in the middle of the picture, out of gravity's reach.
    void initBody() override;
    // Contacts kill the bullet (unless it pierces); it takes no damage itself.
    void ImpactOfHp(const BasePro& other) override;
    // Listens for the boss's death and the breaking of the player's shield; takes the body
    // values of its gun.
    void onEnter() override;

    void setBitmask(int category, int collision, int contactTest);
    void resetHurt(int hurts) { setHurts(hurts); }
    // Keeps the firing gun's record and takes its damage, scale and side, except in the main
    // menu's showcase, where bullets keep what the factory gave them.
    void setWeaponDelegate(WeaponDelegate* record);
    WeaponDelegate* getWeaponDelegate() const { return weaponDelegate_; }
    // The body values of the record: damping, gravity, mass and the masks it sets.
    void setBodyPro();
    // Points the bullet the way the gun points (its rotation plus its plane's) and sends it off
    // at the record's speed.
    void FixAngleWithWeapon(Weapon* weapon);
    // Flies on at this speed, the way the body points now.
    void setBltFlySpeed(int speed);
    // Stops the flight its gun gave it (the special bullets that move their own way).
    void standStill();
    int getBltFlySpeed() const { return bltFlySpeed_; }

    // A bullet that can change turns into a pickup when the player's shield breaks.
    void setCouldChange(bool could) { couldChange_ = could; }
    bool getCouldChange() const { return couldChange_; }

    void ListeningBossDead();
    void ListeningProtectRemove();
    void ListeningStopWeapon();
    // Enemy bullets blink out harmlessly; a bullet that can change leaves a pickup.
    void ProtectRemove(void* object);
    void StopBullet(void* object);

    // The unit vector of a rotation: clockwise degrees, 0 straight up.
    static engine::Vec2 directionOf(float degrees);

protected:
    // Allocates a bullet of a subclass from a sprite frame: picture, initBullet, initBody.
    template <typename T>
    static T* createBulletOf(const std::string& frameName) {
        engine::SpriteFrame* frame = frameNamed(frameName);
        if (!frame) return nullptr;
        return createUnit<T>([frame](T* bullet) {
            if (!bullet->initWithSpriteFrame(frame)) return false;
            bullet->initBullet();
            return true;
        });
    }
    // The same from an image file; setUp (when given) fills the subclass's own fields before
    // initBullet runs.
    template <typename T>
    static T* createBulletFromFile(const std::string& fileName,
                                   const std::function<void(T*)>& setUp = nullptr) {
        return createUnit<T>([&fileName, &setUp](T* bullet) {
            if (!bullet->initWithFile(fileName)) return false;
            if (setUp) setUp(bullet);
            bullet->initBullet();
            return true;
        });
    }
    // The same with no picture of its own (the subclass adds its pictures as children).
    template <typename T>
    static T* createEmptyBullet(const std::function<void(T*)>& setUp = nullptr) {
        return createUnit<T>([&setUp](T* bullet) {
            if (!bullet->init()) return false;
            if (setUp) setUp(bullet);
            bullet->initBullet();
            return true;
        });
    }
    // The frame from the cache, or null with a log line.
    static engine::SpriteFrame* frameNamed(const std::string& frameName);

    Weapon* weapon_ = nullptr;  // not owned
    int bltFlySpeed_ = kDefaultFlySpeed;
    // The way it flies before it is turned: straight up.
    engine::Vec2 baseDirection_{0.f, 1.f};
    WeaponDelegate* weaponDelegate_ = nullptr;  // lives in the firing gun
    bool couldChange_ = false;
};
