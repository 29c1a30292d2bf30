#pragma once

#include <string>
#include <vector>

// The requests of one sender still waiting for their reply, each by its path and
// its caller's parameters: a repeat of one of them is not sent (a double tap would
// otherwise act, and spend, twice).
class InFlightRequests {
public:
    // True when no equal request is waiting: `key` is waiting from now on. A repeat is
    // logged once for each request it repeats.
    [[nodiscard]] bool begin(const std::string& key);
    // The request has its answer (or was given up): an equal one may go out again.
    void end(const std::string& key);
    [[nodiscard]] bool contains(const std::string& key) const;

    // The key of a request: its path (or address) and its encoded parameters.
    [[nodiscard]] static std::string keyOf(const std::string& path, const std::string& params);

private:
    struct Entry {
        std::string key;
        bool repeatLogged = false;
    };
    std::vector<Entry> m_entries;
};
