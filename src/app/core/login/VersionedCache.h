#pragma once

#include "data/Json.h"

#include <string>

namespace platform {
class KvStore;
}

// A server list kept in the store under a version key and a text key. The
// owner screen stores the list's `ser_ver` and JSON text, reads the text
// while it is not empty, and may send the version as `cli_ver`; a reply's
// `data_version` empties the text when the server has another version.
class VersionedCache {
public:
    VersionedCache(platform::KvStore& store, std::string versionKey, std::string textKey);

    [[nodiscard]] std::string version() const;
    [[nodiscard]] std::string text() const;
    void save(const Json& serverVersion, const std::string& listText);   // stores both and flushes
    void saveText(const std::string& listText);      // the text alone, the version kept; flushes
    void saveVersion(const Json& serverVersion);     // the version alone, the text kept; flushes

    // Empties the text (and flushes) when the announced version, taken as
    // text, differs from the stored one. The version key stays as it is.
    bool dropIfStale(const Json& announcedVersion);

private:
    platform::KvStore& m_store;
    std::string m_versionKey;
    std::string m_textKey;
};
