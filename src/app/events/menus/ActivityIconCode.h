#pragma once

#include <string>

// The numbers that name activity entries. What a code opens depends on the menu that dispatches
// it (the daily list, the operating menu or the home's top bar); a code is not a navigation code.
namespace activityIconCode {

constexpr int VipRewards = 1;
constexpr int LoginRewards = 2;
constexpr int LevelRewards = 3;
constexpr int Promotions = 4;
constexpr int FundFrame = 5;
constexpr int FestivalGirl = 7;
constexpr int Ranking = 8;
constexpr int ServerArena = 9;
constexpr int TreasureBoard = 10;
constexpr int Quiz = 17;
constexpr int DailyList = 18;
constexpr int WorldBoss = 19;
constexpr int FirstStageSubList = 101;   // 101 to 105: the stage sub-list with parent_id 1 to 5
constexpr int LastStageSubList = 105;
constexpr int FreeActionPoints = 107;
constexpr int MonthlyCard = 108;
constexpr int LuckyDraw = 109;
constexpr int OperatingMenu = 110;
constexpr int Announcement = 111;
constexpr int LimitedRecharge = 112;
constexpr int Exploration = 118;

// The entry's icon: the same picture serves every menu that shows the code.
inline std::string iconImage(int code)
{
    return "uiHome/ico_act_" + std::to_string(code) + ".png";
}

}  // namespace activityIconCode
