/*
 * Builds a boss alert that removes itself. Entering the scene adds two strip columns, a blinking
 * title and a red veil as children of the layer, and starts one timer for kShowTime. The columns'
 * moves last equally long, so the roll ends as the layer goes. A strip or title picture that can't
 * be made is left out and the rest still runs.
 */
#include "game/bosses/WarningOfBoss.h"

#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedCall.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/bosses/BossesAssets.h"

using namespace engine;
using namespace bossesassets;

namespace {
constexpr float kTitleHeight = 0.65f;
constexpr float kTitleBlink = 0.5f;
constexpr std::uint8_t kVeilAlpha = 20;
}  // namespace

void WarningOfBoss::onEnter() {
    Layer::onEnter();
    // Entering again would otherwise stack a second set of children and start another timer.
    if (shown_) return;
    shown_ = true;
    RollSp(true);
    RollSp(false);
    MidWenzi();
    ScreenRed();
    runAction(callAfter(kShowTime, [this] { removeWarning(); }));
}

void WarningOfBoss::RollSp(bool rightSide) {
    const Size win = Director::getInstance()->getWinSize();
    Node* column = Node::create();
    column->setPosition(Vec2(rightSide ? win.width - kStripInset : kStripInset, 0.f));
    addChild(column);
    for (int i = 0; i < kStripCopies; ++i) {
        Sprite* strip = Sprite::create(kWarningStrip.name());
        if (!strip) return;
        // Copies sit half a strip apart, e.g. at 0, 30 and 60 for a height of 60. The column
        // extends against its roll, so further strips follow those that move off.
        const float step = strip->getContentSize().height * 0.5f * i;
        strip->setPosition(Vec2(0.f, rightSide ? -step : step));
        column->addChild(strip);
    }
    column->runAction(MoveBy::create(kShowTime, Vec2(0.f, rightSide ? kStripRoll : -kStripRoll)));
}

void WarningOfBoss::MidWenzi() {
    Sprite* title = Sprite::create(kWarningTitle.name());
    if (!title) return;
    const Size win = Director::getInstance()->getWinSize();
    title->setPosition(Vec2(win.width * 0.5f, win.height * kTitleHeight));
    addChild(title);
    title->runAction(
        RepeatForever::create(Sequence::create(FadeIn::create(kTitleBlink), FadeOut::create(kTitleBlink))));
}

void WarningOfBoss::ScreenRed() {
    addChild(LayerColor::create(Color4B(255, 0, 0, kVeilAlpha)), -1);
}

void WarningOfBoss::removeWarning() {
    removeFromParentAndCleanup(true);
}
