/*
 * Keeps per-frame updates and timers in two lists and runs the updates first, then the timers, on
 * each update call. Callbacks may schedule or unschedule freely, because the lists are not erased
 * from or sorted while they run: removal only marks an entry dead, a new entry lands past the
 * count taken before the loop, and a compaction at the end erases and sorts. Queries skip dead
 * entries, so callers see a removal at once.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
// With this slack a timer due at 0.5 fires when 0.49995 has gathered, instead of waiting one more
// frame.
constexpr double kTimeEpsilon = 1e-4;             // far below a frame; absorbs float steps
}

struct Scheduler::Entry {
    Handle handle = 0;
    Callback fn;
    Node* owner = nullptr;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned times = kForever;
    unsigned fired = 0;
    int priority = 0;
    bool dead = false;

    // The owner is a raw pointer that is dereferenced here, so a node's entries must be
    // unscheduled before the node is destroyed.
    [[nodiscard]] bool active() const { return !dead && (!owner || owner->isRunning()); }
};

// Constructor and destructor are defined here because the lists hold unique pointers to Entry,
// which is an incomplete type in the header.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

std::unique_ptr<Scheduler::Entry> Scheduler::makeEntry(Callback fn, Node* owner, std::string key)
{
    // An empty key must skip this, or it would remove all the owner's unkeyed entries. The search
    // covers both lists, so a keyed timer also displaces an update with the same key and owner.
    if (!key.empty())
        unschedule(key, owner);
    auto entry = std::make_unique<Entry>();
    entry->fn = std::move(fn);
    entry->owner = owner;
    entry->key = std::move(key);
    return entry;
}

Scheduler::Handle Scheduler::schedule(Callback fn, float interval, unsigned times, float delay, Node* owner,
                                      std::string key)
{
    auto entry = makeEntry(std::move(fn), owner, std::move(key));
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->times = times;
    return add(m_timers, std::move(entry), false);
}

Scheduler::Handle Scheduler::scheduleUpdate(Callback fn, int priority, Node* owner, std::string key)
{
    auto entry = makeEntry(std::move(fn), owner, std::move(key));
    entry->priority = priority;
    return add(m_updates, std::move(entry), true);
}

Scheduler::Handle Scheduler::add(EntryList& list, std::unique_ptr<Entry> entry, bool sorted)
{
    const Handle handle = m_nextHandle++;
    entry->handle = handle;
    list.push_back(std::move(entry));
    if (sorted) {
        // Entries added while the list runs wait past the frame's snapshot; sort afterwards.
        if (m_updating)
            m_dirty = true;
        else
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
    return handle;
}

void Scheduler::unschedule(Handle handle)
{
    removeIf([handle](const Entry& e) { return e.handle == handle; });
}

void Scheduler::unschedule(const std::string& key, const Node* owner)
{
    removeIf([&](const Entry& e) { return e.owner == owner && e.key == key; });
}

void Scheduler::unscheduleAllFor(const Node* owner)
{
    removeIf([owner](const Entry& e) { return e.owner == owner; });
}

void Scheduler::unscheduleAll()
{
    removeIf([](const Entry&) { return true; });
}

void Scheduler::removeIf(const std::function<bool(const Entry&)>& match)
{
    for (EntryList* list : {&m_updates, &m_timers}) {
        // Erasing now could destroy the callback that is executing and shift the indices of the
        // running loop, so entries are only marked until compact() runs.
        if (m_updating) {
            for (auto& e : *list)
                if (!e->dead && match(*e)) {
                    e->dead = true;
                    m_dirty = true;
                }
        } else {
            std::erase_if(*list, [&](const auto& e) { return match(*e); });
        }
    }
}

bool Scheduler::isScheduled(Handle handle) const
{
    for (const EntryList* list : {&m_updates, &m_timers})
        for (const auto& e : *list)
            if (e->handle == handle && !e->dead)
                return true;
    return false;
}

bool Scheduler::isScheduled(const std::string& key, const Node* owner) const
{
    for (const EntryList* list : {&m_updates, &m_timers})
        for (const auto& e : *list)
            if (!e->dead && e->owner == owner && e->key == key)
                return true;
    return false;
}

size_t Scheduler::count() const
{
    size_t n = 0;
    for (const EntryList* list : {&m_updates, &m_timers})
        n += std::count_if(list->begin(), list->end(), [](const auto& e) { return !e->dead; });
    return n;
}

void Scheduler::fire(Entry& entry, float elapsed)
{
    std::shared_ptr<Node> keepAlive;              // a callback may remove its own node
    if (entry.owner)
        keepAlive = entry.owner->weak_from_this().lock();
    CallbackGuard::run([&] { entry.fn(elapsed); });
}

void Scheduler::update(float dt)
{
    m_updating = true;
    for (size_t i = 0, n = m_updates.size(); i < n; ++i) {
        // The entry sits on the heap behind its unique pointer, so this reference stays valid when
        // a callback adds entries and the vector reallocates. Checking active() at each turn skips
        // entries that an earlier callback removed this frame.
        Entry& e = *m_updates[i];
        if (e.active())
            fire(e, dt);
    }
    for (size_t i = 0, n = m_timers.size(); i < n; ++i) {
        Entry& e = *m_timers[i];
        if (!e.active())
            continue;
        // Inactive entries never get here, so a paused timer resumes with the time it had already
        // gathered.
        e.elapsed += dt;
        // A delay replaces the first interval rather than adding to it: delay 2 with interval 0.5
        // is due at 2, 2.5, 3 and so on.
        const double due = (e.fired == 0 && e.delay > 0) ? e.delay : e.interval;
        if (e.elapsed + kTimeEpsilon < due)
            continue;
        // Saved before the remainder overwrites it. With interval 0.5 and 1.3 gathered, the
        // callback runs once with 1.3 and 0.3 carries over. The clamp to zero below covers a
        // firing that the epsilon let through slightly early.
        const double sinceLast = e.elapsed;
        // Keep the phase, but never a backlog: one firing per frame at most.
        e.elapsed = e.interval > 0 ? std::fmod(std::max(0.0, e.elapsed - due), e.interval) : 0.0;
        ++e.fired;
        // Marked before the last call, so isScheduled() is already false inside that callback.
        if (e.times != kForever && e.fired >= e.times) {
            e.dead = true;
            m_dirty = true;
        }
        fire(e, static_cast<float>(sinceLast));
    }
    m_updating = false;
    if (m_dirty)
        compact();
}

void Scheduler::compact()
{
    m_dirty = false;
    for (EntryList* list : {&m_updates, &m_timers})
        std::erase_if(*list, [](const auto& e) { return e->dead; });
    // Updates added during the frame sit at the end until now; the stable sort moves them to their
    // priority and keeps equal ones in the order added.
    std::stable_sort(m_updates.begin(), m_updates.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

} // namespace engine
