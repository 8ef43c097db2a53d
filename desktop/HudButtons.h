#pragma once

#include <string>

#include "engine/base/Types.h"

// The battle's buttons as a finger finds them: on the screen and taking touches.
namespace hudbuttons {

const std::string& shield();
const std::string& skill();
const std::string& pause();
// The pause dialog's, which closes it.
const std::string& resume();

// The centre of the named button in the running scene, in design points; false when there is
// no such button, or it is hidden or takes no touches.
bool centreOf(const std::string& name, engine::Vec2& centre);

}  // namespace hudbuttons
