/*
 * Collects the bones, keyframe animations and pictures of one armature and hands them to
 * saveArmature together. A part stores its picture in the sheet, then adds a marker and gives it
 * that same frame name, so bone and picture stay matched. The references returned for bones and
 * animations point into description_, so finish with one before adding the next. The free
 * functions take and return keys by value and can be nested, as in eased(at(0)).
 */
#include "RigKit.h"

namespace battleart {

RigKit::RigKit(std::string name) {
    description_.name = std::move(name);
}

ArmatureBone& RigKit::part(const std::string& bone, Canvas picture, float x, float y, int z,
                           const std::string& parent) {
    std::string frame = description_.name + "_" + bone + ".png";
    sheet_.add(frame, std::move(picture));
    ArmatureBone& b = marker(bone, x, y, parent);
    b.z = z;
    b.image = frame;
    return b;
}

ArmatureBone& RigKit::marker(const std::string& bone, float x, float y, const std::string& parent) {
    ArmatureBone b;
    b.name = bone, b.parent = parent, b.x = x, b.y = y;
    description_.bones.push_back(b);
    return description_.bones.back();
}

void RigKit::extraFrame(const std::string& frameName, Canvas picture) {
    sheet_.add(frameName, std::move(picture));
}

ArmatureAnimation& RigKit::animation(const std::string& name, int duration, bool loop) {
    ArmatureAnimation a;
    a.name = name, a.duration = duration, a.loop = loop;
    description_.animations.push_back(a);
    return description_.animations.back();
}

void RigKit::save(Output& out, const std::string& stem) const {
    saveArmature(out, stem, description_, sheet_);
}

ArmatureKey at(int frame, float x, float y, float rotation, float scale) {
    ArmatureKey k;
    k.frame = frame, k.x = x, k.y = y, k.rotation = rotation, k.scaleX = scale, k.scaleY = scale;
    return k;
}

ArmatureKey eased(ArmatureKey key, const char* easing) {
    key.easing = easing;
    return key;
}

ArmatureKey stretched(ArmatureKey key, float scaleX, float scaleY) {
    key.scaleX = scaleX, key.scaleY = scaleY;
    return key;
}

void bob(ArmatureAnimation& a, const std::string& bone, float dy, int duration) {
    a.tracks[bone] = {eased(at(0)), eased(at(duration / 2, 0, dy)), at(duration)};
}

void swing(ArmatureAnimation& a, const std::string& bone, float degrees, int duration, int times) {
    auto& keys = a.tracks[bone];
    // Integer division may leave a longer last stretch: 80 frames with 3 swings give a step of 13,
    // so keys at 0, 13, 26, 39, 52, 65 and then 80. `times` divides, so it must be at least 1.
    int step = duration / (times * 2);
    for (int i = 0; i < times; ++i) {
        keys.push_back(eased(at(step * 2 * i)));
        keys.push_back(eased(at(step * (2 * i + 1), 0, 0, degrees)));
    }
    keys.push_back(at(duration));
}

}  // namespace battleart
