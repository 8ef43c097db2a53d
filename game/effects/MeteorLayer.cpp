#include "game/effects/MeteorLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "game/app/MessageNames.h"
#include "game/effects/BulletMeteor.h"
#include "game/effects/SkillSheets.h"

using namespace engine;

namespace {
constexpr float kAboveTop = 80.f;
constexpr float kSideMargin = 40.f;
constexpr float kSlant = 12.f;
constexpr float kSlantJitter = 4.f;
// A rock leaning 12 degrees drifts about 300 points sideways on its way down the screen.
constexpr float kLeadPerDegree = 12.f;
constexpr int kShakes = static_cast<int>(MeteorLayer::kShowerTime / MeteorLayer::kShakeInterval);
}  // namespace

void MeteorLayer::onEnter() {
    Layer::onEnter();
    // The whole shower leans one way, chosen afresh for each shower.
    slant_ = kSlant * (randomInt(0, 1) == 0 ? -1.f : 1.f);
    schedule([](float) { NotificationCenter::getInstance()->postNotification(msg::kScreenShake); },
             kShakeInterval, kShakes - 1, 0.f, "shake");
    const int drops = static_cast<int>(kShowerTime / kDropInterval);
    schedule([this](float) { dropMeteor(); }, kDropInterval, drops - 1, 0.f, "drop");
    runAction(Sequence::create(DelayTime::create(kShowerTime + kLingerTime), RemoveSelf::create()));
}

void MeteorLayer::dropMeteor() {
    BulletMeteor* meteor =
        BulletMeteor::create(effectassets::kMeteor.name(), slant_ + kSlantJitter * randMinus1To1());
    if (!meteor) return;
    const Size window = Director::getInstance()->getWinSize();
    // Starting further toward the side it leans from, so the slant sweeps the whole field.
    const float x = randomReal(kSideMargin, window.width - kSideMargin) + slant_ * kLeadPerDegree;
    meteor->setPosition(convertToNodeSpace(Vec2(x, window.height + kAboveTop)));
    addChild(meteor);
}
