#pragma once

#include "app/core/screens/ScreenName.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// Every screen the client registers, by the name it is registered under.
namespace screen {

// Each name once: the constants and the list of all of them are both made from
// this list, so a name cannot be left out of `all()`.
#define CLIENT_SCREEN_NAMES(NAME) \
    NAME(ActChristmasCtrl) \
    NAME(ActChristmasUseCtrl) \
    NAME(ActivitiesCtrl) \
    NAME(ActivityHallCtrl) \
    NAME(ActivityList) \
    NAME(ActivityOneDay) \
    NAME(AnnouncementView) \
    NAME(ArenaAwardRuleCtrl) \
    NAME(ArenaCtrl) \
    NAME(AutoTeamCtrl) \
    NAME(AwardPopView) \
    NAME(AwardShowCtrl) \
    NAME(BagCtrl) \
    NAME(BarrageCtrl) \
    NAME(BuyPropTips) \
    NAME(CardAdvancedCtrl) \
    NAME(CardAtlasCtrl) \
    NAME(CardDetailCtrl) \
    NAME(CardRebornCtrl) \
    NAME(ComposeStoneCtrl) \
    NAME(ComposeStoneDetailCtrl) \
    NAME(CopyAwardCtrl) \
    NAME(CopyDetailCtrl) \
    NAME(CosmosArenaCtrl) \
    NAME(CrossServerRankCtrl) \
    NAME(CustomPopView) \
    NAME(DrawingView) \
    NAME(EnemyFormationCtrl) \
    NAME(EquipDetailCtrl) \
    NAME(EquipListCtrl) \
    NAME(FBactivitiesCtrl) \
    NAME(FBCtrl) \
    NAME(FightCtrl) \
    NAME(FightSweepView) \
    NAME(FoundationCtrl) \
    NAME(FriendCardCtrl) \
    NAME(FriendSharedCtrl) \
    NAME(GetCollectCtrl) \
    NAME(GuiBidHistoryCtrl) \
    NAME(GuiBossCtrl) \
    NAME(GuideView) \
    NAME(GuiDonateCtrl) \
    NAME(GuiFightCtrl) \
    NAME(GuiFightInspireCtrl) \
    NAME(GuiFightResult) \
    NAME(GuiInfoCtrl) \
    NAME(GuildHallCtrl) \
    NAME(GuiListCtrl) \
    NAME(GuiMallCtrl) \
    NAME(GuiMemberCtrl) \
    NAME(GuiPracticeCtrl) \
    NAME(GuiShenqing) \
    NAME(GuiTeamPosCtrl) \
    NAME(GuiUpgradeCtrl) \
    NAME(HomeCtrl) \
    NAME(HomeHeadView) \
    NAME(InterstellarExplorationCtrl) \
    NAME(LandingAwardCtrl) \
    NAME(lettersCtrl) \
    NAME(LevelAwardCtrl) \
    NAME(LimitTimePayCtrl) \
    NAME(MainScene) \
    NAME(MallCtrl) \
    NAME(MarketCtrl) \
    NAME(OperatingActivitiesCtrl) \
    NAME(PayActivityCtrl) \
    NAME(PayCtrl) \
    NAME(PayWebView) \
    NAME(PropsSaleCtrl) \
    NAME(PurpleGoldCtrl) \
    NAME(PzUpgradeCtrl) \
    NAME(RankingCtrl) \
    NAME(RegisterRoleCtrl) \
    NAME(ReplaceEquip1Ctrl) \
    NAME(ReplaceEquipCtrl) \
    NAME(ResolveEquipCtrl) \
    NAME(RuleTipsCtrl) \
    NAME(SaleCtrl) \
    NAME(SanctuaryTreasureCtrl) \
    NAME(setupCtrl) \
    NAME(SkillDetailCtrl) \
    NAME(StageCtrl) \
    NAME(StageDetailCtrl) \
    NAME(StoleMakeCtrl) \
    NAME(StolePaperView) \
    NAME(Team1Ctrl) \
    NAME(TeamCtrl) \
    NAME(TeamPositionCtrl) \
    NAME(TitleCollage) \
    NAME(UpdateApp) \
    NAME(UpgradeCtrl) \
    NAME(VIPAwardCtrl) \
    NAME(WelcomeCtrl) \
    NAME(WordBossCtrl) \
    NAME(WritePostView) \
    NAME(YuekaCtrl)

#define CLIENT_SCREEN_CONSTANT(name) inline constexpr ScreenName name{#name};
CLIENT_SCREEN_NAMES(CLIENT_SCREEN_CONSTANT)
#undef CLIENT_SCREEN_CONSTANT

#define CLIENT_SCREEN_ENTRY(name) name,
inline constexpr std::array kAll{CLIENT_SCREEN_NAMES(CLIENT_SCREEN_ENTRY)};
#undef CLIENT_SCREEN_ENTRY
#undef CLIENT_SCREEN_NAMES

[[nodiscard]] constexpr std::span<const ScreenName> all()
{
    return kAll;
}

// The constant whose text is `text`, for a name a server reply gives; none for a text
// the client does not know.
[[nodiscard]] std::optional<ScreenName> find(std::string_view text);

}  // namespace screen
