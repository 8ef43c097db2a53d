#pragma once

#include <functional>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"

namespace engine {

// The commonest timer of the game: wait, then call.
inline Sequence* callAfter(float seconds, std::function<void()> fn) {
    return Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(fn)));
}

}  // namespace engine
