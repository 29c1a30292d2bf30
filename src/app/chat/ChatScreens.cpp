#include "app/chat/ChatScreens.h"

#include "app/chat/BarrageCtrl.h"
#include "app/core/screens/ScreenRegistry.h"

void ChatScreens::registerScreens(ScreenRegistry& registry)
{
    // The main scene's layer: no send callback, made without arguments.
    registry.add("BarrageCtrl", [](const ScreenRegistry::Request&) {
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<BarrageCtrl>());
    });
}
