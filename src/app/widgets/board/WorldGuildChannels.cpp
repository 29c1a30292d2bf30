/*
 * Builds the two channel entries afresh at each call and hands them to the frame as its left list;
 * the guild id is read at that moment, so a change of guild needs another call.
 */
#include "app/widgets/board/WorldGuildChannels.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"

namespace {

constexpr int kWorldChannel = 1;
constexpr int kGuildChannel = 7;

}  // namespace

void setWorldGuildChannels()
{
    Json channels = Json::array({
        {{"chat_type", kWorldChannel}, {"title", langCN("langCN10027")}},
        {{"chat_type", kGuildChannel}, {"title", langCN("langCN10028")}, {"subtype", field(USER_DATA(), "guild_id")}},
    });
    AppContext::get().frame().setLeftListData(channels);
}
