/*
 * Runs the main menu: a pager of roles with its play button, price and locks, the VIP corner, and
 * a demo plane flying the chosen role. Entering reloads the sheets and the stored data, registers
 * the scene as parent for the queued screens, builds the interface and then shows the top screen.
 * Pages count from 0 and roles from 1; updateOptionRole turns one into the other and brings the
 * widgets in line with selectedRole_. Presses go through callFuncButtonEvent, while other screens
 * report their changes through onMessageEvent.
 */
#include "game/menus/GameRoleScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/CppCallJava.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/menus/CommonWidget.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/MainMenuAssets.h"
#include "game/menus/MainPlaneShowLayer.h"
#include "game/menus/MainSceneTaskBar.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/PlaneAssets.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;

namespace {

// The VIP corner, under the names the VIP screens' messages find it by.
constexpr const char* kVipCornerName = "ImgVIpBG";
constexpr const char* kVipButtonName = "ButtonVIP";
constexpr const char* kExitWidgetName = "exitWidget";
const Vec2 kVipCornerPos(620, 1069);
const Vec2 kVipButtonPos(105, 125);
const Vec2 kVipBadgePos(76, 4);
const Vec2 kVipShimmerPos(104, 95);
constexpr int kVipCornerZ = 100;
constexpr int kVipShimmerFrames = 13;
constexpr float kVipShimmerDelay = 0.2f;
constexpr float kVipCornerRise = 210.f;
// Over the menu and the screens of the queue.
constexpr int kGoodsScreenZ = 1000;

constexpr float kButtonLockSeconds = 0.1f;
constexpr float kDemoDelay = 1.f;
constexpr float kBadgeFlip = 0.1f;
const Vec2 kDemoOffset(200, 100);
constexpr float kDemoFrameShare = 0.4f;
constexpr int kRankStars = 5;
constexpr int kLastPage = GameRoleScene::kRoleCount - 1;

// Sheets the menu and the screens over it draw from.
std::vector<std::string> menuSheets() {
    std::vector<std::string> sheets = {menuassets::kUpgradeAnimSheet.name(), menuassets::kVipAnimSheet.name(),
                                       menuassets::kLevelAnimSheet.name(),
                                       weaponassets::kSelfBulletSheet.name()};
    // Every role's sheet is loaded, since the player can turn to any of them and the demo then
    // shows its plane.
    for (int role : planeassets::kRoleSheet.indices().values())
        sheets.push_back(planeassets::kRoleSheet.at(role));
    return sheets;
}

// Rank stars by role.
int rankStarsOf(int role) {
    switch (role) {
        case 1:
            return 2;
        case 2:
            return 3;
        // Every role other than 1 and 2 gets the full five.
        default:
            return kRankStars;
    }
}

bool isRoleUnlocked(int role) {
    const GameRoleSystem* roles = NewDataMgr::getInstance()->getGameRoleSystem();
    const csvRoleUpgrade_s* config = roles ? roles->getRoleConfigWithID(role) : nullptr;
    // Missing role data counts as locked, so such a role leads to the purchase and not into a
    // battle.
    return config && config->isUnlock != 0;
}

bool vipActive() {
    return NewDataMgr::getInstance()->getVipDay() != 0;
}

}  // namespace

Scene* GameRoleScene::createScene() {
    Scene* scene = Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity(Vec2(0, kGravity));
    // If the layer fails to build, the caller still gets a scene, only an empty one.
    if (GameRoleScene* layer = createAndInit<GameRoleScene>()) {
        layer->setName(kName);
        scene->addChild(layer);
    }
    return scene;
}

void GameRoleScene::onEnter() {
    MenuScreen::onEnter();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The frames refer to the textures, so both caches are emptied together and the menu's sheets
    // loaded anew. This has to come before any node is built from them.
    frames->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    for (const std::string& sheet : menuSheets()) frames->addSpriteFramesWithFile(sheet);

    // Everything below reads roles, goods, tasks or VIP days from the store, so its data is set up
    // first.
    NewDataMgr::getInstance()->initGameData();
    observe(msg::kToRole);
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    // The queue shows its screens on this node, so it must be known before showNextInterface. It
    // is the layer's parent, which makes the screens siblings of the menu and not its children.
    screens->setParentNode(getParent());
    // Beside the screens, above them.
    MainSceneTaskBar::showLayout(getParent(), true);
    initInterface();
    // Only queues; the one call after it shows the top. If the queue holds 1898 at this point and
    // both daily screens are due, it becomes 1898, 1897, 1894: the sign-in comes first, then the
    // VIP gift, then the win screen.
    queueDailyScreens();
    screens->showNextInterface();
    bindKeyHandlers();
    NewAudio::getInstance()->playBgMusicForce(appassets::kMenuMusic.name());
}

void GameRoleScene::queueDailyScreens() {
    NewDataMgr* store = NewDataMgr::getInstance();
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    // The gift checks the first visit, the guide, the days left and today's gift itself.
    const GameBuySystem* goods = store->getGameBuySystem();
    // Queued before the sign-in, so it lies beneath it and appears once that is closed.
    if (goods && goods->vipGiftDue())
        screens->addInterfaceToList(GameInterfaceMgr::InterfaceTag_VipPresenting, false, nullptr);
    // Offered once a day, taken or not: the day is stored as it is queued.
    GameTaskSystem* tasks = store->getGameTaskSystem();
    if (tasks && tasks->takeSignInOffer())
        screens->addInterfaceToList(GameInterfaceMgr::InterfaceTag_SignIn, false, nullptr);
}

// ---- building ----

void GameRoleScene::initInterface() {
    // Without the layout nothing is built, and the demo is not scheduled here either.
    if (!loadLayout(menuassets::kMainLayout)) return;
    // The nodes are numbered from 1 but tagged from 0, so that a tag can be compared with the
    // pager's page index.
    for (int i = 0; i < kRoleCount; ++i)
        if (Node* indicator = node(menuassets::kMainRoleButton, i + 1)) indicator->setTag(i);
    setEventForNode(menuassets::kMainLeftRoll, ButtonTag_LeftRoll, ButtonSound::Start);
    setEventForNode(menuassets::kMainRightRoll, ButtonTag_RightRoll, ButtonSound::Start);
    // Null when the node is missing or is not a button.
    playButton_ =
        dynamic_cast<ui::Button*>(setEventForNode(menuassets::kMainPlay, ButtonTag_Play, ButtonSound::Start));
    setEventForNode(menuassets::kMainNewPack, ButtonTag_NewPack, ButtonSound::Start);
    initVipCorner();
    initRolePager();
    initArrowHints();

    // The stored role, without its voice: the voice greets a role the player turns to.
    const int role = std::clamp(NewDataMgr::getInstance()->getOptionRoleId(), 1, kRoleCount);
    // Set before the selection is updated: with both equal, neither the badge's flip nor the voice
    // in the page listener sets off for the stored role. A stored 0 is clamped to role 1 and opens
    // page 0.
    voicedRole_ = role;
    updateOptionRole(role - 1);
    if (pager_) pager_->setCurrentPageIndex(role - 1);
    // updateOptionRole left the badge alone because the role equals voicedRole_, so its picture is
    // set here, without the flip.
    showRoleBadge(role, false);

    initDecorations();
    // Until the demo exists, changing the role updates only the menu; the timer then shows
    // whichever role is selected by that time.
    scheduleOnce([this](float) { updateDemoRole(); }, kDemoDelay, "demo");
}

void GameRoleScene::initVipCorner() {
    vipCorner_ = Sprite::create(menuassets::kVipCorner.name());
    if (!vipCorner_) return;
    vipCorner_->setPosition(kVipCornerPos);
    // Hidden while VIP is active. The button is a child and disappears with the corner, but its
    // touch is switched off separately below.
    vipCorner_->setVisible(!vipActive());
    addChild(vipCorner_, kVipCornerZ, kVipCornerName);

    vipButton_ = ui::Button::create(menuassets::kVipButton.name());
    vipButton_->setName(kVipButtonName);
    vipButton_->setPosition(kVipButtonPos);
    vipButton_->setTouchEnabled(!vipActive());
    if (Sprite* badge = Sprite::create(menuassets::kVipBadge.name())) {
        badge->setPosition(kVipBadgePos);
        vipButton_->addChild(badge);
    }
    vipCorner_->addChild(vipButton_);
    setEventForNode(vipButton_, ButtonTag_Vip, ButtonSound::Start);

    Sprite* shimmer = Sprite::create(menuassets::kAnimHolder.name());
    // 13 frames of 0.2 seconds make a loop of 2.6 seconds, and the endless loop count keeps the
    // single Animate running.
    Animation* frames = createFrameAnimation(menuassets::kVipAnimFrame.name(), 1, kVipShimmerFrames,
                                             kVipShimmerDelay, Animation::kLoopForever);
    if (!shimmer || !frames) return;
    shimmer->setPosition(kVipShimmerPos);
    shimmer->setScale(1.3f, 1.1f);
    vipCorner_->addChild(shimmer);
    shimmer->runAction(Animate::create(frames));
}

void GameRoleScene::initRolePager() {
    pager_ = node<ui::PageView>(menuassets::kMainRolePager);
    if (!pager_) return;
    pager_->addPageEventListener([this](ui::PageView* pager, ui::PageView::EventType) {
        // The update must come before voicedRole_ changes, because it compares the two to decide
        // whether the badge flips.
        updateOptionRole(pager->getCurrentPageIndex());
        // A page event that ends on the role last greeted, such as a swipe that falls back, stays
        // silent.
        if (selectedRole_ == voicedRole_) return;
        voicedRole_ = selectedRole_;
        NewAudio::getInstance()->playEffect(appassets::kRoleOptionVoice.at(selectedRole_));
    });
}

void GameRoleScene::initArrowHints() {
    for (const assets::LayoutNode* hint : {&menuassets::kMainLeftHint, &menuassets::kMainRightHint}) {
        Node* sprite = node(*hint);
        if (!sprite) continue;
        // The left arrow is the right one mirrored: both slide along their own x.
        const Vec2 centre = sprite->getPosition();
        // Slides 30 to the right while fading, stays away for a second, then reappears 10 right of
        // the centre. The targets are absolute, so rounds do not add up: the first starts at the
        // centre, later ones at +10.
        sprite->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(MoveTo::create(0.5f, centre + Vec2(30, 0)), FadeOut::create(0.5f)),
            DelayTime::create(1.f),
            Spawn::create(MoveTo::create(0.01f, centre + Vec2(10, 0)), FadeIn::create(0.01f)))));
    }
}

void GameRoleScene::initDecorations() {
    if (Node* twinkle = node(menuassets::kMainTwinkle)) {
        twinkle->setOpacity(0);
        twinkle->setScale(1.5f);
        // A Spawn lasts as long as its longest part, so one round takes 1.21 + 0.4 + 1.2 + 1.5 =
        // 4.31 seconds.
        twinkle->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(1.21f), Spawn::create(FadeIn::create(0.4f), ScaleTo::create(0.3f, 1.5f)),
            Spawn::create(FadeOut::create(1.2f), ScaleTo::create(0.7f, 1.5f)), DelayTime::create(1.5f))));
    }
    if (Node* light = node(menuassets::kMainLight1))
        light->runAction(RepeatForever::create(
            Sequence::create(FadeOut::create(0.8f), DelayTime::create(1.2f), FadeIn::create(0.3f))));
    // This light's round is 2.5 seconds against 2.3 for the first, so the two drift apart and do
    // not pulse together.
    if (Node* light = node(menuassets::kMainLight2))
        light->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(0.8f), FadeOut::create(0.5f), DelayTime::create(1.f), FadeIn::create(0.2f))));
    if (Node* comet = node(menuassets::kMainComet)) {
        struct Leg {
            Vec2 to;
            float angle;
        };
        // Five legs of 0.3 seconds and a pause of 1.5 make a round of 3 seconds. No step resets
        // the comet: the first leg of the next round carries it from the last point back to the
        // first.
        const Leg legs[] = {
            {{750, -387}, 0}, {{517, -419}, -5}, {{231, -490}, -10}, {{17, -557}, -12}, {{-40, -586}, -12}};
        std::vector<FiniteTimeAction*> sweep;
        for (const Leg& leg : legs)
            sweep.push_back(Spawn::create(MoveTo::create(0.3f, leg.to), RotateTo::create(0.3f, leg.angle)));
        sweep.push_back(DelayTime::create(1.5f));
        comet->runAction(RepeatForever::create(Sequence::create(sweep)));
    }
}

// ---- the roles ----

void GameRoleScene::updateOptionRole(int index) {
    // A page outside the range changes nothing, so selectedRole_ keeps its last valid role.
    if (index < 0 || index > kLastPage) return;
    const int previous = selectedRole_;
    for (int i = 1; i <= kRoleCount; ++i) {
        auto* indicator = node<ui::Widget>(menuassets::kMainRoleButton, i);
        if (!indicator) continue;
        // Index 2 matches the third indicator and makes role 3 the selected one. If that indicator
        // is missing, the selection stays as it was.
        const bool selected = indicator->getTag() == index;
        if (selected) selectedRole_ = i;
        indicator->setBright(selected);
    }
    const int role = selectedRole_;
    const bool unlocked = isRoleUnlocked(role);
    if (Node* label = node(menuassets::kMainPlayLabel)) label->setVisible(unlocked);
    if (auto* price = node<ui::TextAtlas>(menuassets::kMainLockPrice)) {
        price->setVisible(!unlocked);
        const GameRoleSystem* roles = NewDataMgr::getInstance()->getGameRoleSystem();
        // Set before the gold icon is placed, as the icon's height is taken from the label.
        price->setString(std::to_string(roles ? roles->getRolePriceWithID(role) : 0));
        if (Node* gold = node(menuassets::kMainLockGold))
            gold->setPosition(Vec2(-5.f, price->getContentSize().height * 0.5f));
    }
    // The bright look belongs to a locked role with its price, the other look to a role that can
    // be played.
    if (playButton_) playButton_->setBright(!unlocked);
    // All locks are read again, not just the selected role's, so this call alone is enough after
    // an unlock.
    for (int i = 1; i <= kRoleCount; ++i)
        if (Node* lock = node(menuassets::kMainRoleLock, i)) lock->setVisible(!isRoleUnlocked(i));

    for (const assets::LayoutNode* arrow : {&menuassets::kMainLeftRoll, &menuassets::kMainRightRoll}) {
        auto* button = node<ui::Widget>(*arrow);
        if (!button) continue;
        // The first page has no left arrow and the last no right one.
        const bool shown = arrow == &menuassets::kMainLeftRoll ? index > 0 : index < kLastPage;
        button->setVisible(shown);
        button->setTouchEnabled(shown);
    }
    if (role != voicedRole_) showRoleBadge(role, true);
    updateRoleAtk();
    // A repeated call for the same role leaves the flying demo undisturbed, and before the first
    // build there is none to change.
    if (role != previous && demo_) updateDemoRole();
}

void GameRoleScene::showRoleBadge(int role, bool animated) {
    auto* badge = node<ui::Button>(menuassets::kMainRoleBadge);
    if (!badge) return;
    const std::string picture = menuassets::kLittleRole.at(role);
    if (!animated) {
        badge->loadTextureNormal(picture);
        return;
    }
    // A flip cut short can leave the badge squashed, so its scale is put back before the next one
    // starts.
    badge->stopAllActions();
    badge->setScale(1.f);
    // The height shrinks to a tenth, the picture changes while it is barely visible, and the
    // height returns: 0.2 seconds in all. The picture's name is captured by value, as it is needed
    // after this method has ended.
    badge->runAction(
        Sequence::create(ScaleTo::create(kBadgeFlip, 1.f, 0.1f),
                         CallFunc::create([badge, picture] { badge->loadTextureNormal(picture); }),
                         ScaleTo::create(kBadgeFlip, 1.f, 1.f)));
}

void GameRoleScene::updateRoleAtk() {
    if (auto* name = node<ui::ImageView>(menuassets::kMainRoleName))
        name->loadTexture(menuassets::kRoleNameImage.at(selectedRole_));
    if (auto* figure = node<ui::TextAtlas>(menuassets::kMainRoleAtk)) {
        const GameRoleSystem* roles = NewDataMgr::getInstance()->getGameRoleSystem();
        figure->setString(std::to_string(roles ? roles->getRoleAttackFigure(selectedRole_) : 0));
    }
}

void GameRoleScene::updateDemoRole() {
    // Built on the first call only; later calls reuse the same layer and just switch its plane.
    if (!demo_) {
        GameData* battle = GameData::getInstance();
        // The demo uses the battle's shared state, so that state is told that the plane is only on
        // show.
        battle->setIsJustShowMainPlane(true);
        // A won battle leaves its boss dead, which silences every gun; the demo's must fire.
        battle->setIsBossDead(false);
        demo_ = MainPlaneShowLayer::create();
        const Size win = Director::getInstance()->getWinSize();
        // In a window of 720 by 1280 the demo's frame is 288 by 512.
        demo_->setFrameSize(Size(win.width * kDemoFrameShare, win.height * kDemoFrameShare));
        demo_->setPosOffset(kDemoOffset);
        demo_->setName(MainPlaneShowLayer::kName);
        // Beside the screens of the queue, where the guns look for it.
        Node* host = GameInterfaceMgr::getInstance()->getParentNode();
        (host ? host : this)->addChild(demo_);
    }
    demo_->ShowMainPlane(selectedRole_);
    // Role 1 shows the first two stars, role 2 three, any other role all five.
    for (int i = 1; i <= kRankStars; ++i)
        if (Node* star = node(menuassets::kMainRankStar, i))
            star->setVisible(i <= rankStarsOf(selectedRole_));
}

void GameRoleScene::playButtonPro(int role) {
    NewDataMgr* store = NewDataMgr::getInstance();
    // A locked role opens its purchase and the press ends there; the role is not stored as the
    // player's choice.
    if (!isRoleUnlocked(role)) {
        if (GameBuySystem* goods = store->getGameBuySystem())
            goods->buyGoodsWithKey(GameRoleSystem::roleGoodsId(role), 1, false);
        return;
    }
    // Stored before the branches, so the tutorial and the level selection both start with this
    // role, and the next visit to the menu opens on it.
    store->setOptionRoleId(role);
    if (store->getGuideNewUser()) {
        // The tutorial level, straight away.
        store->setCurLevel(0);
        // Cleared before leaving, so the next press of play goes to the level selection.
        store->setGuideNewUser(false);
        GameSceneMgr::getInstance()->changeScene(GameSceneType_Loading);
        return;
    }
    GameInterfaceMgr::getInstance()->addInterfaceToList(GameInterfaceMgr::InterfaceTag_LevelOption, true,
                                                        nullptr);
}

// ---- input and messages ----

void GameRoleScene::rollPager(int step) {
    // Only scrolls: the selected role changes when the pager reports its page to the listener in
    // initRolePager.
    if (pager_) pager_->scrollToPage(pager_->getCurrentPageIndex() + step);
}

void GameRoleScene::callFuncButtonEvent(ui::Widget* sender, int tag) {
    // A short lock against double presses; the button then takes what its state allows.
    sender->setTouchEnabled(false);
    // The tag is part of the timer's name, so two buttons pressed in quick succession are each
    // unlocked by their own timer.
    scheduleOnce(
        [this, sender](float) {
            // The VIP button is hidden only through its corner, so its own visibility says
            // nothing; the VIP days decide.
            if (sender == vipButton_) {
                sender->setTouchEnabled(!vipActive());
            } else {
                // An arrow may have been hidden by the roll it started, and must then not take
                // touches again.
                sender->setTouchEnabled(sender->isVisible());
            }
        },
        kButtonLockSeconds, "unlock" + std::to_string(tag));
    switch (tag) {
        case ButtonTag_LeftRoll:
            rollPager(-1);
            break;
        case ButtonTag_RightRoll:
            rollPager(1);
            break;
        case ButtonTag_Vip:
            GameInterfaceMgr::getInstance()->addInterfaceToList(GameInterfaceMgr::InterfaceTag_Vip, true,
                                                                nullptr);
            break;
        case ButtonTag_NewPack: {
            Node* parent = GameInterfaceMgr::getInstance()->getParentNode();
            // The name check keeps the offer single: a press while one is open does nothing.
            if (!parent || parent->getChildByName(ShowGoodsLayer::kName)) break;
            ShowGoodsLayer* offer = ShowGoodsLayer::getShowGoodsInfoLayer();
            if (!offer) break;
            offer->setShowInfoType(ShowGoodsLayer::Mode_NewPack, 1);
            // At 1000 the offer lies above the result screens, which use 500.
            parent->addChild(offer, kGoodsScreenZ);
            break;
        }
        case ButtonTag_Play:
            playButtonPro(selectedRole_);
            break;
        default:
            break;
    }
}

void GameRoleScene::onKeyReleased(KeyCode key, Event*) {
    // Only the back key (escape or backspace on a desktop) goes back; a tutorial step waits for
    // its touch.
    if (key != KeyCode::Back && key != KeyCode::Backspace) return;
    // Also covers the guide shown over another screen: back must not close what the guide points
    // at.
    if (NewDataMgr::getInstance()->getGuideState()) return;
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    Node* parent = screens->getParentNode();
    Scene* scene = Director::getInstance()->getRunningScene();
    // Each press closes one thing, tried in this order: the goods offer, the message box, the top
    // queued screen, and only then the game. With two screens queued and nothing over them, the
    // third press asks to exit.
    if (parent && parent->getChildByName(ShowGoodsLayer::kName)) {
        parent->removeChildByName(ShowGoodsLayer::kName);
    } else if (scene && scene->getChildByName(CommonWidget::kName)) {
        scene->removeChildByName(CommonWidget::kName);
    } else if (screens->getCurInterfaceNum() > 0) {
        screens->closeCurInterface();
    } else if (!scene || !scene->getChildByName(kExitWidgetName)) {
        // Reached only while no exit box is up, so pressing back again does not ask a second time.
        CppCallJava::getInstance()->callExitGame();
    }
}

void GameRoleScene::onMessageEvent(int code) {
    switch (code) {
        case EProtocolID_RoleUnlocked:
            // Role 2 goes back in as page 1. The full update is needed because price, play label
            // and locks all depend on the unlock.
            updateOptionRole(selectedRole_ - 1);
            NewAudio::getInstance()->playEffect(appassets::kRoleUnlockVoice.at(selectedRole_));
            break;
        case EProtocolID_RefreshVip:
            refreshVipCorner();
            break;
        // GameInterfaceMgr sends this whenever the current screen closes, so a change made there
        // shows at once in the attack figure and on the demo plane, which is built here if its
        // timer has not yet run.
        case EProtocolID_RefreshRole:
            updateRoleAtk();
            updateDemoRole();
            break;
        case EProtocolID_GuidePlayButton:
            HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_ChuJi, playButton_);
            break;
        default:
            break;
    }
}

void GameRoleScene::refreshVipCorner() {
    // Touch goes first, so the button cannot be pressed while the corner is still moving.
    if (vipButton_) vipButton_->setTouchEnabled(!vipActive());
    // Rises from 1069 to 1279 within a second. The move is relative, so every call lifts the
    // corner by another 210.
    if (vipCorner_) vipCorner_->runAction(MoveBy::create(1.f, Vec2(0, kVipCornerRise)));
}
