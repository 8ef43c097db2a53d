#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/drops/DropGoodsType.h"
#include "game/planes/BasePlane.h"
#include "game/planes/TrackManager.h"

namespace engine {
class Sprite;
}
class PlaneArmature;

// An enemy plane of a wave or a gift group: a picture or a skeletal skin, the trajectory it
// flies, the barrages it fires. It cannot be hurt by the screen edge while it is still flying
// in. When its health runs out it pays out, turns red and stays on the field, untouchable, while
// its explosion plays, until the explosion ends it or it leaves the screen.
class EnemyPlane : public BasePlane {
public:
    // Armatures that open fire on their own, 2 s after they come in, and arm at once.
    static constexpr float kSelfFireDelay = 2.f;
    // The large enemies that may blow up in the long explosion.
    static constexpr int kFirstLargeArmature = 21;
    static constexpr int kLastLargeArmature = 26;

    // Null when the frame or the armature does not exist.
    static EnemyPlane* createWithPicture(const std::string& frameName, const std::string& trajectoryId);
    static EnemyPlane* createWithArmature(const std::string& armatureName, const std::string& trajectoryId);

    virtual engine::Sprite* getPicture() const { return picture_; }
    virtual void setPicture(engine::Sprite* picture) { picture_ = picture; }
    virtual PlaneArmature* getPlaneArmature() const { return armature_; }
    virtual void setPlaneArmature(PlaneArmature* armature) { armature_ = armature; }
    virtual bool getIsMoveIn() const { return isMoveIn_; }
    virtual void setIsMoveIn(bool movingIn) { isMoveIn_ = movingIn; }

    // A fire event of the track, the plane's own start or a barrage re-arming: a picture (or an
    // armature that fires by itself) arms its barrages now, any other armature plays its shot.
    void StartFire() override;
    // Builds the weapons of the barrage list, and the movement behaviour it may name (once).
    void addConfigWeapon(bool oneTime);
    // The picture faces the other way when the plane comes in from the left.
    void setFlipXonEnter() { flipXonEnter_ = true; }
    bool getFlipXonEnter() const { return flipXonEnter_; }
    void initTrack(const std::string& trajectoryId);
    void startTrack();
    TrackManager* getTrackManager() const { return track_.get(); }
    // Set by the track when it has a single leg: the barrages then re-arm after each group.
    bool getIsSingleLegTrack() const override { return isSingleLegTrack_; }
    void setIsSingleLegTrack(bool single) { isSingleLegTrack_ = single; }
    // A barrage has asked for a re-arm that has not come yet.
    bool getIsShootPending() const override { return isShootPending_; }
    void setIsShootPending(bool pending) override { isShootPending_ = pending; }
    // A gift plane's power-up, released at its death.
    void addGiftDrop(DropGoodsType kind);
    // A dead plane is taken away as soon as it is off the screen.
    void CheckToRemove(float dt);
    // A boss's angry phase freezes every enemy plane's actions, and its end lets them go on.
    void ListenBossAngryCB();
    void ListenBossAngryEndCB();

    // ---- the unit hooks ----
    void onEnter() override;
    // A hit: sparks, a kick and a red flash, on two hits in five.
    void OtherDealWhenContact(const BasePro& other) override;
    // Off the battle's enemy list, then the destroy callback.
    void DoSomethingBeforeDead() override;
    // The screen edge ends a plane that has flown in; health that runs out pays out and leaves
    // the plane in its feigned death.
    void ImpactOfHp(const BasePro& other) override;
    // Off the enemy list, frozen, red, blowing up.
    void FuncHpEmpty(const BasePro& killer) override;

protected:
    // After the skin and the body: the small health bar and the track.
    void initEnemy(const std::string& trajectoryId);
    // The picture or the armature, whichever there is.
    engine::Node* skin() const;
    bool firesOnItsOwn() const;
    void startExplosion();

    engine::Sprite* picture_ = nullptr;  // a child, or none
    PlaneArmature* armature_ = nullptr;  // a child, or none
    bool flipXonEnter_ = false;
    bool isMoveIn_ = false;
    bool isSingleLegTrack_ = false;
    bool isShootPending_ = false;
    bool hasBehaviour_ = false;
    // The size hits squash from, taken at the first hit.
    bool hasBaseScale_ = false;
    engine::Vec2 baseScale_;
    engine::RefPtr<TrackManager> track_;
};
