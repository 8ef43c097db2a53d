#pragma once

#include "engine/base/Types.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The ways in which gift planes fly across the screen, by index.
class EnterAction {
public:
    static constexpr int kFirstEntry = 9;
    static constexpr int kLastEntry = 18;

    EnterAction();

    // Places the plane where entry `index` starts and returns the entry's movement for the caller
    // to run; null (the plane left where it is) for an index that has no entry.
    engine::FiniteTimeAction* AddEnemyActionByIdx(int index, engine::Node* plane) const;

private:
    engine::Size windowSize_;
};
