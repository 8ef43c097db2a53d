#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class PhysicsBody;
class Renderer;
class Scene;
class Touch;

// The scene graph's element: a transform, a colour and opacity, children ordered by local z,
// lifecycle hooks, and a handle on the scheduler and the action manager.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // ---- children ----
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);

    // Children in drawing order once sorted (the order is updated before drawing and on demand).
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // Depth-first search of the whole subtree (this node excluded).
    Node* findChildByNameRecursive(const std::string& name) const;
    Node* getParent() const { return parent_; }
    void setParent(Node* parent) { parent_ = parent; }
    Scene* getScene() const;

    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren();
    // The children as they are drawn (by z, then by arrival), leaving the order of the children
    // themselves alone: a drawn frame must not change what the game sees, or a run in a window
    // would play differently from the same run headless. Valid until the children change.
    const std::vector<Node*>& childrenInDrawOrder();
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_.get(); }

    // ---- transform ----
    // Moving nodes call this every frame; a call that changes nothing costs only the compare.
    void setPosition(const Vec2& position) {
        if (!(position_ == position)) moveTo(position);
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    // When set (scenes and layers), the position is the node's origin rather than its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPoint_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // A transform applied on the parent's side of the node's own one (nodeToParent =
    // additional x own). Armature bones carry their animated pose here, leaving position,
    // rotation and scale to the game and its actions.
    void setAdditionalTransform(const AffineTransform& transform);
    void clearAdditionalTransform();

    // The box of the content in the parent's space.
    Rect getBoundingBox() const;

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Every transform change stamps the node with the next value of one clock, so that a
    // follower (a physics body) can tell whether the node or any parent moved since it looked.
    std::uint64_t getTransformStamp() const { return transformStamp_; }
    static std::uint64_t getTransformClock() { return transformClock_; }

    // ---- physics ----
    // The node keeps the body; the body joins the physics world of the scene while the node is
    // on it. Replacing the body starts new contacts for whatever the new one touches.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_.get(); }

    // ---- colour and opacity ----
    void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // Not virtual: a fade runs it down the tree every frame. A node that keeps parts of its own
    // following its opacity when it does not cascade overrides passOpacityToOwnParts instead.
    void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Opacity cascades to children by default, colour does not.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // ---- lifecycle ----
    // onEnter runs on the children first, then resumes this node's timers, actions and
    // listeners; onExit pauses this node, then runs on the children. Subclasses call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions and timers of the whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- actions ----
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- scheduling ----
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(SchedulerFunc fn, const std::string& key) { schedule(std::move(fn), 0.f, key); }
    void schedule(SchedulerFunc fn, float interval, const std::string& key) {
        schedule(std::move(fn), interval, kRepeatForever, 0.f, key);
    }
    void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Pauses / resumes this node's timers, actions and event listeners (not its children's).
    void pause();
    void resume();

    // ---- drawing ----
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty);
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

    // Order in which nodes were last reached by a draw-order walk; touch priority uses it.
    unsigned getDrawOrderIndex() const { return drawOrderIndex_; }
    void assignDrawOrder(unsigned& counter);

    Node();
    ~Node() override;

protected:
    void markTransformDirty();
    // Runs on a node that does not cascade its opacity each time its shown opacity is set, and
    // when cascading is turned off.
    virtual void passOpacityToOwnParts() {}
    void insertChild(Node* child, int z);
    void childrenOrderDirty() {
        reorderDirty_ = true;
        drawOrderStale_ = true;
    }

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

    // Next to the position: a physics step writes thousands of positions and is bound by memory.
    std::uint64_t transformStamp_ = 0;
    RefPtr<PhysicsBody> physicsBody_;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool ignoreAnchorPoint_ = false;
    bool visible_ = true;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool reorderDirty_ = false;
    mutable bool transformDirty_ = true;
    bool transformUpdated_ = true;  // changed since the last draw walk
    mutable AffineTransform transform_;
    AffineTransform additionalTransform_;
    bool hasAdditionalTransform_ = false;
    AffineTransform modelTransform_;
    unsigned drawOrderIndex_ = 0;
    std::vector<Node*> childrenDrawOrder_;  // filled by childrenInDrawOrder
    bool drawOrderStale_ = true;

private:
    static bool drawsBefore(const Node* a, const Node* b);
    void moveTo(const Vec2& position);
    void stampTransform();
    // The children as they are now, kept alive while hooks that may change the list run.
    std::vector<RefPtr<Node>> snapshotOfChildren() const { return children_; }

    static unsigned nextOrderOfArrival_;
    static std::uint64_t transformClock_;
};

}  // namespace engine
