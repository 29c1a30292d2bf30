#pragma once

#include "Json.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fakeserver {

// Keeps every request and frame in arrival order, each stamped with `seq` and `time` (Unix seconds),
// and writes each as one JSON line when a file is given. Safe to use from every server thread.
class Recorder {
public:
    using Entries = std::vector<Json>;

    explicit Recorder(const std::string& file = "");   // throws when the file cannot be created

    void add(Json entry);
    [[nodiscard]] Entries entries() const;
    [[nodiscard]] Entries entries(std::string_view kind) const;
    // Appends to `out` the entries of `kind` from position `from` on, and returns the position
    // after the last one, so a reader polling every frame copies only what is new.
    size_t collect(std::string_view kind, size_t from, Entries& out) const;
    // Waits until `done` holds for the entries so far, at most `bound`; true when it came to hold.
    bool waitFor(const std::function<bool(const Entries&)>& done, std::chrono::milliseconds bound) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Entries m_entries;
    std::ofstream m_file;
};

} // namespace fakeserver
