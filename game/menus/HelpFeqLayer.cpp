/*
 * Runs one tutorial step from its opening to its last touch. showHelpFeq picks a parent for the
 * current scene, raises the guide flag and creates the overlay; the layout is built when the
 * overlay enters the scene, with the guided node's box left as a gap in the shade. Touches then
 * lead to onTouch, which works through followUps_ and finally has the overlay removed after a
 * short delay. The flag must be lowered on every way out, and closing_ stops touches during that
 * delay from ending the step twice.
 */
#include "game/menus/HelpFeqLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/app/CProtocolManager.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/ShownScreens.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

// Ties a step type to the key of its text and the side its bubble stands on. A type with no row
// still opens, with no text and the bubble above the node.
struct Step {
    int type;
    const char* textKey;
    bool below;  // the bubble under the node, the arrow pointing up
};
// Card1, Card1Again and Card1_1 share their opening text; the first two differ in the follow-ups
// create() queues for them.
const Step kSteps[] = {
    {HelpFeqLayer::HelpFeq_SignIn, "helpFeq_signIn", false},
    {HelpFeqLayer::HelpFeq_ChuJi, "helpFeq_ChuJi", false},
    {HelpFeqLayer::HelpFeq_ChuJi2, "helpFeq_ChuJi2", false},
    {HelpFeqLayer::HelpFeq_WeaponColours, "", false},
    {HelpFeqLayer::HelpFeq_UseHudun, "helpFeq_UseHudun", false},
    {HelpFeqLayer::HelpFeq_UseDazhao, "helpFeq_UseDazhao", false},
    {HelpFeqLayer::HelpFeq_Upgrade1, "helpFeq_Upgrade1", true},
    {HelpFeqLayer::HelpFeq_Upgrade2, "helpFeq_Upgrade2", false},
    {HelpFeqLayer::HelpFeq_Upgrade3, "helpFeq_Upgrade3", false},
    {HelpFeqLayer::HelpFeq_Card1, "helpFeq_Card1_1", false},
    {HelpFeqLayer::HelpFeq_Card1Again, "helpFeq_Card1_1", false},
    {HelpFeqLayer::HelpFeq_Card1_1, "helpFeq_Card1_1", false},
    {HelpFeqLayer::HelpFeq_Card1_2, "helpFeq_Card1_2", false},
    {HelpFeqLayer::HelpFeq_Card1_3, "helpFeq_Card1_3", false},
    {HelpFeqLayer::HelpFeq_Card2_1, "helpFeq_Card2_1", false},
    {HelpFeqLayer::HelpFeq_Card2_2, "helpFeq_Card2_2", true},
    {HelpFeqLayer::HelpFeq_Card2_3, "helpFeq_Card2_3", false},
    {HelpFeqLayer::HelpFeq_Card2_4, "helpFeq_Card2_4", false},
};

const Step* stepOf(int type) {
    for (const Step& step : kSteps)
        if (step.type == type) return &step;
    return nullptr;
}

constexpr float kTipDistance = 150.f;
constexpr float kHoleMargin = 12.f;
constexpr uint8_t kDarkAlpha = 160;
constexpr float kCloseDelay = 0.1f;
constexpr float kBlink = 0.5f;
constexpr int kWeaponTips = 3;
const Color4B kBareTextColour(255, 244, 200, 255);
const Color4B kBareTextRim(20, 12, 36, 255);
constexpr int kBareTextRimSize = 3;

// The role scene hangs the overlay on the interface manager's parent node, the battle on its HUD
// layer; null means there is no place for it, and showHelpFeq gives up before touching the flag.
Node* parentForScene() {
    switch (GameSceneMgr::getInstance()->getCurScen()) {
        case GameSceneType_Role:
            return GameInterfaceMgr::getInstance()->getParentNode();
        case GameSceneType_Battle:
            return UIController::getInstance()->getMainUILayer();
        default:
            return nullptr;
    }
}

// The node's box on the screen.
Rect worldBox(Node* node) {
    // Opposite corners can trade places on the way to world space, as under a negative scale, so
    // the smaller coordinates become the origin: corners at x = 300 and x = 200 give a box
    // starting at 200, 100 wide.
    const Size size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2(0, 0));
    const Vec2 b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

}  // namespace

HelpFeqLayer* HelpFeqLayer::showHelpFeq(int type, Node* guided) {
    Node* parent = parentForScene();
    if (!parent) {
        // The flag would keep the main menu's back key off with nothing on screen to clear it.
        logWarning("tutorial step %d: no screen to show it on", type);
        return nullptr;
    }
    NewDataMgr::getInstance()->setGuideState(true);
    HelpFeqLayer* overlay = create(guided, type, guided != nullptr);
    if (!overlay) {
        // Without an overlay no touch would ever lower the flag, so it is taken back here.
        NewDataMgr::getInstance()->setGuideState(false);
        return nullptr;
    }
    parent->addChild(overlay, kZOrder, kName);
    return overlay;
}

HelpFeqLayer* HelpFeqLayer::create(Node* guided, int type, bool showArrows) {
    auto* layer = new HelpFeqLayer();
    layer->guided_ = guided;
    layer->type_ = type;
    layer->showArrows_ = showArrows;
    if (const Step* step = stepOf(type)) layer->inverted_ = step->below;
    // The queue holds what follows the step's own text: for Card1 the first touch shows Card1_2,
    // the second Card1_3, and the third closes.
    if (type == HelpFeq_Card1) layer->followUps_ = {HelpFeq_Card1_2, HelpFeq_Card1_3};
    // Card2_2 is not shown as a text from this queue: onTouch takes it as the cue to send the card
    // message and end the step.
    if (type == HelpFeq_Card1Again) layer->followUps_ = {HelpFeq_Card1_2, HelpFeq_Card2_2};
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::string HelpFeqLayer::textKeyOf(int type) {
    const Step* step = stepOf(type);
    return step ? step->textKey : "";
}

void HelpFeqLayer::onEnter() {
    Layer::onEnter();
    // A node can enter the scene more than once; the overlay is built only the first time.
    if (root_) return;
    shownscreens::record(kName);
    root_ = ui::LayoutLoader::load(menuassets::kHelpLayout.name());
    if (!root_) {
        // Nothing to touch: the step goes at once, as if read.
        followUps_.clear();
        // With the queue empty, onTouch goes straight to close(), which lowers the flag and, in
        // battle, resumes the game.
        scheduleOnce([this](float) { onTouch(); }, 0.f, "close");
        return;
    }
    buildLayout(root_);
}

void HelpFeqLayer::buildLayout(Node* root) {
    Node* guided = guided_.get();
    const bool pointing = showArrows_ && guided;
    // The box is measured once, so the guided node should already be at its final place: neither
    // the gap nor the touch area follows it later.
    const Rect hole = pointing ? worldBox(guided) : Rect();
    hole_ = hole;
    // The shade is added before the layout, since children of equal z-order draw in the order they
    // were added; the other way round it would cover the bubble and the text.
    darkenAround(hole);
    addChild(root);
    // The overlay's own listener takes the touches, so that one on the guided node can go on.
    if (auto* panel = dynamic_cast<ui::Widget*>(root)) panel->setTouchEnabled(false);
    bindTouchHandlers(true);
    if (Node* tips = ui::findNodeByName(root, menuassets::kHelpTips.name())) tips->setVisible(pointing);
    if (Node* touch = ui::findNodeByName(root, menuassets::kHelpTouchContinue.name()))
        touch->setVisible(!pointing);
    if (pointing) {
        pointAt(root, hole);
    } else if (auto* text = ui::findNodeByName<ui::Text>(root, menuassets::kHelpText.name())) {
        // No bubble behind it: light letters with a dark rim read over whatever the screen shows.
        text->setTextColor(kBareTextColour);
        text->enableOutline(kBareTextRim, kBareTextRimSize);
    }
    if (type_ == HelpFeq_WeaponColours) {
        if (Node* balls = ui::findNodeByName(root, menuassets::kHelpWeaponTips.name()))
            balls->setVisible(true);
        for (int i = 1; i <= kWeaponTips; ++i)
            if (Node* flash = ui::findNodeByName(root, menuassets::kHelpWeaponFlash.at(i)))
                flash->runAction(
                    RepeatForever::create(Sequence::create(FadeOut::create(kBlink), FadeIn::create(kBlink))));
    }
    showText(type_);
}

void HelpFeqLayer::darkenAround(const Rect& hole) {
    const Size win = Director::getInstance()->getWinSize();
    const Color4B dark(0, 0, 0, kDarkAlpha);
    if (hole.size.width <= 0.f || hole.size.height <= 0.f) {
        addChild(LayerColor::create(dark, win.width, win.height));
        return;
    }
    // The gap is wider than the node by the margin and is cut at the window's edges; hole_, which
    // the touch test uses, stays without the margin.
    const float x0 = std::max(0.f, hole.getMinX() - kHoleMargin),
                x1 = std::min(win.width, hole.getMaxX() + kHoleMargin);
    const float y0 = std::max(0.f, hole.getMinY() - kHoleMargin),
                y1 = std::min(win.height, hole.getMaxY() + kHoleMargin);
    // The bands meet without overlapping, as two layers of shade would look darker. In a 640 by
    // 960 window, a node over x 100 to 200 and y 300 to 360 leaves a gap of 88 to 212 by 288 to
    // 372, so the side bands are 88 and 428 wide and 84 high.
    const Rect bands[] = {
        Rect(0, y1, win.width, win.height - y1),  // above
        Rect(0, 0, win.width, y0),                // below
        Rect(0, y0, x0, y1 - y0),                 // left
        Rect(x1, y0, win.width - x1, y1 - y0),    // right
    };
    for (const Rect& band : bands) {
        // A gap that reaches a window edge leaves nothing to shade there: a node starting at x = 5
        // gives x0 = 0 and no left band.
        if (band.size.width <= 0.f || band.size.height <= 0.f) continue;
        LayerColor* shade = LayerColor::create(dark, band.size.width, band.size.height);
        shade->setPosition(band.origin);
        addChild(shade);
    }
}

void HelpFeqLayer::pointAt(Node* root, const Rect& target) {
    Node* tips = ui::findNodeByName(root, menuassets::kHelpTips.name());
    if (!tips) return;
    const Size win = Director::getInstance()->getWinSize();
    const float half = tips->getContentSize().width * 0.5f;
    // Keeps the whole bubble on screen. The bubble must be no wider than the window, because
    // std::clamp needs its lower bound not to exceed the upper.
    const float x = std::clamp(target.getMidX(), half, win.width - half);
    const float y = inverted_ ? target.getMinY() - kTipDistance : target.getMaxY() + kTipDistance;
    tips->setPosition(Vec2(x, y));
    if (Node* text = ui::findNodeByName(root, menuassets::kHelpText.name())) text->setPosition(Vec2(x, y));
    if (Node* arrowNode = ui::findNodeByName(tips, menuassets::kHelpArrow.name())) {
        const Size bubble = tips->getContentSize();
        // In the bubble's space: over the node, on the bubble's edge facing it.
        arrowAt_ = Vec2(target.getMidX() - x + bubble.width * 0.5f, inverted_ ? bubble.height + 50.f : -50.f);
        // The arrow stays over the node even when the clamp has shifted the bubble. With a window
        // 640 wide, a bubble 400 wide and a node centred at 600, x is 440 and the arrow lands at
        // 600 - 440 + 200 = 360 inside the bubble.
        arrowNode->setPosition(arrowAt_);
        arrowNode->setScaleY(inverted_ ? -1.f : 1.f);
    }
}

void HelpFeqLayer::showText(int type) {
    auto* text = ui::findNodeByName<ui::Text>(root_, menuassets::kHelpText.name());
    if (!text) return;
    const std::string key = textKeyOf(type);
    // A step without a key hides the text node, so the layout's own placeholder never shows.
    text->setVisible(!key.empty());
    if (!key.empty()) text->setString(NewDataMgr::getInstance()->getXmlStringWithKey(key));
}

void HelpFeqLayer::onTouch() {
    if (closing_) return;
    if (!followUps_.empty()) {
        const int next = followUps_.front();
        // This ending does not pass through close(): it sends the card message, lowers the flag
        // and removes the overlay itself.
        if (next == HelpFeq_Card2_2) {
            CProtocolManager::sendNotificationMsg(msg::kToCard, EProtocolID_CardGuide);
            followUps_.clear();
            closing_ = true;
            NewDataMgr::getInstance()->setGuideState(false);
            runAction(Sequence::create(DelayTime::create(kCloseDelay), RemoveSelf::create()));
            return;
        }
        followUps_.pop_front();
        showText(next);
        return;
    }
    close();
}

bool HelpFeqLayer::onTouchBegan(Touch* touch, Event*) {
    if (closing_) return false;
    // While follow-ups remain, a touch in the gap is handled like any other, so the button cannot
    // fire early. The width test rules out the empty box of a step that points at nothing.
    if (followUps_.empty() && hole_.size.width > 0.f && hole_.containsPoint(touch->getLocation())) {
        onTouch();
        // Refusing the touch lets it travel on to the guided node, and also means no onTouchEnded
        // comes here for it.
        return false;
    }
    return true;
}

void HelpFeqLayer::onTouchEnded(Touch*, Event*) {
    onTouch();
}

void HelpFeqLayer::close() {
    // Set before the delayed removal, so that touches arriving in the meantime are ignored.
    closing_ = true;
    NewDataMgr::getInstance()->setGuideState(false);
    runAction(Sequence::create(DelayTime::create(kCloseDelay), RemoveSelf::create()));
    if (GameSceneMgr::getInstance()->getCurScen() == GameSceneType_Battle)
        GameData::getInstance()->GameResume();
}
