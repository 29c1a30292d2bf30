#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"

namespace teamtest {

// The card screens and the slot picker the team tab opens, as recording
// stand-ins, so that the team tests read what was opened with which arguments;
// those screens' own tests open the real ones from the team tab.
inline void standInCardScreens(ScreenRegistry& registry)
{
    for (const ScreenName name :
         {screen::CardDetailCtrl, screen::UpgradeCtrl, screen::CardAdvancedCtrl, screen::CardRebornCtrl,
          screen::PzUpgradeCtrl, screen::ReplaceEquipCtrl, screen::ReplaceEquip1Ctrl})
        registry.add(name, [name](const ScreenRegistry::Request& request) {
            return std::static_pointer_cast<engine::Node>(
                BaseCtrl::create<PlaceholderScreen>(name.str(), request.args, request.size));
        });
}

}  // namespace teamtest
