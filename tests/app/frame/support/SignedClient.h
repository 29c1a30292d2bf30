#pragma once

#include "app/core/AppContext.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/login/LoginWorld.h"
#include "harness/AppHarness.h"

#include <memory>
#include <string>

namespace frametest {

// The booted client signing its game requests for server 3 of the case set, as
// a logged-in client does, without going through the login screens.
inline void signForServer3(AppHarness& app)
{
    auto channel = std::make_shared<LoggedChannelService>();
    channel->setIds("vkdev", "chid9");
    app.context().setChannel(channel);
    USER_DATA()["server"] = {{"host", app.gameHost()}, {"id", 3}, {"pfid", "p9"}};
    gameSys().token = "TOK";
}

}  // namespace frametest
