#pragma once
#include <memory>

#include "engine/core/Node.h"
#include "engine/label/RichElement.h"

namespace engine {

// A node of the caller's, placed in the flow by its bounding box.
class RichElementCustomNode : public RichElement {
public:
    explicit RichElementCustomNode(std::shared_ptr<Node> node) : RichElement(Type::CustomNode), m_node(std::move(node)) {}
    static std::shared_ptr<RichElementCustomNode> create(std::shared_ptr<Node> node)
    {
        return std::make_shared<RichElementCustomNode>(std::move(node));
    }

    [[nodiscard]] const std::shared_ptr<Node>& getNode() const { return m_node; }

private:
    std::shared_ptr<Node> m_node;
};

} // namespace engine
