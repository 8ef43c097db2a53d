#pragma once

#include "engine/scene/Layer.h"

// The resume countdown: a dimmed screen that counts 3, 2, 1 over three seconds while the battle
// stays paused, then resumes it and fires what it was opened for. It takes every touch and keeps
// the back key off meanwhile.
class PauseLayer : public engine::LayerColor {
public:
    enum ActivateTag {
        ActivateTag_None = 0,    // the battle only resumes
        ActivateTag_Revive = 1,  // the player plane comes back
        ActivateTag_Skill = 2,   // the screen-clear skill fires
        ActivateTag_Shield = 3,  // the shield goes up
    };
    static constexpr int kStartNumber = 3;
    static constexpr float kSeconds = 3.f;
    static constexpr int kSceneZ = 10000;

    static PauseLayer* create() { return engine::createAndInit<PauseLayer>(); }
    // A countdown of that type on the running scene.
    static PauseLayer* addToRunningScene(int activateType);
    bool init() override;
    void onEnter() override;

    int getActivateType() const { return activateType_; }
    void setActivateType(int type) { activateType_ = type; }
    // The number the next tick shows.
    int getNumber() const { return number_; }

    // The end of the countdown.
    void ResumeGame();

private:
    void showNumber();

    int activateType_ = ActivateTag_None;
    int number_ = kStartNumber;
};
