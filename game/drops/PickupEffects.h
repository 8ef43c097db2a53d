#pragma once

#include <string>

// What the player sees when a shield or a skill charge is collected: the "+1" on its HUD
// button and a burst of light on the player plane.
namespace pickupeffects {

// The name of the burst's picture on the effects layer.
constexpr const char* kGlowName = "getItemEffect";

void playerEffectGetShield();
void playerEffectGetSkill();
// The burst: the picture swelling and fading, and its particles, on the effects layer at the
// player plane. Nothing without a plane or an effects layer.
void playEffectGetUserItem(const std::string& picture);

}  // namespace pickupeffects
