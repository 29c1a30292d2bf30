/*
 * Stamps entries under one mutex, writes each to the optional file, stores it and then wakes
 * waiters. Readers take the same mutex and get copies, so they never hold references into the
 * growing list.
 */
#include "Recorder.h"

#include <stdexcept>

namespace fakeserver {

Recorder::Recorder(const std::string& file)
{
    if (file.empty())
        return;
    m_file.open(file, std::ios::out | std::ios::trunc);
    if (!m_file)
        throw std::runtime_error("cannot write the record file " + file);
}

void Recorder::add(Json entry)
{
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    {
        // Numbering, writing and storing share one lock, so file lines follow `seq` order; the
        // first entry gets 1.
        std::lock_guard lock(m_mutex);
        Json stamped = Json::object();
        stamped["seq"] = m_entries.size() + 1;
        // An entry that brings its own "time" keeps it through the loop below.
        if (!entry.contains("time"))
            stamped["time"] = now;
        for (auto& [key, value] : entry.items())
            stamped[key] = std::move(value);
        if (m_file.is_open()) {
            // Raw bodies may hold any bytes; a replacement character keeps the line valid JSON.
            m_file << stamped.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
            m_file.flush();
        }
        m_entries.push_back(std::move(stamped));
    }
    m_changed.notify_all();
}

Recorder::Entries Recorder::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

Recorder::Entries Recorder::entries(std::string_view kind) const
{
    std::lock_guard lock(m_mutex);
    Entries out;
    for (const auto& entry : m_entries)
        if (entry.value("kind", "") == kind)
            out.push_back(entry);
    return out;
}

// With five entries and `from` 3 it looks at positions 3 and 4 and returns 5, the next call's
// `from`, even when no entry matched.
size_t Recorder::collect(std::string_view kind, size_t from, Entries& out) const
{
    std::lock_guard lock(m_mutex);
    for (size_t i = from; i < m_entries.size(); ++i)
        if (m_entries[i].value("kind", "") == kind)
            out.push_back(m_entries[i]);
    return m_entries.size();
}

// `done` runs with the mutex held, so it must not call back into this recorder.
bool Recorder::waitFor(const std::function<bool(const Entries&)>& done, std::chrono::milliseconds bound) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, bound, [&] { return done(m_entries); });
}

} // namespace fakeserver
