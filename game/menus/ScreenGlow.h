#pragma once

namespace engine {
class Node;
}

// The lights the sign-in, VIP and shop screens keep moving behind their prizes; a null node is
// left alone.
// Fades the node down and up again forever.
void pulseGlow(engine::Node* node);
// Turns the node slowly round forever.
void spinGlow(engine::Node* node);
