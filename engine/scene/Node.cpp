/*
 * Keeps a tree of nodes with placement, colour, opacity and running state, and walks it to draw. A
 * parent owns its children through RefPtr, while the child's link back is a raw pointer, so
 * attaching and detaching must keep both sides in step. Setters only raise flags and stamp a
 * shared clock; matrices are worked out when asked for or during the draw walk. Opacity and colour
 * are pushed down the tree as soon as they change. Timers, actions and listeners live in the
 * Director's managers, keyed by the node, which pauses and resumes them as it leaves and enters.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace engine {

// Shared by the whole program, so arrival numbers can be compared between siblings whatever parent
// handed them out.
unsigned Node::nextOrderOfArrival_ = 1;
std::uint64_t Node::transformClock_ = 0;

namespace {
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* eventDispatcher() {
    return Director::getInstance()->getEventDispatcher();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // The Director may already be gone when a late node dies; then there are no managers left to
    // unregister from.
    Director* director = Director::peekInstance();
    if (director) {
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // Also for a node that never entered a scene, so whose exit hook never unregistered it.
    NotificationCenter::getInstance()->removeAllObservers(this);
    // A child held elsewhere can outlive this node, so its raw parent pointer is cleared before
    // the list lets go.
    for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
    children_.clear();
    userObject_.reset();
    // Detaches the body, which may have other owners, so that it does not keep pointing at a dead
    // node.
    setPhysicsBody(nullptr);
}

Node* Node::create() {
    return createAndInit<Node>();
}

bool Node::init() {
    return true;
}

// ---- children ----

void Node::addChild(Node* child) {
    // Keeps the z the child already carries. The call goes through the virtual two-argument
    // overload, so a subclass overriding that one sees it too; the tag and name overloads go
    // straight to insertChild.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before insertion, so that the child's enter hooks can already see the tag.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

// The common end of the addChild overloads. A node with a parent is refused and stays where it is;
// it must be removed there first.
void Node::insertChild(Node* child, int z) {
    if (child->parent_) {
        logWarning("addChild: node already has a parent");
        return;
    }
    children_.emplace_back(child);
    child->localZOrder_ = z;
    child->orderOfArrival_ = nextOrderOfArrival_++;
    child->parent_ = this;
    // The child's own matrix does not depend on its parent, so only the draw walk's flag is
    // raised, not transformDirty_. The stamp tells a physics body that its world position may have
    // changed.
    child->transformUpdated_ = true;
    child->stampTransform();
    reorderDirty_ = true;
    drawOrderStale_ = true;
    // Displayed values depend on the parent, so they are refreshed before the enter hooks run. A
    // parent that does not cascade counts as 255 or white, which leaves the child's own value
    // unchanged.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // Under a parent that is not running, the child waits for the parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A null pointer or another node's child is not found and ends here.
    if (it == children_.end()) return;
    const RefPtr<Node> keep = *it;  // until it is fully detached
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // The exit hooks and cleanup run while parent_ is still set, so they can still reach the
    // parent and the scene.
    if (cleanup) child->cleanup();
    // Looked up again: the exit hooks may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    // Erasing leaves the others in their relative order, so the drawing list must be refilled but
    // reorderDirty_ need not be raised.
    drawOrderStale_ = true;
    child->parent_ = nullptr;
    child->stampTransform();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> old;
    // The list is emptied before any hook runs. A child that a hook adds lands in the new list and
    // is not removed by this loop.
    old.swap(children_);
    for (RefPtr<Node>& each : old) {
        // Let go of each one before the next one's exit hooks, as it is detached.
        const RefPtr<Node> child = std::move(each);
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->stampTransform();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// With duplicate tags the first in the current list order wins, and sortAllChildren can change
// that order.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Each child is tested, then its whole subtree, before the next sibling. A deep match under the
// first child therefore wins over a direct second child.
Node* Node::findChildByNameRecursive(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
        if (Node* found = c->findChildByNameRecursive(name)) return found;
    }
    return nullptr;
}

// Climbs to the root and returns it if it is a Scene; a subtree not attached to one gives null.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // A fresh arrival number puts the child after siblings of equal z, even if its z is unchanged.
    // With A and B at z 0 and arrivals 5 and 6, reordering A to 0 gives it 7, so it now draws
    // after B.
    child->orderOfArrival_ = nextOrderOfArrival_++;
    reorderDirty_ = true;
    drawOrderStale_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // Without a parent there is nothing to reorder; the one-argument addChild uses this value
        // later.
        localZOrder_ = z;
    }
}

// Arrival numbers break ties in z, which makes the order definite although std::sort is not
// stable.
bool Node::drawsBefore(const Node* a, const Node* b) {
    return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                              : a->orderOfArrival_ < b->orderOfArrival_;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    std::sort(children_.begin(), children_.end(), drawsBefore);
    reorderDirty_ = false;
}

const std::vector<Node*>& Node::childrenInDrawOrder() {
    // Rebuilt only when the children or their order changed since the last frame.
    if (!drawOrderStale_) return childrenDrawOrder_;
    drawOrderStale_ = false;
    childrenDrawOrder_.clear();
    for (const RefPtr<Node>& child : children_) childrenDrawOrder_.push_back(child.get());
    // reorderDirty_ stays set on purpose: children_ itself is still unsorted, and sortAllChildren
    // must still see that. If it is clear, the copy is already in order.
    if (reorderDirty_) std::sort(childrenDrawOrder_.begin(), childrenDrawOrder_.end(), drawsBefore);
    return childrenDrawOrder_;
}

void Node::setUserObject(Ref* object) {
    userObject_ = object;
}

// ---- transform ----

void Node::stampTransform() {
    // Only this node is stamped, not its descendants, so a follower has to look at the stamps up
    // the parent chain.
    transformStamp_ = ++transformClock_;
    if (physicsBody_) physicsBody_->onNodeMoved();
}

// The two flags have different readers. transformDirty_ guards the cached local matrix and is
// cleared by getNodeToParentTransform; transformUpdated_ is cleared by visit. With a single flag,
// asking for the matrix between frames would hide the move from the draw walk.
void Node::markTransformDirty() {
    transformDirty_ = true;
    transformUpdated_ = true;
    stampTransform();
}

// setPosition has already compared the values, so this marks the node without checking again.
void Node::moveTo(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchorPoint_ == anchor) return;
    anchorPoint_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignoreAnchorPoint_ == ignore) return;
    ignoreAnchorPoint_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (contentSize_ == size) return;
    contentSize_ = size;
    // The anchor in points is a fraction of the size, so a new size can shift the matrix.
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    if (scaleX_ == sx && scaleY_ == sy) return;
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    setScale(sx, scaleY_);
}
void Node::setScaleY(float sy) {
    setScale(scaleX_, sy);
}

void Node::setRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    markTransformDirty();
}

// Returns the cached matrix, rebuilding it first if a setter marked it dirty. The reference is to
// that cache, so a later rebuild changes what it shows.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    float c = 1.f, s = 0.f;
    if (rotation_ != 0.f) {
        float r = degreesToRadians(rotation_);
        c = std::cos(r);
        s = std::sin(r);
    }
    // Clockwise rotation in a y-up space.
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = ignoreAnchorPoint_ ? position_ + anchor : position_;
    // Chooses the translation that puts the anchor on origin. With size 100x40, anchor (0.5, 0.5),
    // scale 2, no rotation and position (200, 100), the anchor is (50, 20) in points, so tx = 200
    // - 100 = 100 and ty = 100 - 40 = 60. When the anchor is ignored, origin is (250, 120), giving
    // (150, 80).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = hasAdditionalTransform_ ? additionalTransform_.concat(t) : t;
    transformDirty_ = false;
    return transform_;
}

void Node::setAdditionalTransform(const AffineTransform& transform) {
    additionalTransform_ = transform;
    hasAdditionalTransform_ = true;
    markTransformDirty();
}

void Node::clearAdditionalTransform() {
    if (!hasAdditionalTransform_) return;
    hasAdditionalTransform_ = false;
    markTransformDirty();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Multiplies in each parent from the left up to the root. The product is not cached, so each
    // call walks the chain.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToBox(contentSize_);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Moves the zero point from the content's corner to the anchor: with size 100x40 and a centred
    // anchor, node point (50, 20) becomes (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

// ---- physics ----

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_) return;
    // A body serves one node at a time. On refusal the node keeps the body it had.
    if (body && body->getNode()) {
        logWarning("setPhysicsBody: the body already belongs to another node");
        return;
    }
    // Detached before the assignment, which may drop the last reference to the old body.
    if (physicsBody_) physicsBody_->detachFromNode();
    physicsBody_ = body;
    if (!body) return;
    body->attachToNode(this);
    // Off stage, joining is left to onEnter.
    if (running_) body->joinWorldOfNode();
}

// ---- colour and opacity ----

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

namespace {
uint8_t blendOpacity(uint8_t own, uint8_t parent) {
    // The product is computed as int, so 255 * 255 does not overflow, and the division rounds
    // down: 200 under a parent at 128 gives 25600 / 255 = 100.
    return static_cast<uint8_t>(own * parent / 255);
}
}  // namespace

// Takes the parent's contribution, not this node's own opacity. A node that does not cascade stops
// the walk here, so its children keep what they show.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = blendOpacity(realOpacity_, parentOpacity);
    if (!cascadeOpacity_) {
        passOpacityToOwnParts();
        return;
    }
    for (Node* c : children_) {
        // A cascading leaf (a widget's picture, most often) has nothing more to do: no call.
        if (c->children_.empty() && c->cascadeOpacity_)
            c->displayedOpacity_ = blendOpacity(c->realOpacity_, displayedOpacity_);
        else
            c->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::white();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255));
    if (!cascadeColor_) return;
    for (Node* c : children_) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Children take this node's displayed value when cascading starts and go back to their own
    // when it stops.
    for (Node* c : children_) c->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
    // Parts of the node's own keep following it.
    if (!enabled) passOpacityToOwnParts();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* c : children_) c->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
}

// ---- lifecycle ----

void Node::onEnter() {
    // A copy: an enter hook may add or remove siblings.
    for (const RefPtr<Node>& c : snapshotOfChildren()) {
        // The checks skip a child that an earlier hook removed, moved elsewhere or already
        // entered.
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
    resume();
    // Set after the first pass, so a child added by a hook during it is not entered by
    // insertChild; the second pass picks it up.
    running_ = true;
    if (physicsBody_) physicsBody_->joinWorldOfNode();
    // Siblings an enter hook added before this node was running enter now, after the others.
    for (const RefPtr<Node>& c : snapshotOfChildren()) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& c : snapshotOfChildren())
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& c : snapshotOfChildren())
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their hooks is not entered on a
    // node that is leaving.
    running_ = false;
    if (physicsBody_) physicsBody_->leaveWorld();
    for (const RefPtr<Node>& c : snapshotOfChildren()) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    for (const RefPtr<Node>& c : snapshotOfChildren()) c->cleanup();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Passes whether the node is off stage, so that an action given to it early can wait; onEnter
    // later resumes this same target.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    // Unlike the calls around it, this one does not pass the node: the action alone says what to
    // remove.
    actionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling ----

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler()->schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    // A repeat count of zero is what makes this a single call after the delay.
    scheduler()->schedule(std::move(fn), this, 0.f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllTimersForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

// running_ is left alone, so actions and timers added to a running node after pause() are not
// handed over as paused.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    eventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    eventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!visible_) return;
    // A move higher up also changes this node's place, so dirty is passed on to the children. If
    // nothing moved, the stored modelTransform_ is reused.
    bool dirty = parentDirty || transformUpdated_;
    if (dirty) modelTransform_ = parentTransform.concat(getNodeToParentTransform());
    // Cleared before anything is drawn, so a change made while drawing is kept for the next walk.
    transformUpdated_ = false;
    const std::vector<Node*>& children = childrenInDrawOrder();
    std::size_t i = 0;
    // Children with negative z are drawn behind the node and the rest in front. With z values -1,
    // 0 and 2 the order is -1, the node, 0, 2.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        children[i]->visit(renderer, modelTransform_, dirty);
    draw(renderer, modelTransform_);
    for (; i < children.size(); ++i) children[i]->visit(renderer, modelTransform_, dirty);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// Numbers the subtree in the order visit draws it, so a higher index is nearer the front. Unlike
// visit, it sorts children_ itself and also numbers invisible nodes. Starting at 10 with leaf
// children at z -1 and 0, the first gets 10, this node 11 and the second 12, and the counter is
// left at 13.
void Node::assignDrawOrder(unsigned& counter) {
    sortAllChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->assignDrawOrder(counter);
    drawOrderIndex_ = counter++;
    for (; i < children_.size(); ++i) children_[i]->assignDrawOrder(counter);
}

}  // namespace engine
