/*
 * Ties each of the frame's screen names to a builder that the registry keeps. A builder gets the
 * request, takes from it the size or the argument its screen needs, fills in a default for some of
 * them, and returns the new screen. Nothing is created while registering.
 */
#include "app/frame/FrameScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/GuideView.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/frame/mail/AnnouncementView.h"
#include "app/frame/mail/FriendSharedCtrl.h"
#include "app/frame/mail/WritePostView.h"
#include "app/frame/mail/lettersCtrl.h"
#include "app/frame/settings/setupCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

void FrameScreens::registerScreens(ScreenRegistry& registry)
{
    registry.registerScreen<HomeHeadView>(screen::HomeHeadView, [](const ScreenRegistry::Request& request) {
        // Without a background in the args the bar takes uiHome/home_top_bg.png.
        const std::string background = readString(request.args, "background", "uiHome/home_top_bg.png");
        return engine::Node::create<HomeHeadView>(background);
    });
    registry.registerScreen<HomeCtrl>(screen::HomeCtrl, [](const ScreenRegistry::Request& request) {
        // The request's own size wins, then contentSize1, and 750 by 1334 serves when neither is
        // set.
        const engine::Size size = request.size.value_or(gameSys().contentSize1.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<HomeCtrl>(size);
    });

    // Settings, mail and the message views.
    const auto tabSize = [](const ScreenRegistry::Request& request) {
        // Same order as for the home, but falling back on contentSize2. The builders capture this
        // lambda by copy, since they can run after registerScreens has returned and its locals are
        // gone.
        return request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
    };
    registry.registerScreen<setupCtrl>(screen::setupCtrl, [tabSize](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<setupCtrl>(tabSize(request));
    });
    registry.registerScreen<lettersCtrl>(screen::lettersCtrl, [tabSize](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<lettersCtrl>(tabSize(request));
    });
    registry.registerScreen<FriendSharedCtrl>(screen::FriendSharedCtrl, [](const ScreenRegistry::Request&) {
        return BaseCtrl::create<FriendSharedCtrl>();
    });
    registry.registerScreen<WritePostView>(screen::WritePostView, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<WritePostView>(readString(request.args, "url"));
    });
    registry.registerScreen<AnnouncementView>(screen::AnnouncementView, [](const ScreenRegistry::Request& request) {
        return AnnouncementView::create(readString(request.args, "url"));
    });
    // The id is passed on as read, with no range check at this point.
    registry.registerScreen<GuideView>(screen::GuideView, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<GuideView>(readInt(request.args, "id"));
    });
}
