#include "app/core/KeptFightAlert.h"

#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

void KeptFightAlert::showOnNextFrame(BaseCtrl& screen)
{
    Json& kept = MSG_NEW_POSITION();
    if (isAbsent(kept) || MUST_GUIDE_STATE())
        return;
    Json message = std::move(kept);
    kept = Json();
    // The screen's own action: it ends with the screen, so `screen` stays valid.
    screen.runAction(engine::Sequence::create(
        {engine::Delay::create(0), engine::Call::create([&screen, message] { screen.showAlert(message); })}));
}
