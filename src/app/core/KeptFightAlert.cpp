#include "app/core/KeptFightAlert.h"

#include "app/core/BaseCtrl.h"
#include "app/core/NextFrame.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

void KeptFightAlert::showOnNextFrame(BaseCtrl& screen)
{
    Json& kept = MSG_NEW_POSITION();
    if (isAbsent(kept) || MUST_GUIDE_STATE())
        return;
    Json message = std::move(kept);
    kept = Json();
    // Run only while the screen lives, so `screen` is valid then.
    NextFrame::run(screen, [&screen, message] { screen.showAlert(message); });
}
