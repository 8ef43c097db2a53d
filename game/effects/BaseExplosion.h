#pragma once

#include <functional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "game/effects/EffectAssets.h"

class BasePlane;
class SingleExpl;

// Takes a destroyed plane apart: a node the owner adds to the plane before calling
// StartExplosion. Its blasts sit around the middle of the plane; the plane goes when the
// explosion is over (or, without a plane, the node itself).
class BaseExplosion : public engine::Node {
public:
    // The action that removes the plane.
    static constexpr int kRemovePlaneTag = 150929;
    static constexpr int kParticleFiles = effectassets::kExplosionParticles;

    // When and how one of the kit's particle files plays.
    struct ParticleCue {
        int number;
        float delay, scale;
        int z;
    };

    void setPlane(BasePlane* plane) { plane_ = plane; }
    BasePlane* getPlane() const { return plane_; }

    // Disarms the plane: its actions stop, nothing bumps into it, it hurts nothing and its health
    // bar goes. Subclasses then blow it up.
    virtual void StartExplosion();

    // The plane dies after t seconds.
    void RemovePlaneAfterTime(float t);
    void PlaneDeath();
    // A blast at the position: on the physics layer (the position in its space), or on this
    // node at z-order 5.
    SingleExpl* CommonExpl(const engine::Vec2& position, float delay, bool withParticle, bool onPhysicsLayer);
    // Ten blasts in a ring around the centre, each a little late and a little off in size.
    void OneExplosionCircle(float radius, float delay, float scale, const engine::Vec2& centre);
    // n points up the length of the plane, bottom first.
    std::vector<engine::Vec2> getGroupExpl(int n) const;
    // After delay seconds, particle file number `number` (1 to 9) of the explosion kit in a
    // holder node of the given scale at z-order z; the particles stay until the node goes.
    void PlayParticle(int number, float delay, float scale, int z);
    void PlayParticle(const ParticleCue& cue) { PlayParticle(cue.number, cue.delay, cue.scale, cue.z); }

protected:
    // A blast on the physics layer where this node stands (on this node when there is no layer).
    SingleExpl* blastWhereItStands(bool withParticle);
    // The plane's size, or 100 x 100 without a plane.
    engine::Size planeSkinSize() const;
    // The plane's picture or armature goes; its explosion stays.
    void hidePlaneSkin();
    // Runs fn after t seconds on this node.
    void after(float t, std::function<void()> fn);

    BasePlane* plane_ = nullptr;  // the parent of this node
};
