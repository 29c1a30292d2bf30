/*
 * Holds the two rows of constants that make the shared raid screen a world raid or a guild raid.
 * Both rows are compile-time constants with static storage, so the references handed out stay
 * valid for the whole run.
 */
#include "app/raids/scene/RaidVariant.h"

#include "app/core/socket/PacketType.h"

namespace {

using P = PacketType;

// Designated initializers must follow the order of the struct's fields, so a new field goes in the
// same place in both rows.
constexpr RaidVariant kWorld{
    .name = "WordBossCtrl",
    .backgroundImage = "register/register_bg.png",
    .stateRequest = "worldboss",
    .namesRoom = false,
    .announcePacket = P::PK_ClientWbbLogin,
    .announcesOnce = true,
    .leavePacket = P::PK_ClientWbbLogout,
    .leavesAtBack = true,
    .roomListPacket = P::PK_ServerWbbLogin,
    .playerInPacket = P::PK_PushWBBLogin,
    .playerOutPacket = P::PK_PushWBBLogout,
    .attackPushPacket = P::PK_PushWBB,
    .drawsKillAtOnce = false,
    .stopsTimersBeforeReset = true,
    .excludesTop10FromCrowd = true,
    .closedBannerText = "langCN1001193",
    .asksStateAfterCountdowns = true,
    .rulesKind = 2,
    .attackRequest = "wbbfight",
};

// Unlike the world row, this one names the room, announces itself after each state reply and does
// not request the state when countdowns end.
constexpr RaidVariant kGuild{
    .name = "GuiBossViewCtrl",
    .backgroundImage = "uiStage/boss_2_bg.png",
    .stateRequest = "guild_act_boss_index",
    .namesRoom = true,
    .announcePacket = P::PK_ClientGuildBossIn,
    .announcesOnce = false,
    .leavePacket = P::PK_ClientGuildBossOut,
    .leavesAtBack = false,
    .roomListPacket = P::PK_ServerGuildBossIn,
    .playerInPacket = P::PK_PushGuildActBossIn,
    .playerOutPacket = P::PK_PushGuildActBossOut,
    .attackPushPacket = P::PK_PushGuildActBossAtk,
    .drawsKillAtOnce = true,
    .stopsTimersBeforeReset = false,
    .excludesTop10FromCrowd = false,
    .closedBannerText = "langCN10055",
    .asksStateAfterCountdowns = false,
    .rulesKind = 4,
    .attackRequest = "guild_act_boss_fight",
};

}  // namespace

const RaidVariant& RaidVariant::world()
{
    return kWorld;
}

const RaidVariant& RaidVariant::guild()
{
    return kGuild;
}
