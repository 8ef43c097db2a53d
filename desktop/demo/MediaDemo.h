#pragma once

namespace engine {
class Scene;
}

// A scene that exercises the engine's media: a layout of widgets (buttons, a check box, a digit
// counter, a loading bar, a page view, a scroll view) with a particle fire, and an armature
// that flies, shoots a particle burst when "Shoot" is pressed and logs its frame events. Its
// files are under "demo/" in the Resources; its pictures are drawn in code.
engine::Scene* createMediaDemoScene();
