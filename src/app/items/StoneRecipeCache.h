#pragma once

#include "app/core/login/VersionedCache.h"
#include "data/Json.h"

#include <optional>

namespace platform {
class KvStore;
}

// The stone recipe list kept in the store: the stored version goes out as
// `cli_ver` while the stored text decodes to a list; the reply's `ser_ver` and
// `list` are kept, and a reply without `list` means the stored list is current.
class StoneRecipeCache {
public:
    struct Ask {
        Json cliVer = 0;
        std::optional<Json> cached;               // the stored list; none when empty, undecodable or no list
    };

    explicit StoneRecipeCache(platform::KvStore& store);

    [[nodiscard]] Ask ask() const;
    // Stores what the reply brings (each write flushed) and returns the levels:
    // the reply's list, else the cached one, else none.
    Json keep(const Json& reply, const std::optional<Json>& cached);

private:
    VersionedCache m_cache;
};
