#include "app/core/state/GameState.h"

#include "data/JsonRead.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/core/login/VersionedCache.h"
#include "platform/store/KvStore.h"

#include <array>

namespace {

// Reported to the channel service when the player's level changes.
constexpr int kLevelChangeReport = 4;

GameState::Table newTable()
{
    return std::make_shared<Json>(Json::object());
}

// Server tables are objects or lists; anything else is a wrong type.
bool isTable(const Json& value)
{
    return value.is_object() || value.is_array();
}

// Key-by-key merge: a present key replaces the old value whole, a null
// one counts as absent and leaves it alone.
void copyKeys(Json& into, const Json& from)
{
    if (!into.is_object())
        into = Json::object();
    for (const auto& [key, value] : from.items())
        if (!isAbsent(value))
            into[key] = value;
}

struct CacheRow {
    const char* entry;   // field of data_version
    std::string GameSys::*versionKey;
    std::string GameSys::*textKey;
};

constexpr std::array kCaches{
    CacheRow{"stage_normal", &GameSys::KEY_STAGE_NORMAL_CACHE, &GameSys::KEY_STAGE_NORMAL_CACHE_TEXT},
    CacheRow{"shop_gold", &GameSys::KEY_GOLDMARKET_CACHE, &GameSys::KEY_GOLDMARKET_CACHE_TEXT},
    CacheRow{"stage_copy", &GameSys::KEY_STAGE_COPY_CACHE, &GameSys::KEY_STAGE_COPY_CACHE_TEXT},
    CacheRow{"card_stone", &GameSys::KEY_COMPOSESTONE_CACHE, &GameSys::KEY_COMPOSESTONE_CACHE_TEXT},
};

}  // namespace

GameState::GameState(std::shared_ptr<platform::KvStore> store)
    : m_store(std::move(store)),
      m_userData(newTable()),
      m_guideData(newTable()),
      m_stageData(newTable()),
      m_deskIco(newTable()),
      m_teamReming(newTable()),
      m_teamEquipExt(newTable()),
      m_pushData(std::make_shared<Json>(Json::array()))
{
    Json& user = *m_userData;
    user["time"] = 1;
    user["star"] = 0;
    user["vip"] = 0;
    m_gameSys.load(*m_store);
}

void GameState::resetUserData()
{
    m_pushData = std::make_shared<Json>(Json::array());
    m_userData = newTable();
    m_teamReming = newTable();
    m_stageData = newTable();
    m_levelUp = nullptr;
    m_needUpdateStage = nullptr;
    m_msgNewPosition = nullptr;
    m_alertShow = false;
    m_appstoreCheck = false;
    m_guideData = newTable();
    m_deskIco = newTable();
    m_store->setString("stoleMake", "2");
    m_store->flush();
    m_modules.replaceAll();
}

void GameState::updateCommondData(const Json& reply)
{
    if (!reply.is_object())
        return;

    if (const auto token = asText(field(reply, "token")))
        m_gameSys.token = *token;

    bool userChanged = false;
    const Json& userdata = field(reply, "userdata");
    if (userdata.is_object()) {
        mergeUserData(userdata);
        userChanged = true;
    }

    bool teamChanged = false;
    if (const Json& team = field(reply, "team"); isTable(team)) {
        USER_DATA()["team"] = team;
        teamChanged = true;
    }
    if (const Json& deskIco = field(reply, "desk_ico"); deskIco.is_object())
        copyKeys(*m_deskIco, deskIco);
    if (const Json& equipExt = field(reply, "team_equip_ext"); isTable(equipExt))
        m_teamEquipExt = std::make_shared<Json>(equipExt);
    if (const Json& stageData = field(reply, "stagedata"); stageData.is_object())
        copyKeys(*m_stageData, stageData);
    if (const Json& levelUp = field(reply, "levelup"); isTable(levelUp))
        m_levelUp = levelUp;
    if (const Json& script1 = field(reply, "script1"); isTable(script1))
        USER_DATA()["script1"] = script1;
    bool supportChanged = false;
    if (const Json& support = field(reply, "team_support"); isTable(support)) {
        USER_DATA()["team_support"] = support;
        supportChanged = true;
    }
    if (const Json& script2 = field(reply, "script2"); isTable(script2))
        USER_DATA()["script2"] = script2;
    if (const Json& teamRemind = field(reply, "team_remind"); isTable(teamRemind))
        m_teamReming = std::make_shared<Json>(teamRemind);
    if (const Json& push = field(reply, "push"); isTable(push))
        m_pushData = std::make_shared<Json>(push);
    if (const Json& guide = field(reply, "guide"); guide.is_object()) {
        copyKeys(*m_guideData, guide);
        userChanged = true;
        send(NEED_UPDATE_GUIDE_DATA);
    }

    if (userChanged) {
        send(NEED_UPDATE_USER_DATA);
        if (has(userdata, "msglist"))
            send(MY_CUSTOM_EVENT::need_refresh_horn);
    }
    if (teamChanged)
        send(NEED_UPDATE_TEAM);
    if (supportChanged && !teamChanged)
        send(NEED_UPDATE_SUPPORT);

    if (const Json& versions = field(reply, "data_version"); versions.is_object())
        dropStaleCaches(versions);
}

void GameState::mergeUserData(const Json& userdata)
{
    Json& user = USER_DATA();
    // The red-dot counters are never replaced: the remembered table takes the
    // new counters and goes back, so a reply that sends one keeps the others.
    Json remind = Json::object();
    const auto oldRemind = user.find("remind");
    const bool hadRemind = oldRemind != user.end() && oldRemind->is_object();
    if (hadRemind)
        remind = std::move(*oldRemind);
    const Json oldLevel = field(user, "v_level");

    for (const auto& [key, value] : userdata.items())
        if (key != "remind" && !isAbsent(value))
            user[key] = value;

    const Json& newLevel = field(userdata, "v_level");
    if (!isAbsent(newLevel) && asText(newLevel) != asText(oldLevel) && m_channelReport)
        m_channelReport(kLevelChangeReport);

    const Json& newRemind = field(userdata, "remind");
    if (newRemind.is_object())
        copyKeys(remind, newRemind);
    if (hadRemind || newRemind.is_object())
        user["remind"] = std::move(remind);
}

void GameState::dropStaleCaches(const Json& versions)
{
    for (const auto& row : kCaches) {
        const Json& announced = field(versions, row.entry);
        if (isAbsent(announced))
            continue;
        VersionedCache cache(*m_store, m_gameSys.*row.versionKey, m_gameSys.*row.textKey);
        cache.dropIfStale(announced);
    }
}

void GameState::send(const std::string& name) const
{
    if (m_eventSink)
        m_eventSink(name);
}
