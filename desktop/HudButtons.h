#pragma once

#include "engine/base/Types.h"

// The battle HUD's buttons as a finger finds them: shown and taking touches.
namespace hudbuttons {

constexpr const char* kShield = "ButtonHuDun";
constexpr const char* kSkill = "ButtonDaZhao";
constexpr const char* kPause = "ButtonMenu";

// The centre of the named button of the HUD, in design points; false when there is no HUD or
// the button is hidden or takes no touches.
bool centreOf(const char* name, engine::Vec2& centre);

}  // namespace hudbuttons
