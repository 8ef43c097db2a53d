/*
 * Builds the bar from its layout on first entry, then keeps it current by reacting to messages and
 * taps. A message code arrives in onMessageEvent and leads to a slide, a rewritten gold or task
 * count, or a refreshed member display. A tap arrives in callFuncButtonEvent and ends in
 * openScreen, which swaps screens through GameInterfaceMgr. Counts are read from NewDataMgr
 * whenever they are drawn, so the bar keeps no copy that could go stale. Node lookups may give
 * null and are checked, so a layout lacking one node loses just that feature.
 */
#include "game/menus/MainSceneTaskBar.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedCall.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/MainSceneTaskBarAssets.h"
#include "game/menus/MenuAssets.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;
using namespace menuassets;

namespace {

const Vec2 kShownAt(0, 0);
// 300 units below the shown place. Only the bottom bar node moves between the two; the screen
// itself stays where it is.
const Vec2 kHiddenAt(0, -300);
constexpr float kSlideSeconds = 0.25f;
// Marks the slide so that slideBarTo can stop it without touching other actions on the bar.
constexpr int kSlideActionTag = 0x7ba5;
constexpr float kButtonRestSeconds = 0.05f;

// The member days beside the badge.
const Vec2 kVipDaysOffset(80, -15);
// Chinese for "%d days left".
constexpr const char* kVipDaysFormat = "剩余%d天 ";
constexpr const char* kVipDaysFont = "黑体";
constexpr float kVipDaysSize = 22.f;
const Color4B kVipDaysColour(155, 100, 100, 255);
// The light crosses the badge in 2 s, then rests 1.5 s.
constexpr float kShineRestSeconds = 1.5f;
constexpr float kShineSweepSeconds = 2.f;
constexpr float kShineAlphaThreshold = 0.05f;

// The main menu's member corner, found by name in the scene the bar sits on.
constexpr const char* kMenuVipCorner = "ImgVIpBG";
constexpr const char* kMenuVipButton = "ButtonVIP";
const Vec2 kMenuVipCornerRise(0, 210);
constexpr float kMenuVipCornerSeconds = 1.f;

// Callers here take zero as no membership and any other number as a running one.
int vipDays() {
    return NewDataMgr::getInstance()->getVipDay();
}

// A switch box is ticked while its setting is on, as in the battle's settings; unticking it turns
// the setting off.
void bindSwitch(ui::CheckBox* box, bool on, void (NewAudio::*set)(bool)) {
    if (!box) return;
    // Ticked before the listener is attached, so showing the stored state cannot write it back as
    // a change.
    box->setSelected(on);
    box->addEventListener([set](ui::CheckBox*, ui::CheckBox::EventType type) {
        (NewAudio::getInstance()->*set)(type == ui::CheckBox::EventType::Selected);
    });
}

// The hint over a button whose screen was never opened: sparks and a blinking light.
void showFirstVisitHint(Node* flash, Node* sparks, bool visited) {
    if (flash) flash->setVisible(!visited);
    if (sparks) sparks->setVisible(!visited);
    if (visited || !flash) return;
    // One blink a second: half a second out, half a second in. A hidden light returns above, so it
    // gets no endless action.
    flash->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f))));
}

void hide(Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

void MainSceneTaskBar::showLayout(Node* parent, bool shown) {
    // The name is the duplicate check: a second call on the same parent does nothing, even if it
    // asks for the other shown state.
    if (!parent || parent->getChildByName(kName)) return;
    MainSceneTaskBar* bar = create(shown);
    if (!bar) return;
    // Named before it is added, because adding to a running parent enters the bar at once and
    // MenuScreen::onEnter records the name.
    bar->setName(kName);
    parent->addChild(bar, kZOrder);
}

MainSceneTaskBar* MainSceneTaskBar::create(bool shown) {
    MainSceneTaskBar* bar = createAndInit<MainSceneTaskBar>();
    // Set before the bar enters a scene; build() reads it there to choose the starting position.
    if (bar) bar->shown_ = shown;
    return bar;
}

void MainSceneTaskBar::onEnter() {
    MenuScreen::onEnter();
    // Entering again keeps the nodes and their endless actions. After a failed load root_ is still
    // null, so the next entry tries again.
    if (!root_) build();
    // Needed on every entry, since MenuScreen::onExit drops all observers.
    observe(msg::kToTaskbar);
}

void MainSceneTaskBar::build() {
    // Everything below looks its nodes up under the loaded root, so the layout has to come first.
    if (!loadLayout(kTaskBarLayout)) return;
    setEventForNode(kTaskBarUpgrade, ButtonTag_Upgrade, ButtonSound::Menu);
    setEventForNode(kTaskBarCard, ButtonTag_Card, ButtonSound::Menu);
    setEventForNode(kTaskBarTask, ButtonTag_Task, ButtonSound::Menu);
    setEventForNode(kTaskBarShop, ButtonTag_Shop, ButtonSound::Menu);
    setEventForNode(kTaskBarBuyGold, ButtonTag_BuyGold, ButtonSound::Menu);
    // The badge node itself starts hidden. For a member, shineVipBadge puts its own copy of the
    // picture in the same place.
    hide(node(kTaskBarVip));
    bindSwitches();
    startLights();
    if (vipDays() != 0) {
        showVipDays();
        shineVipBadge();
    }
    // A bar created hidden starts below without a slide; a later show message brings it up.
    if (!shown_)
        if (Node* bar = node(kTaskBarBottomBar)) bar->setPosition(kHiddenAt);
    updataShowData();
    checkTaskFinish();
}

void MainSceneTaskBar::bindSwitches() {
    NewAudio* audio = NewAudio::getInstance();
    bindSwitch(node<ui::CheckBox>(kTaskBarMusicSwitch), audio->getMusicState(), &NewAudio::setMusicState);
    bindSwitch(node<ui::CheckBox>(kTaskBarSoundSwitch), audio->getSoundEffState(),
               &NewAudio::setSoundEffState);
}

void MainSceneTaskBar::startLights() {
    if (Node* glow = node(kTaskBarGoldGlow)) {
        // A round lasts 2.91 s: shrink in 0.01 s, wait 1 s, grow and fade in for 1.5 s, fade out
        // for 0.4 s. The fade-out comes last so that the jump back to the small scale is unseen in
        // the next round.
        glow->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(0.01f, 0.3f), DelayTime::create(1.f),
            Spawn::create(ScaleTo::create(1.5f, 0.6f), FadeIn::create(1.5f)), FadeOut::create(0.4f))));
    }
    NewDataMgr* store = NewDataMgr::getInstance();
    showFirstVisitHint(node(kTaskBarUpgradeFlash), node(kTaskBarUpgradeSparks),
                       store->getFirstEntryUpgradeState());
    showFirstVisitHint(node(kTaskBarCardFlash), node(kTaskBarCardSparks), store->getFirstEntryCardState());
}

void MainSceneTaskBar::showVipDays() {
    Node* badge = node(kTaskBarVip);
    if (!badge || !badge->getParent()) return;
    char text[64];
    // In UTF-8 the longest text is 9 bytes of characters, 11 for the number and a space, which
    // fits the 64 with its terminator.
    std::snprintf(text, sizeof text, kVipDaysFormat, vipDays());
    if (!vipDays_) {
        vipDays_ = Label::createWithSystemFont(text, kVipDaysFont, kVipDaysSize);
        vipDays_->setTextColor(kVipDaysColour);
        // A sibling of the badge rather than its child, because a hidden badge would hide its
        // children too.
        badge->getParent()->addChild(vipDays_, badge->getLocalZOrder());
    }
    // Later calls reuse the one label, so a refresh changes its text instead of stacking a second
    // label.
    vipDays_->setString(text);
    vipDays_->setPosition(badge->getPosition() + kVipDaysOffset);
}

void MainSceneTaskBar::shineVipBadge() {
    Node* badge = node(kTaskBarVip);
    Sprite* stencil = Sprite::create(kTaskBarMemberBadge.name());
    if (!badge || !badge->getParent() || !stencil) return;
    ClippingNode* shine = ClippingNode::create(stencil);
    // Parts of the stencil picture at or below this alpha cut the content away, so the light
    // follows the badge's outline and not its rectangle.
    shine->setAlphaThreshold(kShineAlphaThreshold);
    shine->setPosition(badge->getPosition());
    badge->getParent()->addChild(shine, badge->getLocalZOrder());
    if (Sprite* picture = Sprite::create(kTaskBarMemberBadge.name())) shine->addChild(picture);
    Sprite* streak = Sprite::create(kLightStreak.name());
    if (!streak) return;
    // Half of each width puts the streak just outside the badge. With a badge 100 wide and a
    // streak 40 wide, reach is 50 + 20 = 70, and the streak runs from -70 to 70.
    const float reach = stencil->getContentSize().width * 0.5f + streak->getContentSize().width * 0.5f;
    streak->setPosition(Vec2(-reach, 0));
    shine->addChild(streak);
    // The jump back to the left happens while the streak is outside the stencil, so it is not
    // seen. A round takes 1.5 + 2 = 3.5 s.
    streak->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(kShineRestSeconds), MoveTo::create(kShineSweepSeconds, Vec2(reach, 0)),
        Place::create(Vec2(-reach, 0)))));
}

void MainSceneTaskBar::updataShowData() {
    if (auto* gold = node<ui::TextAtlas>(kTaskBarGoldNum))
        gold->setString(std::to_string(NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Gold)));
}

void MainSceneTaskBar::checkTaskFinish() {
    GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem();
    // Daily tasks and achievements share one badge: 2 and 1 finished show as 3. Without a task
    // system the count is 0.
    const int finished = tasks ? tasks->getDayTaskFinishNum() + tasks->getAchiTaskFinishNum() : 0;
    if (Node* badge = node(kTaskBarTaskTipsBg)) badge->setVisible(finished != 0);
    // The badge is hidden by now, so its old number can stay.
    if (finished == 0) return;
    if (auto* count = node<ui::TextAtlas>(kTaskBarTaskTips)) count->setString(std::to_string(finished));
}

void MainSceneTaskBar::MsgProShowButtomBar() {
    slideBarTo(kShownAt);
}

void MainSceneTaskBar::MsgProHideButtomBar() {
    slideBarTo(kHiddenAt);
}

void MainSceneTaskBar::slideBarTo(const Vec2& position) {
    Node* bar = node(kTaskBarBottomBar);
    if (!bar) return;
    // Stopped before the comparison, so that a slide the other way cannot carry on when the bar
    // already stands at the wanted place.
    bar->stopActionByTag(kSlideActionTag);
    if (bar->getPosition() == position) return;
    // The time is fixed whatever the distance: a slide reversed halfway, at -150, also takes 0.25
    // s to get back.
    Action* slide = EaseSineOut::create(MoveTo::create(kSlideSeconds, position));
    slide->setTag(kSlideActionTag);
    bar->runAction(slide);
}

void MainSceneTaskBar::callFuncButtonEvent(ui::Widget* sender, int tag) {
    if (sender) {
        // A bounced tap counts once.
        sender->setTouchEnabled(false);
        // Run by the button itself, so the wait belongs to the node whose pointer the callback
        // holds.
        sender->runAction(callAfter(kButtonRestSeconds, [sender] { sender->setTouchEnabled(true); }));
    }
    const int current = GameInterfaceMgr::getInstance()->getCurInterfaceTag();
    switch (tag) {
        case ButtonTag_Upgrade:
            // Tested here as well as in openScreen, so that a tap with the screen already up
            // leaves the hint alone.
            if (current == GameInterfaceMgr::InterfaceTag_Upgrade) return;
            // Hidden for this bar only; startLights reads the stored state when a bar is built.
            hide(node(kTaskBarUpgradeFlash));
            hide(node(kTaskBarUpgradeSparks));
            openScreen(GameInterfaceMgr::InterfaceTag_Upgrade);
            break;
        case ButtonTag_Card:
            if (current == GameInterfaceMgr::InterfaceTag_CardOption) return;
            hide(node(kTaskBarCardFlash));
            hide(node(kTaskBarCardSparks));
            openScreen(GameInterfaceMgr::InterfaceTag_CardOption);
            break;
        case ButtonTag_Task:
            openScreen(GameInterfaceMgr::InterfaceTag_TaskList);
            break;
        case ButtonTag_Shop:
        // The buy button beside the gold count leads to the same shop.
        case ButtonTag_BuyGold:
            openScreen(GameInterfaceMgr::InterfaceTag_Shop);
            break;
        default:
            break;
    }
}

void MainSceneTaskBar::openScreen(int tag) {
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    if (screens->getCurInterfaceTag() == tag) return;
    // Closing has to come first, or the new screen would be closed along with the rest.
    screens->closeAllInterface();
    screens->addInterfaceToList(tag, true, nullptr);
}

void MainSceneTaskBar::onMessageEvent(int code) {
    switch (code) {
        case EProtocolID_TaskbarShow:
            MsgProShowButtomBar();
            checkTaskFinish();
            break;
        case EProtocolID_TaskbarHide:
            // The task badge is brought up to date on hiding too, not just on showing.
            MsgProHideButtomBar();
            checkTaskFinish();
            break;
        case EProtocolID_RefreshGold:
            updataShowData();
            break;
        case EProtocolID_CheckTasks:
            checkTaskFinish();
            break;
        case EProtocolID_RefreshVip:
            refreshMenuVipCorner();
            // The badge follows the day count in both directions, while the label is written only
            // for a running membership.
            if (Node* badge = node(kTaskBarVip)) badge->setVisible(vipDays() != 0);
            if (vipDays() != 0) showVipDays();
            break;
        default:
            break;
    }
}

void MainSceneTaskBar::refreshMenuVipCorner() {
    Node* scene = getParent();
    if (!scene) return;
    // The corner belongs to the main menu; a scene without it has nothing to move.
    if (auto* button = ui::findNodeByName<ui::Widget>(scene, kMenuVipButton))
        button->setTouchEnabled(vipDays() == 0);
    if (Node* corner = ui::findNodeByName(scene, kMenuVipCorner))
        corner->runAction(MoveBy::create(kMenuVipCornerSeconds, kMenuVipCornerRise));
}
