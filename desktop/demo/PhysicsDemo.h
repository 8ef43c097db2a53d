#pragma once

namespace engine {
class Scene;
}

// A physics scene that runs by itself, drawn with the physics debug drawing: the battle's walls
// and screen edges, a stream of bullets that bounce off the walls and of bullets that fly
// straight and die on the planes or the screen edge, and a few planes sweeping across.
engine::Scene* createPhysicsDemoScene();
