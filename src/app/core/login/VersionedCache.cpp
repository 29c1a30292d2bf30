/*
 * Keeps a text and the version it belongs to as two strings in a borrowed key-value store, with no
 * copy in the object, and flushes after every write.
 */
#include "app/core/login/VersionedCache.h"

#include "data/JsonRead.h"
#include "platform/store/KvStore.h"

VersionedCache::VersionedCache(platform::KvStore& store, std::string versionKey, std::string textKey)
    : m_store(store), m_versionKey(std::move(versionKey)), m_textKey(std::move(textKey))
{
}

std::string VersionedCache::version() const
{
    return m_store.getString(m_versionKey);
}

std::string VersionedCache::text() const
{
    return m_store.getString(m_textKey);
}

void VersionedCache::save(const Json& serverVersion, const std::string& listText)
{
    m_store.setString(m_versionKey, toText(serverVersion));
    m_store.setString(m_textKey, listText);
    m_store.flush();
}

void VersionedCache::saveText(const std::string& listText)
{
    m_store.setString(m_textKey, listText);
    m_store.flush();
}

void VersionedCache::saveVersion(const Json& serverVersion)
{
    m_store.setString(m_versionKey, toText(serverVersion));
    m_store.flush();
}

bool VersionedCache::dropIfStale(const Json& announcedVersion)
{
    const auto announced = asText(announcedVersion);
    // An announcement without a usable text form leaves the cache alone.
    if (!announced || *announced == version())
        return false;
    if (!m_store.contains(m_textKey) || text().empty())
        return true;   // nothing cached: no write needed
    // The version key is untouched, so with "3" stored and "4" announced the next call returns
    // true again, this time without a write.
    m_store.setString(m_textKey, "");
    m_store.flush();
    return true;
}
