#pragma once

class BasePlane;
class LevelPlaneConfigData;

// The boss branch of the plane factory.
namespace bossfactory {

// The boss of a level entry of type 1001 to 1016, with its health bars, damage, score and time
// limit; null (and a log line) when its armature cannot be made.
BasePlane* createBoss(const LevelPlaneConfigData& entry);
// Hands createBoss to the plane factory.
void install();

}  // namespace bossfactory
