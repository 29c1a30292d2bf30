#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenName.h"
#include "app/core/screens/ScreenRegistry.h"

#include <string>
#include <vector>

namespace apptest {

// Overrides `names` on one context's registry with the logging placeholder, for
// tests that stop at a screen rather than run it; the override ends with the context.
inline void openAsPlaceholders(ScreenRegistry& registry, const std::vector<ScreenName>& names)
{
    for (const ScreenName name : names)
        registry.add(name, [name](const ScreenRegistry::Request& request) -> std::shared_ptr<engine::Node> {
            return BaseCtrl::create<PlaceholderScreen>(name.str(), request.args, request.size);
        });
}

}  // namespace apptest
