#pragma once

class MainPlane;

// The card weapons a weapon power-up gives the player plane, each with the damage of its card.
namespace cardweapons {

// Red, card 0: five small darts fanned from -20 to 20 degrees, each spinning as it flies.
void addFeibiao(MainPlane* plane, int hurts);
// Blue, card 1: two ice missiles, one to each side.
void addMissile(MainPlane* plane, int hurts);
// The weapons that need bullets the game does not have yet: a line in the log, nothing given.
void addMissing(const char* weapon);

}  // namespace cardweapons
