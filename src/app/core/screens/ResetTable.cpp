#include "app/core/screens/ResetTable.h"

#include "platform/log/Log.h"

void ResetTable::add(const std::string& module, Reset reset)
{
    m_resets[module] = std::move(reset);
}

bool ResetTable::has(const std::string& module) const
{
    const auto found = m_resets.find(module);
    return found != m_resets.end() && found->second;
}

bool ResetTable::run(const std::string& module) const
{
    const auto found = m_resets.find(module);
    if (found == m_resets.end() || !found->second) {
        platform::cclog("reset: \"%s\" has no reset yet", module.c_str());
        return false;
    }
    found->second();
    return true;
}

void ResetTable::run(std::span<const char* const> modules) const
{
    for (const char* module : modules)
        run(module);
}
