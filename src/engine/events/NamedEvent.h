#pragma once
#include <any>
#include <string>

namespace engine {

// A named event with optional user data, sent by the game or by the runtime.
class NamedEvent {
public:
    NamedEvent(std::string name, std::any userData) : m_name(std::move(name)), m_userData(std::move(userData)) {}

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] const std::any& getUserData() const { return m_userData; }
    template <class T>
    [[nodiscard]] const T* data() const { return std::any_cast<T>(&m_userData); }   // null when absent or of another type

private:
    std::string m_name;
    std::any m_userData;
};

} // namespace engine
