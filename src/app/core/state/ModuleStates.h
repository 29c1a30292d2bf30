#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// The module state of every subsystem: what a module keeps beyond one screen
// instance (a cache that outlives the screen, a record another screen reads),
// one object per state class, owned by the GameState. An object is made on
// first use and replaced whole by a reset, never cleared field by field. A
// state class names the module whose reset replaces it:
//     struct MarketState {
//         static constexpr std::string_view kModule = "MarketCtrl";
//         Json catalogue;
//     };
// Code reaches a state through moduleState<S>() (AppGlobals.h) at each use and
// keeps no reference to it past the call: a reset destroys the old object.
class ModuleStates {
public:
    template <class State>
    [[nodiscard]] State& get()
    {
        for (const Slot& slot : m_slots)
            if (slot.type == typeid(State))
                return *static_cast<State*>(slot.object.get());
        auto object = std::make_shared<State>();
        State& state = *object;
        m_slots.push_back({typeid(State), State::kModule, std::move(object)});
        return state;
    }

    // Whether that state was made since its last reset.
    template <class State>
    [[nodiscard]] bool has() const
    {
        for (const Slot& slot : m_slots)
            if (slot.type == typeid(State))
                return true;
        return false;
    }

    // The module's reset: its states are replaced by fresh ones (a module that keeps
    // nothing beyond its screens has none, and its reset does nothing), then those of
    // the modules its reset runs on to.
    void replace(std::string_view module);
    // Each listed module's reset, in the order given.
    void replace(std::span<const char* const> modules);
    // The logout: every state.
    void replaceAll();

    // Wiring, kept through every reset: the reset of `module` runs on to those of
    // `then`, in that order (a hall's reset runs those of the screens it opens).
    void chain(std::string_view module, std::span<const char* const> then);

    [[nodiscard]] std::size_t size() const { return m_slots.size(); }

private:
    struct Slot {
        std::type_index type;
        std::string_view module;
        std::shared_ptr<void> object;
    };

    template <class Ends>
    void replaceWhere(Ends ends);
    void replaceChained(std::string_view module, std::vector<std::string_view>& done);

    std::vector<Slot> m_slots;
    std::map<std::string, std::vector<std::string>, std::less<>> m_chains;
};
