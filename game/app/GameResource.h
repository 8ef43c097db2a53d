#pragma once

#include <string>

#include "engine/base/Ref.h"

// A picture for a sprite: one named frame, or a frame sequence "<stem>_1.png" ... with its
// timing (DrawSpriteUtil shows it).
class GameResource : public engine::Ref {
public:
    enum Kind { Kind_Frame = 1, Kind_Sequence = 2 };

    // `loops` below 1 means forever; it is kept as a whole number.
    static GameResource* create(int kind, const std::string& name, int frameCount, float delayPerUnit,
                                float loops, bool restoreFrame);

    int getKind() const { return kind_; }
    // The frame name of a single frame, the stem of a sequence.
    const std::string& getName() const { return name_; }
    int getFrameCount() const { return frameCount_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    int getLoops() const { return loops_; }
    // The sprite goes back to the frame it showed before once the sequence ends.
    bool getRestoreFrame() const { return restoreFrame_; }

private:
    GameResource() = default;

    int kind_ = Kind_Frame;
    std::string name_;
    int frameCount_ = 0;
    float delayPerUnit_ = 0.f;
    int loops_ = 0;
    bool restoreFrame_ = false;
};
