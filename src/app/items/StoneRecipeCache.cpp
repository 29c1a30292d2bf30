/*
 * Pairs a request with its reply: ask reads what to send, and keep stores what came back. The
 * caller hands the Ask's cached list to keep, which falls back on it.
 */
#include "app/items/StoneRecipeCache.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

StoneRecipeCache::StoneRecipeCache(platform::KvStore& store)
    : m_cache(store, gameSys().KEY_COMPOSESTONE_CACHE, gameSys().KEY_COMPOSESTONE_CACHE_TEXT)
{
}

StoneRecipeCache::Ask StoneRecipeCache::ask() const
{
    Ask ask;
    const std::string text = m_cache.text();
    if (text.empty())
        return ask;
    auto decoded = decodeJson(text);
    if (!decoded || !decoded->is_array())
        return ask;                               // treated as no cache: the next list overwrites it
    // Both fields are set together, after the text has decoded to an array; otherwise cliVer stays
    // 0.
    ask.cliVer = m_cache.version();
    ask.cached = std::move(*decoded);
    return ask;
}

Json StoneRecipeCache::keep(const Json& reply, const std::optional<Json>& cached)
{
    if (has(reply, "ser_ver"))
        m_cache.saveVersion(field(reply, "ser_ver"));
    if (has(reply, "list")) {
        const Json& list = field(reply, "list");
        m_cache.saveText(list.dump());
        return list.is_array() ? list : Json::array();
    }
    return cached.value_or(Json::array());
}
