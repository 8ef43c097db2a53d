/*
 * Declares interval actions that change a node's position over time. The relative ones store an
 * offset or path and can be reversed. The ones with a fixed destination derive from them, keep the
 * absolute goal and convert it to a relative one in startWithTarget(), so they need the node
 * before their path is known. The state shared by the updates is the base position and the
 * position last written, both of which are set on start.
 */
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// Movement actions stack: a change of the target's position made by anything else while the
// action runs is kept and added to, so two moves at once combine.

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(getDuration(), delta_); }
    MoveBy* reverse() const override { return create(getDuration(), -delta_); }

protected:
    // Total movement over the action. MoveTo overwrites it on each start.
    Vec2 delta_;
    // Base the offset is added to; it shifts when something else moves the node.
    Vec2 start_;
    // Position written by the last update, or the start position before the first one. It must
    // always match what was set, or the action would take its own movement for someone else's.
    Vec2 previous_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(getDuration(), end_); }
    // The starting point is not known in advance, so there is no reverse. Callers must allow for
    // null.
    MoveTo* reverse() const override { return nullptr; }

private:
    // Absolute goal, reached exactly only if nothing else moves the node: with a goal of 100 from
    // 0, an outside push of 10 makes it end at 110.
    Vec2 end_;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(getDuration(), delta_, height_, jumps_); }
    // Only the travel is negated; the hops still rise by the same height.
    JumpBy* reverse() const override { return create(getDuration(), -delta_, height_, jumps_); }

protected:
    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    // Copies the goal and not delta_, which belongs to one particular start.
    JumpTo* clone() const override { return create(getDuration(), end_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

// Cubic Bezier: from the start through two control points to the end point.
struct BezierConfig {
    // For BezierBy the three points are relative to the node's start; for BezierTo they are
    // absolute.
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override { return create(getDuration(), config_); }
    BezierBy* reverse() const override;

protected:
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override { return create(getDuration(), toConfig_); }
    BezierTo* reverse() const override { return nullptr; }

private:
    // The points as the caller gave them. The inherited config_ holds their relative form once
    // started.
    BezierConfig toConfig_;
};

// Cardinal spline through points given relative to the start position.
class CardinalSplineBy : public ActionInterval {
public:
    // The first point is where the path begins, so it is normally (0, 0); any other value makes
    // the node jump there on the first update.
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    CardinalSplineBy* clone() const override { return create(getDuration(), points_, tension_); }
    CardinalSplineBy* reverse() const override;
    const std::vector<Vec2>& getPoints() const { return points_; }

    // The point at local parameter t in [0, 1] between p1 and p2.
    static Vec2 splineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                         float t);

private:
    std::vector<Vec2> points_;
    float tension_ = 0.f;
    Vec2 start_;
    Vec2 previous_;
    // Sum of outside movement since the start, reset on each start.
    Vec2 accumulated_;
};

}  // namespace engine
