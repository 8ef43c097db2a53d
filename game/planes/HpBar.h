#pragma once

#include "engine/scene/Sprite.h"

// The small health bar over a plane. Its bar and its filling come with the plane base; until then
// it is a picture that can be hidden.
class HpBar : public engine::Sprite {
public:
    void SetHpBarVisible(bool visible) { setVisible(visible); }
};
