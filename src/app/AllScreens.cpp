#include "app/AllScreens.h"

#include "app/chat/ChatScreens.h"
#include "app/core/CoreScreens.h"
#include "app/frame/FrameScreens.h"
#include "app/team/TeamScreens.h"
#include "app/widgets/WidgetsScreens.h"

void registerAllScreens(ScreenRegistry& registry, ResetTable& resets)
{
    CoreScreens::registerScreens(registry, resets);
    WidgetsScreens::registerScreens(registry, resets);
    FrameScreens::registerScreens(registry, resets);
    ChatScreens::registerScreens(registry, resets);
    TeamScreens::registerScreens(registry, resets);
}
