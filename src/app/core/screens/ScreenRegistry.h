#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The screens of later subsystems by class name ("TeamCtrl", "FightCtrl" ...).
// Each subsystem fills its entries in one registerXxxScreens() function;
// until then a name opens a placeholder screen that logs what was asked.
class ScreenRegistry {
public:
    struct Request {
        std::optional<engine::Size> size;
        Json args;   // the constructor's other arguments, or the reply a screen is built from
    };
    using Factory = std::function<std::shared_ptr<engine::Node>(const Request& request)>;

    static ScreenRegistry& instance();

    void add(const std::string& name, Factory factory);
    [[nodiscard]] bool has(const std::string& name) const { return m_factories.count(name) != 0; }
    [[nodiscard]] std::shared_ptr<engine::Node> create(const std::string& name, const Request& request = {}) const;
    void clear() { m_factories.clear(); }

    // The names the core and the main frame open, one entry each for a later subsystem to fill.
    [[nodiscard]] static const std::vector<std::string>& knownScreens();

private:
    std::map<std::string, Factory> m_factories;
};
