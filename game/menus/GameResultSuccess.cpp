/*
 * Plays the win screen on top of the common result part: showResult starts a set of independent
 * animations, each of which gives up quietly when its node is missing from the layout. The figures
 * come from two places, the battle state for the gold and the store for the stars and the highest
 * level. Winning can also have lasting effects, as the all-levels notice is marked as shown and
 * the gift card is unlocked here. Both ways on empty the whole queue of screens first.
 */
#include "game/menus/GameResultSuccess.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/ItemRewardTips.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/ResultScreensAssets.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/RewardTips.h"
#include "game/persistence/SettingsKeys.h"

using namespace engine;

namespace {

constexpr float kSparkleScale = 2.f;
constexpr float kGlitterDelay = 0.5f;
constexpr float kRewardDelay = 0.5f;
constexpr float kRewardStartScale = 5.f;
constexpr float kRewardFadeIn = 0.01f;
constexpr float kRewardLandScale = 0.6f;
constexpr float kRewardLandSeconds = 0.1f;
constexpr float kStarStartScale = 6.f;
constexpr float kStarLandSeconds = 0.15f;
// The stars shown land one after another.
constexpr float kFirstStarDelay = 1.5f;
constexpr float kStarDelayStep = 0.2f;
constexpr float kWingScale = 1.2f;
// Stencil pixels fainter than this do not count as part of the wing's outline.
constexpr float kWingStencilThreshold = 0.05f;
constexpr float kStreakScale = 1.2f;
constexpr float kStreakWait = 1.5f;
constexpr float kStreakSweep = 1.f;
constexpr float kStreakReturn = 0.01f;
constexpr float kFlashStartScale = 0.1f;
constexpr int kCardGiftLevel = 2;

// A title flash: where on the title (fractions of its size), how long it waits, and the scales
// it blinks through: out at a, in growing to b, out at c.
struct TitleFlash {
    // Multiplied by the title's size, so an x of 1 is its right edge and a y of 0.5 its middle
    // height.
    float x, y;
    float wait;
    float a, b, c;
};
// The first flash repeats every 1 + 0.01 + 0.5 + 0.5 = 2.01 seconds and the others every 2.21,
// 1.51 and 2.81, so the four keep falling out of step.
const TitleFlash kTitleFlashes[] = {
    {0.5f, 0.88f, 1.f, 0.2f, 1.f, 0.2f},
    {0.05f, 0.3f, 1.2f, 0.2f, 0.3f, 0.1f},
    {0.05f, 0.78f, 0.5f, 0.1f, 0.3f, 0.1f},
    {1.f, 0.85f, 1.8f, 0.2f, 0.3f, 0.1f},
};

// Hangs a particle effect on the middle of a node.
void addSparkles(Node* target, const assets::Particle& effect) {
    ParticleSystem* sparkles = ParticleSystem::create(effect.name());
    if (!sparkles) return;
    const Size size = target->getContentSize();
    // The position is in the target's own space, so the effect follows the target as it moves or
    // scales.
    sparkles->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    sparkles->setScale(kSparkleScale);
    sparkles->setAutoRemoveOnFinish(true);
    target->addChild(sparkles);
}

// One wing with its root on the node's origin, spreading right, or mirrored to the left; a light
// sweeps over it, clipped to the wing's own outline.
void addWing(Node* parent, bool mirrored) {
    // Called twice, because the picture that is drawn and the stencil that clips it must be
    // separate nodes with the same placing.
    auto wingPicture = [mirrored]() -> Sprite* {
        Sprite* wing = Sprite::create(menuassets::kResultWing.name());
        if (!wing) return nullptr;
        // The anchor sits on the inner edge at half height: the left edge for the right wing, the
        // right edge for the mirrored one. Flipping alone would turn the picture but leave it on
        // the wrong side of the origin.
        wing->setAnchorPoint(mirrored ? Vec2(1.f, 0.5f) : Vec2(0.f, 0.5f));
        wing->setFlippedX(mirrored);
        return wing;
    };
    Sprite* wing = wingPicture();
    Sprite* stencil = wingPicture();
    if (!wing || !stencil) return;
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(kWingStencilThreshold);
    clip->addChild(wing);
    // Added before the streak is made, so a missing streak picture costs only the light and not
    // the wing.
    parent->addChild(clip);
    Sprite* streak = Sprite::create(menuassets::kLightStreak.name());
    if (!streak) return;
    streak->setScale(kStreakScale);
    // One wing's width outwards: for a wing 200 wide, +200 on the right and -200 on the mirrored
    // side. The quick move back cancels the sweep exactly, so the streak does not drift from round
    // to round; a round takes 1.5 + 1 + 0.01 = 2.51 seconds.
    const Vec2 across((mirrored ? -1.f : 1.f) * wing->getContentSize().width, 0.f);
    streak->runAction(RepeatForever::create(Sequence::create(DelayTime::create(kStreakWait),
                                                             MoveBy::create(kStreakSweep, across),
                                                             MoveBy::create(kStreakReturn, -across))));
    // Inside the clip, so the light is cut to the outline, and after the wing, so it is drawn over
    // it.
    clip->addChild(streak);
}

}  // namespace

GameResultSuccess::GameResultSuccess()
    : GameResultScreen({menuassets::kSuccessLayout, menuassets::kSuccessBack, menuassets::kSuccessContinue,
                        menuassets::kSuccessAgain, menuassets::kSuccessLevel, menuassets::kSuccessScore,
                        menuassets::kSuccessGold},
                       msg::kToSucResult) {}

void GameResultSuccess::showResult() {
    if (isLastLevel(getLevel())) showPassAllNotice();
    showMainStar();
    showRewardGold();
    showStars();
    addWings();
    addTitleFlashes();
    NewAudio::getInstance()->playEffect(appassets::kGameWinSound.name());
    // The test is for exactly 2: once a higher level is reached, a win no longer leads here.
    // Replaying a level while the highest is still 2 does, which is why deleyGuideCard checks
    // again what has been done already.
    if (NewDataMgr::getInstance()->getCurMaxLevel() == kCardGiftLevel) deleyGuideCard();
}

void GameResultSuccess::showPassAllNotice() {
    UserDefault* settingsStore = UserDefault::getInstance();
    if (settingsStore->getBoolForKey(settings::kSuccessPassAll, false)) return;
    // Stored as the notice is raised, so later wins of the last level return above.
    settingsStore->setBoolForKey(settings::kSuccessPassAll, true);
    ItemRewardTips::getInstance(nullptr, RewardTips::kZOrder, RewardTips::kPosition)
        ->addItemTips(OneItemRewardTips::Kind_AllLevelsPassed, 0);
}

void GameResultSuccess::showMainStar() {
    Node* star = node(menuassets::kSuccessMainStar);
    if (!star) return;
    // The star runs the action itself, so it still exists when the captured pointer is used.
    star->runAction(Sequence::create(DelayTime::create(kGlitterDelay), CallFunc::create([star] {
                                         addSparkles(star, menuassets::kMainStarGlitter);
                                     })));
}

void GameResultSuccess::showRewardGold() {
    Node* tips = node(menuassets::kSuccessRewardTips);
    const GameGradeMsg* grades = NewDataMgr::getInstance()->getGameGradeMsg();
    const int gold = GameData::getInstance()->getGoldNum();
    // Without grade data the bonus is 0, and a bonus of 0 hides the whole reward line instead of
    // showing a zero.
    const int bonus = grades ? grades->getRewardGoldWithLv(static_cast<float>(gold)) : 0;
    if (bonus == 0) {
        if (tips) tips->setVisible(false);
        return;
    }
    if (auto* label = node<ui::TextAtlas>(menuassets::kSuccessRewardGold))
        label->setString(std::to_string(bonus));
    if (!tips) return;
    // Invisible and five times its size for half a second, then it appears almost at once and
    // shrinks to 0.6, landing about 0.61 seconds after the start.
    tips->setOpacity(0);
    tips->setScale(kRewardStartScale);
    tips->runAction(Sequence::create(DelayTime::create(kRewardDelay), FadeIn::create(kRewardFadeIn),
                                     ScaleTo::create(kRewardLandSeconds, kRewardLandScale)));
}

void GameResultSuccess::showStars() {
    // The store's grade is the level's best, which a slower win does not lower.
    const int stars = NewDataMgr::getInstance()->getLevelStarGrade(getLevel());
    // Counts the stars actually shown, not the loop index, so a node missing from the layout
    // leaves no gap in the rhythm. Three stars wait 1.5, 1.7 and 1.9 seconds, and as each needs
    // 0.15 to land, one is down before the next appears.
    int landed = 0;
    for (int i = 1; i <= 3; ++i) {
        Node* star = node(menuassets::kSuccessStar, i);
        if (!star) continue;
        // Grade 2 hides the third star; grade 0 hides all three.
        if (i > stars) {
            star->setVisible(false);
            continue;
        }
        star->setOpacity(0);
        star->setScale(kStarStartScale);
        const float wait = kFirstStarDelay + kStarDelayStep * landed++;
        // Growing smaller and fading in run side by side; the sparks follow only when the star has
        // reached its normal size.
        star->runAction(Sequence::create(
            DelayTime::create(wait),
            Spawn::create(EaseSineIn::create(ScaleTo::create(kStarLandSeconds, 1.f)),
                          FadeIn::create(kStarLandSeconds)),
            CallFunc::create([star] { addSparkles(star, menuassets::kStarLandingSparks); })));
    }
}

void GameResultSuccess::addWings() {
    Node* wings = node(menuassets::kSuccessWing);
    if (!wings) return;
    // Set on the shared parent, so both wings and their lights grow together.
    wings->setScale(kWingScale);
    addWing(wings, false);
    addWing(wings, true);
}

void GameResultSuccess::addTitleFlashes() {
    Node* title = node(menuassets::kSuccessTitle);
    if (!title) return;
    const Size size = title->getContentSize();
    for (const TitleFlash& f : kTitleFlashes) {
        Sprite* flash = Sprite::create(menuassets::kTitleFlash.name());
        // All flashes use the same picture, so if it fails once there is no point in trying the
        // rest.
        if (!flash) return;
        flash->setBlendFunc(BlendFunc::additive());
        flash->setScale(kFlashStartScale);
        flash->setPosition(Vec2(size.width * f.x, size.height * f.y));
        // The 0.01 second step resets scale and opacity for the next blink. In the first round the
        // flash waits small but visible at its start scale; in later rounds it waits faded out.
        flash->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(f.wait), Spawn::create(ScaleTo::create(0.01f, f.a), FadeOut::create(0.01f)),
            Spawn::create(ScaleTo::create(0.5f, f.b), FadeIn::create(0.5f)),
            Spawn::create(ScaleTo::create(0.5f, f.c), FadeOut::create(0.5f)))));
        title->addChild(flash);
    }
}

void GameResultSuccess::deleyGuideCard() {
    NewDataMgr* store = NewDataMgr::getInstance();
    if (GameCardSystem* cards = store->getGameCardSystem()) {
        const csvCardAtkPConfig_s* card = cards->getCardConfigWithId(GameCardSystem::kWinGiftCard);
        // Unlocks only while the card's lock state reads 0, so a repeated win at this level does
        // not unlock it again.
        if (card && card->lockState == 0) cards->unLockCard2();
    }
    // Comes after the gift, so a player who has used the card screen still gets the card, just not
    // the guide.
    if (store->getCardUseState()) return;
    // The guide is followed by touch, so events must be delivered before it is asked for.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_GuideCard);
}

void GameResultSuccess::continueOn() {
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    // With the queue emptied first, the level selection cannot be refused as a duplicate, and
    // closing it leads to the bare menu.
    screens->closeAllInterface();
    screens->addInterfaceToList(GameInterfaceMgr::InterfaceTag_LevelOption, true, nullptr);
}

void GameResultSuccess::closeBeforeAgain() {
    // Unlike after a loss, no queued screen is left waiting for the next visit to the menu.
    GameInterfaceMgr::getInstance()->closeAllInterface();
}
