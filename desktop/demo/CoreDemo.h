#pragma once

namespace engine {
class Scene;
}

// A scene that exercises the engine core: sprites, actions, eases, a Chinese label, digit
// labels, a clipping node, progress timers, shapes and touch (drag the ship).
engine::Scene* createCoreDemoScene();
