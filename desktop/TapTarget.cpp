/*
 * Searches a scene tree depth first for a visible node by name and gives the centre of the last
 * match. The walk carries along whether the wanted ancestor has been passed, and an empty ancestor
 * counts as passed from the start.
 */
#include "TapTarget.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace {

// Walks in drawing order, so the last match is the one drawn on top.
void walk(engine::Node* node, bool underAncestor, const std::string& ancestor, const std::string& name,
          engine::Node*& topmost) {
    // A hidden node hides its whole subtree, so the walk ends here.
    if (!node->isVisible()) return;
    // Tested before the node's own name can count as the ancestor, so a node is not below itself.
    if (node->getName() == name && underAncestor) topmost = node;
    const bool under = underAncestor || node->getName() == ancestor;
    std::vector<engine::Node*> children;
    for (const engine::RefPtr<engine::Node>& child : node->getChildren()) children.push_back(child.get());
    // Stable, so that siblings of equal order keep their order in the child list.
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    for (engine::Node* child : children) walk(child, under, ancestor, name, topmost);
}

}  // namespace

bool findTapTarget(engine::Node* root, const std::string& ancestor, const std::string& name,
                   engine::Vec2& centre) {
    if (!root) return false;
    engine::Node* topmost = nullptr;
    walk(root, ancestor.empty(), ancestor, name, topmost);
    if (!topmost) return false;
    const engine::Size size = topmost->getContentSize();
    // A node of 100 by 40 gives (50, 20) in its own space, which is then converted.
    centre = topmost->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    return true;
}
