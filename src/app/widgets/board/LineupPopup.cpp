/*
 * Wraps the record as the target parameter, has the screen registry build the lineup screen and
 * presents it; without a contentSize2 the request takes the display size.
 */
#include "app/widgets/board/LineupPopup.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "quillkit/display/DisplayScreen.h"

void LineupPopup::open(const Json& target)
{
    ScreenRegistry::Request request{gameSys().contentSize2.value_or(display::size()), Json{{"target", target}}};
    AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen::EnemyFormationCtrl, request));
}
