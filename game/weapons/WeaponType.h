#pragma once

// Which of a plane's gun lists holds a gun.
enum WeaponType : int {
    WeaponType_Main = 0,
    // A temporary higher weapon level: while boost guns are on, the main guns keep quiet.
    WeaponType_Boost = 1,
    // One-shot guns of the power-up pickups.
    WeaponType_Special = 2,
};
