#include "app/core/state/ModuleStates.h"

#include <algorithm>

template <class Ends>
void ModuleStates::replaceWhere(Ends ends)
{
    std::vector<Slot> kept, gone;
    for (Slot& slot : m_slots)
        (ends(slot) ? gone : kept).push_back(std::move(slot));
    m_slots = std::move(kept);
    // The old objects go once the table is whole again: a node one of them held may
    // reach its module's state while it is freed.
    gone.clear();
}

void ModuleStates::replace(std::string_view module)
{
    std::vector<std::string_view> done;
    replaceChained(module, done);
}

void ModuleStates::replaceChained(std::string_view module, std::vector<std::string_view>& done)
{
    if (std::find(done.begin(), done.end(), module) != done.end())
        return;                                            // each module once, whatever the wiring
    done.push_back(module);
    replaceWhere([module](const Slot& slot) { return slot.module == module; });
    if (const auto found = m_chains.find(module); found != m_chains.end())
        for (const std::string& next : found->second)
            replaceChained(next, done);
}

void ModuleStates::replace(std::span<const char* const> modules)
{
    for (const char* module : modules)
        replace(std::string_view(module));
}

void ModuleStates::chain(std::string_view module, std::span<const char* const> then)
{
    m_chains[std::string(module)].assign(then.begin(), then.end());
}

void ModuleStates::replaceAll()
{
    replaceWhere([](const Slot&) { return true; });
}
