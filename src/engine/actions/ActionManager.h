#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Node;

// Steps the actions of every running node that has some. Nodes keep their own
// actions; the manager only lists the active ones, so paused nodes cost nothing.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void activate(Node* node);
    void deactivate(Node* node);
    void update(float dt);                        // nodes activated meanwhile start next frame

    [[nodiscard]] size_t activeCount() const { return m_targets.size() - m_holes; }

private:
    void compact();

    std::vector<Node*> m_targets;
    size_t m_holes = 0;
    bool m_updating = false;
};

} // namespace engine
