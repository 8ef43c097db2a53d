/*
 * Shows the daily sign-in cards and pays out the next day's reward. onEnter reads the number of
 * days already collected and draws both the marks and the frame from it. A tap on the reward
 * button goes to collect, which has addToRewardTips announce and grant the reward and then closes
 * the screen, so the cards need no redrawing. Days count from 1, so the day to collect is the
 * stored number plus one.
 */
#include "game/menus/SignInLayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/ItemRewardTips.h"
#include "game/menus/ScreenGlow.h"
#include "game/menus/SignInShopAssets.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

void SignInLayer::onEnter() {
    MenuScreen::onEnter();
    if (root_ || !loadLayout(menuassets::kSignInLayout)) return;
    setEventForNode(menuassets::kSignInClose, ButtonTag_Close, ButtonSound::Back);
    ui::Widget* getReward =
        setEventForNode(menuassets::kSignInGetReward, ButtonTag_GetReward, ButtonSound::Back);
    const int taken = NewDataMgr::getInstance()->getSignInDay();
    markTakenDays(taken);
    markToday(taken);
    // The new-user help points at the reward button, so it is left out when the layout has none.
    if (NewDataMgr::getInstance()->getGuideNewUser() && getReward)
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_SignIn, getReward);
    // Heard for the screens that post it; no code asks anything of this one.
    observe(msg::kToSignIn);
}

// With taken at 2, cards 1 and 2 are dimmed and marked, and the marks of 3 to 6 are hidden.
void SignInLayer::markTakenDays(int taken) {
    for (int day = 1; day <= kDayCards; ++day) {
        const bool isTaken = taken >= day;
        if (isTaken)
            if (auto* card = node<ui::Widget>(menuassets::kSignInDayButton, day)) card->setBright(false);
        if (Node* mark = node(menuassets::kSignInDayTaken, day)) mark->setVisible(isTaken);
    }
}

// The frame over the card of the day the button collects: the next one, the big day from the
// seventh on. The frame lies beside the cards in the layout.
void SignInLayer::markToday(int taken) {
    Node* frame = node(menuassets::kSignInToday);
    // Capped at 7: taken 2 gives card 3, while taken 6 and taken 9 both give 7, the big day.
    const int today = std::min(taken + 1, kDayCards + 1);
    Node* card =
        today > kDayCards ? node(menuassets::kSignInBigDay) : node(menuassets::kSignInDayButton, today);
    if (!frame || !card) return;
    frame->setPosition(card->getPosition());
    frame->setContentSize(card->getContentSize());
    pulseGlow(frame);
}

void SignInLayer::callFuncButtonEvent(ui::Widget* sender, int tag) {
    switch (tag) {
        case ButtonTag_Close:
            GameInterfaceMgr::getInstance()->closeCurInterface();
            break;
        case ButtonTag_GetReward:
            collect(sender);
            break;
        default:
            break;
    }
}

void SignInLayer::collect(ui::Widget* button) {
    // One collection a showing, however fast the taps come.
    button->setTouchEnabled(false);
    addToRewardTips();
    if (NewDataMgr::getInstance()->getGuideNewUser())
        CProtocolManager::sendNotificationMsg(msg::kToRole, EProtocolID_GuidePlayButton);
    GameInterfaceMgr::getInstance()->closeCurInterface();
}

void SignInLayer::addToRewardTips() {
    NewDataMgr* store = NewDataMgr::getInstance();
    const int taken = store->getSignInDay();
    // Read before the grant at the end moves the count on. This call takes the day itself and
    // getSignInReward the number already collected: after two days they get 3 and 2.
    const SignInRewardInfo reward = store->getSignInRewardInfo(taken + 1);
    const std::pair<int, int> parts[] = {{OneItemRewardTips::Kind_Gold, reward.gold},
                                         {OneItemRewardTips::Kind_DaZhao, reward.dazhao},
                                         {OneItemRewardTips::Kind_HuDun, reward.hudun},
                                         {OneItemRewardTips::Kind_Life, reward.life}};
    Scene* scene = Director::getInstance()->getRunningScene();
    // Parts with amount 0 get no tip, so a reward of gold alone announces one item.
    for (const auto& [kind, amount] : parts)
        if (amount != 0)
            ItemRewardTips::getInstance(scene, RewardTips::kZOrder, RewardTips::kPosition)
                ->addItemTips(kind, amount);
    store->getSignInReward(taken);
}
