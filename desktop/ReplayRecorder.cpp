#include "ReplayRecorder.h"

#include "BattleCheck.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"

void ReplayRecorder::start() {
    engine::Director::getInstance()->getEventDispatcher()->setInputObserver(
        [this](const engine::InputEvent& e) {
            // Input is delivered before the frame that the director is about to run.
            ReplayFile::Input input;
            input.frame = engine::Director::getInstance()->getTotalFrames();
            input.event = e;
            reach(input.frame);
            file_.inputs.push_back(input);
        });
}

void ReplayRecorder::beforeFrame(std::uint64_t frame) {
    reach(frame);
}

void ReplayRecorder::reach(std::uint64_t frame) {
    if (frame <= checkedUpTo_) return;
    checkedUpTo_ = frame;
    if (frame % ReplayFile::kCheckEvery == 0) file_.checks.push_back({frame, battleCheckValue()});
}

bool ReplayRecorder::finish(std::uint64_t framesRun, const std::string& path) {
    engine::Director::getInstance()->getEventDispatcher()->setInputObserver(nullptr);
    file_.end = {framesRun, battleCheckValue()};
    const std::string text = file_.toText();
    if (engine::FileUtils::writeFileAtomically(path, text.data(), text.size())) return true;
    engine::logError("the replay cannot be written to %s", path.c_str());
    return false;
}
