#pragma once

// Names of the custom refresh events; each value equals its own name.
namespace MY_CUSTOM_EVENT {

inline constexpr const char* need_refresh_detail = "need_refresh_detail";
inline constexpr const char* need_refresh_equipList = "need_refresh_equipList";
inline constexpr const char* need_refresh_stoneDetail = "need_refresh_stoneDetail";
inline constexpr const char* need_refresh_stuff = "need_refresh_stuff";
inline constexpr const char* need_refresh_horn = "need_refresh_horn";

}  // namespace MY_CUSTOM_EVENT

// Events the reply merge sends after the state tables changed.
inline constexpr const char* NEED_UPDATE_GUIDE_DATA = "NEED_UPDATE_GUIDE_DATA";
inline constexpr const char* NEED_UPDATE_USER_DATA = "NEED_UPDATE_USER_DATA";
inline constexpr const char* NEED_UPDATE_TEAM = "NEED_UPDATE_TEAM";
inline constexpr const char* NEED_UPDATE_SUPPORT = "NEED_UPDATE_SUPPORT";
// The chapter map's next-chapter button: the stage tab opens its current chapter in the map's place.
inline constexpr const char* NEXT_STAGE_CHAPTER = "NEXT_STAGE_CHAPTER";
// The guild boss list's reopen and its rows' return: the live guild hall asks for the list again,
// with the event's operateType (an int) as the request's.
inline constexpr const char* OPEN_GUILD_BOSS_LIST = "OPEN_GUILD_BOSS_LIST";
// A picker the bag opened closed: the live bag asks for its list again, keeping its offset.
inline constexpr const char* NEED_REFRESH_BAG = "NEED_REFRESH_BAG";
