#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"

namespace engine {

// Keys and typed text. Text goes to every keyboard listener; an edit box acts on
// it only while it has the focus.
class EventListenerKeyboard : public EventListener {
public:
    EventListenerKeyboard() : EventListener(ListenerType::Keyboard) {}
    static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
    std::function<void(const std::string&)> onTextInput;                  // committed UTF-8 text
    std::function<void(const std::string&, int cursor)> onTextEditing;   // input-method composition
};

} // namespace engine
