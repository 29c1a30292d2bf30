#pragma once

#include "ServerProcess.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace frametest {

// The first node of a scene dump, in drawing order, whose `key` is `value`, or null.
inline const nlohmann::json* findNode(const nlohmann::json& node, const char* key, const std::string& value)
{
    if (node[key] == value)
        return &node;
    for (const nlohmann::json& child : node["children"])
        if (const nlohmann::json* found = findNode(child, key, value))
            return found;
    return nullptr;
}

// One run of the built client against a fake server, in a folder of its own that
// goes with it: virtual time, timed input, and the scene dump read back on exit.
class ClientRun {
public:
    explicit ClientRun(const std::string& name)
        : m_dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
    }
    ~ClientRun() { std::filesystem::remove_all(m_dir); }
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    // `seconds` of game time with the timed `input` lines and any further `flags`;
    // true when the client exits 0 and leaves a readable dump.
    bool run(const ServerProcess& server, double seconds, const std::string& input, const std::string& flags)
    {
        std::ofstream(m_dir / "client.json") << server.clientSettings();
        std::ofstream(m_dir / "input.jsonl") << input;
        const std::string command = std::string(CLIENT_BINARY_DIR "/client") + " --config " +
                                    (m_dir / "client.json").string() + " --data-dir " + (m_dir / "data").string() +
                                    " --virtual-time --quit-after " + std::to_string(seconds) + " --input " +
                                    (m_dir / "input.jsonl").string() + " --dump-scene " +
                                    (m_dir / "dump.json").string() + " " + flags + " >" + log() + " 2>&1";
        const int status = std::system(command.c_str());
        if (status != 0) {
            // The run's folder goes with this object, so the log's end is kept in the test's output.
            reportFailure("the client exited with status " + std::to_string(status));
            return false;
        }
        std::ifstream in(m_dir / "dump.json");
        m_dump = nlohmann::json::parse(in, nullptr, false);
        if (m_dump.is_discarded())
            reportFailure("the client left no readable scene dump");
        return !m_dump.is_discarded();
    }

    // Seeds the key-value store the next run starts from.
    void writeStore(const nlohmann::json& values)
    {
        std::filesystem::create_directories(m_dir / "data");
        std::ofstream(m_dir / "data" / "store.json") << values.dump();
    }

    [[nodiscard]] const nlohmann::json& dump() const { return m_dump; }
    [[nodiscard]] std::string log() const { return (m_dir / "log.txt").string(); }

private:
    void reportFailure(const std::string& what) const
    {
        std::ifstream in(log());
        std::deque<std::string> tail;
        for (std::string line; std::getline(in, line);) {
            tail.push_back(line);
            if (tail.size() > 40)
                tail.pop_front();
        }
        std::cerr << what << "; the end of its log:\n";
        for (const std::string& line : tail)
            std::cerr << "  " << line << "\n";
    }

    std::filesystem::path m_dir;
    nlohmann::json m_dump;
};

}  // namespace frametest
