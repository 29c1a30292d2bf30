#include "app/core/request/ServerApi.h"

#include "platform/config/Settings.h"
#include "platform/log/Log.h"

#include <array>
#include <utility>

namespace {

// A name and its path, or for the gateway entries the suffix after the gateway's address.
struct PathRow {
    const char* name;
    const char* path;
};

constexpr std::array kKnownPaths{
    PathRow{"login", "/login"},
    PathRow{"createrole", "/login/createrole"},
    PathRow{"mainIndex", "/main/index"},
    PathRow{"mainsync", "/main/sync"},
    PathRow{"maincard", "/main/card"},
    PathRow{"partNormalList", "/game/stage_normal_list"},
    PathRow{"stageactlist", "/game/stage_act_list"},
    PathRow{"arenaIndex", "/arena/index"},
    PathRow{"shopProduct", "/shop/product"},
    PathRow{"cardInfo", "/card/card_info"},
    PathRow{"chooseCardList", "/card/choose_card_list"},
    PathRow{"choose_card_list_skin_role", "/card/choose_card_list_skin_role"},
    PathRow{"card_do_use_skin", "/card/do_use_skin"},
    PathRow{"card_role_skin_info", "/card/role_skin_info"},
    PathRow{"cardDoSwap", "/card/do_swap"},
    PathRow{"cardDoActive", "/card/do_active"},
    PathRow{"cardDoOffEquip", "/card/do_off_equip"},
    PathRow{"cardBagList", "/card/bag_list"},
    PathRow{"cardUpdateInfo", "/card/card_upgrade_info"},
    PathRow{"cardSaleList", "/card/sale_list"},
    PathRow{"cardDoUpgrade", "/card/do_upgrade"},
    PathRow{"cardDosale", "/card/do_sale"},
    PathRow{"cardDoOff", "/card/do_off"},
    PathRow{"cardUpEquipInfo", "/card/card_upequip_info"},
    PathRow{"cardDoUpequip", "/card/do_upequip"},
    PathRow{"stageNormalSubList", "/game/stage_normal_sub_list"},
    PathRow{"gameStageNormalInfo", "/game/stage_normal_info"},
    PathRow{"fightStageNormal", "/fight/stage_normal"},
    PathRow{"card_directory", "/card/card_directory"},
    PathRow{"getawardfight", "/award/get_award_fight"},
    PathRow{"starawardinfo", "/award/star_award_info"},
    PathRow{"getstaraward", "/award/get_star_award"},
    PathRow{"activityShenJiang", "/activity/shenjiang"},
    PathRow{"shopluckly", "/shop/luckly"},
    PathRow{"shopluckly_card", "/shop/luckly_card"},
    PathRow{"stageCopyList", "/game/stage_copy_list"},
    PathRow{"stagecopyinfo", "/game/stage_copy_info"},
    PathRow{"baginfo", "/bag/mylist"},
    PathRow{"fightStageCopy", "/fight/stage_copy"},
    PathRow{"optbag", "/bag/opt_bag"},
    PathRow{"shopproduct", "/shop/product"},
    PathRow{"getlevellist", "/award/level_award_list"},
    PathRow{"message_list", "/message"},
    PathRow{"stone", "/stone/"},   // a prefix: callers append the operation
    PathRow{"combinstone", "/stone/combin"},
};

constexpr std::array kGatewayEntries{
    PathRow{"base", ""},
    PathRow{"init", "/init"},
    PathRow{"init_check_ver", "/init/check_ver"},
};

bool isPath(std::string_view value)
{
    return !value.empty() && value.front() == '/';
}

}  // namespace

ServerApi::ServerApi()
{
    for (const auto& row : kKnownPaths)
        m_paths.emplace(row.name, row.path);
    for (const auto& row : kGatewayEntries)
        m_paths.emplace(row.name, "");
}

void ServerApi::configure(const platform::Settings& settings)
{
    configure(settings.gateway(), settings.serverApi());
}

void ServerApi::configure(const std::string& gateway, const std::map<std::string, std::string>& entries)
{
    for (const auto& row : kGatewayEntries)
        m_paths[row.name] = gateway + row.path;
    for (const auto& [name, value] : entries) {
        if (isGatewayEntry(name)) {
            platform::cclog("serverApi: \"%s\" comes from the gateway setting; entry ignored", name.c_str());
        } else if (!isPath(value)) {
            platform::cclog("serverApi: \"%s\" is not a path starting with \"/\"; entry ignored", name.c_str());
        } else {
            m_paths[name] = value;
        }
    }
    m_reportedMissing.clear();
}

std::optional<std::string> ServerApi::path(std::string_view name) const
{
    const auto found = m_paths.find(name);
    if (found == m_paths.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> ServerApi::resolve(std::string_view nameOrPath) const
{
    if (isPath(nameOrPath))
        return std::string(nameOrPath);
    if (auto value = path(nameOrPath))
        return value;
    if (m_reportedMissing.emplace(nameOrPath).second)
        platform::cclog("serverApi: no path configured for \"%.*s\"", static_cast<int>(nameOrPath.size()),
                        nameOrPath.data());
    return std::nullopt;
}

bool ServerApi::isGatewayEntry(std::string_view name)
{
    for (const auto& row : kGatewayEntries)
        if (name == row.name)
            return true;
    return false;
}
