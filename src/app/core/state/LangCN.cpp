/*
 * Serves interface texts from one shared table: the first lookup reads the file unless a load was
 * already tried, and a successful read replaces the whole map.
 */
#include "app/core/state/LangCN.h"

#include "data/JsonRead.h"
#include "engine/files/Files.h"
#include "platform/log/Log.h"

LangCN& LangCN::instance()
{
    static LangCN table;
    return table;
}

bool LangCN::loadText(std::string_view json)
{
    const auto decoded = decodeJson(json);
    if (!decoded || !decoded->is_object())
        return false;
    std::unordered_map<std::string, std::string> texts;
    // Entries whose value is not a string are skipped: {"a": "x", "b": 3} yields only a.
    for (const auto& [id, value] : decoded->items())
        if (value.is_string())
            texts.emplace(id, value.get<std::string>());
    // Swapped in only once the new map is complete; references text() returned from the old map
    // are invalid from here on.
    m_texts = std::move(texts);
    m_loaded = true;
    return true;
}

const std::string& LangCN::text(std::string_view id)
{
    static const std::string none;
    loadOnce();
    const auto found = m_texts.find(std::string(id));
    return found == m_texts.end() ? none : found->second;
}

bool LangCN::reload()
{
    m_loaded = true;   // a missing or broken file is reported once per reading
    const auto json = engine::Files::instance().readText(kFile);
    if (json && loadText(*json))
        return true;
    platform::cclog("langCN: cannot read %s; the texts in use stay", kFile);
    return false;
}

void LangCN::loadOnce()
{
    if (!m_loaded)
        reload();
}

const std::string& langCN(std::string_view id)
{
    return LangCN::instance().text(id);
}
