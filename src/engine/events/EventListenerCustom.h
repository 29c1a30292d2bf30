/*
 * Pairs an event name with a callback. The name is there for the sender to select by: invoke()
 * does not compare it with the event, so the caller has to match them first.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"

namespace engine {

// Receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(const EventCustom&)>;

    EventListenerCustom(std::string eventName, Callback callback)
        : EventListener(ListenerType::Custom), m_eventName(std::move(eventName)), m_callback(std::move(callback))
    {
    }
    static std::shared_ptr<EventListenerCustom> create(std::string eventName, Callback callback)
    {
        return std::make_shared<EventListenerCustom>(std::move(eventName), std::move(callback));
    }

    [[nodiscard]] const std::string& getEventName() const { return m_eventName; }
    void invoke(const EventCustom& event) const
    {
        // Calling an empty std::function throws std::bad_function_call, so a listener without a
        // callback ignores the event.
        if (m_callback)
            m_callback(event);
    }

private:
    std::string m_eventName;
    Callback m_callback;
};

} // namespace engine
