#pragma once

#include "game/drops/DropGold.h"

// A skill charge. It is granted when it leaves the scene, collected or not: the HUD counts one
// more skill.
class SkillItem : public DropGold {
public:
    static SkillItem* createWithSpriteFrame(engine::SpriteFrame* frame) { return make<SkillItem>(frame); }

    void OtherDealWhenContact(const BasePro&) override {}
    void DoSomethingBeforeDead() override;
};
