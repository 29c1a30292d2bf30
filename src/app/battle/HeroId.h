#pragma once

#include <string>

namespace engine {
class Node;
}

// The slot id that a node floating about a combatant carries, so that the
// clean-ups of that combatant find it. Kept in the node's user-data slot.
class HeroId {
public:
    static void set(engine::Node& node, std::string heroId);
    // "" for a node that carries none.
    [[nodiscard]] static const std::string& get(const engine::Node& node);
    // Removes the children of `layer` (not deeper) that carry the id; nothing for "".
    static void removeMarked(engine::Node& layer, const std::string& heroId);
};
