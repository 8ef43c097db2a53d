#pragma once

namespace engine {
class Node;
}

// The screen of each queue tag of GameInterfaceMgr.
namespace interfacescreens {

// Shows the screen of the tag on the parent (a screen already there is not added twice); false
// for a tag without a screen.
bool show(engine::Node* parent, int tag);

}  // namespace interfacescreens
