#include "app/raids/RaidsScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"

void RaidsScreens::registerScreens(ScreenRegistry& registry)
{
    // The raid covers the visible area whatever size it is asked for, so the stack hides both bars.
    registry.registerScreen<WordBossCtrl>(screen::WordBossCtrl, [](const ScreenRegistry::Request&) {
        return WordBossCtrl::create();
    });
    // The guild's boss room list, built from the list reply; reopening it is the guild hall's, told by an event.
    registry.registerScreen<GuiBossCtrl>(screen::GuiBossCtrl, [](const ScreenRegistry::Request& request) {
        return GuiBossCtrl::create(request.args, [](int operateType) {
            if (auto* runtime = engine::Runtime::instance())
                runtime->getEventDispatcher().dispatchCustomEvent(OPEN_GUILD_BOSS_LIST, operateType);
        });
    });
}
