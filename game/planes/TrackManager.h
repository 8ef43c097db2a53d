#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "game/config/TrajectoryConfigData.h"

namespace engine {
class FiniteTimeAction;
}
class EnemyPlane;

// Flies an enemy plane along a trajectory of the level: leg after leg, each a cubic curve from
// where the plane is, then its fire events, then a pause. The legs after the first leg marked
// isLoop repeat for ever once all legs have been flown; a trajectory without such a leg ends by
// letting the plane drift down off the screen. Held by its plane.
class TrackManager : public engine::Ref {
public:
    // Fast after a leg without fire events (the plane has nothing left to do on screen), slow
    // after one that fired.
    static constexpr float kDriftAfterNoEvent = 800.f;
    static constexpr float kDriftAfterEvents = 80.f;

    // The legs of the trajectory with that name; none when no trajectory has it.
    static TrackManager* create(EnemyPlane* plane, const std::string& trajectoryId);

    // A plane with a one-leg trajectory is told so (its barrages then re-arm by themselves), then
    // the first leg starts.
    void startAction();
    // The next leg of the first pass, then the loop, then the drift.
    void OnceTrackAction();
    void LoopTrackAction();
    // Later events first: they are chained one after another, each waiting its own time.
    static bool TimeCompare(const EventInfoObj* a, const EventInfoObj* b);

    std::size_t getLegCount() const { return legs_.size(); }
    std::size_t getLoopLegCount() const { return loopLegs_.size(); }

private:
    using Leg = engine::RefPtr<TrajectoryConfigData>;

    void runTrackAction(const TrajectoryConfigData& leg, std::function<void()> then);
    engine::FiniteTimeAction* getBezierActions(const std::vector<engine::Vec2>& points,
                                               const std::vector<engine::RefPtr<EventInfoObj>>& events,
                                               float time, float stayTime);
    // A fire event: the plane is in and opens fire.
    void ActionFuncND();
    void drift();
    bool loopTakesTime() const;

    bool isLooping_ = false;
    bool noEvent_ = false;
    EnemyPlane* plane_ = nullptr;  // holds this manager
    std::vector<Leg> legs_;
    std::size_t nextLeg_ = 0;
    std::vector<Leg> loopLegs_;
    std::size_t nextLoopLeg_ = 0;
};
