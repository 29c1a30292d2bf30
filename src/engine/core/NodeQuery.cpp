/*
 * Searches a node tree by testing the root and its descendants in drawing order and collecting the
 * matches. Single-node lookups take the front or back of that complete list, so they walk the
 * whole tree even when the root already matches, and give nullptr when nothing does. The pointers
 * returned do not own their nodes.
 */
#include "engine/core/NodeQuery.h"

#include "engine/core/Node.h"

namespace engine {

namespace {
Node* first(Node& root, const std::function<bool(const Node&)>& match)
{
    const auto all = NodeQuery::findAll(root, match);
    return all.empty() ? nullptr : all.front();
}
} // namespace

std::vector<Node*> NodeQuery::findAll(Node& root, const std::function<bool(const Node&)>& match)
{
    std::vector<Node*> found;
    root.forEachInDrawOrder([&](Node& n) {
        if (match(n))
            found.push_back(&n);
    });
    return found;
}

Node* NodeQuery::findByName(Node& root, const std::string& name)
{
    return first(root, [&](const Node& n) { return n.getName() == name; });
}

Node* NodeQuery::findByTag(Node& root, int tag)
{
    return first(root, [&](const Node& n) { return n.getTag() == tag; });
}

Node* NodeQuery::findByClass(Node& root, const std::string& className)
{
    return first(root, [&](const Node& n) { return className == n.className(); });
}

Node* NodeQuery::findByText(Node& root, const std::string& text)
{
    return first(root, [&](const Node& n) { return n.dumpText() == text; });
}

Node* NodeQuery::topmostVisibleWithText(Node& root, const std::string& text)
{
    const auto all = findAll(root, [&](const Node& n) { return n.dumpText() == text && n.isVisibleOnScreen(); });
    // Later in drawing order means painted over earlier nodes, so the last match is the topmost.
    return all.empty() ? nullptr : all.back();
}

} // namespace engine
