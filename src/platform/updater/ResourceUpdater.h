#pragma once

#include "platform/updater/UpdateError.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

// Downloads one resource package (a zip, http or https only) into the
// hot-update folder and unpacks it there, on a worker thread. Progress, success
// and errors are handed to `post`, which must be safe to call from any thread
// and run the task on the engine thread (the engine's post). The temp zip is
// deleted afterwards, whatever the outcome.
class ResourceUpdater {
public:
    using Post = std::function<void(std::function<void()>)>;
    struct Listener {
        std::function<void(int percent)> onProgress;    // 0..100, rising
        std::function<void()> onSuccess;
        std::function<void(UpdateError)> onError;
    };

    static constexpr std::uint64_t kUnpackLimit = 512ull << 20;

    explicit ResourceUpdater(Post post, std::uint64_t unpackLimit = kUnpackLimit);
    ~ResourceUpdater();
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    // Starts a package; false (and nothing reported) while one is still running.
    bool start(const std::string& url, const std::filesystem::path& folder, Listener listener);

    // Stops the running package; none of its reports is delivered afterwards.
    void cancel();

    [[nodiscard]] bool busy() const;

    // Removes what an interrupted install left in the folder (".download-*.zip"
    // and ".unpack-*"); links are removed, never followed. Call it before any
    // package starts. Returns how many were removed.
    static int sweepLeftovers(const std::filesystem::path& folder);

private:
    struct Job {
        std::atomic<bool> cancelled{false};
        std::atomic<bool> finished{false};
        Listener listener;
    };

    void run(const std::shared_ptr<Job>& job, const std::string& url, const std::filesystem::path& folder);
    void deliver(const std::shared_ptr<Job>& job, std::function<void(const Listener&)> report) const;
    void finish(const std::shared_ptr<Job>& job, std::function<void(const Listener&)> report) const;

    Post m_post;
    std::uint64_t m_unpackLimit;
    std::shared_ptr<Job> m_job;
    std::thread m_worker;
};

}  // namespace platform
