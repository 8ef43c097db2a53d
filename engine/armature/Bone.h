#pragma once

#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;

// One bone of an armature. Its node name is the bone's name. The animation drives the bone
// through the node's additional transform, so its position, rotation and scale stay free for
// the game and its actions, on top of the animated pose (a bone turned by 30 degrees stays
// turned while the animation plays). Its display is drawn at the bone's z-order among all the
// armature's bones; anything else added to the bone is drawn with it.
class Bone : public Node {
public:
    static Bone* create(const BoneData& data, int index);

    int getBoneIndex() const { return index_; }
    int getBoneZOrder() const { return z_; }
    Bone* getParentBone() const { return dynamic_cast<Bone*>(parent_); }
    Armature* getArmature() const;

    // The picture node (a sprite), or null for a bone without a display.
    Node* getDisplay() const { return display_; }
    void setDisplay(Node* display);
    void setDisplayVisible(bool visible);
    bool isDisplayVisible() const { return display_ && display_->isVisible(); }

    // Sets the animated pose; `rootShift` moves root bones into the armature's box.
    void applyPose(const BonePose& pose, const Vec2& rootShift);
    const BonePose& getPose() const { return pose_; }
    // The bone's origin in world space.
    Vec2 getWorldPosition() const { return convertToWorldSpace(Vec2()); }

private:
    int index_ = -1;
    int z_ = 0;
    Node* display_ = nullptr;
    BonePose pose_;
};

}  // namespace engine
