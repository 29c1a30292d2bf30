#pragma once

#include "app/core/screens/ScreenName.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// Every screen the client registers, by the name it is registered under.
namespace screen {

inline constexpr ScreenName ActChristmasCtrl{"ActChristmasCtrl"};
inline constexpr ScreenName ActChristmasUseCtrl{"ActChristmasUseCtrl"};
inline constexpr ScreenName ActivitiesCtrl{"ActivitiesCtrl"};
inline constexpr ScreenName ActivityHallCtrl{"ActivityHallCtrl"};
inline constexpr ScreenName ActivityList{"ActivityList"};
inline constexpr ScreenName ActivityOneDay{"ActivityOneDay"};
inline constexpr ScreenName AnnouncementView{"AnnouncementView"};
inline constexpr ScreenName ArenaAwardRuleCtrl{"ArenaAwardRuleCtrl"};
inline constexpr ScreenName ArenaCtrl{"ArenaCtrl"};
inline constexpr ScreenName AutoTeamCtrl{"AutoTeamCtrl"};
inline constexpr ScreenName AwardPopView{"AwardPopView"};
inline constexpr ScreenName AwardShowCtrl{"AwardShowCtrl"};
inline constexpr ScreenName BagCtrl{"BagCtrl"};
inline constexpr ScreenName BarrageCtrl{"BarrageCtrl"};
inline constexpr ScreenName BuyPropTips{"BuyPropTips"};
inline constexpr ScreenName CardAdvancedCtrl{"CardAdvancedCtrl"};
inline constexpr ScreenName CardAtlasCtrl{"CardAtlasCtrl"};
inline constexpr ScreenName CardDetailCtrl{"CardDetailCtrl"};
inline constexpr ScreenName CardRebornCtrl{"CardRebornCtrl"};
inline constexpr ScreenName ComposeStoneCtrl{"ComposeStoneCtrl"};
inline constexpr ScreenName ComposeStoneDetailCtrl{"ComposeStoneDetailCtrl"};
inline constexpr ScreenName CopyAwardCtrl{"CopyAwardCtrl"};
inline constexpr ScreenName CopyDetailCtrl{"CopyDetailCtrl"};
inline constexpr ScreenName CosmosArenaCtrl{"CosmosArenaCtrl"};
inline constexpr ScreenName CrossServerRankCtrl{"CrossServerRankCtrl"};
inline constexpr ScreenName CustomPopView{"CustomPopView"};
inline constexpr ScreenName DrawingView{"DrawingView"};
inline constexpr ScreenName EnemyFormationCtrl{"EnemyFormationCtrl"};
inline constexpr ScreenName EquipDetailCtrl{"EquipDetailCtrl"};
inline constexpr ScreenName EquipListCtrl{"EquipListCtrl"};
inline constexpr ScreenName FBactivitiesCtrl{"FBactivitiesCtrl"};
inline constexpr ScreenName FBCtrl{"FBCtrl"};
inline constexpr ScreenName FightCtrl{"FightCtrl"};
inline constexpr ScreenName FightSweepView{"FightSweepView"};
inline constexpr ScreenName FoundationCtrl{"FoundationCtrl"};
inline constexpr ScreenName FriendCardCtrl{"FriendCardCtrl"};
inline constexpr ScreenName FriendSharedCtrl{"FriendSharedCtrl"};
inline constexpr ScreenName GetCollectCtrl{"GetCollectCtrl"};
inline constexpr ScreenName GuiBidHistoryCtrl{"GuiBidHistoryCtrl"};
inline constexpr ScreenName GuiBossCtrl{"GuiBossCtrl"};
inline constexpr ScreenName GuideView{"GuideView"};
inline constexpr ScreenName GuiDonateCtrl{"GuiDonateCtrl"};
inline constexpr ScreenName GuiFightCtrl{"GuiFightCtrl"};
inline constexpr ScreenName GuiFightInspireCtrl{"GuiFightInspireCtrl"};
inline constexpr ScreenName GuiFightResult{"GuiFightResult"};
inline constexpr ScreenName GuiInfoCtrl{"GuiInfoCtrl"};
inline constexpr ScreenName GuildHallCtrl{"GuildHallCtrl"};
inline constexpr ScreenName GuiListCtrl{"GuiListCtrl"};
inline constexpr ScreenName GuiMallCtrl{"GuiMallCtrl"};
inline constexpr ScreenName GuiMemberCtrl{"GuiMemberCtrl"};
inline constexpr ScreenName GuiPracticeCtrl{"GuiPracticeCtrl"};
inline constexpr ScreenName GuiShenqing{"GuiShenqing"};
inline constexpr ScreenName GuiTeamPosCtrl{"GuiTeamPosCtrl"};
inline constexpr ScreenName GuiUpgradeCtrl{"GuiUpgradeCtrl"};
inline constexpr ScreenName HomeCtrl{"HomeCtrl"};
inline constexpr ScreenName HomeHeadView{"HomeHeadView"};
inline constexpr ScreenName InterstellarExplorationCtrl{"InterstellarExplorationCtrl"};
inline constexpr ScreenName LandingAwardCtrl{"LandingAwardCtrl"};
inline constexpr ScreenName lettersCtrl{"lettersCtrl"};
inline constexpr ScreenName LevelAwardCtrl{"LevelAwardCtrl"};
inline constexpr ScreenName LimitTimePayCtrl{"LimitTimePayCtrl"};
inline constexpr ScreenName MainScene{"MainScene"};
inline constexpr ScreenName MallCtrl{"MallCtrl"};
inline constexpr ScreenName MarketCtrl{"MarketCtrl"};
inline constexpr ScreenName OperatingActivitiesCtrl{"OperatingActivitiesCtrl"};
inline constexpr ScreenName PayActivityCtrl{"PayActivityCtrl"};
inline constexpr ScreenName PayCtrl{"PayCtrl"};
inline constexpr ScreenName PayWebView{"PayWebView"};
inline constexpr ScreenName PropsSaleCtrl{"PropsSaleCtrl"};
inline constexpr ScreenName PurpleGoldCtrl{"PurpleGoldCtrl"};
inline constexpr ScreenName PzUpgradeCtrl{"PzUpgradeCtrl"};
inline constexpr ScreenName RankingCtrl{"RankingCtrl"};
inline constexpr ScreenName RegisterRoleCtrl{"RegisterRoleCtrl"};
inline constexpr ScreenName ReplaceEquip1Ctrl{"ReplaceEquip1Ctrl"};
inline constexpr ScreenName ReplaceEquipCtrl{"ReplaceEquipCtrl"};
inline constexpr ScreenName ResolveEquipCtrl{"ResolveEquipCtrl"};
inline constexpr ScreenName RuleTipsCtrl{"RuleTipsCtrl"};
inline constexpr ScreenName SaleCtrl{"SaleCtrl"};
inline constexpr ScreenName SanctuaryTreasureCtrl{"SanctuaryTreasureCtrl"};
inline constexpr ScreenName setupCtrl{"setupCtrl"};
inline constexpr ScreenName SkillDetailCtrl{"SkillDetailCtrl"};
inline constexpr ScreenName StageCtrl{"StageCtrl"};
inline constexpr ScreenName StageDetailCtrl{"StageDetailCtrl"};
inline constexpr ScreenName StoleMakeCtrl{"StoleMakeCtrl"};
inline constexpr ScreenName StolePaperView{"StolePaperView"};
inline constexpr ScreenName Team1Ctrl{"Team1Ctrl"};
inline constexpr ScreenName TeamCtrl{"TeamCtrl"};
inline constexpr ScreenName TeamPositionCtrl{"TeamPositionCtrl"};
inline constexpr ScreenName TitleCollage{"TitleCollage"};
inline constexpr ScreenName UpdateApp{"UpdateApp"};
inline constexpr ScreenName UpgradeCtrl{"UpgradeCtrl"};
inline constexpr ScreenName VIPAwardCtrl{"VIPAwardCtrl"};
inline constexpr ScreenName WelcomeCtrl{"WelcomeCtrl"};
inline constexpr ScreenName WordBossCtrl{"WordBossCtrl"};
inline constexpr ScreenName WritePostView{"WritePostView"};
inline constexpr ScreenName YuekaCtrl{"YuekaCtrl"};

// Every constant above, in the same order; a new name goes in both places.
inline constexpr std::array kAll{
    ActChristmasCtrl,
    ActChristmasUseCtrl,
    ActivitiesCtrl,
    ActivityHallCtrl,
    ActivityList,
    ActivityOneDay,
    AnnouncementView,
    ArenaAwardRuleCtrl,
    ArenaCtrl,
    AutoTeamCtrl,
    AwardPopView,
    AwardShowCtrl,
    BagCtrl,
    BarrageCtrl,
    BuyPropTips,
    CardAdvancedCtrl,
    CardAtlasCtrl,
    CardDetailCtrl,
    CardRebornCtrl,
    ComposeStoneCtrl,
    ComposeStoneDetailCtrl,
    CopyAwardCtrl,
    CopyDetailCtrl,
    CosmosArenaCtrl,
    CrossServerRankCtrl,
    CustomPopView,
    DrawingView,
    EnemyFormationCtrl,
    EquipDetailCtrl,
    EquipListCtrl,
    FBactivitiesCtrl,
    FBCtrl,
    FightCtrl,
    FightSweepView,
    FoundationCtrl,
    FriendCardCtrl,
    FriendSharedCtrl,
    GetCollectCtrl,
    GuiBidHistoryCtrl,
    GuiBossCtrl,
    GuideView,
    GuiDonateCtrl,
    GuiFightCtrl,
    GuiFightInspireCtrl,
    GuiFightResult,
    GuiInfoCtrl,
    GuildHallCtrl,
    GuiListCtrl,
    GuiMallCtrl,
    GuiMemberCtrl,
    GuiPracticeCtrl,
    GuiShenqing,
    GuiTeamPosCtrl,
    GuiUpgradeCtrl,
    HomeCtrl,
    HomeHeadView,
    InterstellarExplorationCtrl,
    LandingAwardCtrl,
    lettersCtrl,
    LevelAwardCtrl,
    LimitTimePayCtrl,
    MainScene,
    MallCtrl,
    MarketCtrl,
    OperatingActivitiesCtrl,
    PayActivityCtrl,
    PayCtrl,
    PayWebView,
    PropsSaleCtrl,
    PurpleGoldCtrl,
    PzUpgradeCtrl,
    RankingCtrl,
    RegisterRoleCtrl,
    ReplaceEquip1Ctrl,
    ReplaceEquipCtrl,
    ResolveEquipCtrl,
    RuleTipsCtrl,
    SaleCtrl,
    SanctuaryTreasureCtrl,
    setupCtrl,
    SkillDetailCtrl,
    StageCtrl,
    StageDetailCtrl,
    StoleMakeCtrl,
    StolePaperView,
    Team1Ctrl,
    TeamCtrl,
    TeamPositionCtrl,
    TitleCollage,
    UpdateApp,
    UpgradeCtrl,
    VIPAwardCtrl,
    WelcomeCtrl,
    WordBossCtrl,
    WritePostView,
    YuekaCtrl,
};

[[nodiscard]] constexpr std::span<const ScreenName> all()
{
    return kAll;
}

// The constant whose text is `text`, for a name a server reply gives; none for a text
// the client does not know.
[[nodiscard]] std::optional<ScreenName> find(std::string_view text);

}  // namespace screen
