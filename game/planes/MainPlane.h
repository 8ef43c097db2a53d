#pragma once

// Names kept from the game's own vocabulary (DaZhao, FengHuang): see docs/glossary.md.

#include <string>

#include "game/drops/BuffManager.h"
#include "game/planes/BasePlane.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}  // namespace engine
class PlaneProtect;

// The role of the player plane.
using PlaneType = int;

// The plane the player flies: one hit point, so any damaging contact destroys it unless it is
// invincible or shielded. It follows the finger at 1.1 times its movement inside a box of the
// screen, fires its role's guns by itself, carries a shield, dashes with a ramming shield before
// a special stage, takes part in the screen-clear skill and flies off the top after a win.
class MainPlane : public BasePlane {
public:
    static constexpr int kShieldTag = 20150416;
    // The action that ends the short invincibility.
    static constexpr int kReviveTag = 150928;
    static constexpr float kReviveSeconds = 2.f;
    static constexpr float kBodyRebuildInterval = 0.1f;
    static constexpr float kDragFactor = 1.1f;
    static constexpr float kSideMargin = 30.f;
    static constexpr float kBottomShare = 0.1f;
    static constexpr float kTopShare = 0.95f;
    static constexpr float kFlyUpDistance = 1700.f;
    static constexpr engine::Size kContentSize{10.f, 40.f};

    static MainPlane* create(PlaneType role);
    using BasePlane::init;
    bool init(PlaneType role);

    // ---- the unit hooks ----
    // A 30 x 50 box in the middle, rebuilt ten times a second.
    void initBody() override;
    // Only negative hurts count, and a shield takes the hit instead of the plane.
    void ImpactOfHp(const BasePro& other) override;
    void OtherDealWhenContact(const BasePro&) override {}
    void AnimationWhenDead() override;
    // The lives: a new plane while lives remain, the end of the level otherwise.
    void DoSomethingBeforeDead() override;
    void onEnter() override;
    void onExit() override;

    // ---- touch ----
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual bool getIsHasMagnet() const { return isHasMagnet_; }
    virtual void setIsHasMagnet(bool magnet) { isHasMagnet_ = magnet; }
    virtual bool getTouchAble() const { return touchAble_; }
    virtual void setTouchAble(bool able) { touchAble_ = able; }
    virtual PlaneType getPlaneType() const { return planeType_; }
    virtual void setPlaneType(PlaneType type) { planeType_ = type; }

    // ---- look and sound ----
    void InitSkin();
    void setSkinOffset(const engine::Vec2& v);
    engine::Sprite* getSkin() const { return skin_; }
    void setShootMusic(const std::string& file) { shootMusic_ = file; }
    const std::string& getShootMusic() const { return shootMusic_; }
    void setNeedTrackParticle(bool need) { needTrackParticle_ = need; }

    // ---- shield and invincibility ----
    // A shield, unless the plane has one.
    void AddProtect();
    // The shield breaks (and is paid for) with 2 s of invincibility; another goes up at once
    // while the HUD has shields.
    void startProtect();
    // Two seconds of invincibility from now.
    void Revive();
    PlaneProtect* getProtect() const { return shield_; }

    // The plane's running buffs.
    BuffManager& getBuffManager() { return buffManager_; }

    // ---- the end of a level ----
    // The winning fly-out: up and off the screen, then the level is recorded as won.
    void FlyUp();
    void FlyUpCallback();
    // The plane and its children stop (the battle is being left).
    void gameEnd();

    // ---- the speed-up dash (dash.cpp) ----
    // Charges, raises a shield if there is none, pulls back and rushes forward with the ramming
    // shield; a duration of -1 keeps the dash until the plane leaves.
    void addSpeedUpEffect(float duration);
    void runReadyAction(float duration);
    void addTheNode(float duration);
    void removeSpeedUpEffect();
    bool isDashing() const { return dashNodes_[0] != nullptr; }

    // ---- the screen-clear skill (skill.cpp) ----
    void PlayDaZhao();
    void addFengHuang();
    // The skill is over: the plane comes back from the top, shrinking, and flies again.
    void ResumePlaneState();
    void CanbeTouch();
    // The node and all below it fade out over 0.5 s (or in over 0.2 s).
    static void PlaneFadeOut(engine::Node* node);
    static void PlaneFadeIn(engine::Node* node);

    // The box the plane's centre stays in.
    float getMinX() const { return minX_; }
    float getMaxX() const { return maxX_; }
    float getMinY() const { return minY_; }
    float getMaxY() const { return maxY_; }

private:
    void setBody(float dt);
    // After a moment, pickups scattered by an earlier plane come to this one.
    void receiveRewards();
    void startShootSoundLoop();
    // The last plane's pickups, thrown about the field until a revive makes them collectable.
    void scatterPickups();

    std::string shootMusic_;
    engine::Vec2 previousTouch_;
    engine::Vec2 currentTouch_;
    engine::Node* dashNodes_[2] = {};  // children, while a dash runs
    engine::Node* tailNode_ = nullptr;
    engine::Sprite* skin_ = nullptr;
    PlaneProtect* shield_ = nullptr;
    bool isHasMagnet_ = false;
    bool touchAble_ = true;
    bool needTrackParticle_ = false;
    float minX_ = 0.f, maxX_ = 0.f, maxY_ = 0.f, minY_ = 0.f;
    PlaneType planeType_ = 1;
    BuffManager buffManager_;
};
