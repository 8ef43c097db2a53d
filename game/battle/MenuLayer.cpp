/*
 * Adds a column of debug entries to the battle and turns touches into the gesture that shows or
 * hides them. onEnter builds the entries, hides them through menuSwitch and starts listening;
 * onTouchEnded then collects the taps in steps_ and calls menuSwitch when the last one arrives.
 * The timer started by the first tap shares armed_ and steps_ with it and clears both through
 * ChangeListeningState. The entries reach the battle through the scene and UIController, so they
 * need a battle that is set up there.
 */
#include "game/battle/MenuLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/CompleteGame.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/MeteorLayer.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/ExplisonScreen.h"

using namespace engine;

namespace {
constexpr float kEntryX = 50.f;
constexpr int kLevelPassedZ = 1000;
}  // namespace

bool MenuLayer::init() {
    if (!Layer::init()) return false;
    size_ = Director::getInstance()->getWinSize();
    ChangeListeningState();
    return true;
}

void MenuLayer::onEnter() {
    Layer::onEnter();
    TestMenus();
    // Claims every touch without swallowing it: the player plane still gets its drag.
    bindTouchHandlers(false);
}

void MenuLayer::TestMenus() {
    addTestMenu("显示/隐藏刚体", Vec2(kEntryX, 900), [this] { toggleBodies(); });
    addTestMenu("全屏清怪@", Vec2(kEntryX, 800), [this] { clearScreen(); });
    addTestMenu("测试-1 ", Vec2(kEntryX, 600), [] {});
    addTestMenu("测试-2 ", Vec2(kEntryX, 500), [this] { winAtOnce(); });
    addTestMenu("测试-3 ", Vec2(kEntryX, 400), [this] { startMeteors(); });
    addTestMenu("测试-4 ", Vec2(kEntryX, 300), [this] { playLevelPassed(); });
    // Start hidden; the first gesture shows them.
    isShowMenu_ = false;
    menuSwitch();
}

void MenuLayer::addTestMenu(const std::string& text, const Vec2& position, std::function<void()> callback) {
    ui::Button* item =
        ui::Button::create(battleassets::kDebugMenuNormal.name(), battleassets::kDebugMenuDown.name(),
                           battleassets::kDebugMenuDown.name());
    // From the left edge of the screen, so that the whole entry shows.
    item->setAnchorPoint(Vec2(0, 0.5f));
    item->setPosition(position);
    item->addClickEventListener([callback](ui::Widget*) { callback(); });
    Label* label = Label::createWithSystemFont(text, "", 24);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(Vec2(40, item->getContentSize().height * 0.5f));
    item->addChild(label);
    addChild(item);
    // The layer owns the button as its child and menus_ only points to it, so an entry removed
    // from the layer must leave this list too.
    menus_.push_back(item);
}

// isShowMenu_ holds what the next call will apply, not what is on the screen. TestMenus calls this
// with false: the entries are hidden and the field becomes true, so getisShowMenu() returns true
// while they are hidden.
void MenuLayer::menuSwitch() {
    for (ui::Button* item : menus_) {
        item->setVisible(isShowMenu_);
        // Disabled as well as hidden, so that an unseen entry cannot take a tap meant for the
        // game.
        item->setEnabled(isShowMenu_);
    }
    isShowMenu_ = !isShowMenu_;
}

void MenuLayer::ChangeListeningState() {
    armed_ = false;
    steps_.fill(false);
}

// The borders do not count: with a centre at (0, 640) and half 200, a touch at x 199 is inside and
// one at x 200 is not.
bool MenuLayer::isTouchInArea(const Vec2& centre, const Vec2& point, float half) {
    return point.x > centre.x - half && point.x < centre.x + half && point.y > centre.y - half &&
           point.y < centre.y + half;
}

// y grows upwards, so the full height is the top edge. The points lie on the screen's borders, so
// only the inner half of each square can be touched.
std::array<Vec2, MenuLayer::kGestureSteps> MenuLayer::gesturePoints() const {
    return {Vec2(size_.width * 0.5f, size_.height), Vec2(size_.width, size_.height * 0.5f),
            Vec2(size_.width * 0.5f, 0), Vec2(0, size_.height * 0.5f)};
}

// The touch has to be claimed here for onTouchEnded to receive it.
bool MenuLayer::onTouchBegan(Touch*, Event*) {
    return true;
}

void MenuLayer::onTouchEnded(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    const auto points = gesturePoints();
    auto inStep = [&](int step) { return isTouchInArea(points[step], at, kTapHalfSide); };
    // One touch may count for several steps where their squares overlap.
    if (inStep(0)) {
        steps_[0] = true;
        armed_ = true;
        // Every first tap opens a window of its own; an earlier one still closes on time.
        runAction(callAfter(kGestureWindow, [this] { ChangeListeningState(); }));
    }
    if (!armed_) return;
    if (inStep(1)) steps_[1] = true;
    // A step counts only after the ones before it. A tap out of order is ignored and does not
    // start the gesture again: the bottom edge before the right edge changes nothing.
    if (steps_[1] && inStep(2)) steps_[2] = true;
    if (steps_[1] && steps_[2] && inStep(3)) {
        steps_[3] = true;
        if (steps_[0]) {
            // Disarmed before the switch, so that more taps at the left edge do not flip the menu
            // back; a new tap at the top is needed.
            armed_ = false;
            menuSwitch();
        }
    }
}

void MenuLayer::toggleBodies() {
    // The layer may be in no scene, or the scene may have no physics; both leave the drawing as it
    // is.
    Scene* scene = getScene();
    PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    if (world) world->setDebugDrawEnabled(!world->isDebugDrawEnabled());
}

void MenuLayer::clearScreen() {
    if (ExplisonScreen* blast = ExplisonScreen::create()) {
        blast->setPosition(Vec2(360, 640));
        addChild(blast);
    }
}

void MenuLayer::winAtOnce() {
    UIController::getInstance()->ShowResultLayer(true);
}

void MenuLayer::startMeteors() {
    if (MeteorLayer* meteors = MeteorLayer::create()) addChild(meteors);
}

void MenuLayer::playLevelPassed() {
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    CompleteGame* passed = CompleteGame::create(NewDataMgr::getInstance()->getOptionRoleId());
    // Goes on the HUD, which the battle scene places above this menu's layer.
    if (hud && passed) hud->addChild(passed, kLevelPassedZ);
}
