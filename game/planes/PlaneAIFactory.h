#pragma once

class BasePlane;
class PlaneAI;

// Gives a plane the movement behaviour its barrage list names.
class PlaneAIFactory {
public:
    // The hovering attack at aggression 1 to 4.
    static constexpr int kFirstHoverAttackId = 10000;
    static constexpr int kLastHoverAttackId = 10003;

    // For ids 10000 to 10003: the hovering attack, added to the plane and started; otherwise null.
    PlaneAI* AddEnemyAiByIdx(BasePlane* plane, int id) const;
};
