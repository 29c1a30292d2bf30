#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Time-based callbacks: interval timers and per-frame updates, each either global
// or bound to a node. A node's entries run only while the node is running, so they
// pause when it leaves the scene and resume when it comes back. An interval timer
// fires at most once a frame; a long frame does not make it catch up.
class Scheduler {
public:
    using Handle = uint64_t;                      // 0 is never a valid handle
    using Callback = std::function<void(float)>;  // receives the time since its last firing
    static constexpr unsigned kForever = 0;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires every `interval` seconds (0: every frame), `times` times in all (kForever:
    // until unscheduled). The first firing comes after `delay` when it is positive,
    // else after `interval`. A non-empty key replaces the owner's timer of that key.
    Handle schedule(Callback fn, float interval, unsigned times = kForever, float delay = 0,
                    Node* owner = nullptr, std::string key = {});
    // Runs every frame, lower priority first, equal priorities in the order added.
    // A non-empty key replaces the owner's update of that key.
    Handle scheduleUpdate(Callback fn, int priority = 0, Node* owner = nullptr, std::string key = {});

    void unschedule(Handle handle);
    void unschedule(const std::string& key, const Node* owner);
    void unscheduleAllFor(const Node* owner);
    void unscheduleAll();

    [[nodiscard]] bool isScheduled(Handle handle) const;
    [[nodiscard]] bool isScheduled(const std::string& key, const Node* owner) const;
    [[nodiscard]] size_t count() const;           // live timers and updates

    void update(float dt);

private:
    struct Entry;
    using EntryList = std::vector<std::unique_ptr<Entry>>;

    std::unique_ptr<Entry> makeEntry(Callback fn, Node* owner, std::string key);   // replaces the key's entry
    Handle add(EntryList& list, std::unique_ptr<Entry> entry, bool sorted);
    void removeIf(const std::function<bool(const Entry&)>& match);
    void compact();
    void fire(Entry& entry, float elapsed);

    EntryList m_updates;                          // sorted by priority, then by order added
    EntryList m_timers;
    Handle m_nextHandle = 1;
    bool m_updating = false;
    bool m_dirty = false;
};

} // namespace engine
