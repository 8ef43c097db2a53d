/*
 * Turns a trajectory into actions on the plane: each leg becomes one sequence whose last step
 * calls back for the next, so only one leg runs at a time. The first pass walks legs_ and copies
 * what follows the loop mark into loopLegs_; the endless part then walks that copy. Building a
 * leg's actions also records in noEvent_ whether it had no fire events, which later picks the
 * drift speed.
 */
#include "game/planes/TrackManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "game/planes/EnemyPlane.h"
#include "game/planes/EnemyPlaneController.h"

using namespace engine;

// The manager comes back autoreleased, so the caller must retain it. An unknown trajectory leaves
// legs_ empty, and the plane then gets neither a curve nor a drift.
TrackManager* TrackManager::create(EnemyPlane* plane, const std::string& trajectoryId) {
    auto* manager = new TrackManager();
    manager->plane_ = plane;
    const EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    if (const TrajectoryConfigDataList* legs =
            runner ? runner->getTrajectoryConfigDataFromId(trajectoryId) : nullptr)
        manager->legs_ = legs->legs;
    manager->autorelease();
    return manager;
}

void TrackManager::startAction() {
    if (legs_.size() == 1) plane_->setIsSingleLegTrack(true);
    OnceTrackAction();
}

void TrackManager::OnceTrackAction() {
    if (legs_.empty()) return;
    // The first pass is over. Without loop legs, or with a loop that would take no time, the plane
    // is let go.
    if (nextLeg_ >= legs_.size()) {
        if (loopLegs_.empty() || !loopTakesTime()) {
            drift();
        } else {
            nextLoopLeg_ = 0;
            LoopTrackAction();
        }
        return;
    }
    const Leg& leg = legs_[nextLeg_++];
    // The leg is copied before its own mark is read, so the marked leg itself stays out of the
    // loop. With legs A, B (marked), C, D the plane flies A B C D and then C D C D. A mark on the
    // last leg leaves the loop empty.
    if (isLooping_) loopLegs_.push_back(leg);
    if (leg->isLoop) isLooping_ = true;
    runTrackAction(*leg, [this] { OnceTrackAction(); });
}

void TrackManager::LoopTrackAction() {
    if (nextLoopLeg_ >= loopLegs_.size()) nextLoopLeg_ = 0;
    runTrackAction(*loopLegs_[nextLoopLeg_++], [this] { LoopTrackAction(); });
}

bool TrackManager::loopTakesTime() const {
    for (const Leg& leg : loopLegs_) {
        if (leg->time > 0 || leg->stayTime > 0) return true;
        for (const RefPtr<EventInfoObj>& event : leg->eventList)
            if (event->eventTime > 0) return true;
    }
    // It would come round again within the same frame, for ever.
    logWarning("a trajectory loops over legs that take no time; the plane drifts away instead");
    return false;
}

bool TrackManager::TimeCompare(const EventInfoObj* a, const EventInfoObj* b) {
    return a->eventTime > b->eventTime;
}

// The callback holds a bare pointer to this manager, so the plane that runs the action must keep
// the manager for as long.
void TrackManager::runTrackAction(const TrajectoryConfigData& leg, std::function<void()> then) {
    plane_->runAction(Sequence::create(getBezierActions(leg.pointList, leg.eventList, leg.time, leg.stayTime),
                                       CallFunc::create(std::move(then))));
}

FiniteTimeAction* TrackManager::getBezierActions(const std::vector<Vec2>& points,
                                                 const std::vector<RefPtr<EventInfoObj>>& events, float time,
                                                 float stayTime) {
    // The loader refuses legs of fewer points; a leg made some other way keeps its place still.
    BezierConfig curve;
    if (points.size() >= TrajectoryConfigData::kCurvePoints) {
        curve.controlPoint1 = points[0];
        curve.controlPoint2 = points[1];
        curve.endPosition = points[2];
    }
    std::vector<FiniteTimeAction*> steps{BezierBy::create(time, curve)};
    auto fire = [this] { ActionFuncND(); };
    if (events.empty()) {
        // Nothing sets this back, so one leg without events is enough for the fast drift. Such a
        // leg still opens fire once, right after its curve.
        noEvent_ = true;
        steps.push_back(CallFunc::create(fire));
        return Sequence::create(steps);
    }
    std::vector<const EventInfoObj*> ordered;
    for (const RefPtr<EventInfoObj>& event : events) ordered.push_back(event.get());
    // The stable sort keeps events of equal time in the order the trajectory lists them.
    std::stable_sort(ordered.begin(), ordered.end(), TimeCompare);
    // The delays add up. Events with times 1 and 3 are sorted to 3, 1 and fire 3 and 4 seconds
    // after the curve ends.
    for (const EventInfoObj* event : ordered) {
        steps.push_back(DelayTime::create(event->eventTime));
        steps.push_back(CallFunc::create(fire));
    }
    steps.push_back(DelayTime::create(stayTime));
    return Sequence::create(steps);
}

void TrackManager::ActionFuncND() {
    if (plane_->getIsMoveIn()) plane_->setIsMoveIn(false);
    plane_->StartFire();
}

void TrackManager::drift() {
    if (PhysicsBody* body = plane_->getPhysicsBody())
        body->setVelocity(Vec2(0.f, -(noEvent_ ? kDriftAfterNoEvent : kDriftAfterEvents)));
}
