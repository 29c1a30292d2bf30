#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The screens and views that other code reaches while they are shown ("the
// live bar", "the current picker"), one slot per class, held weakly: a freed
// screen leaves its slot empty, and a slot never keeps a screen alive. The
// AppContext owns one, so a fresh context starts with every slot empty.
class LiveInstances {
public:
    // The instance becomes the live one of its class; a second one takes the slot over.
    template <class T>
    void hold(const std::shared_ptr<T>& instance)
    {
        m_slots[key<T>()] = std::weak_ptr<void>(instance);
    }

    // The live instance, or null when none is shown.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> get() const
    {
        const auto found = m_slots.find(key<T>());
        return found == m_slots.end() ? nullptr : std::static_pointer_cast<T>(found->second.lock());
    }

    // Empties the slot, but only while it holds `instance` (null: whatever it holds), so a
    // screen freed after another took over does not forget the newer one.
    template <class T>
    void forget(const T* instance = nullptr)
    {
        const auto found = m_slots.find(key<T>());
        if (found == m_slots.end())
            return;
        if (instance && found->second.lock().get() != static_cast<const void*>(instance))
            return;
        m_slots.erase(found);
    }

    // Classes of which several live at once (one per open chat view, say) keep a list.
    template <class T>
    void add(const std::shared_ptr<T>& instance)
    {
        auto& list = m_lists[key<T>()];
        prune(list);
        list.emplace_back(instance);
    }
    template <class T>
    void remove(const T* instance)
    {
        auto& list = m_lists[key<T>()];
        std::erase_if(list, [instance](const std::weak_ptr<void>& held) {
            const auto shown = held.lock();
            return !shown || shown.get() == static_cast<const void*>(instance);
        });
    }
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> all() const
    {
        std::vector<std::shared_ptr<T>> shown;
        if (const auto found = m_lists.find(key<T>()); found != m_lists.end())
            for (const auto& held : found->second)
                if (auto instance = held.lock())
                    shown.push_back(std::static_pointer_cast<T>(instance));
        return shown;
    }

private:
    template <class T>
    static std::type_index key()
    {
        return std::type_index(typeid(T));
    }
    static void prune(std::vector<std::weak_ptr<void>>& list)
    {
        std::erase_if(list, [](const std::weak_ptr<void>& held) { return held.expired(); });
    }

    std::unordered_map<std::type_index, std::weak_ptr<void>> m_slots;
    std::unordered_map<std::type_index, std::vector<std::weak_ptr<void>>> m_lists;
};
