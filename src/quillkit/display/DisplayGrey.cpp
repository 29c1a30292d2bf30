/*
 * Greys nodes through the engine's setGrey; darkNode walks the tree depth first and hands the same
 * strength down.
 */
#include "quillkit/display/DisplayGrey.h"

#include "engine/label/Label.h"

namespace display {

void alphaSprite(engine::Node* node, float k)
{
    if (node)
        node->setGrey(true, false, k);
}

void darkNode(engine::Node* node, float k)
{
    if (!node)
        return;
    alphaSprite(node, k);
    for (const auto& child : node->getChildren()) {
        // Asked before the label test, so a label with children is greyed as a subtree instead of
        // turning white.
        if (child->getChildrenCount() > 0)
            darkNode(child.get(), k);
        else if (dynamic_cast<engine::Label*>(child.get()))
            child->setColor(engine::Color3B::white());
        else
            alphaSprite(child.get(), k);
    }
}

}  // namespace display
