#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Node;
}

// The screens of the subsystems by class name ("TeamCtrl", "FightCtrl" ...),
// one registry per AppContext. Each subsystem fills its entries in its own
// registerScreens(); an unknown name opens a placeholder screen that logs what
// was asked.
class ScreenRegistry {
public:
    struct Request {
        std::optional<engine::Size> size;
        Json args;   // the constructor's other arguments, or the reply a screen is built from

        // The size asked for, else the visible screen's.
        [[nodiscard]] engine::Size sizeOrScreen() const;
    };
    using Factory = std::function<std::shared_ptr<engine::Node>(const Request& request)>;

    // The factory of a screen built from its size alone.
    template <class Screen>
    [[nodiscard]] static Factory sized()
    {
        return [](const Request& request) { return BaseCtrl::create<Screen>(request.sizeOrScreen()); };
    }
    using UnknownHandler = std::function<void(const std::string& name)>;

    // A later add under the same name replaces the entry, for this registry only.
    void add(const std::string& name, Factory factory);
    [[nodiscard]] bool has(const std::string& name) const;
    // The registered screen; the placeholder for an unknown name.
    [[nodiscard]] std::shared_ptr<engine::Node> create(const std::string& name, const Request& request = {}) const;

    // Told of a name that is not registered, before its placeholder
    // opens; the test harness fails the test with the name.
    void setUnknownHandler(UnknownHandler handler) { m_unknown = std::move(handler); }

private:
    std::map<std::string, Factory> m_factories;
    UnknownHandler m_unknown;
};
