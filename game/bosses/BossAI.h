#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "game/planes/PlaneAI.h"
#include "game/weapons/BulletType.h"

namespace engine {
class Armature;
class FiniteTimeAction;
}  // namespace engine
class BaseBoss;
class Weapon;

// What a boss does next: a list of attacks played once in order, then drawn at random, each
// ending by asking for the next. The behaviour is a child of its boss; its timers are actions on
// itself, so stopping its actions stops the attack under way.
class BossAI : public PlaneAI {
public:
    using FrameHandler = std::function<void(const std::string& event)>;

    static constexpr float kDeathPause = 100000.f;

    void StartAI(int level) override;
    void NextAction() override;
    void DeathAction() override;

    // The attacks by tag: the list of the level, calm or angry.
    virtual std::vector<int> initAction();
    virtual void SelectAction(int tag);
    // Sideways to a quarter of the screen on the side of the direction sign, in 3 s (runs now).
    virtual void randMove();
    virtual engine::FiniteTimeAction* MoveToMidRight();
    virtual engine::FiniteTimeAction* MoveToMid();
    virtual engine::FiniteTimeAction* MoveToEdge();
    // A dash to just below the player plane and back, from where the boss is now.
    virtual engine::FiniteTimeAction* MoveToMainPl();
    virtual engine::FiniteTimeAction* MoveDown();
    // Back and forth across the screen for ever (runs now).
    virtual void MoveLR();
    virtual void NextActionDelay(float seconds);

    int getTag();
    int getTagWithRate(const std::vector<int>& tags) const;
    void InitActionVec();
    // Plays the animation; without a handler the armature's events go unheard.
    void playArmat(int index, float speed = 1.f);
    void playArmat(int index, FrameHandler handler, float speed = 1.f);
    void PauseArmat(float seconds);
    void ResumeArmat();
    engine::Armature* getArmat() const;
    engine::Vec2 getBossMidPos() const;
    float getDis(const engine::Vec2& point) const;
    int getBossHurts() const;
    // Bars left on the boss health bar.
    int getLeftHpNum() const;
    void changeDirect();
    void changeDirCB();

    int getLevel() const { return level_; }
    float getDirection() const { return direction_; }
    BaseBoss* getBoss() const;
    // Attacks started so far: one chain of attacks runs at a time.
    int getActionCount() const { return actionCount_; }
    int getCurrentTag() const { return currentTag_; }

    // An event of the boss's armature, for the handler of the animation playing; others ignore it.
    void onFrameEvent(const std::string& event);

    using PlaneAI::init;
    // Listens to the boss's armature for good; playArmat chooses who hears the events.
    bool init(BaseBoss* boss);

protected:
    Weapon* makeBossGun(BulletType type, float rotation, int shots, float interval, float delay);
    // fn after seconds, unless the attack it belongs to is over by then (a later attack has
    // begun, the boss turned angry or died).
    void after(float seconds, std::function<void()> fn);
    // fn now and every interval seconds, times in all, within the attack.
    void repeat(int times, float interval, std::function<void(int)> fn);
    // The boss runs the action now (its earlier movements stop first when stopFirst).
    void runOnBoss(engine::FiniteTimeAction* action, bool stopFirst = false);
    // A gun of the boss that fires `shots` bullets of the type, belonging to the boss's side,
    // with the boss's bullet damage, the first after `delay`; added to the boss and started.
    Weapon* addBossGun(BulletType type, const engine::Vec2& offset, float rotation, int shots = 1,
                       float interval = 0.1f, float delay = 0.f);
    // Animation `index` with a handler: "shoot" fires, "end" puts the rest loop back.
    void playShot(int index, float speed, std::function<void()> fire);
    // A point of the boss's own space, given from its middle.
    engine::Vec2 onBoss(const engine::Vec2& offset) const;
    // The world position of a point given from the boss's middle.
    engine::Vec2 bossWorldPoint(const engine::Vec2& offset) const;
    // The same gun, mounted on another node of the boss (a bone, a held gun) at `at` in its space.
    Weapon* addGunOn(engine::Node* holder, BulletType type, const engine::Vec2& at, float rotation,
                     int shots = 1, float interval = 0.1f, float delay = 0.f);
    // The picture, size and speed of a gun's bullets.
    static void styleShots(Weapon* gun, ResTag tag, float scale, float speed);
    // Where the player plane is, or (360, 100) without one.
    engine::Vec2 playerOrDefault() const;

    int level_ = 1;
    float direction_ = 0.5f;
    std::vector<int> actions_;
    std::size_t cursor_ = 0;
    int actionCount_ = 0;
    int currentTag_ = 0;
    FrameHandler frameHandler_;
};
