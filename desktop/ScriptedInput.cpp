#include "ScriptedInput.h"

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"

void ScriptedInput::beforeFrame(std::uint64_t frame) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    for (std::size_t i = 0; i < drags_.size(); ++i) {
        const CommandLine::Drag& d = drags_[i];
        if (frame < d.startFrame || frame > d.endFrame) continue;
        float t = static_cast<float>(frame - d.startFrame) / static_cast<float>(d.endFrame - d.startFrame);
        engine::Vec2 at(d.fromX + (d.toX - d.fromX) * t, d.fromY + (d.toY - d.fromY) * t);
        const int id = static_cast<int>(i);
        if (frame == d.startFrame) {
            input->touchBegan(id, at);
        } else if (frame == d.endFrame) {
            input->touchEnded(id, at);
        } else {
            input->touchMoved(id, at);
        }
    }
    for (const CommandLine::KeyHold& k : keys_) {
        if (frame == k.startFrame) controls_.press(k.control);
        if (frame == k.endFrame) controls_.release(k.control);
    }
}
