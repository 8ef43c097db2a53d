#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Node.h"

namespace engine {

// A skeletal figure: bones (nested nodes) with displays drawn in the bones' z-order, posed by
// its animation. Its content size is its box and it is anchored at the box's centre, so a body
// or a health bar sized to the content covers the figure. Colour and opacity cascade to every
// display. Updated by the scheduler from its enter hook.
class Armature : public Node {
public:
    // From the data manager's registered armatures; null (and a log line) for an unknown name.
    static Armature* create(const std::string& name);
    static Armature* createWithData(std::shared_ptr<const ArmatureData> data);

    const std::string& getArmatureName() const { return data_->name; }
    const ArmatureData& getArmatureData() const { return *data_; }
    ArmatureAnimation* getAnimation() { return &animation_; }

    // Null for a bone it does not have.
    Bone* getBone(const std::string& name) const;
    const std::vector<Bone*>& getBones() const { return bones_; }
    // The world position of a bone's origin (Vec2() for an unknown bone).
    Vec2 getBoneWorldPosition(const std::string& name) const;
    // The box in skeleton space (the content box shifted so that the skeleton's origin is at 0).
    const Rect& getBox() const { return box_; }

    // Poses the bones for an animation frame (the animation calls this).
    void applyFrame(const ArmatureAnimationData* animation, float frame);

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

    Armature() : animation_(this) {}

protected:
    // For armatures of a subclass: false (and a log line) for a name that is not registered.
    bool initWithName(const std::string& name);
    bool initWithData(std::shared_ptr<const ArmatureData> data);

private:
    Node* createDisplay(const DisplayData& display) const;
    Rect restBounds() const;

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Bone*> bones_;    // the data's order: parents first
    std::vector<int> drawOrder_;  // bone indices by z, then by declaration
    std::vector<AffineTransform> boneModels_;
    std::vector<char> boneShown_;
    std::vector<const BoneTrack*> boneTracks_;  // per bone, refilled each frame: kept to save the allocation
    Rect box_;
    ArmatureAnimation animation_;
};

}  // namespace engine
