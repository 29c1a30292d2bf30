#pragma once
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The resources a run asked for and could not load: pictures, atlases, sprite
// frames, layout files, particle pictures and sounds, each named once as
// "<kind>: <name>". The caches log a missing file once; this keeps the same
// names countable, so a test can fail naming every one.
class MissingResources {
public:
    static MissingResources& instance();

    void record(const std::string& kind, const std::string& name);
    [[nodiscard]] std::vector<std::string> list() const;   // sorted
    [[nodiscard]] size_t count() const;
    void clear();

private:
    mutable std::mutex m_mutex;   // sounds and pictures may be reported from a worker's completion
    std::set<std::string> m_missing;
};

} // namespace engine
