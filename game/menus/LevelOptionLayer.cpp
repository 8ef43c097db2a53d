/*
 * Runs the level selection screen. The first entry loads the layout, wires the buttons, paints
 * every level as locked or open from the stored progress, selects the highest open level and,
 * after a short delay, scrolls to its page. Each choice, by touch or by that first selection, goes
 * through setOptionLevelBut, which stores the level and then redraws the marker, the boss details
 * and the boss figure. The stored level is the only thing the start button relies on. Nodes are
 * looked up in the layout at each use and may be null, so a missing one is skipped.
 */
#include "game/menus/LevelOptionLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/DrawSpriteUtil.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/config/AssetNames.h"
#include "game/effects/EffectsManager.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/LevelOptionAssets.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

const Color3B kLockedTint(74, 74, 74);
constexpr float kPageScrollDelay = 0.3f;
constexpr float kMarkerPulseTime = 0.8f;
constexpr float kMarkerPulseScale = 0.9f;
constexpr float kSparksScale = 5.f;
constexpr int kSparkleFrames = 26;
constexpr float kSparkleFrameTime = 0.1f;
constexpr int kSparkleZOrder = 8888;
// A level's button above its platform, its stars above the button, its number on top.
constexpr int kLevelButtonZOrder = 100;
constexpr int kGradeStarZOrder = 151;
constexpr int kLevelNumberZOrder = 200;
constexpr int kPackZOrder = 1000;
constexpr int kDifficultyMarks = 5;

// Indexed by star - 1, so the order here is the order in which the stars light up.
const assets::LayoutNode* const kGradeStars[] = {&menuassets::kLevelStar1, &menuassets::kLevelStar2,
                                                 &menuassets::kLevelStar3};

// How each boss stands in the preview, by its place in a pass of eight levels: the animation it
// plays (each listed in the bosses' catalogue), where and how large.
struct BossFigure {
    int animation;
    Vec2 position;
    float scale;
};
const BossFigure kFigures[] = {
    {4, Vec2(0, 60), 0.8f},   // the female gunner
    {0, Vec2(0, 0), 1.f},     // the iron man
    {2, Vec2(0, 60), 0.8f},   // the eye boss
    {0, Vec2(0, 80), 0.8f},   // the bone warrior
    {7, Vec2(0, 60), 0.9f},   // Yizhi
    {0, Vec2(40, 50), 0.9f},  // the ninja
    {7, Vec2(0, 80), 0.8f},   // the double gun
    {0, Vec2(10, 10), 0.8f},  // Poseidon
};
// Taken from the table, so a row added there also changes the level at which the poses begin to
// repeat.
constexpr int kBossesPerPass = static_cast<int>(sizeof kFigures / sizeof kFigures[0]);

// Searches the whole tree below root, so a marker is found on whichever level it was last hung, as
// long as its name was set.
void removeMarker(Node* root, const char* name) {
    if (Node* marker = ui::findNodeByName(root, name)) marker->removeFromParent();
}

// A row of five marks showing a rating in half steps: lit up to it, half at a trailing .5.
void showRating(ui::ImageView* const (&marks)[kDifficultyMarks], float rating) {
    for (int i = 1; i <= kDifficultyMarks; ++i) {
        ui::ImageView* mark = marks[i - 1];
        if (!mark) continue;
        const bool lit = i <= rating;
        // With a rating of 2.5, marks 1 and 2 are lit, mark 3 is half since 3 - 0.5 equals 2.5,
        // and 4 and 5 are hidden. The exact comparison works because halves have exact float
        // values; a rating of 2.3 shows just two marks. Zero hides the row, and 5 or more lights
        // all of it.
        const bool half = !lit && i - 0.5f == rating;
        mark->setVisible(lit || half);
        if (lit) mark->loadTexture(menuassets::kLevelMarkLit.name());
        if (half) mark->loadTexture(menuassets::kLevelMarkHalf.name());
    }
}

}  // namespace

void LevelOptionLayer::showLayout(Node* parent, int tag) {
    showOn<LevelOptionLayer>(parent, tag, kZOrder);
}

void LevelOptionLayer::onEnter() {
    MenuScreen::onEnter();
    // The screen can be entered more than once; an existing root means that the layout is built
    // and its buttons are wired.
    if (!getRoot()) initInterface();
    if (NewDataMgr::getInstance()->getGuideNewUser())
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_ChuJi2, node(menuassets::kLevelStart));
    observe(msg::kToLevelOption);
}

void LevelOptionLayer::initInterface() {
    if (!loadLayout(menuassets::kLevelLayout)) return;
    // These buttons are registered without a sound; callFuncButtonEvent plays one itself for back
    // and for the packs.
    setEventForNode(menuassets::kLevelBack, ButtonTag_Back, ButtonSound::None);
    setEventForNode(menuassets::kLevelStart, ButtonTag_Start, ButtonSound::None);
    setEventForNode(menuassets::kLevelNewPack, ButtonTag_NewPack, ButtonSound::None);
    setEventForNode(menuassets::kLevelTyrantPack, ButtonTag_TyrantPack, ButtonSound::None);
    setEventForNode(menuassets::kLevelRightPage, ButtonTag_RightPage, ButtonSound::None);
    setEventForNode(menuassets::kLevelLeftPage, ButtonTag_LeftPage, ButtonSound::None);
    // The chosen level's sparkle; the main menu may have loaded it already.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(menuassets::kLevelAnimSheet.name());

    // A store that says less than 1 (or more than 16) still opens the levels there are.
    const int stored = NewDataMgr::getInstance()->getCurMaxLevel();
    // A stored 0 becomes 1 and a stored 20 becomes 16, so there is always a level to select and a
    // page to scroll to.
    const int highest = std::clamp(stored, 1, kLevelCount);
    if (highest != stored)
        logWarning("the highest unlocked level %d is out of range; %d is used", stored, highest);
    // The locks and stars are painted first, then the highest open level is selected, which also
    // makes it the current level in the store.
    initLevelButtons(highest);
    setOptionLevelBut(highest);
    if (ui::PageView* view = pager()) {
        // The arrows follow the pager through this listener, so a swipe updates them just as a
        // press on an arrow does.
        view->addPageEventListener(
            [this](ui::PageView*, ui::PageView::EventType) { updateScrollPageButton(); });
        // Levels count from 1 and pages from 0: level 4 gives 3 / 4 = 0, level 5 gives page 1 and
        // level 16 page 3.
        const int page = (highest - 1) / kLevelsPerPage;
        scheduleOnce(
            [this, page](float) {
                // The pager is looked up again when the delay ends instead of keeping the pointer
                // from above.
                if (ui::PageView* view = pager()) view->scrollToPage(page);
            },
            kPageScrollDelay, "scrollToHighestLevel");
    }
    // Sets the arrows for the page shown at the start, before the listener has reported anything.
    updateScrollPageButton();
}

void LevelOptionLayer::initLevelButtons(int highestLevel) {
    NewDataMgr* store = NewDataMgr::getInstance();
    const std::string pressSound = buttonSoundFile(ButtonSound::Start);
    for (int level = 1; level <= kLevelCount; ++level) {
        // The highest level itself is open: with 5 stored, levels 1 to 5 can be chosen and 6 to 16
        // are locked.
        const bool locked = level > highestLevel;
        if (Node* number = node(menuassets::kLevelNumber, level)) {
            number->setLocalZOrder(kLevelNumberZOrder);
            if (locked) number->setColor(kLockedTint);
        }
        if (auto* button = node<ui::Button>(menuassets::kLevelButton, level)) {
            button->setTag(level);
            button->setLocalZOrder(kLevelButtonZOrder);
            // The level is captured by value, so each button keeps its own number after the loop
            // moves on. Locked buttons get the action too, but their touch is switched off below.
            CommonLayer::setButtonAction(
                button, [this, level] { setOptionLevelBut(level); }, pressSound);
            if (locked) {
                button->setColor(kLockedTint);
                button->setTouchEnabled(false);
            }
            // The level to beat next shows its unlit face until it is won.
            if (level == highestLevel) button->setBright(false);
        }
        // A grade of 2 lights stars 1 and 2 and leaves the third dim. An open level with grade 0
        // shows three dim stars, while a locked one shows none.
        const int grade = store->getLevelStarGrade(level);
        for (int star = 1; star <= 3; ++star) {
            auto* image = node<ui::ImageView>(*kGradeStars[star - 1], level);
            if (!image) continue;
            image->setLocalZOrder(kGradeStarZOrder);
            image->loadTexture(grade >= star ? menuassets::kLevelStarLit.name()
                                             : menuassets::kLevelStarDim.name());
            image->setVisible(!locked);
        }
    }
}

void LevelOptionLayer::setOptionLevelBut(int level) {
    // Only the upper end is capped here: 17 selects level 16.
    level = std::min(level, kLevelCount);
    // The battle gets its level from the store, so the choice is written even when the marker or
    // figure below cannot be shown.
    NewDataMgr::getInstance()->setCurLevel(level);
    markChosenLevel(level);
    showBossDetail(level);
    updateAnimWithLevel(level);
}

void LevelOptionLayer::markChosenLevel(int level) {
    Node* base = node(menuassets::kLevelBase, level);
    Node* button = node(menuassets::kLevelButton, level);
    // Checked before anything is removed, so a level without its nodes leaves the former markers
    // where they are.
    if (!base || !button || !button->getParent()) return;

    removeMarker(getRoot(), kStateMarker);
    if (Sprite* ring = Sprite::create(getLevelStateRes(level))) {
        ring->setName(kStateMarker);
        ring->setPosition(button->getPosition());
        // The ring becomes a sibling of the button, which is why it can take the button's position
        // unchanged. Added without a z order, it lies beneath the button, which initLevelButtons
        // raised to 100.
        button->getParent()->addChild(ring);
        // One pulse shrinks to 0.9 and grows back to 1 in 0.8 seconds each way, 1.6 in all, and
        // repeats until the ring is removed.
        ring->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(kMarkerPulseTime, kMarkerPulseScale), ScaleTo::create(kMarkerPulseTime, 1.f))));
    }

    removeMarker(getRoot(), kSparksMarker);
    removeMarker(getRoot(), kSparkleMarker);
    // Sparks and sparkle are children of the base, so their places are in its own space: on a base
    // of 100 by 80 the sparks sit at (50, 28) and the sparkle at the top edge, (50, 80).
    const Size size = base->getContentSize();
    if (ParticleSystem* sparks =
            EffectsManager::addParticle(menuassets::kLevelChosenSparks.name(), base,
                                        Vec2(size.width * 0.5f, size.height * 0.35f), false, 0.f, 0)) {
        // The name is what lets the next choice find and remove these sparks.
        sparks->setName(kSparksMarker);
        sparks->setScale(kSparksScale);
        sparks->setBlendAdditive(true);
    }
    if (Sprite* sparkle = Sprite::create(menuassets::kAnimHolder.name())) {
        sparkle->setName(kSparkleMarker);
        sparkle->setPosition(Vec2(size.width * 0.5f, size.height));
        base->addChild(sparkle, kSparkleZOrder);
        if (Animate* frames = EffectsManager::getFramesAnimation(
                menuassets::kLevelAnimFrame.prefix(), kSparkleFrames + 1, kSparkleFrameTime, 1, -1, false))
            sparkle->runAction(frames);
    }
}

void LevelOptionLayer::showBossDetail(int level) {
    const csvBossProConfig_s* boss = NewDataMgr::getInstance()->getBossProConfigWithId(level);
    if (!boss) logWarning("level %d has no boss row; its boss detail stays empty", level);
    // Without a row the name is emptied and the ratings below are 0, which hides all the marks, so
    // the former boss's details do not remain under the new level.
    if (auto* name = node<ui::Text>(menuassets::kLevelBossName)) name->setString(boss ? boss->bossName : "");

    struct Row {
        const assets::LayoutNode* marks;
        float rating;
    };
    // The parameters are not in row order: attack reads the second, health the first and speed the
    // third.
    const Row rows[] = {
        {&menuassets::kLevelAttackMark, boss ? boss->bossParam2 : 0.f},
        {&menuassets::kLevelHealthMark, boss ? boss->bossParam1 : 0.f},
        {&menuassets::kLevelSpeedMark, boss ? boss->bossParam3 : 0.f},
    };
    for (const Row& row : rows) {
        ui::ImageView* marks[kDifficultyMarks];
        // A mark missing from the layout stays null in the array, and showRating passes over it.
        for (int i = 1; i <= kDifficultyMarks; ++i) marks[i - 1] = node<ui::ImageView>(*row.marks, i);
        showRating(marks, row.rating);
    }
}

void LevelOptionLayer::updateAnimWithLevel(int level) {
    // Comes before Armature::create, so that the level's boss animation is added before the figure
    // is made by its name.
    DrawSpriteUtil::addBossAnimationWithLevel(level);
    Node* holder = node(menuassets::kLevelBossFigure);
    if (!holder) return;
    // The former figure is taken down before the range check, so a level outside 1 to 16 leaves
    // the holder empty.
    holder->removeAllChildren();
    if (level < 1 || level > kLevelCount) return;
    // The second pass reuses the poses of the first: level 9 gives 8 % 8 = 0, the same row as
    // level 1, and level 16 gives row 7. The armature itself is still chosen by the full level
    // number.
    const BossFigure& figure = kFigures[(level - 1) % kBossesPerPass];
    Armature* boss = Armature::create(assets::armatureName(assetnames::bossArmaturePathOfLevel(level)));
    if (!boss) return;
    boss->setPosition(figure.position);
    boss->setScale(figure.scale);
    holder->addChild(boss);
    boss->getAnimation()->playWithIndex(figure.animation, 1.f, 1);
}

std::string LevelOptionLayer::getLevelStateRes(int level) {
    // Level 5 gives page 1 and so picture 2, as the pictures count from 1. The clamp keeps the
    // index inside the four pictures: 17 would give page 4 and is held at 3.
    const int page = std::clamp((level - 1) / kLevelsPerPage, 0, kPageCount - 1);
    return menuassets::kLevelFlash.at(page + 1);
}

void LevelOptionLayer::updateScrollPageButton() {
    const ui::PageView* view = pager();
    // Without a pager the first page is assumed, which hides the left arrow and shows the right
    // one.
    const int page = view ? view->getCurrentPageIndex() : 0;
    if (auto* left = node<ui::Widget>(menuassets::kLevelLeftPage)) {
        // Visibility and touch are switched together, so an arrow that is hidden on the first or
        // last page takes no touch either.
        left->setVisible(page > 0);
        left->setTouchEnabled(page > 0);
    }
    if (auto* right = node<ui::Widget>(menuassets::kLevelRightPage)) {
        right->setVisible(page < kPageCount - 1);
        right->setTouchEnabled(page < kPageCount - 1);
    }
}

void LevelOptionLayer::showPackInfoWithTag(int tag) {
    // The offer is hung on the interface manager's parent node, not on this layer, so it does not
    // depend on this screen's own node tree.
    Node* parent = GameInterfaceMgr::getInstance()->getParentNode();
    if (!parent) {
        logWarning("the pack offer has no screen parent to open on");
        return;
    }
    ShowGoodsLayer* offer = ShowGoodsLayer::getShowGoodsInfoLayer();
    if (!offer) return;
    // Any tag other than ButtonTag_NewPack opens the tyrant pack, so callers should pass only the
    // two pack tags.
    offer->setShowInfoType(
        tag == ButtonTag_NewPack ? ShowGoodsLayer::Mode_OverflowPack : ShowGoodsLayer::Mode_TyrantPack, 1);
    parent->addChild(offer, kPackZOrder);
}

void LevelOptionLayer::turnPage(int step) {
    ui::PageView* view = pager();
    if (!view) return;
    const int page = view->getCurrentPageIndex() + step;
    // A step past either end is ignored: from page 3 a step of 1 gives 4, and nothing scrolls.
    if (page >= 0 && page < kPageCount) view->scrollToPage(page);
}

ui::PageView* LevelOptionLayer::pager() const {
    return node<ui::PageView>(menuassets::kLevelPager);
}

void LevelOptionLayer::callFuncButtonEvent(ui::Widget*, int tag) {
    switch (tag) {
        case ButtonTag_Back:
            NewAudio::getInstance()->playEffect(appassets::kButtonBackSound.name());
            GameInterfaceMgr::getInstance()->closeCurInterface();
            break;
        case ButtonTag_Start:
            // No level is handed over; setOptionLevelBut has already put the chosen one in the
            // store.
            GameSceneMgr::getInstance()->changeScene(GameSceneType_Loading);
            break;
        case ButtonTag_NewPack:
        case ButtonTag_TyrantPack:
            NewAudio::getInstance()->playEffect(appassets::kMenuSound.name());
            showPackInfoWithTag(tag);
            break;
        case ButtonTag_RightPage:
            turnPage(1);
            break;
        case ButtonTag_LeftPage:
            turnPage(-1);
            break;
        default:
            break;
    }
}

void LevelOptionLayer::onMessageEvent(int code) {
    // Messages with any other code are ignored.
    if (code == EProtocolID_PackBought) NewDataMgr::getInstance()->setTyrantPackBuyState(true);
}
