/*
 * Times a boss fight and turns the result into a rating, a score and a banner. startRating()
 * starts a repeating timer that adds to elapsed_, and showRating() ends it. The rating depends on
 * elapsed_ and on the flag in GameData that tells whether the boss hurt the player. The result
 * goes to GameData, the fastest time to the task system, and the banner to the physics layer.
 */
#include "game/battle/CalculateRating.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

const char* const kTimerKey = "CalculateRating";

// A BossRating value is used directly as the index into kLooks, so the rows must keep the order of
// the enum, from 0 for perfect to 3 for good.
struct RatingLook {
    const assets::Picture* letter;
    const assets::Picture* word;
    int score;
};
// By rating, best first.
const RatingLook kLooks[] = {
    {&battleassets::kRatingDoubleS, &battleassets::kRatingPerfect, 20000},
    {&battleassets::kRatingS, &battleassets::kRatingCool, 15000},
    {&battleassets::kRatingA, &battleassets::kRatingGreat, 10000},
    {&battleassets::kRatingB, &battleassets::kRatingGood, 7000},
};

}  // namespace

void CalculateRating::startRating() {
    schedule([this](float dt) { updateTime(dt); }, kTick, kTimerKey);
}

void CalculateRating::updateTime(float) {
    elapsed_ += 1.f;
}

BossRating CalculateRating::getRating() const {
    const bool hurt = GameData::getInstance()->getIsHurtByBoss();
    const float t = elapsed_;
    // With whole seconds, an unhurt player gets Perfect up to 10, Cool from 11 to 19, Great from
    // 20 to 29 and Good from 30. Being hurt turns the first two into Great and changes nothing
    // after that.
    if (t <= 10) return hurt ? BossRating_Great : BossRating_Perfect;
    if (t < 20) return hurt ? BossRating_Great : BossRating_Cool;
    if (t < 30) return BossRating_Great;
    return BossRating_Good;
}

int CalculateRating::scoreOf(BossRating rating) {
    return kLooks[rating].score;
}

void CalculateRating::SurvivalTimeRecord() {
    GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem();
    if (!tasks) return;
    const int seconds = static_cast<int>(elapsed_);
    const int fastest = tasks->getTaskPropertyWithKey(GameProperty_FastestBossFight);
    // A stored 0 means no time has been kept yet. With 25 stored, a fight of 18 seconds replaces
    // it and one of 30 does not.
    if (fastest == 0 || fastest > seconds)
        tasks->setTaskPropertyWithKey(GameProperty_FastestBossFight, seconds);
}

void CalculateRating::showRating() {
    // The flag is set before anything is awarded, so a second call cannot add the score or the
    // record again.
    if (shown_) return;
    shown_ = true;
    const BossRating rating = getRating();
    SurvivalTimeRecord();
    unschedule(kTimerKey);
    GameData::getInstance()->addBossRecord(bossType_, rating, elapsed_);
    GameData::getInstance()->addScore(scoreOf(rating));
    showBanner(rating);
}

void CalculateRating::showBanner(BossRating rating) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    Sprite* banner = Sprite::create(battleassets::kRatingBanner.name());
    // Without a layer or a banner picture only the show is skipped; the record and the score were
    // already given.
    if (!layer || !banner) return;
    const Size win = Director::getInstance()->getWinSize();
    const float y = win.height * 0.65f;
    banner->setPosition(Vec2(-win.width * 0.5f, y));
    layer->addChild(banner);
    const Size b = banner->getContentSize();
    if (Sprite* letter = Sprite::create(kLooks[rating].letter->name())) {
        letter->setPosition(Vec2(b.width * 0.75f, b.height * 0.65f));
        letter->setOpacity(0);
        banner->addChild(letter);
        // The letter starts invisible and waits 1.5 s, half a second longer than the banner's
        // slide. It then fades in while doubling in size, and the factor 0.5 brings it back to its
        // first scale.
        letter->runAction(Spawn::create(
            Sequence::create(DelayTime::create(1.5f), EaseSineIn::create(ScaleBy::create(0.2f, 2.f)),
                             ScaleBy::create(0.2f, 0.5f)),
            Sequence::create(DelayTime::create(1.5f), FadeIn::create(0.2f))));
    }
    if (Sprite* word = Sprite::create(kLooks[rating].word->name())) {
        word->setPosition(Vec2(b.width * 0.3f, b.height * 0.35f));
        banner->addChild(word);
    }
    // The banner slides from beyond the left edge to the centre in 1 s, stays 3 s, leaves to the
    // right in 0.2 s and removes itself, taking the letter and the word along.
    banner->runAction(Sequence::create(
        EaseElasticIn::create(MoveTo::create(1.f, Vec2(win.width * 0.5f, y))), DelayTime::create(3.f),
        MoveTo::create(0.2f, Vec2(win.width * 1.5f, y)), RemoveSelf::create()));
}
