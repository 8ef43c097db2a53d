#pragma once

class MainPlane;

// The card weapons a weapon power-up gives the player plane, each with the damage of its card.
// Each bullet starts where the plane is and belongs to its power-up's colour.
namespace cardweapons {

// Red, card 0: a homing dart, and five small darts fanned from -20 to 20 degrees, each gun
// spinning as it fires.
void addFeibiao(MainPlane* plane, int hurts);
// Red, card 1: a ring of fire around the plane.
void addFireCircle(MainPlane* plane, int hurts);
// Red, card 2: a flower that rises, opens and blows up.
void addFlower(MainPlane* plane, int hurts);
// Blue, card 0: two tigers leaping up the screen, one to each side.
void addCat(MainPlane* plane, int hurts);
// Blue, card 1: two ice missiles, one to each side.
void addMissile(MainPlane* plane, int hurts);
// Blue, card 2: six flying swords.
void addIcePiton(MainPlane* plane, int hurts);
// Yellow, card 0: the big fire dragon.
void addDragon(MainPlane* plane, int hurts);
// Yellow, card 2: a laser from the plane and a sweeping laser at each side.
void addLaser(MainPlane* plane, int hurts);

}  // namespace cardweapons
