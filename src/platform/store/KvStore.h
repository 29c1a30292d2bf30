#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace platform {

// The device's key-value preferences: one JSON object in "store.json" of the
// writable folder. Reads are typed with a default; a stored value of another
// type gives the default (except the few readable coercions) and stays stored
// until overwritten. Writes stay in memory until flush(). Engine thread only.
class KvStore {
public:
    static constexpr const char* kFileName = "store.json";

    // Loads the folder's store; a file that does not parse (or nests too deep)
    // is moved aside. Temp files left by an interrupted flush are removed.
    explicit KvStore(std::string folder);

    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = {}) const;
    [[nodiscard]] std::int64_t getInteger(const std::string& key, std::int64_t fallback = 0) const;
    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] bool contains(const std::string& key) const { return m_values.contains(key); }

    void setString(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, std::int64_t value);
    void setBool(const std::string& key, bool value);

    // Writes the store durably: a freshly created temp file, fsync, rename,
    // fsync of the folder. False, with the old file intact, when any step fails.
    bool flush();
    // True while the last flush failed (until one succeeds).
    [[nodiscard]] bool lastFlushFailed() const { return m_flushFailed; }
    [[nodiscard]] const std::string& folder() const { return m_folder; }

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    void load();
    void sweepTempFiles();
    bool write();
    void keepBrokenFile();

    std::string m_folder;
    std::string m_path;
    nlohmann::json m_values = nlohmann::json::object();
    bool m_flushFailed = false;
};

}  // namespace platform
