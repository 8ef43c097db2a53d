#include "game/effects/DrawLighting.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/effects/SkillSheets.h"

using namespace engine;

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

DrawLighting* DrawLighting::create(const Vec2& from, const Vec2& to) {
    return createAndInit<DrawLighting>(from, to);
}

bool DrawLighting::init(const Vec2& from, const Vec2& to) {
    skillsheets::load();
    SpriteFrame* first =
        SpriteFrameCache::getInstance()->getSpriteFrameByName(effectassets::kBoltFrame.at(0));
    if (!first || !initWithSpriteFrame(first)) return false;
    // The frames run up from their bottom edge: stand the bolt on the first point, turned toward
    // the second, as long as the way between them.
    const Vec2 way = to - from;
    setAnchorPoint(Vec2(0.5f, 0.f));
    setPosition(from);
    setRotation(std::atan2(way.x, way.y) * kRadiansToDegrees);
    const float height = getContentSize().height;
    if (height > 0.f) setScaleY(way.length() / height);
    return true;
}

void DrawLighting::onEnter() {
    Sprite::onEnter();
    Animate* flash = skillsheets::playOnce(effectassets::kBoltFrame, kFrameTime);
    if (!flash) {
        runAction(RemoveSelf::create());
        return;
    }
    runAction(Sequence::create(flash, RemoveSelf::create()));
}
