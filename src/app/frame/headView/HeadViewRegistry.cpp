/*
 * Ties the top bar to a registry name, so that a request for that name builds a new bar with the
 * background its arguments carry.
 */
#include "app/frame/headView/HeadViewRegistry.h"

#include "data/JsonRead.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/headView/HomeHeadView.h"

void registerHeadViews()
{
    ScreenRegistry::instance().add("HomeHeadView", [](const ScreenRegistry::Request& request) {
        const std::string background = readString(request.args, "background", "uiHome/home_top_bg.png");
        return std::static_pointer_cast<engine::Node>(engine::Node::create<HomeHeadView>(background));
    });
}
