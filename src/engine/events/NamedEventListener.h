/*
 * Ties a callback to an event name for the dispatcher, whose collect() compares getEventName()
 * with the name sent. invoke() itself checks no name and hands on whatever event it is given.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/NamedEvent.h"
#include "engine/events/Listener.h"

namespace engine {

// Receives the custom events of one name.
class NamedEventListener : public Listener {
public:
    using Callback = std::function<void(const NamedEvent&)>;

    NamedEventListener(std::string eventName, Callback callback)
        : Listener(ListenerType::Custom), m_eventName(std::move(eventName)), m_callback(std::move(callback))
    {
    }
    static std::shared_ptr<NamedEventListener> create(std::string eventName, Callback callback)
    {
        return std::make_shared<NamedEventListener>(std::move(eventName), std::move(callback));
    }

    [[nodiscard]] const std::string& getEventName() const { return m_eventName; }
    void invoke(const NamedEvent& event) const
    {
        // An empty callback is allowed and makes the listener do nothing; calling it unchecked
        // would throw std::bad_function_call.
        if (m_callback)
            m_callback(event);
    }

private:
    std::string m_eventName;
    Callback m_callback;
};

} // namespace engine
