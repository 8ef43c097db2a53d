/*
 * Shows the battle's HUD and keeps the working counts of shields and skills, which change in
 * battle without touching the store; lives go straight to the store. Entering loads the layout
 * once, finds its nodes by name and copies the stored counts, and each later change runs through
 * updateGoodsNum to redraw the items. At the end of a level setUserItemNumWhenGameEnd first takes
 * in what was bought meanwhile, then settles the store by the result. The drawing helpers accept
 * null, so a node absent from the layout is simply not drawn.
 */
#include "game/battle/GameMainLayer.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/battle/GameData.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/GoodsID.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;
using namespace battleassets;

namespace {

// Marks the blink action so it can be found and stopped without disturbing other actions on the
// same node.
constexpr int kBlinkTag = 3301;
constexpr char kNoPrefix = '\0';
constexpr float kBlinkHalf = 0.5f;

// Fades out and in again, for ever.
void blinkForever(Node* node) {
    if (!node) return;
    // A blink already running is removed first, or two would fight over the opacity.
    node->stopActionByTag(kBlinkTag);
    Action* blink =
        RepeatForever::create(Sequence::create(FadeOut::create(kBlinkHalf), FadeIn::create(kBlinkHalf)));
    blink->setTag(kBlinkTag);
    node->runAction(blink);
}

void stopBlinking(Node* node) {
    if (!node) return;
    node->stopActionByTag(kBlinkTag);
    // The blink may have been stopped halfway through a fade, so full opacity is put back.
    node->setOpacity(255);
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The counters change many times a second in a battle: written without printf's parsing, the
// text put together on the stack and made into a string once.
void showNumber(ui::TextAtlas* label, char prefix, int n) {
    if (!label) return;
    char text[std::numeric_limits<int>::digits10 + 3];  // the prefix, a sign and every digit
    char* digits = text;
    if (prefix) *digits++ = prefix;
    // A 32-bit int makes digits10 9 and the buffer 12: one prefix, one sign and the ten digits of
    // -2147483648. No terminator is written, so the string is built from the two ends.
    const char* end = std::to_chars(digits, text + sizeof text, n).ptr;
    label->setString(std::string(static_cast<const char*>(text), end));
}

// A name that is not found, or belongs to a node of another type, gives null and a log line rather
// than stopping the battle.
template <typename T>
T* seek(Node* root, const std::string& name) {
    T* node = ui::findNodeByName<T>(root, name);
    if (!node) logWarning("%s has no node %s", kHudLayout.c_str(), name.c_str());
    return node;
}

}  // namespace

void GameMainLayer::onEnter() {
    Layer::onEnter();
    NewDataMgr* store = NewDataMgr::getInstance();
    const int lives = store->getGoodsNumWithID(GoodsID_Life);
    // Tops the stored lives up to the minimum and never lowers them; with a minimum of 3 and 1 in
    // store, 2 are added.
    if (lives < kMinLivesAtStart) store->addGoodsNumWithID(GoodsID_Life, kMinLivesAtStart - lives, true);
    // Entering again keeps the interface already built, together with its working counts.
    if (!root_) initInterface();
    // Counters change often in battle; they are written when it ends.
    if (GameTaskSystem* tasks = store->getGameTaskSystem()) tasks->holdCounterSaves(true);
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { onMessageEvent(CProtocolManager::codeOf(object)); }, msg::kToMainLayer);
}

void GameMainLayer::onExit() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    // Pairs with the hold taken in onEnter; without this release the counters would stay unsaved
    // after the battle.
    if (GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem())
        tasks->holdCounterSaves(false);
    Layer::onExit();
}

void GameMainLayer::initInterface() {
    root_ = ui::LayoutLoader::load(kHudLayout.name());
    if (!root_) return;
    addChild(root_);

    buttonMenu_ = seek<ui::Button>(root_, kHudButtonMenu.name());
    buttonDaZhao_ = seek<ui::Button>(root_, kHudButtonDaZhao.name());
    buttonHuDun_ = seek<ui::Button>(root_, kHudButtonHuDun.name());
    buttonPack_ = seek<ui::Button>(root_, kHudButtonPack.name());
    lifeNum_ = seek<ui::TextAtlas>(root_, kHudLifeNum.name());
    // The layout numbers its life icons from 1, the array from 0.
    for (int i = 0; i < kLifeIcons; ++i) lifeIcons_[i] = seek<Node>(root_, kHudLifeIcon.at(i + 1));
    dazhaoNum_ = seek<ui::TextAtlas>(root_, kHudDaZhaoNum.name());
    hudunNum_ = seek<ui::TextAtlas>(root_, kHudHuDunNum.name());
    dazhaoAdd_ = seek<Node>(root_, kHudDaZhaoAdd.name());
    hudunAdd_ = seek<Node>(root_, kHudHuDunAdd.name());
    dazhaoTipsFlash_ = seek<Node>(root_, kHudDaZhaoTipsFlash.name());
    hudunTipsFlash_ = seek<Node>(root_, kHudHuDunTipsFlash.name());
    gold_ = seek<ui::TextAtlas>(root_, kHudGold.name());
    score_ = seek<ui::TextAtlas>(root_, kHudScore.name());
    distance_ = seek<ui::TextAtlas>(root_, kHudDistance.name());
    kmIcon_ = seek<Node>(root_, kHudKmIcon.name());

    bindButtons();

    NewDataMgr* store = NewDataMgr::getInstance();
    // Two copies start out equal: the working count, which battle use changes, and the store's
    // count as last seen, which later reveals purchases.
    shields_ = storeShieldsSeen_ = store->getGoodsNumWithID(GoodsID_HuDun);
    skills_ = storeSkillsSeen_ = store->getGoodsNumWithID(GoodsID_DaZhao);
    // Needs the nodes and both counts set above, since it draws from them.
    updateGoodsNum();
    updataGamedistance(0);
    updateUIGold(0);
    blinkForever(seek<Node>(root_, kHudGiftFlash.name()));
}

void GameMainLayer::changeLifeNum(int n) {
    NewDataMgr::getInstance()->addGoodsNumWithID(GoodsID_Life, n, true);
    updateGoodsNum();
}

// Changes the working count only; n may be negative. The store learns of it in
// setUserItemNumWhenGameEnd.
void GameMainLayer::changeHudunNUm(int n) {
    shields_ += n;
    updateGoodsNum();
}

void GameMainLayer::consumeHudun() {
    // Uses are counted apart from the total, because a lost level charges only for what was used,
    // whatever was picked up.
    ++shieldsUsed_;
    changeHudunNUm(-1);
}

void GameMainLayer::changeDazhaoNum(int n) {
    skills_ += n;
    updateGoodsNum();
}

void GameMainLayer::consumeDazhao() {
    ++skillsUsed_;
    changeDazhaoNum(-1);
}

void GameMainLayer::updateGoodsNum() {
    const int lives = NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Life);
    showNumber(lifeNum_, '.', lives);
    showNumber(dazhaoNum_, kNoPrefix, skills_);
    showNumber(hudunNum_, kNoPrefix, shields_);
    setShown(dazhaoAdd_, skills_ == 0);
    setShown(hudunAdd_, shields_ == 0);

    struct Tip {
        Node* flash;
        bool empty;
    };
    for (const Tip& tip : {Tip{dazhaoTipsFlash_, skills_ == 0}, Tip{hudunTipsFlash_, shields_ == 0}}) {
        if (!tip.flash) continue;
        tip.flash->setVisible(tip.empty);
        if (!tip.empty) {
            // Also restores the opacity, so the flash starts its next showing from full.
            stopBlinking(tip.flash);
        } else if (!tip.flash->getActionByTag(kBlinkTag)) {
            // Started only when no blink is running: this method runs on every item change, and a
            // restart each time would make the flash jump.
            blinkForever(tip.flash);
        }
    }

    // Up to kLifeIcons lives, one icon is lit for each: 2 lives light icons 0 and 1. Beyond that,
    // the first icon stands alone beside the number.
    const bool counted = lives > kLifeIcons;
    for (int i = 0; i < kLifeIcons; ++i) setShown(lifeIcons_[i], counted ? i == 0 : i < lives);
    setShown(lifeNum_, counted);
}

void GameMainLayer::updateUIScore(int total) {
    showNumber(score_, kNoPrefix, total);
}

void GameMainLayer::updateUIGold(int) {
    // The amount passed in is not used; the label shows the battle's total, which must already
    // include it.
    showNumber(gold_, kNoPrefix, GameData::getInstance()->getGoldNum());
}

void GameMainLayer::updataGamedistance(int distance) {
    // Asked ten times a second: the label is written again only when the number changed.
    if (distance == shownDistance_) return;
    shownDistance_ = distance;
    showNumber(distance_, kNoPrefix, distance);
    // The icon sits right after the digits, so the width is read once the new text is set: going
    // from 99 to 100 moves it along.
    if (distance_ && kmIcon_) kmIcon_->setPositionX(distance_->getContentSize().width);
}

void GameMainLayer::setUserItemNumWhenGameEnd(bool won) {
    // Must come first: otherwise a win would overwrite goods bought during the battle with the
    // older working count.
    takeGoodsBoughtInBattle();
    NewDataMgr* store = NewDataMgr::getInstance();
    const int storedShields = store->getGoodsNumWithID(GoodsID_HuDun);
    const int storedSkills = store->getGoodsNumWithID(GoodsID_DaZhao);
    if (won) {
        // Adding the difference brings the store to the working count. With 3 stored, 2 picked up
        // and 1 used, the count is 4 and the store gains 1.
        store->addGoodsNumWithID(GoodsID_HuDun, shields_ - storedShields, true);
        store->addGoodsNumWithID(GoodsID_DaZhao, skills_ - storedSkills, true);
        return;
    }
    // On a loss the pickups are dropped and only the uses are charged: the same 3 stored and 1
    // used leave 2. The charge is capped at the stock, so using 4 with 3 stored takes 3, not below
    // zero.
    if (shieldsUsed_ > 0)
        store->addGoodsNumWithID(GoodsID_HuDun, -std::min(shieldsUsed_, storedShields), true);
    if (skillsUsed_ > 0) store->addGoodsNumWithID(GoodsID_DaZhao, -std::min(skillsUsed_, storedSkills), true);
}

void GameMainLayer::takeGoodsBoughtInBattle() {
    NewDataMgr* store = NewDataMgr::getInstance();
    const int shields = store->getGoodsNumWithID(GoodsID_HuDun);
    const int skills = store->getGoodsNumWithID(GoodsID_DaZhao);
    // Only the store's movement since the last look is added: seen at 3 and now 8, the working
    // count grows by 5, and uses already made stay deducted.
    shields_ += shields - storeShieldsSeen_;
    skills_ += skills - storeSkillsSeen_;
    // Remembering the new level keeps a later call from adding the same purchase again.
    storeShieldsSeen_ = shields;
    storeSkillsSeen_ = skills;
}
