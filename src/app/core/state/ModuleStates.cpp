#include "app/core/state/ModuleStates.h"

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
    replaceWhere([module](const Slot& slot) { return slot.module == module; });
}

void ModuleStates::replace(std::span<const char* const> modules)
{
    for (const char* module : modules)
        replace(std::string_view(module));
}

void ModuleStates::replaceAll()
{
    replaceWhere([](const Slot&) { return true; });
}
