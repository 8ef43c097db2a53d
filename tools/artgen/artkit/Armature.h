#pragma once

#include <map>
#include <string>
#include <vector>

#include "Geometry.h"

namespace artkit {

// The game's skeletal armature description (".ExportJson"): bones with their pictures and rest
// poses, and animations by index made of keyframes and named frame events. Skeleton space is
// y up, rotations in degrees clockwise, durations and keyframes in frames of `frameRate`.

struct ArmatureKey {
    int frame = 0;
    // Offsets from the bone's rest pose: positions and rotations add, scales multiply.
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;
    int opacity = -1;    // 0 to 255 replaces the rest opacity; -1 keeps it
    std::string easing;  // "linear" (empty), "step", "easeIn", "easeOut", "easeInOut"
};

struct ArmatureBone {
    std::string name, parent;
    int z = 0;
    float x = 0.f, y = 0.f, rotation = 0.f, scale = 1.f;
    std::string image;  // a sprite-frame name; empty for a bone without display
    Vec anchor{0.5f, 0.5f};
    std::string framesPattern;  // a looping frame display instead of one picture ("%d")
    int first = 0, last = 0;
    float delay = 0.1f;
};

struct ArmatureAnimation {
    std::string name;
    int duration = 60;
    bool loop = true;
    std::map<std::string, std::vector<ArmatureKey>> tracks;
    std::vector<std::pair<int, std::string>> events;  // frame, name
};

struct ArmatureDescription {
    std::string name;
    int frameRate = 60;
    std::vector<std::string> spriteSheets;  // frame lists beside the description
    std::vector<ArmatureBone> bones;
    std::vector<ArmatureAnimation> animations;
};

std::string armatureJson(const ArmatureDescription& armature);
bool writeArmature(const ArmatureDescription& armature, const std::string& path);

}  // namespace artkit
