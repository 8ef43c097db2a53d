#pragma once

#include "game/drops/DropGold.h"

// A shield charge. It is granted when it leaves the scene, collected or not: the HUD counts one
// more shield and a plane without a shield raises one at once.
class ShieldItem : public DropGold {
public:
    static ShieldItem* createWithSpriteFrame(engine::SpriteFrame* frame) { return make<ShieldItem>(frame); }

    void OtherDealWhenContact(const BasePro&) override {}
    void DoSomethingBeforeDead() override;
};
