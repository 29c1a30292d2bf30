#include "app/core/screens/ScreenRegistry.h"

#include "app/core/BaseCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const std::string& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

std::shared_ptr<engine::Node> ScreenRegistry::create(const std::string& name, const Request& request) const
{
    if (const auto found = m_factories.find(name); found != m_factories.end() && found->second)
        if (auto screen = found->second(request))
            return screen;
    return BaseCtrl::create<PlaceholderScreen>(name, request.args, request.size);
}

const std::vector<std::string>& ScreenRegistry::knownScreens()
{
    static const std::vector<std::string> names{
        // battle playback
        "FightCtrl", "EnemyFormationCtrl",
        // cards
        "CardAtlasCtrl", "SkillDetailCtrl", "CardDetailCtrl", "UpgradeCtrl",
        // team and formation
        "TeamCtrl", "Team1Ctrl", "TeamPositionCtrl",
        // stages, arena and rankings
        "FBCtrl", "ArenaCtrl", "CosmosArenaCtrl", "RankingCtrl", "FBactivitiesCtrl", "StageCtrl",
        // equipment, stones and inventory
        "BagCtrl", "PropsSaleCtrl", "EquipListCtrl", "ComposeStoneCtrl", "StoleMakeCtrl", "ResolveEquipCtrl",
        "EquipDetailCtrl", "ReplaceEquipCtrl",
        // shops, payment and VIP
        "MallCtrl", "MarketCtrl", "PayCtrl", "PurpleGoldCtrl", "VIPAwardCtrl", "YuekaCtrl", "PayActivityCtrl",
        "LimitTimePayCtrl", "GetCollectCtrl", "BuyPropTips", "PayWebView",
        // boss raids
        "WordBossCtrl",
        // guild and guild war
        "GuildHallCtrl", "GuiListCtrl", "GuiDonateCtrl",
        // events and activities
        "ActivityHallCtrl", "SanctuaryTreasureCtrl", "ActChristmasUseCtrl", "ActivityOneDay", "LandingAwardCtrl",
        "LevelAwardCtrl", "ActivityList", "OperatingActivitiesCtrl", "ActivitiesCtrl",
    };
    return names;
}
