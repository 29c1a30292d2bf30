#include "app/raids/RaidsScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/raids/rooms/GuiBossCell.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "app/raids/crowd/FireBallSkillOnWb.h"
#include "app/raids/scene/GuiBossViewCtrl.h"
#include "app/raids/crowd/LightSkillOnWb.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "app/raids/panels/WorldBossViews.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"

void RaidsScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    // The raid covers the visible area whatever size it is asked for, so the stack hides both bars.
    registry.registerScreen<WordBossCtrl>(screen::WordBossCtrl, [](const ScreenRegistry::Request&) {
        return WordBossCtrl::create();
    }, &WordBossCtrl::resetValues);
    // The guild's boss room list, built from the list reply; reopening it is the guild hall's, told by an event.
    registry.registerScreen<GuiBossCtrl>(screen::GuiBossCtrl, [](const ScreenRegistry::Request& request) {
        return GuiBossCtrl::create(request.args, [](int operateType) {
            if (auto* runtime = engine::Runtime::instance())
                runtime->getEventDispatcher().dispatchCustomEvent(OPEN_GUILD_BOSS_LIST, operateType);
        });
    }, &GuiBossCtrl::resetValues);
    resets.add("GuiBossViewCtrl", &GuiBossViewCtrl::resetValues);
    resets.add("GuiBossCell", &GuiBossCell::resetValues);
    resets.add("WorldBossViews", &WorldBossViews::resetValues);
    resets.add("FireBallSkillOnWb", &FireBallSkillOnWb::resetValues);
    resets.add("LightSkillOnWb", &LightSkillOnWb::resetValues);
}
