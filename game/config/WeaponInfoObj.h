#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "rapidjson/fwd.h"

// How the bullets of a barrage entry look and fly ("bulletRule").
struct BulletRule {
    std::string resIndex;  // picture "bullet_<resIndex>.png"
    float scaleX = 0.f;
    float scaleY = 0.f;
    float lifeTime = 0.f;
    float rotateSpeed = 0.f;
    float rotateSpeedPublic = 0.f;
    float firstDuration = 0.f;
    float waitDuration = 0.f;
    float firstAcceleration = 0.f;
    float firstMostSpeed = 0.f;
    float secondSpeed = 0.f;
    float secondAcceleration = 0.f;
    float secondMostSpeed = 0.f;
    int shrinkNumber = 0;
    float invisibleDuration = 0.f;
    float invisibleSubDuration = 0.f;
};

// One entry of a barrage in "barrage.json": the weapon it makes and the bullets that weapon
// fires. Bullets may carry a barrage of their own (the child entry).
class WeaponInfoObj : public engine::Ref {
public:
    // Child entries nest no deeper than this.
    static constexpr int kMaxChildDepth = 8;
    // A weapon fires at most one shot a frame: these keep a barrage from flooding the battle
    // ("fireCount"; "bulletNumber" and each count of "bulletNumberList"; the bullets of a group,
    // the shots of fewer bullets; and the bullets of a group and its bullets' child barrages).
    static constexpr int kMostShotsPerGroup = 64;
    static constexpr int kMostBulletsPerShot = 32;
    static constexpr int kMostBulletsPerGroup = 128;
    static constexpr int kMostBulletsOfAFamily = 1024;

    static WeaponInfoObj* create();
    // Every key is optional. Fails (logged) only when the value is no object; a child entry that
    // fails is dropped.
    bool initData(const rapidjson::Value& value);

    int barrageType = 0;
    float fireSpeed = 0.f;
    int fireCount = 0;
    float fireGap = 0.f;
    float fireAngle = 0.f;
    bool followWeaponFlag = false;
    int bulletNumber = 0;
    float barrageFireGap = 0.f;
    float fireChangedAngle = 0.f;
    float fireMaxAngle = 0.f;
    float bulletAngle = 0.f;
    std::string bulletNumberList;
    float bulletMinGap = 0.f;
    float bulletGapAmplitude = 0.f;
    float bulletGap = 0.f;
    float bulletYGap = 0.f;
    float distanceToWeaponX = 0.f;
    float distanceToWeaponY = 0.f;
    bool fireRightNow = false;
    float fireDuration = 0.f;
    float waitDuration = 0.f;
    BulletRule bulletRule;
    float x = 0.f;
    float y = 0.f;
    engine::RefPtr<WeaponInfoObj> childBarrageRule;

    // The bullets one group makes, with one group of each of its bullets' child barrages.
    int bulletsPerGroup() const;

private:
    bool initData(const rapidjson::Value& value, int depth);
    // Drops (logged) a child that would make the family's groups too large.
    void keepChild(WeaponInfoObj* child);
};

// The entries of one named barrage, in order.
class WeaponInfoObjList : public engine::Ref {
public:
    static WeaponInfoObjList* create();

    std::vector<engine::RefPtr<WeaponInfoObj>> entries;
};
