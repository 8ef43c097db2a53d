#include "engine/ui/NodeSearch.h"

#include <deque>

namespace engine {
namespace ui {

Node* findNodeByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    std::deque<Node*> queue{root};
    while (!queue.empty()) {
        Node* n = queue.front();
        queue.pop_front();
        if (n->getName() == name) return n;
        // The order drawing would give, so a search finds the same node before and after a frame.
        n->sortAllChildren();
        for (Node* c : n->getChildren()) queue.push_back(c);
    }
    return nullptr;
}

}  // namespace ui
}  // namespace engine
