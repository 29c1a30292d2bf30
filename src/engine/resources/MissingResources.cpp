/*
 * Keeps a process-wide set of failed resource names behind one mutex.
 */
#include "engine/resources/MissingResources.h"

namespace engine {

MissingResources& MissingResources::instance()
{
    static MissingResources registry;
    return registry;
}

void MissingResources::record(const std::string& kind, const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    // Recording "picture" and "a.png" twice leaves a single "picture: a.png".
    m_missing.insert(kind + ": " + name);
}

std::vector<std::string> MissingResources::list() const
{
    const std::lock_guard lock(m_mutex);
    // A copy made under the lock, so later records do not change it.
    return {m_missing.begin(), m_missing.end()};
}

size_t MissingResources::count() const
{
    const std::lock_guard lock(m_mutex);
    return m_missing.size();
}

void MissingResources::clear()
{
    const std::lock_guard lock(m_mutex);
    m_missing.clear();
}

} // namespace engine
