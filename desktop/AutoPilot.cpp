/*
 * Plays the battle one frame at a time: beforeFrame() ends a tap that is due, lets a widget over
 * the battle take precedence, and otherwise turns the units into a PilotView, has planPilotMove()
 * choose a target and drags the finger towards it. A contact that is close at hand may add a tap
 * on a HUD button. Taps span several frames, so their counters and position are kept in members
 * and endTap() has to run first in each frame. Speeds come from comparing unit positions with
 * those of the frame before, which is why that memory is dropped whenever the flying is
 * interrupted.
 */
#include "AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "BattleUnits.h"
#include "HudButtons.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/NodeSearch.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/BuyFuHuo.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/MenuAssets.h"
#include "game/planes/MainPlane.h"

using engine::Vec2;

namespace {

// The plane's own drag factor: it moves 1.1 times the finger.
constexpr float kDragFactor = 1.1f;

// Half the smaller side of the picture, or for units drawn by their children (armatures) the
// radius of a disc as large as their body.
float radiusOf(const engine::Node& node, const engine::PhysicsBody& body) {
    // The scales are taken without sign because a mirrored node has a negative one. A body area of
    // 314 gives a disc of radius 10, and the larger of the two estimates wins, so a node without a
    // size of its own still gets a radius.
    const engine::Size size = node.getContentSize();
    const float picture =
        0.5f * std::min(size.width * std::fabs(node.getScaleX()), size.height * std::fabs(node.getScaleY()));
    double area = 0;
    for (const engine::PhysicsShape* shape : body.getShapes()) area += shape->getArea();
    return std::max(picture, static_cast<float>(std::sqrt(area / 3.14159265358979)));
}

}  // namespace

PilotView AutoPilot::look(const MainPlane& plane) {
    using namespace contactmasks;
    PilotView view;
    view.plane = plane.convertToWorldSpaceAR(Vec2());
    // Rect takes a corner and a size, so the plane's limits are turned into differences.
    view.bounds = engine::Rect(plane.getMinX(), plane.getMinY(), plane.getMaxX() - plane.getMinX(),
                               plane.getMaxY() - plane.getMinY());

    // A plane nothing can hurt (god mode) has nothing to dodge: it spends its time shooting.
    const bool untouchable = plane.getIsInvincibleAbsolutely() != 0;
    seenNow_.clear();
    for (const PhysicsUnit* unit : battleUnits()) {
        const engine::PhysicsBody* body = unit->getPhysicsBody();
        // The screen edges share a bit with everything; they are no enemy of the plane.
        if (!body || unit == &plane || unit->isDead() || body->getCategoryBitmask() == kScreenEdge) continue;
        PilotView::Thing thing;
        thing.at = unit->convertToWorldSpaceAR(Vec2());
        thing.radius = radiusOf(*unit, *body);
        seenNow_[unit] = thing.at;
        auto before = lastSeen_.find(unit);
        // Points moved since the last frame, the same unit of time the planner's step uses. A unit
        // seen for the first time keeps the velocity a Thing starts with.
        if (before != lastSeen_.end()) thing.velocity = thing.at - before->second;
        const std::uint32_t category = body->getCategoryBitmask();
        const bool touchesPlane = (body->getContactTestBitmask() & kMainPlane) != 0;
        // An enemy plane is listed here even when it cannot touch the player, since it is still a
        // target; if it can, it is listed among the threats as well.
        if (category & kEnemyPlane) {
            PilotView::Thing enemy = thing;
            enemy.health = unit->getCurHp();
            view.enemies.push_back(enemy);
        }
        if ((category & (kEnemyPlane | kEnemyBullet | kEnemyBouncer)) && touchesPlane && !untouchable)
            view.threats.push_back(thing);
        if ((category & kDrop) && touchesPlane) view.pickups.push_back(thing);
    }
    // This frame's places become the ones to compare with; the old map is emptied at the next
    // look.
    lastSeen_.swap(seenNow_);
    return view;
}

void AutoPilot::beforeFrame() {
    // Runs ahead of the early returns below, so a tap is released and its pause counts down even
    // while a widget is up or the game is paused.
    endTap();
    if (answerWidgets()) {
        finger_.lift();
        // Old places would give false speeds after a gap: a unit moving 5 points a frame, seen
        // again after 60 frames, would seem to move 300 in one.
        lastSeen_.clear();
        return;
    }
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    if (!plane || !UIController::getInstance()->getPhysicsLayer() ||
        GameData::getInstance()->isGamePaused() || !plane->getTouchAble()) {
        finger_.lift();
        lastSeen_.clear();
        return;
    }
    const PilotView view = look(*plane);
    // The plane can go 20 * 1.1 = 22 points in a frame, the finger's limit times the drag factor.
    const PilotDecision decision = planPilotMove(view, kFingerSpeed * kDragFactor);
    drag(decision.target - view.plane);
    if (decision.framesToContact <= kEmergencyFrames && !plane->getIsInvincible() && !plane->getProtect())
        callForHelp();
}

void AutoPilot::callForHelp() {
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    // One tapping finger serves all taps, so a call is dropped while it is down or pausing.
    // Nothing is queued; the next frame judges the danger afresh.
    if (!hud || tapDown_ > 0 || tapWait_ > 0) return;
    const std::string* name = hud->shieldIsEnough()  ? &hudbuttons::shield()
                              : hud->skillIsEnough() ? &hudbuttons::skill()
                                                     : nullptr;
    // centreOf() is handed `tapAt_` to fill, and the tap happens only when it returns true.
    if (name && hudbuttons::centreOf(*name, tapAt_)) tap();
}

bool AutoPilot::answerWidgets() {
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    auto* guide = hud ? dynamic_cast<HelpFeqLayer*>(hud->getChildByName(HelpFeqLayer::kName)) : nullptr;
    engine::Node* revive = hud ? hud->getChildByName(BuyFuHuo::kName) : nullptr;
    engine::Node* widget = guide ? static_cast<engine::Node*>(guide) : revive;
    if (!widget) {
        widget_ = nullptr;
        return false;
    }
    // Counts from 0 on the first frame a widget is seen and starts over when another takes its
    // place. The pointer is only compared here.
    widgetFrames_ = widget == widget_ ? widgetFrames_ + 1 : 0;
    widget_ = widget;
    // The count has already moved on, so the frames of a tap are part of it.
    if (tapDown_ > 0) return true;
    if (guide && widgetFrames_ == kReadFrames) {
        // What the pointer points at, or anywhere when it points at nothing.
        if (engine::Node* target = guide->getGuidedNode()) {
            tap(*target);
        } else {
            // Starting at -4 makes the count reach 0 on the frame the finger lifts, so the next
            // text gets its full 45 frames.
            tap(*guide);
        }
        // The next text of the same step is read again.
        widgetFrames_ = -kTapFrames;
    } else if (revive && widgetFrames_ == kDeclineReviveFrames) {
        // The count equals the limit on a single frame, so the offer gets one attempt at closing.
        if (engine::Node* close = engine::ui::findNodeByName(revive, menuassets::kReviveClose.name()))
            tap(*close);
    }
    return true;
}

void AutoPilot::tap(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    // The centre is taken in the node's own space, from its lower left corner, and then converted,
    // so scaling and parents are accounted for.
    tapAt_ = node.convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
    tap();
}

void AutoPilot::tap() {
    // The touch stays down after this call; endTap() lifts it at the same `tapAt_`, which
    // therefore must not change in between.
    engine::Director::getInstance()->getEventDispatcher()->touchBegan(kTapFinger, tapAt_);
    tapDown_ = kTapFrames;
}

void AutoPilot::endTap() {
    if (tapWait_ > 0) --tapWait_;
    // Leaves when no tap is running or the one running has frames left. The pause is set after its
    // own countdown above, so it lasts its full length.
    if (tapDown_ == 0 || --tapDown_ > 0) return;
    engine::Director::getInstance()->getEventDispatcher()->touchEnded(kTapFinger, tapAt_);
    tapWait_ = kTapPause;
}

void AutoPilot::drag(const Vec2& step) {
    // A wish to move the plane 33 points asks for 30 of the finger, which is cut to 20 and moves
    // the plane 22. The direction is kept, and a zero step is never divided by its length.
    Vec2 move = step * (1.f / kDragFactor);
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    if (length > kFingerSpeed) move = move * (kFingerSpeed / length);
    finger_.move(move);
}
