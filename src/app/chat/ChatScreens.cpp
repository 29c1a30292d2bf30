#include "app/chat/ChatScreens.h"

#include "app/chat/BarrageCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"

void ChatScreens::registerScreens(ScreenRegistry& registry)
{
    // The main scene's layer: no send callback, made without arguments.
    registry.registerScreen<BarrageCtrl>(screen::BarrageCtrl, [](const ScreenRegistry::Request&) {
        return BaseCtrl::create<BarrageCtrl>();
    });
}
