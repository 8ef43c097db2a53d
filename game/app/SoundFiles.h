#pragma once

#include <string>
#include <vector>

// The game's sounds (named in AppAssets.h), all Ogg Vorbis files under "Music/".
namespace sounds {

// Every effect, in the order the loading screen preloads them (the two music tracks are not
// among them).
const std::vector<std::string>& preloadedEffects();

// The role selection and unlock voices: each one cuts off whatever effect still sounds.
bool isRoleVoice(const std::string& file);

}  // namespace sounds
