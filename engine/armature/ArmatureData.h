#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// A bone's local transform relative to its parent bone: rotation in degrees clockwise, opacity
// 0 to 255 (applied to the bone's display).
struct BonePose {
    Vec2 position;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float opacity = 255.f;

    // The transform this pose puts between a bone and its parent.
    AffineTransform toTransform() const;
};

// How a keyframe's values move towards the next keyframe's.
enum class KeyframeEasing { Linear, Step, EaseIn, EaseOut, EaseInOut };

struct Keyframe {
    float frame = 0.f;
    BonePose pose;  // absolute: the file's offsets already applied to the bone's rest pose
    KeyframeEasing easing = KeyframeEasing::Linear;
};

struct BoneTrack {
    int bone = -1;
    std::vector<Keyframe> keyframes;  // by frame, at least one
};

struct FrameEventData {
    float frame = 0.f;
    std::string name;
};

struct ArmatureAnimationData {
    std::string name;
    float duration = 0.f;  // frames
    bool loop = true;
    std::vector<BoneTrack> tracks;       // bones without a track hold their rest pose
    std::vector<FrameEventData> events;  // by frame
};

// What a bone shows: nothing, one picture, or a looping frame animation of pictures named by a
// pattern (see frameNameForIndex). Pictures are sprite-frame names or files.
struct DisplayData {
    enum class Kind { None, Image, Frames };
    Kind kind = Kind::None;
    std::string image;  // the picture, or the pattern of the frames
    int firstFrame = 1;
    int lastFrame = 1;
    float frameDelay = 0.1f;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into the armature's bones, always before this one
    int z = 0;
    BonePose rest;
    DisplayData display;
};

struct ArmatureData {
    std::string name;
    float frameRate = 60.f;
    std::vector<BoneData> bones;  // parents before their children
    std::vector<ArmatureAnimationData> animations;
    // The armature's box in skeleton space; empty: the displays' bounds in the rest pose.
    Rect box;
    std::vector<std::string> spriteSheets;  // frame lists to load with the armature

    int boneIndex(const std::string& boneName) const;
};

// The pose of a track at a frame: held before the first and after the last keyframe.
BonePose sampleTrack(const std::vector<Keyframe>& keyframes, float frame);

}  // namespace engine
