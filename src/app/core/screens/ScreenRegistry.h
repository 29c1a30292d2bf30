#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenName.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {
class Node;
}

// The screens of the subsystems by class name ("TeamCtrl", "FightCtrl" ...),
// one registry per AppContext. Each subsystem fills its entries in its own
// registerScreens(); an unknown name opens a placeholder screen that logs what
// was asked. The names are the constants of ScreenNames.h.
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

    // A subsystem's screen by its factory.
    template <class Screen>
    void registerScreen(ScreenName name, Factory factory)
    {
        static_assert(std::is_base_of_v<engine::Node, Screen>, "a screen is a node");
        add(name, std::move(factory));
    }
    // A screen built from its size alone.
    template <class Screen>
    void registerScreen(ScreenName name)
    {
        registerScreen<Screen>(name, sized<Screen>());
    }

    // A later add under the same name replaces the entry, for this registry only.
    void add(ScreenName name, Factory factory);
    [[nodiscard]] bool has(ScreenName name) const;
    // The registered screen; the placeholder for an unknown name.
    [[nodiscard]] std::shared_ptr<engine::Node> create(ScreenName name, const Request& request = {}) const;

    // Told of a name that is not registered, before its placeholder
    // opens; the test harness fails the test with the name.
    void setUnknownHandler(UnknownHandler handler) { m_unknown = std::move(handler); }

private:
    std::map<std::string, Factory, std::less<>> m_factories;
    UnknownHandler m_unknown;
};
