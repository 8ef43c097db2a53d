#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen. It covers the whole design area; its position is its origin.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    Scene() = default;

};

}  // namespace engine
