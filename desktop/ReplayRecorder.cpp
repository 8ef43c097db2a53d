/*
 * Fills a ReplayFile while the game runs. The constructor hooks the dispatcher's input observer,
 * and both that hook and beforeFrame pass through reach, which takes the periodic checks. finish
 * unhooks, adds the end state and writes the text; it has to come after the last frame, since it
 * takes frame() as the run's length.
 */
#include "ReplayRecorder.h"

#include "BattleCheck.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"

ReplayRecorder::ReplayRecorder(ReplayFile file)
    : file_(std::move(file)), startFrame_(engine::Director::getInstance()->getTotalFrames()) {
    // The observer holds this, so the recorder must stay at one address while it is hooked.
    engine::Director::getInstance()->getEventDispatcher()->setInputObserver(
        [this](const engine::InputEvent& e) {
            // Input is delivered before the frame that the director is about to run.
            ReplayFile::Input input;
            input.frame = frame();
            input.event = e;
            reach(input.frame);
            file_.inputs.push_back(input);
        });
}

ReplayRecorder::~ReplayRecorder() {
    engine::Director::getInstance()->getEventDispatcher()->setInputObserver(nullptr);
}

std::uint64_t ReplayRecorder::frame() const {
    return engine::Director::getInstance()->getTotalFrames() - startFrame_;
}

void ReplayRecorder::reach(std::uint64_t frame) {
    // Whichever comes to a frame first, an input or the hook, takes its check; later calls for
    // that frame return here. checkedUpTo_ starts at 0, so frame 0 gets no check.
    if (frame <= checkedUpTo_) return;
    checkedUpTo_ = frame;
    if (frame % ReplayFile::kCheckEvery == 0) file_.checks.push_back({frame, battleCheckValue()});
    // The frame about to run is the last a replay may hold.
    if (frame + 1 == ReplayFile::kMostFrames) {
        // The limit is 216000 frames, so this comes at frame 215999; once that has run the length
        // is 216000, which fromText still accepts.
        engine::logWarning(
            "the recording has reached an hour, the longest a replay may be; the run ends here");
        engine::Director::getInstance()->end();
    }
}

bool ReplayRecorder::finish(const std::string& path) {
    engine::Director::getInstance()->getEventDispatcher()->setInputObserver(nullptr);
    file_.end = {frame(), battleCheckValue()};
    const std::string text = file_.toText();
    if (engine::FileUtils::writeFileAtomically(path, text.data(), text.size())) return true;
    engine::logError("the replay cannot be written to %s", path.c_str());
    return false;
}
