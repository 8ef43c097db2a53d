#pragma once

#include "engine/scene/Layer.h"

// The caption that opens the screen-clear skill and starts the role's strike. The caption's
// pictures and slow motion come with the skills; this one starts the strike at once.
class SpecialSkillTips : public engine::Layer {
public:
    static SpecialSkillTips* create(int role);
    using engine::Layer::init;
    bool init(int role);
    void onEnter() override;

    void StartSpecialSkill(int role);
    void removeMe();

private:
    int role_ = 1;
};
