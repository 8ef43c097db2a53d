#include "game/weapons/NormalEditorWeapon.h"

#include <vector>

#include "engine/render/SpriteFrame.h"
#include "game/config/AssetNames.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletSheets.h"

using namespace engine;

namespace {
using angleunits::kDegreesToRadians;
}  // namespace

void NormalEditorWeapon::initWeapon() {
    bulletGap_ = entry_->bulletGap;
    currentGap_ = bulletGap_;
    bulletYGap_ = entry_->bulletYGap;
    gapAmplitude_ = entry_->bulletGapAmplitude;
    minGap_ = entry_->bulletMinGap;
}

float NormalEditorWeapon::bulletWidth() {
    if (bulletWidth_ <= 0.f) {
        if (SpriteFrame* frame =
                bulletsheets::frameNamed(assetnames::bulletFrameName(entry_->bulletRule.resIndex)))
            bulletWidth_ = frame->getOriginalSize().width;
    }
    return bulletWidth_;
}

void NormalEditorWeapon::fireOnce() {
    const int count = bulletsPerShot_;
    if (count <= 0) return;
    const float spacing = currentGap_ + bulletWidth();
    // The row as offsets from the weapon: the middle bullet of an odd row, then pair after pair
    // outwards, each pair a step further back.
    std::vector<Vec2> row;
    if (count % 2 == 1) row.emplace_back(0.f, 0.f);
    const float firstX = count % 2 == 1 ? spacing : spacing * 0.5f;
    for (int i = 0; i < count / 2; ++i) {
        const float x = firstX + spacing * static_cast<float>(i);
        const float y = -static_cast<float>(i + 1) * bulletYGap_;
        row.emplace_back(x, y);
        row.emplace_back(-x, y);
    }
    const float angle = getBaseAngle();
    const Vec2 velocity = getVelocityFromAngle(angle);
    const Vec2 from = getFirePosition();
    // An aimed row turns with its direction (clockwise), so that it stays across the flight.
    const float turn = aimFlag_ != 0 ? -(angle - 180.f) * kDegreesToRadians : 0.f;
    for (const Vec2& offset : row) addBullet(from + offset.rotated(turn), angle, velocity);

    if ((minGap_ != 0.f && minGap_ >= currentGap_) || currentGap_ <= 0.f) {
        isGrowing_ = true;
        isShrinking_ = false;
    }
    if (bulletGap_ != 0.f && bulletGap_ <= currentGap_) {
        isShrinking_ = true;
        isGrowing_ = false;
    }
    if (isGrowing_) currentGap_ += gapAmplitude_;
    if (isShrinking_) currentGap_ -= gapAmplitude_;
}
