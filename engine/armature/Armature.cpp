/*
 * Builds a skeletal figure as a tree of bones from shared data, poses it and draws it. Init
 * creates bones and displays, sorts the drawing order, poses the skeleton at rest to find its box,
 * then poses it again with the box's shift. After that update moves the playhead, which calls
 * applyFrame, and visit composes the bone transforms and draws. bones_, boneModels_, boneShown_
 * and boneTracks_ all use the index order of data_->bones.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (!armature->initWithName(name)) {
        delete armature;
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

Armature* Armature::createWithData(std::shared_ptr<const ArmatureData> data) {
    if (!data) return nullptr;
    auto* armature = new Armature();
    if (!armature->initWithData(std::move(data))) {
        delete armature;
        return nullptr;
    }
    armature->autorelease();
    return armature;
}

namespace {
// Tries a sprite frame first, then a cached texture or a file, so a packed picture wins over a
// loose one of the same name. Null makes createDisplay warn and use an empty sprite.
Sprite* pictureSprite(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return Sprite::createWithSpriteFrame(frame);
    if (TextureCache::getInstance()->getTextureForKey(name) || FileUtils::getInstance()->isFileExist(name))
        return Sprite::create(name);
    return nullptr;
}
}  // namespace

Node* Armature::createDisplay(const DisplayData& d) const {
    if (d.kind == DisplayData::Kind::None) return nullptr;
    Sprite* sprite = nullptr;
    if (d.kind == DisplayData::Kind::Image) {
        sprite = pictureSprite(d.image);
    } else if (Animation* anim = createFrameAnimation(d.image, d.firstFrame, d.lastFrame, d.frameDelay,
                                                      Animation::kLoopForever)) {
        sprite = Sprite::createWithSpriteFrame(anim->getFrames().front().spriteFrame);
        sprite->runAction(Animate::create(anim));
    }
    if (!sprite) {
        // The bone keeps an empty display, so the game can still find, hide or turn it.
        logWarning("armature %s: picture %s not found", data_->name.c_str(), d.image.c_str());
        sprite = Sprite::create();
    }
    sprite->setAnchorPoint(d.anchor);
    sprite->setPosition(d.offset);
    return sprite;
}

bool Armature::initWithName(const std::string& name) {
    std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        logWarning("armature %s is not registered", name.c_str());
        return false;
    }
    return initWithData(std::move(data));
}

bool Armature::initWithData(std::shared_ptr<const ArmatureData> data) {
    data_ = std::move(data);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Parents are looked up in bones_ while it grows, so the data must list each parent before its
    // children. A negative parent hangs the bone on the armature itself.
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const BoneData& bd = data_->bones[i];
        Bone* bone = Bone::create(bd, static_cast<int>(i));
        bone->setDisplay(createDisplay(bd.display));
        (bd.parent < 0 ? static_cast<Node*>(this) : bones_[static_cast<std::size_t>(bd.parent)])
            ->addChild(bone);
        bones_.push_back(bone);
    }
    drawOrder_.resize(bones_.size());
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
    // Stable, so bones of equal z keep their declaration order: z values 1, 0, 1 give the indices
    // 1, 0, 2.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](int a, int b) {
        return bones_[a]->getBoneZOrder() < bones_[b]->getBoneZOrder();
    });
    // applyFrame and visit write to these by index, so they must be sized before the first
    // applyFrame.
    boneModels_.resize(bones_.size());
    boneShown_.resize(bones_.size());
    boneTracks_.resize(bones_.size());

    // box_ is still empty, so this rest pose has no shift; restBounds reads the transforms it
    // leaves.
    applyFrame(nullptr, 0.f);
    box_ = data_->box.size.width > 0.f || data_->box.size.height > 0.f ? data_->box : restBounds();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(box_.size);
    applyFrame(nullptr, 0.f);  // again, now that the box is known
    scheduleUpdate();
    return true;
}

Rect Armature::restBounds() const {
    // The displays' corners in skeleton space (the box is still empty, so no shift applies).
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (Bone* bone : bones_) {
        Node* display = bone->getDisplay();
        if (!display || display->getContentSize().width <= 0.f) continue;
        AffineTransform t = display->getNodeToParentTransform();
        // Climbs to the root, putting each parent's transform in front, until t maps display
        // points to skeleton space.
        for (const Bone* b = bone; b; b = b->getParentBone()) t = b->getNodeToParentTransform().concat(t);
        const Size& s = display->getContentSize();
        for (const Vec2& corner :
             {Vec2(0, 0), Vec2(s.width, 0), Vec2(0, s.height), Vec2(s.width, s.height)}) {
            Vec2 p = t.apply(corner);
            // The first corner seeds the bounds; starting from the zeros would force the origin
            // into the box.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

Bone* Armature::getBone(const std::string& name) const {
    for (Bone* b : bones_)
        if (b->getName() == name) return b;
    return nullptr;
}

Vec2 Armature::getBoneWorldPosition(const std::string& name) const {
    Bone* bone = getBone(name);
    return bone ? bone->getWorldPosition() : Vec2();
}

void Armature::applyFrame(const ArmatureAnimationData* animation, float frame) {
    // Only root bones take the shift, and their children inherit it. A box origin of (-40, 0)
    // moves the roots by (40, 0), which brings the box's corner to the node's own origin.
    const Vec2 rootShift = -box_.origin;
    // Without this, bones that the new animation has no track for would still follow the previous
    // one instead of their rest pose.
    std::fill(boneTracks_.begin(), boneTracks_.end(), nullptr);
    if (animation)
        for (const BoneTrack& t : animation->tracks) boneTracks_[static_cast<std::size_t>(t.bone)] = &t;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& bd = data_->bones[i];
        BonePose pose = boneTracks_[i] ? sampleTrack(boneTracks_[i]->keyframes, frame) : bd.rest;
        bones_[i]->applyPose(pose, bd.parent < 0 ? rootShift : Vec2());
    }
}

void Armature::update(float dt) {
    animation_.update(dt);
}

// Replaces the plain parent-by-parent traversal, since bones are drawn by z across the whole
// skeleton. The first loop needs parents before children: each bone reads its parent's finished
// transform and visibility, so hiding a bone hides its descendants too.
void Armature::visit(Renderer& renderer, const AffineTransform& parentTransform, bool) {
    if (!visible_) return;
    modelTransform_ = parentTransform.concat(getNodeToParentTransform());
    transformUpdated_ = false;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        const AffineTransform& base =
            parent < 0 ? modelTransform_ : boneModels_[static_cast<std::size_t>(parent)];
        boneModels_[i] = base.concat(bones_[i]->getNodeToParentTransform());
        boneShown_[i] =
            bones_[i]->isVisible() && (parent < 0 || boneShown_[static_cast<std::size_t>(parent)]);
    }

    // Bones in z-order merged with the armature's own other children (bones first on a tie).
    auto drawBone = [&](int index) {
        if (!boneShown_[static_cast<std::size_t>(index)]) return;
        Bone* bone = bones_[static_cast<std::size_t>(index)];
        // Child bones are passed over because each is drawn in its own place in drawOrder_.
        for (Node* child : bone->childrenInDrawOrder())
            if (!dynamic_cast<Bone*>(child))
                child->visit(renderer, boneModels_[static_cast<std::size_t>(index)], true);
    };
    std::size_t next = 0;
    // With bones at z 0, 2 and 5 and an own child at z 2, the bones at 0 and 2 are drawn, then the
    // child, and the closing loop draws the bone at 5.
    for (Node* child : childrenInDrawOrder()) {
        if (dynamic_cast<Bone*>(child)) continue;
        while (next < drawOrder_.size() &&
               bones_[drawOrder_[next]]->getBoneZOrder() <= child->getLocalZOrder())
            drawBone(drawOrder_[next++]);
        child->visit(renderer, modelTransform_, true);
    }
    while (next < drawOrder_.size()) drawBone(drawOrder_[next++]);
}

}  // namespace engine
