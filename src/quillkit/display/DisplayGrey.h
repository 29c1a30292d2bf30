#pragma once

#include "engine/core/Node.h"

// Greying of nodes: a disabled button, a locked stage, an unlit star.
namespace display {

// Draws the node's texture grey: each channel min(1, k (r + g + b)), alpha kept.
// The node's own colour and opacity no longer show. Nothing without a node.
void alphaSprite(engine::Node* node, float k = engine::Node::kDefaultGreyStrength);

// Greys a tree: the node itself, then each child with children of its own by
// darkNode with the same k; a childless label turns white instead of grey, and
// any other childless child is greyed by alphaSprite.
void darkNode(engine::Node* node, float k = engine::Node::kDefaultGreyStrength);

}  // namespace display
