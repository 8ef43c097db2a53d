// What the HUD's buttons start: pause, shield, skill and pack, the goods bought in battle, the
// "+1" of a pickup and the tutorial steps.
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/app/CProtocolManager.h"
#include "game/app/StatisticsHelp.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/SkillCaption.h"
#include "game/menus/BuyFuHuo.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/PauseLayer.h"
#include "game/menus/SettingLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

// Dark enough to read as switched off. unlockGuidedButton takes the tint away by setting white, so
// a button with a tint of its own would lose it there.
constexpr Color3B kGuideLockedTint(47, 47, 47);
constexpr Color3B kCooldownTint(47, 47, 47);
// Out of 255, so roughly two fifths of the button's picture still shows through the disc.
constexpr uint8_t kCooldownOpacity = 150;
constexpr float kCooldownScale = 0.91f;
constexpr int kSkillCaptionZ = 100000;
// The goods information screen's tag on the HUD.
constexpr int kGoodsScreenTag = 1;

// The plane is looked up at each use and not kept, because the battle can put a new one in its
// place. It can be null, for example before the first plane has arrived, so callers check it.
MainPlane* mainPlane() {
    return GameData::getInstance()->getMainPlane();
}

// Takes away touch and colour together; unlockGuidedButton gives both back. A null button is
// skipped.
void lockForGuide(ui::Button* button) {
    if (!button) return;
    button->setTouchEnabled(false);
    button->setColor(kGuideLockedTint);
}

}  // namespace

// The button fields must be set before this runs. The callbacks hold a plain pointer to the HUD,
// so the buttons must not outlive it.
void GameMainLayer::bindButtons() {
    CommonLayer::setButtonAction(
        buttonMenu_, [this] { onPauseButton(); }, "");
    CommonLayer::setButtonAction(
        buttonDaZhao_, [this] { onSkillButton(); }, "");
    CommonLayer::setButtonAction(
        buttonPack_, [this] { onPackButton(); }, "");
    CommonLayer::setButtonAction(
        buttonHuDun_, [this] { onShieldButton(); }, "");
    // The tutorial hands these two over at their own steps.
    if (NewDataMgr::getInstance()->getCurLevel() == 0) {
        lockForGuide(buttonDaZhao_);
        lockForGuide(buttonHuDun_);
    }
}

void GameMainLayer::onPauseButton() {
    // A battle paused already (goods on offer) has nothing left to freeze, and a delay timed on
    // a frozen layer would never end: the settings come at once.
    if (GameData::getInstance()->isGamePaused()) {
        GamePause();
    } else if (PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer()) {
        // doPause waits a moment on the battle layer and then calls this HUD's GamePause, so both
        // branches end at the same settings screen. Without a battle layer the press does nothing.
        battle->doPause();
    }
}

void GameMainLayer::onShieldButton() {
    // The skill's strike is running.
    if (!GameData::getInstance()->getIsRewardValid()) return;
    // Starting the shield does not lower the count here, unlike the skill, whose charge
    // startDaZhao spends itself. With none left, the press becomes an offer to buy.
    if (shieldIsEnough()) {
        startHuDun();
    } else {
        offerGoods(ShowGoodsLayer::Mode_Shield);
    }
}

void GameMainLayer::onSkillButton() {
    if (skillIsEnough()) {
        startDaZhao();
    } else {
        offerGoods(ShowGoodsLayer::Mode_DaZhao);
    }
}

void GameMainLayer::onPackButton() {
    offerGoods(ShowGoodsLayer::Mode_TyrantPack);
}

// The pack button comes here directly, the shield and skill buttons only when their count is zero.
// The pause comes first, so that the battle stands still while the goods are on offer. Nothing in
// this method resumes it.
void GameMainLayer::offerGoods(int mode) {
    GameData::getInstance()->GamePause();
    ShowGoodsLayer* screen = ShowGoodsLayer::getShowGoodsInfoLayer();
    if (!screen) return;
    screen->setShowInfoType(mode, 1);
    addChild(screen, 0, kGoodsScreenTag);
}

void GameMainLayer::startHuDun() {
    if (MainPlane* plane = mainPlane()) plane->startProtect();
}

void GameMainLayer::addHuDun() {
    if (MainPlane* plane = mainPlane()) plane->AddProtect();
}

// The caller must have checked skillIsEnough(), as onSkillButton does: a charge is spent here
// without another look at the count.
void GameMainLayer::startDaZhao() {
    StatisticsHelp::use("bisha");
    MainPlane* plane = mainPlane();
    if (!plane) return;
    plane->setInvincible(1);
    consumeDazhao();
    // Keeps a second press from spending another charge while the skill runs. The button answers
    // again when startDaZhaoSD has run its cooldown.
    setDaZhaoState(false);
    PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer();
    SpecialSkillTips* caption = SpecialSkillTips::create(NewDataMgr::getInstance()->getOptionRoleId());
    // The charge is spent by now, so a missing caption or battle layer only costs the picture.
    if (battle && caption) battle->addChild(caption, kSkillCaptionZ);
}

// Whichever way this goes, it ends in setDaZhaoState(true): after the cooldown, or at once when
// there is no button in a parent or no disc picture. Keep that in any new early return, or the
// skill stays locked after its first use.
void GameMainLayer::startDaZhaoSD() {
    if (!buttonDaZhao_ || !buttonDaZhao_->getParent()) {
        setDaZhaoState(true);
        return;
    }
    Sprite* disc = Sprite::create(battleassets::kHudCooldown.name());
    if (!disc) {
        setDaZhaoState(true);
        return;
    }
    disc->setColor(kCooldownTint);
    disc->setOpacity(kCooldownOpacity);
    ProgressTimer* cooldown = ProgressTimer::create(disc);
    cooldown->setType(ProgressTimer::Type::Radial);
    cooldown->setReverseDirection(true);
    cooldown->setScale(kCooldownScale);
    cooldown->setPosition(buttonDaZhao_->getPosition());
    // The disc is a sibling of the button, not its child. That is why it takes the button's
    // position, which is in the parent's coordinates, and a z-order one higher, to lie over it.
    buttonDaZhao_->getParent()->addChild(cooldown, buttonDaZhao_->getLocalZOrder() + 1);
    // The disc shrinks evenly from full to nothing over kSkillCooldown: after 2 of the 5 seconds
    // 60 percent of it is left. Removing the disc and freeing the button hang on the same
    // sequence, so the picture and the lock end together.
    cooldown->runAction(Sequence::create(ProgressFromTo::create(kSkillCooldown, 100.f, 0.f),
                                         CallFuncN::create([this](Node* node) {
                                             node->removeFromParent();
                                             setDaZhaoState(true);
                                         })));
}

// Changes only whether the button answers, not its colour; the tutorial's dark tint is taken off
// by unlockGuidedButton.
void GameMainLayer::setDaZhaoState(bool usable) {
    if (buttonDaZhao_) buttonDaZhao_->setTouchEnabled(usable);
}

void GameMainLayer::setPropEnabled() {
    for (ui::Button* button : {buttonMenu_, buttonDaZhao_, buttonPack_, buttonHuDun_})
        if (button) button->setTouchEnabled(false);
}

// The common end of the pause button, the Back key and DelayPuse. The battle is frozen before the
// settings open over it.
void GameMainLayer::GamePause() {
    GameData::getInstance()->GamePause();
    SettingLayer::showLayout(this);
}

// The wait is an action of the given node, so it runs only while that node's actions run: a node
// frozen by a pause never reaches the call. The callback uses the HUD, which must still exist when
// the wait ends.
void GameMainLayer::DelayPuse(Node* node) {
    if (!node) return;
    node->runAction(callAfter(kPauseDelay, [this] { GamePause(); }));
}

void GameMainLayer::showBuyFuHuoWidget() {
    BuyFuHuo::showLayout(this);
}

void GameMainLayer::showAddShieldEffect() {
    showAddEffect(buttonHuDun_);
}

void GameMainLayer::showAddSkillEffect() {
    showAddEffect(buttonDaZhao_);
}

void GameMainLayer::showAddEffect(ui::Widget* button) {
    if (!button) return;
    Sprite* back = Sprite::create(battleassets::kHudAddBackground.name());
    if (!back) return;
    const Size size = button->getContentSize();
    // A child's position counts from its parent's lower left corner, so half the button's size is
    // its middle.
    back->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    back->setScale(1.1f);
    back->setOpacity(0);
    button->addChild(back);
    // The last delay keeps the background alive for its child. It has faded out after 0.2 + 0.2 +
    // 0.4 = 0.8 s, but the "+1" needs a full second; removal at 1.2 s lets it finish. Lengthen the
    // delay if the "+1" is made slower.
    back->runAction(Sequence::create(FadeIn::create(0.2f), DelayTime::create(0.2f), FadeOut::create(0.4f),
                                     DelayTime::create(0.4f), RemoveSelf::create()));
    if (Sprite* plusOne = Sprite::create(battleassets::kHudAddOne.name())) {
        const Size backSize = back->getContentSize();
        plusOne->setPosition(Vec2(backSize.width * 0.5f, backSize.height * 0.5f));
        plusOne->setScale(1.3f);
        back->addChild(plusOne);
        plusOne->runAction(Spawn::create(MoveBy::create(1.f, Vec2(0, 145)), FadeOut::create(1.f)));
    }
}

void GameMainLayer::unlockGuidedButton(ui::Button* button) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->setColor(Color3B::white());
}

// The button is unlocked before the help screen receives it, so the player finds it working.
// helpFeqDaZhao follows the same order for the skill.
void GameMainLayer::helpFeqHuDun() {
    unlockGuidedButton(buttonHuDun_);
    NewDataMgr::getInstance()->setGuideHunDun(false);
    GameData::getInstance()->GamePause();
    HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_UseHudun, buttonHuDun_);
}

void GameMainLayer::helpFeqDaZhao() {
    unlockGuidedButton(buttonDaZhao_);
    NewDataMgr::getInstance()->setGuideDaZhao(false);
    GameData::getInstance()->GamePause();
    HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_UseDazhao, buttonDaZhao_);
}

void GameMainLayer::helpFeqCard() {
    NewDataMgr::getInstance()->setGuideCard(false);
    GameData::getInstance()->GamePause();
    // This step is not about a HUD button, so there is none to unlock or to point at.
    HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_WeaponColours, nullptr);
}

// Turns a goods message into a pause screen and new counts. A code missing from the table is
// logged and changes nothing, so a new kind of goods needs a row here.
void GameMainLayer::onMessageEvent(int code) {
    struct Goods {
        int code;
        PauseLayer::ActivateTag fires;
    };
    // Pairs each message with the tag handed to the pause screen. The pack shares the shield's
    // tag; only its code tells it apart, which is why the code is tested again below.
    static const Goods kGoods[] = {
        {EProtocolID_PackBought, PauseLayer::ActivateTag_Shield},
        {EProtocolID_SkillsBought, PauseLayer::ActivateTag_Skill},
        {EProtocolID_ShieldsBought, PauseLayer::ActivateTag_Shield},
    };
    const Goods* goods = nullptr;
    for (const Goods& g : kGoods)
        if (g.code == code) goods = &g;
    if (!goods) {
        log("the HUD has nothing to do with goods message %d", code);
        return;
    }
    updateGoodsNum();
    GameData::getInstance()->GamePause();
    if (code == EProtocolID_PackBought) NewDataMgr::getInstance()->setTyrantPackBuyState(true);
    PauseLayer::addToRunningScene(goods->fires);
    // The battle counts what the store was given, so that a win keeps every bought item.
    takeGoodsBoughtInBattle();
    // A second refresh, because the battle's shield and skill counts may have risen since the
    // first one.
    updateGoodsNum();
}
