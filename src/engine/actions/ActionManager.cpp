/*
 * Keeps a flat list of nodes with actions and steps each one once per frame. Every listed node
 * stores its own index in actionSlot(), with -1 for unlisted, which makes adding and removing
 * constant-time. Removal during update() leaves a null hole, and compact() closes the holes once
 * the loop ends.
 */
#include "engine/actions/ActionManager.h"

#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager()
{
    for (Node* node : m_targets)
        if (node)
            node->actionSlot() = -1;
}

void ActionManager::activate(Node* node)
{
    int& slot = node->actionSlot();
    if (slot >= 0)
        return;
    slot = static_cast<int>(m_targets.size());
    m_targets.push_back(node);
}

void ActionManager::deactivate(Node* node)
{
    int& slot = node->actionSlot();
    // Also turns away a slot number that belongs to some other list.
    if (slot < 0 || slot >= static_cast<int>(m_targets.size()) || m_targets[slot] != node)
        return;
    const auto index = static_cast<size_t>(slot);
    slot = -1;
    if (m_updating) {                             // leave a hole; the loop is walking the list
        m_targets[index] = nullptr;
        ++m_holes;
        return;
    }
    // The last node fills the gap: removing slot 1 of A, B, C, D leaves A, D, C, with D's slot now
    // 1.
    if (index + 1 < m_targets.size()) {           // order among nodes carries no meaning
        m_targets[index] = m_targets.back();
        if (m_targets[index])
            m_targets[index]->actionSlot() = static_cast<int>(index);
    }
    m_targets.pop_back();
}

void ActionManager::update(float dt)
{
    m_updating = true;
    // The size is fixed up front and access is by index, because stepping a node may append to the
    // vector and reallocate it.
    for (size_t i = 0, n = m_targets.size(); i < n; ++i) {
        Node* node = m_targets[i];
        if (!node)
            continue;
        const auto keepAlive = node->weak_from_this().lock();   // an action may remove its node
        node->stepActions(dt);
    }
    m_updating = false;
    if (m_holes)
        compact();
}

void ActionManager::compact()
{
    size_t out = 0;
    for (Node* node : m_targets) {
        if (!node)
            continue;
        node->actionSlot() = static_cast<int>(out);
        m_targets[out++] = node;
    }
    m_targets.resize(out);
    m_holes = 0;
}

} // namespace engine
