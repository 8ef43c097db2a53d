#pragma once

#include <string>
#include <vector>

// The game's sounds, all Ogg Vorbis files under "Music/".
namespace sounds {

constexpr const char* kMenuMusic = "Music/Music_Bg.ogg";
constexpr const char* kBattleMusic = "Music/Music_Bg_Play.ogg";

// Every effect, in the order the loading screen preloads them (the two music tracks are not
// among them).
const std::vector<std::string>& preloadedEffects();

// One of the five blasts of a plane dying ("Music/Music_PlDead1.ogg" to "...5.ogg"), 1 to 5.
constexpr int kPlaneDeathSounds = 5;
std::string planeDeathSound(int number);

// The role selection and unlock voices: each one cuts off whatever effect still sounds.
bool isRoleVoice(const std::string& file);

}  // namespace sounds
