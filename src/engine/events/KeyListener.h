#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Listener.h"
#include "engine/events/KeyCode.h"

namespace engine {

// Keys and typed text. Text goes to every keyboard listener; an edit box acts on
// it only while it has the focus.
class KeyListener : public Listener {
public:
    KeyListener() : Listener(ListenerType::Keyboard) {}
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
    std::function<void(const std::string&)> onTextInput;                  // committed UTF-8 text
    std::function<void(const std::string&, int cursor)> onTextEditing;   // input-method composition
};

} // namespace engine
