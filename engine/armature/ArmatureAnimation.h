#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;

// The playhead of an armature: which animation, where in it, how fast. Time runs in the
// armature's frames (its frame rate times the play speed times the scheduler's time scale).
// A frame event fires once each time the playhead reaches its frame (an event at frame 0 on
// the first update of a play, and again at each loop).
class ArmatureAnimation {
public:
    enum class MovementEvent { Start, Complete, LoopComplete };
    using FrameEventCallback = std::function<void(Armature* armature, const std::string& event, int frame)>;
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEvent type, const std::string& animation)>;

    explicit ArmatureAnimation(Armature* armature) : armature_(armature) {}

    // Plays animation `index` from its first frame at `speed` (1: as authored). loop: -1 as
    // authored, 0 once, 1 for ever. False (and a log line) for an index it does not have.
    bool playWithIndex(int index, float speed = 1.f, int loop = -1);
    bool play(const std::string& name, float speed = 1.f, int loop = -1);
    // Holds the playhead; the current pose stays.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Holds the current pose and forgets the animation.
    void stop();
    void setSpeedScale(float speed) { speed_ = speed; }
    float getSpeedScale() const { return speed_; }

    int getCurrentMovementIndex() const { return index_; }
    std::string getCurrentMovementName() const;
    // The playhead, in frames.
    float getCurrentFrame() const { return frame_; }
    // Playing and not paused, not ended.
    bool isPlaying() const { return index_ >= 0 && !paused_ && !complete_; }
    // A non-looping animation that has reached its end.
    bool isComplete() const { return complete_; }
    int getMovementCount() const;

    void setFrameEventCallback(FrameEventCallback callback) { onFrameEvent_ = std::move(callback); }
    void setMovementEventCallback(MovementEventCallback callback) { onMovement_ = std::move(callback); }

    // Moves the playhead by dt seconds, poses the bones, then fires what the playhead passed.
    void update(float dt);

private:
    struct Occurrence {
        const FrameEventData* event;  // null: a movement event
        MovementEvent movement;
    };

    const ArmatureAnimationData* current() const;
    void collectEvents(float from, float to, bool fromInclusive);
    void dispatch();

    Armature* armature_;
    int index_ = -1;
    float frame_ = 0.f;
    float speed_ = 1.f;
    bool loop_ = true;
    bool paused_ = false;
    bool complete_ = false;
    bool atStart_ = false;     // nothing played yet since play: frame 0's events are still due
    unsigned generation_ = 0;  // changes with every play, so callbacks that replay cut short the old one
    std::vector<Occurrence> pending_;
    FrameEventCallback onFrameEvent_;
    MovementEventCallback onMovement_;
};

}  // namespace engine
