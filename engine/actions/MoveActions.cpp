/*
 * Moves a node along a line, a series of hops, a Bezier curve or a spline. Starting records the
 * node's position, and each update computes an offset from the progress alone and adds it to that
 * base. Before doing so, it compares the node's position with the one written last time and keeps
 * the difference, which is how outside movement survives. The variants with a fixed destination
 * turn it into an offset when they start, then use the update of their base class.
 */
#include "engine/actions/MoveActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The four weights add up to 1, so t = 0 gives a and t = 1 gives d.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---- MoveBy / MoveTo ----

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->autorelease();
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    Vec2 current = target_->getPosition();
    // Moves the base by whatever others added since the last update. With delta 100, t = 0.5
    // writes 50; if something else then adds 10, the base becomes 10 and t = 0.6 writes 70.
    start_ += current - previous_;
    Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->end_ = position;
    a->autorelease();
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    // The base class must run first to record the start. The delta is worked out on each start, so
    // the action can run again from another place.
    MoveBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// ---- JumpBy / JumpTo ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->height_ = height;
    // Zero or negative counts become one jump.
    a->jumps_ = std::max(1, jumps);
    a->autorelease();
    return a;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, the top of the first hop.
    float frac = std::fmod(t * jumps_, 1.f);
    // Puts the node on the ground at the end, leaving only delta_.
    if (t >= 1.f) frac = 0.f;
    // 4 * frac * (1 - frac) is 0 at both ends of a hop and 1 in the middle, so height_ is the peak
    // above the straight line.
    float y = height_ * 4.f * frac * (1.f - frac) + delta_.y * t;
    float x = delta_.x * t;
    Vec2 current = target_->getPosition();
    start_ += current - previous_;
    Vec2 next = start_ + Vec2(x, y);
    target_->setPosition(next);
    previous_ = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->initWithDuration(duration);
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = std::max(1, jumps);
    a->autorelease();
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// ---- BezierBy / BezierTo ----

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->initWithDuration(duration);
    a->config_ = config;
    a->autorelease();
    return a;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    // The curve starts at 0 because the control points are relative to the start position.
    float x = bezierAt(0.f, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t);
    float y = bezierAt(0.f, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t);
    Vec2 current = target_->getPosition();
    start_ += current - previous_;
    Vec2 next = start_ + Vec2(x, y);
    target_->setPosition(next);
    previous_ = next;
}

// Swaps the control points and measures everything from the old end. End (10, 0) with controls (2,
// 5) and (8, 5) becomes end (-10, 0) with controls (-2, 5) and (-8, 5).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -config_.endPosition;
    r.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    r.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    return create(getDuration(), r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->initWithDuration(duration);
    a->toConfig_ = config;
    a->autorelease();
    return a;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 p = target->getPosition();
    // Only the relative config_ is rewritten; toConfig_ keeps the absolute points for later starts
    // and clones.
    config_.controlPoint1 = toConfig_.controlPoint1 - p;
    config_.controlPoint2 = toConfig_.controlPoint2 - p;
    config_.endPosition = toConfig_.endPosition - p;
}

// ---- CardinalSplineBy ----

Vec2 CardinalSplineBy::splineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                                float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    // Tension scales the pull of the neighbouring points: 0 gives s = 0.5, and 1 gives s = 0,
    // which makes each segment straight. For any tension the result is p1 at t = 0 and p2 at t =
    // 1.
    float s = (1.f - tension) / 2.f;
    float b1 = s * ((-t3 + (2.f * t2)) - t);
    float b2 = s * (-t3 + t2) + (2.f * t3 - 3.f * t2 + 1.f);
    float b3 = s * (t3 - 2.f * t2 + t) + (-2.f * t3 + 3.f * t2);
    float b4 = s * (t3 - t2);
    return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension) {
    auto* a = new CardinalSplineBy();
    a->initWithDuration(duration);
    a->points_ = points;
    // Keeps at least one point, which update() and reverse() rely on when they index the list or
    // take its last element.
    if (a->points_.empty()) a->points_.push_back(Vec2());
    a->tension_ = tension;
    a->autorelease();
    return a;
}

void CardinalSplineBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
    accumulated_ = Vec2();
}

void CardinalSplineBy::update(float t) {
    if (!target_) return;
    const int count = static_cast<int>(points_.size());
    int p;
    float lt;
    // A single point has no segments, and dividing by count - 1 would divide by zero. At the end
    // every lookup that matters falls on the last point.
    if (count == 1 || t >= 1.f) {
        p = count - 1;
        lt = 1.f;
    } else {
        float segment = 1.f / (count - 1);
        // With 5 points a segment is 0.25, so t = 0.6 gives p = 2 and lt = 0.4. The cap keeps
        // rounding near the end from stepping past the last segment.
        p = std::min(count - 2, static_cast<int>(t / segment));
        lt = (t - segment * p) / segment;
    }
    // Repeats the first or last point where the curve needs a neighbour beyond the list.
    auto at = [&](int i) { return points_[std::clamp(i, 0, count - 1)]; };
    Vec2 local = splineAt(at(p - 1), at(p), at(p + 1), at(p + 2), tension_, lt);

    Vec2 current = target_->getPosition();
    // Outside movement is summed separately here, and start_ stays fixed during the run.
    accumulated_ += current - previous_;
    Vec2 next = start_ + local + accumulated_;
    target_->setPosition(next);
    previous_ = next;
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    // Walk the same path backwards: offsets relative to the last point, in reverse order.
    std::vector<Vec2> reversed;
    const Vec2 last = points_.back();
    // (0, 0), (10, 0), (10, 5) becomes (0, 0), (0, -5), (-10, -5).
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) reversed.push_back(*it - last);
    return create(getDuration(), reversed, tension_);
}

}  // namespace engine
