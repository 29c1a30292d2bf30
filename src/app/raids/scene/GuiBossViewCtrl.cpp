/*
 * Fills in what the guild raid adds to the shared raid screen: the room's keys for requests and
 * packets, the modules to reset, the chat channels and the step after leaving. The base class
 * calls these hooks, and the room list is reopened from onLeftRoom(), once the leave packet has
 * been handed over.
 */
#include "app/raids/scene/GuiBossViewCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/rooms/GuildBossRoomRecord.h"
#include "data/JsonRead.h"

namespace {

// The modules the guild raid builds, reset with it.
constexpr const char* kUsedModules[]{
    "WorldBossViews", "RuleTipsCtrl", "FireBallSkillOnWb", "LightSkillOnWb", "EnemyFormationCtrl",
};

}  // namespace

// m_roomId is read from the member m_room, since the parameter has been moved from by then; m_room
// must therefore stay declared before it.
GuiBossViewCtrl::GuiBossViewCtrl(Json room, Reopen reopen)
    : RaidCtrl(RaidVariant::guild(), &RaidsState::guildLastMyAtk),
      m_room(std::move(room)),
      m_roomId(GuildBossRoomRecord::roomId(m_room)),
      m_guildId(field(USER_DATA(), "guild_id")),
      m_reopen(std::move(reopen))
{
}

void GuiBossViewCtrl::resetModule()
{
    gameState().modules().replace(kUsedModules);
}

std::optional<Json> GuiBossViewCtrl::stateParams() const
{
    return Json{{"no", m_roomId}};
}

Json GuiBossViewCtrl::roomBody() const
{
    return Json{{"no", m_roomId}, {"gid", m_guildId},
                {"room_no", GuildBossRoomRecord::roomNo(m_room)}};
}

void GuiBossViewCtrl::onLeftRoom()
{
    // Taken out of the member before the call, so the list is reopened at most once even if the
    // callback leads back here.
    if (auto reopen = std::move(m_reopen)) {
        m_reopen = nullptr;
        reopen(1);
    }
}

void GuiBossViewCtrl::setDanmuData()
{
    AppContext::get().frame().setLeftListData(Json::array({
        {{"chat_type", 1}, {"title", "世界"}},
        {{"chat_type", 7}, {"title", langCN("langCN10028")}, {"subtype", field(USER_DATA(), "guild_id")}},
    }));
}
