#include "game/planes/EnterAction.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// A point given as shares of the window size plus fixed offsets: (w W + x, h H + y).
struct ScreenPoint {
    float w, x, h, y;

    Vec2 on(const Size& window) const { return Vec2(w * window.width + x, h * window.height + y); }
};

enum class Movement {
    Bezier,      // a cubic curve relative to the start: control 1, control 2, end
    JumpAcross,  // a straight move (point 0) with hops (by point 1) on the way
};

struct Entry {
    int index;
    ScreenPoint start;
    Movement movement;
    float seconds;
    ScreenPoint points[3];
};

constexpr float kJumpHeight = 100.f;
constexpr int kJumps = 3;

// Every entry starts just off one side of the screen (or above it) and leaves by another.
const Entry kEntries[] = {
    {9, {1, 100, 0.95f, 0}, Movement::Bezier, 5, {{-1, 0, -0.2f, 0}, {-0.6f, 0, -0.6f, 0}, {0, 0, -0.4f, 0}}},
    {10, {1, 100, 0.4f, 0}, Movement::Bezier, 5, {{-1, 0, 0.2f, 0}, {-0.6f, 0, 0.6f, 0}, {0, 0, 0.4f, 0}}},
    {11, {0, -100, 0.9f, 0}, Movement::Bezier, 5, {{1, 0, -0.2f, 0}, {0.6f, 0, -0.6f, 0}, {0, 0, -0.4f, 0}}},
    {12, {0, -100, 0.4f, 0}, Movement::Bezier, 5, {{1, 0, 0.2f, 0}, {0.6f, 0, 0.6f, 0}, {0, 0, 0.4f, 0}}},
    {13,
     {1, 100, 0.8f, 0},
     Movement::Bezier,
     5,
     {{-0.5f, -150, -0.5f, 0}, {-1, -200, 0, 0}, {-1, -500, 0, 0}}},
    {14, {0, -100, 0.8f, 0}, Movement::Bezier, 5, {{0.5f, 150, -0.5f, 0}, {1, 200, 0, 0}, {1, 500, 0, 0}}},
    {15, {0, 100, 1, 100}, Movement::Bezier, 6, {{0.5f, 0, -1.3f, 0}, {1, -200, 0, 0}, {1, -200, 0, 500}}},
    {16, {1, -100, 1, 100}, Movement::Bezier, 6, {{-0.5f, 0, -1.3f, 0}, {-1, 200, 0, 0}, {-1, 200, 0, 500}}},
    {17, {1, 100, 0.5f, 0}, Movement::JumpAcross, 5, {{-1, -200, 0, 0}, {0, 0, 0, -50}, {}}},
    {18, {0, -100, 0.5f, 0}, Movement::JumpAcross, 5, {{1, 200, 0, 0}, {0, 0, 0, -50}, {}}},
};

const Entry* findEntry(int index) {
    for (const Entry& entry : kEntries) {
        if (entry.index == index) return &entry;
    }
    return nullptr;
}

}  // namespace

EnterAction::EnterAction() : windowSize_(Director::getInstance()->getWinSize()) {}

FiniteTimeAction* EnterAction::AddEnemyActionByIdx(int index, Node* plane) const {
    const Entry* entry = findEntry(index);
    if (!entry || !plane) return nullptr;
    plane->setPosition(entry->start.on(windowSize_));
    if (entry->movement == Movement::JumpAcross) {
        return Spawn::create(
            MoveBy::create(entry->seconds, entry->points[0].on(windowSize_)),
            JumpBy::create(entry->seconds, entry->points[1].on(windowSize_), kJumpHeight, kJumps));
    }
    BezierConfig curve;
    curve.controlPoint1 = entry->points[0].on(windowSize_);
    curve.controlPoint2 = entry->points[1].on(windowSize_);
    curve.endPosition = entry->points[2].on(windowSize_);
    return BezierBy::create(entry->seconds, curve);
}
