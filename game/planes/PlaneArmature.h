#pragma once

#include <string>

#include "engine/armature/Armature.h"

class EnemyPlane;

// The skeletal skin of an enemy plane. Animation 0 is the rest loop, 1 the shot and 2 the dive
// of the hovering attackers; the shot's frame event "shoot" arms the plane's barrages, and the
// event "end" of the shot or the dive puts the rest loop back.
class PlaneArmature : public engine::Armature {
public:
    static constexpr int kRestAnimation = 0;
    static constexpr int kShootAnimation = 1;
    static constexpr int kHackAnimation = 2;

    // Null for an armature that is not registered.
    static PlaneArmature* create(const std::string& name, EnemyPlane* plane);

    void setPlaneTarget(EnemyPlane* plane) { plane_ = plane; }
    EnemyPlane* getPlaneTarget() const { return plane_; }
    void playRestAnimation(int index = kRestAnimation);
    void playShootAnimation(int index = kShootAnimation);
    void playHackAnimation(int index = kHackAnimation);
    // The shot has come to its "shoot" frame: the plane's barrages are armed.
    void StartShoot();

private:
    void onFrameEvent(const std::string& event);

    EnemyPlane* plane_ = nullptr;  // the parent
};
