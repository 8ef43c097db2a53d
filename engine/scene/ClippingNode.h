#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil node is drawn (with alpha above the threshold), or,
// inverted, only where it is not. The stencil is not a child: it is drawn in this node's space
// and never shown.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    // 1 keeps every drawn pixel of the stencil; lower values keep only pixels whose alpha is above.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

private:
    Rect stencilBoundsInWorld(const AffineTransform& model) const;

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
};

}  // namespace engine
