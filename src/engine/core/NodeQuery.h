#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Finds nodes in a tree by name, tag, class or shown text. "First" is the first in
// drawing order (the root itself included); "topmost" the last drawn.
class NodeQuery {
public:
    [[nodiscard]] static Node* findByName(Node& root, const std::string& name);
    [[nodiscard]] static Node* findByTag(Node& root, int tag);
    [[nodiscard]] static Node* findByClass(Node& root, const std::string& className);
    [[nodiscard]] static Node* findByText(Node& root, const std::string& text);
    [[nodiscard]] static std::vector<Node*> findAll(Node& root, const std::function<bool(const Node&)>& match);
    // The topmost node showing `text` whose ancestors are all visible too.
    [[nodiscard]] static Node* topmostVisibleWithText(Node& root, const std::string& text);
};

} // namespace engine
