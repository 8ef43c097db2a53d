/*
 * Lets the player choose one of six lines and buy its next grade. A touch on an item stores the
 * line in selectedLine_ and the item's tag on the upgrade button, and updateObjectInfo shows the
 * price and effect. Pressing that button turns the tag back into a line and asks GameGradeMsg for
 * the grade, without changing the screen. The redraw, sound and burst wait for the refresh message
 * in onMessageEvent, which also ends the free upgrade held in freeUpgrade_.
 */
#include "game/menus/UpgradeLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FrameAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/FrameSheets.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/UpgradeAssets.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

// What a finished line shows instead of its grade.
constexpr const char* kTopGradeText = "满级";
const Color3B kUntouchableTint(74, 74, 74);

// The hint's blink until a line is chosen.
constexpr float kHintFadeIn = 0.2f;
// With the fades one blink takes 0.2 + 3 + 0.5 = 3.7 seconds.
constexpr float kHintHold = 3.f;
constexpr float kHintFadeOut = 0.5f;

// The chosen line's marker squashes and springs back while the line can go up.
constexpr float kSignSquashTime = 1.f;
constexpr float kSignSquashX = 1.2f;
constexpr float kSignSquashY = 0.7f;
constexpr float kSignSpringTime = 0.4f;
// The pause between two bounces; one round takes 1 + 0.4 + 0.5 = 1.9 seconds.
constexpr float kSignRest = 0.5f;

// The burst over a line that went up a grade, and its flash.
constexpr float kBurstScale = 2.8f;
constexpr float kBurstFrameTime = 0.1f;
constexpr int kBurstZ = 10;
// The flash starts late, while the burst is started at once. It is gone after 1.5 + 0.5 + 1 = 3
// seconds.
constexpr float kFlashDelay = 1.5f;
constexpr float kFlashIn = 0.5f;
constexpr float kFlashOut = 1.f;
constexpr int kFlashZ = 10;

// The items carry their line, the upgrade button the chosen item's tag, as the node's user data.
void setNumber(Node* node, int number) {
    node->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(number)));
}
int numberOf(const Node* node) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(node->getUserData()));
}

// Null is passed on after the warning, so each caller has to test for it.
GameGradeMsg* grades() {
    GameGradeMsg* grades = NewDataMgr::getInstance()->getGameGradeMsg();
    if (!grades) logWarning("the upgrade screen opened before the store was loaded; it shows no grades");
    return grades;
}

// Also turns away 0, the value of selectedLine_ while no line is chosen.
bool isLine(int line) {
    return line >= 1 && line <= UpgradeLayer::kLineCount;
}

}  // namespace

void UpgradeLayer::showLayout(Node* parent, int tag) {
    showOn<UpgradeLayer>(parent, tag, kZOrder);
}

// The interface is built on the first entry only, while the observer is registered on each entry.
void UpgradeLayer::onEnter() {
    MenuScreen::onEnter();
    if (!root_) buildInterface();
    observe(msg::kToUpgrader);
}

void UpgradeLayer::buildInterface() {
    if (!loadLayout(menuassets::kUpgradeLayout)) {
        // Nothing to show or press: the queue moves on rather than keep an empty screen current.
        scheduleOnce([](float) { GameInterfaceMgr::getInstance()->closeCurInterface(); }, 0.f, "close");
        return;
    }
    setEventForNode(menuassets::kUpgradeBack, ButtonTag_Back, ButtonSound::Back);
    setEventForNode(menuassets::kUpgradeBuy, ButtonTag_Upgrade, ButtonSound::Back);
    // Stays hidden until updateObjectInfo has a chosen line to describe.
    if (Node* detail = node(menuassets::kUpgradeDetail)) detail->setVisible(false);
    if (Node* hint = node(menuassets::kUpgradeHint)) {
        hint->setVisible(true);
        hint->runAction(RepeatForever::create(Sequence::create(
            FadeIn::create(kHintFadeIn), DelayTime::create(kHintHold), FadeOut::create(kHintFadeOut))));
    }
    updateInterface();

    // The first visit's upgrade is free; leaving without it forfeits it.
    NewDataMgr* store = NewDataMgr::getInstance();
    if (!store->getFirstEntryUpgradeState()) {
        // The stored flag is set as soon as the offer is made, whereas the free upgrade itself
        // lives only in this object. A screen opened later finds the flag set and starts with
        // freeUpgrade_ false.
        freeUpgrade_ = true;
        store->setFirstEntryUpgradeState(true);
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Upgrade1, node(menuassets::kUpgradeItem, 1));
    }
}

// Runs when the screen is built and again after each granted grade. Without grades the items still
// get their numbers and listeners, but stars, markers and texts stay as the layout has them.
void UpgradeLayer::updateInterface() {
    GameGradeMsg* lines = grades();
    for (int line = 1; line <= kLineCount; ++line) {
        if (auto* item = node<ui::Widget>(menuassets::kUpgradeItem, line)) {
            setNumber(item, line);
            item->setTag(ButtonTag_FirstItem + line - 1);
            item->addTouchEventListener([this](ui::Widget* sender, ui::TouchEventType event) {
                callFuncOptionItemEvent(sender, event);
            });
        }
        const GradeInfo* grade = lines ? lines->getObjectGradeWithType(line) : nullptr;
        if (!grade) continue;
        const bool finished = grade->curGrade >= grade->maxGrade;
        if (Node* sign = node(menuassets::kUpgradeSign, line)) sign->setVisible(!finished);
        // Stars up to the current grade are lit: grade 3 of 5 lights stars 1 to 3 and leaves 4 and
        // 5 unlit. A star the layout lacks is skipped.
        for (int star = 1; star <= grade->maxGrade; ++star) {
            if (auto* image = node<ui::ImageView>(*menuassets::kUpgradeStars[line - 1], star))
                image->loadTexture(grade->curGrade >= star ? menuassets::kUpgradeStarLit.name()
                                                           : menuassets::kUpgradeStarUnlit.name());
        }
        if (auto* text = node<ui::Text>(menuassets::kUpgradeGrade, line))
            text->setString(finished ? kTopGradeText : std::to_string(grade->curGrade));
    }
}

// Reacts to the start of a touch only; the later events of the same touch are ignored.
void UpgradeLayer::callFuncOptionItemEvent(ui::Widget* sender, ui::TouchEventType event) {
    if (!sender || event != ui::TouchEventType::Began || !isLine(numberOf(sender))) return;
    if (freeUpgrade_)
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Upgrade3, node(menuassets::kUpgradeBuy));
    // Sets all items anew, so the one chosen before turns bright again and only the touched one is
    // not.
    for (int line = 1; line <= kLineCount; ++line)
        if (auto* item = node<ui::Widget>(menuassets::kUpgradeItem, line)) item->setBright(item != sender);
    selectedLine_ = numberOf(sender);
    // The button remembers the item's tag, which upgradeItemPro expects, and not the line number.
    if (Node* buy = node(menuassets::kUpgradeBuy)) setNumber(buy, sender->getTag());
    updateObjectInfo();
}

// Needs selectedLine_ to be set. With no line chosen or no grade found it changes nothing, so
// after a refresh without a choice the detail stays hidden and the hint goes on blinking.
void UpgradeLayer::updateObjectInfo() {
    GameGradeMsg* lines = grades();
    const GradeInfo* grade =
        lines && isLine(selectedLine_) ? lines->getObjectGradeWithType(selectedLine_) : nullptr;
    if (!grade) return;
    if (Node* detail = node(menuassets::kUpgradeDetail)) detail->setVisible(true);
    if (Node* hint = node(menuassets::kUpgradeHint)) {
        // The blink repeats forever, so it is stopped as well as hidden.
        hint->stopAllActions();
        hint->setVisible(false);
    }

    const bool upgradable = grade->curGrade < grade->maxGrade;
    const csvBuyList_s next = lines->getObjectUpgradePriceWithType(selectedLine_);
    // A finished line has nothing left to buy: the price reads "0", and the button below is tinted
    // dark and takes no touch.
    if (auto* price = node<ui::TextAtlas>(menuassets::kUpgradePrice))
        price->setString(upgradable ? std::to_string(next.goldPrice) : "0");
    if (auto* buy = node<ui::Widget>(menuassets::kUpgradeBuy)) {
        buy->setTouchEnabled(upgradable);
        buy->setColor(upgradable ? Color3B::white() : kUntouchableTint);
    }
    if (auto* explain = node<ui::Text>(menuassets::kUpgradeExplain)) explain->setString(next.goodsExplain);
    bounceSign(selectedLine_, upgradable);
}

// Stops the running bounce and restores the scale first, since a call can come in the middle of a
// squash. Otherwise a second bounce would run alongside the first, or the marker would keep a
// distorted size.
void UpgradeLayer::bounceSign(int line, bool upgradable) {
    Node* sign = node(menuassets::kUpgradeSign, line);
    if (!sign) return;
    sign->stopAllActions();
    sign->setScale(1.f);
    if (!upgradable) {
        sign->setVisible(false);
        return;
    }
    sign->runAction(RepeatForever::create(Sequence::create(
        EaseSineOut::create(ScaleTo::create(kSignSquashTime, kSignSquashX, kSignSquashY)),
        EaseBounceOut::create(ScaleTo::create(kSignSpringTime, 1.f)), DelayTime::create(kSignRest))));
}

void UpgradeLayer::upgradeItemPro(int tag) {
    const int line = tag - (ButtonTag_FirstItem - 1);
    GameGradeMsg* lines = grades();
    if (!lines || !isLine(line)) return;
    // A granted grade comes back as "to upgrader", which redraws the screen; a purchase short of
    // gold opens the gold offer instead and leaves the screen (and the free upgrade) as it was.
    lines->buyObjectGradeWithType(line, freeUpgrade_);
}

// The sound plays in any case; the burst and the flash need a chosen line. They don't depend on
// each other, so the flash still appears when the burst's frames can't be had.
void UpgradeLayer::playUpgradeAnim() {
    NewAudio::getInstance()->playEffect(appassets::kUpgradeObjectSound.name());
    auto* item = isLine(selectedLine_) ? node<ui::Widget>(menuassets::kUpgradeItem, selectedLine_) : nullptr;
    if (!item) return;

    // The main menu loads the burst's sheet; a screen opened before that loads it here.
    const std::vector<int>& frames = menuassets::kUpgradeAnimFrame.indices().values();
    if (framesheets::frameFromSheets(menuassets::kUpgradeAnimFrame.at(frames.front()),
                                     {menuassets::kUpgradeAnimSheet.c_str()}, "upgrade burst")) {
        Animation* burstFrames = createFrameAnimation(menuassets::kUpgradeAnimFrame.pattern(), frames.front(),
                                                      frames.back(), kBurstFrameTime);
        Sprite* burst = burstFrames ? Sprite::create(menuassets::kAnimHolder.name()) : nullptr;
        if (burst) {
            burstFrames->setRestoreOriginalFrame(true);
            burst->setScale(kBurstScale);
            // The item's position is relative to its parent, but the burst is a child of this
            // layer, so the point goes through world coordinates.
            burst->setPosition(
                convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition())));
            addChild(burst, kBurstZ);
            burst->runAction(Sequence::create(Animate::create(burstFrames), RemoveSelf::create()));
        }
    }

    if (Sprite* flash = Sprite::create(menuassets::kUpgradeFlash.name())) {
        const Size& size = item->getContentSize();
        // The flash is a child of the item, so half the item's size is its centre and no
        // conversion is needed.
        flash->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        // Starts transparent, or it would be visible during the delay before the fade in.
        flash->setOpacity(0);
        item->addChild(flash, kFlashZ);
        flash->runAction(Sequence::create(DelayTime::create(kFlashDelay), FadeIn::create(kFlashIn),
                                          FadeOut::create(kFlashOut), RemoveSelf::create()));
    }
}

void UpgradeLayer::callFuncButtonEvent(ui::Widget* sender, int tag) {
    switch (tag) {
        case ButtonTag_Back:
            GameInterfaceMgr::getInstance()->closeCurInterface();
            break;
        case ButtonTag_Upgrade:
            if (sender) upgradeItemPro(numberOf(sender));
            break;
        default:
            break;
    }
}

// The free upgrade ends here and not at the press, so a purchase that brings no grade keeps it.
// updateObjectInfo follows updateInterface because it takes the refreshed line on to its next
// price and restarts the marker's bounce, or hides the marker at the top grade.
void UpgradeLayer::onMessageEvent(int code) {
    if (code != EProtocolID_RefreshUpgrade) return;
    if (freeUpgrade_) {
        freeUpgrade_ = false;
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Upgrade2, nullptr);
    }
    updateInterface();
    playUpgradeAnim();
    updateObjectInfo();
}
