/*
 * Turns poses into transforms and samples keyframe tracks. sampleTrack finds the two keyframes
 * around a frame, eases the fraction between them by the earlier one's curve and mixes each value
 * of the pose with the result.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform BonePose::toTransform() const {
    float c = 1.f, s = 0.f;
    if (rotation != 0.f) {
        const float r = degreesToRadians(rotation);
        c = std::cos(r);
        s = std::sin(r);
    }
    // Clockwise in a y-up space, as node rotations are.
    return {c * scaleX, -s * scaleX, s * scaleY, c * scaleY, position.x, position.y};
}

int ArmatureData::boneIndex(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

namespace {

float eased(KeyframeEasing easing, float t) {
    switch (easing) {
        case KeyframeEasing::Linear:
            return t;
        case KeyframeEasing::Step:
            return 0.f;
        case KeyframeEasing::EaseIn:
            return t * t;
        case KeyframeEasing::EaseOut:
            return t * (2.f - t);
        case KeyframeEasing::EaseInOut:
            // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    }
    return t;
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

BonePose sampleTrack(const std::vector<Keyframe>& keyframes, float frame) {
    if (keyframes.empty()) return BonePose();
    // Finds the first keyframe after the frame, so a frame exactly on a keyframe starts from that
    // one. With keyframes at 0, 10 and 30, frame 15 falls between 10 and 30, and t is 5 / 20 =
    // 0.25 before easing.
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), frame,
                                 [](float f, const Keyframe& k) { return f < k.frame; });
    if (next == keyframes.begin()) return keyframes.front().pose;
    if (next == keyframes.end()) return keyframes.back().pose;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.frame - a.frame;
    const float t = eased(a.easing, span > 0.f ? (frame - a.frame) / span : 1.f);
    BonePose p;
    p.position = Vec2::lerp(a.pose.position, b.pose.position, t);
    // Mixed as a plain number, with no short way round: going from 350 to 10 passes through 180.
    p.rotation = mix(a.pose.rotation, b.pose.rotation, t);
    p.scaleX = mix(a.pose.scaleX, b.pose.scaleX, t);
    p.scaleY = mix(a.pose.scaleY, b.pose.scaleY, t);
    p.opacity = mix(a.pose.opacity, b.pose.opacity, t);
    return p;
}

}  // namespace engine
