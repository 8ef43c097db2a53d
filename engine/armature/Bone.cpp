/*
 * Builds bones from their descriptions, swaps their display nodes and turns each animated pose
 * into the node's additional transform.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/Armature.h"

namespace engine {

Bone* Bone::create(const BoneData& data, int index) {
    Bone* bone = createAndInit<Bone>();
    bone->setName(data.name);
    bone->index_ = index;
    bone->z_ = data.z;
    bone->setCascadeColorEnabled(true);
    return bone;
}

// Climbs past parent bones and other nodes to the nearest armature; null while the bone is outside
// one.
Armature* Bone::getArmature() const {
    for (Node* n = parent_; n; n = n->getParent())
        if (auto* a = dynamic_cast<Armature*>(n)) return a;
    return nullptr;
}

void Bone::setDisplay(Node* display) {
    if (display == display_) return;
    if (display_) display_->removeFromParent();
    display_ = display;
    if (display_) addChild(display_);
}

void Bone::setDisplayVisible(bool visible) {
    if (display_) display_->setVisible(visible);
}

void Bone::applyPose(const BonePose& pose, const Vec2& rootShift) {
    pose_ = pose;
    AffineTransform t = pose.toTransform();
    // Only the transform is shifted; pose_ keeps the unshifted pose.
    t.tx += rootShift.x;
    t.ty += rootShift.y;
    setAdditionalTransform(t);
    // Adding a half rounds to the nearest step: 127.6 becomes 128.
    if (display_) display_->setOpacity(static_cast<uint8_t>(pose.opacity + 0.5f));
}

}  // namespace engine
