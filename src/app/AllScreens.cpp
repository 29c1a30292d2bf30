#include "app/AllScreens.h"

#include "app/chat/ChatScreens.h"
#include "app/core/CoreScreens.h"
#include "app/frame/FrameScreens.h"
#include "app/widgets/WidgetsScreens.h"

void registerAllScreens(ScreenRegistry& registry)
{
    CoreScreens::registerScreens(registry);
    WidgetsScreens::registerScreens(registry);
    FrameScreens::registerScreens(registry);
    ChatScreens::registerScreens(registry);
}
