#include "platform/updater/ResourceUpdater.h"

#include "platform/http/WebAddress.h"
#include "platform/log/Log.h"
#include "platform/updater/PackageDownloader.h"
#include "platform/updater/PackageUnpacker.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

ResourceUpdater::ResourceUpdater(Post post, std::uint64_t unpackLimit)
    : m_post(std::move(post)), m_unpackLimit(unpackLimit)
{
}

ResourceUpdater::~ResourceUpdater()
{
    cancel();
    if (m_worker.joinable())
        m_worker.join();
}

int ResourceUpdater::sweepLeftovers(const fs::path& folder)
{
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool download = name.starts_with(".download-") && name.ends_with(".zip");
        const bool staging = name.starts_with(".unpack-");
        if (!download && !staging)
            continue;
        std::error_code removal;
        if (it->is_symlink(removal) || !it->is_directory(removal))
            fs::remove(it->path(), removal);              // the link itself, never its target
        else
            fs::remove_all(it->path(), removal);
        if (removal) {
            cclog("ResourceUpdater: cannot remove the leftover %s: %s", it->path().c_str(), removal.message().c_str());
            continue;
        }
        cclog("ResourceUpdater: removed the leftover %s", it->path().c_str());
        ++removed;
    }
    return removed;
}

bool ResourceUpdater::start(const std::string& url, const fs::path& folder, Listener listener)
{
    if (busy())
        return false;
    if (m_worker.joinable())
        m_worker.join();                                   // the last package has already reported
    m_job = std::make_shared<Job>();
    m_job->listener = std::move(listener);
    m_worker = std::thread([this, job = m_job, url, folder] { run(job, url, folder); });
    return true;
}

void ResourceUpdater::cancel()
{
    if (m_job)
        m_job->cancelled = true;
}

bool ResourceUpdater::busy() const
{
    return m_job && !m_job->finished;
}

void ResourceUpdater::deliver(const std::shared_ptr<Job>& job, std::function<void(const Listener&)> report) const
{
    m_post([job, report = std::move(report)] {
        if (!job->cancelled)
            report(job->listener);
    });
}

void ResourceUpdater::finish(const std::shared_ptr<Job>& job, std::function<void(const Listener&)> report) const
{
    job->finished = true;                                  // a new package may start from the report itself
    deliver(job, std::move(report));
}

void ResourceUpdater::run(const std::shared_ptr<Job>& job, const std::string& url, const fs::path& folder)
{
    const auto failWith = [&](UpdateError code) {
        finish(job, [code](const Listener& l) {
            if (l.onError)
                l.onError(code);
        });
    };
    if (!WebAddress::isAllowed(url)) {
        cclog("ResourceUpdater: refused address %s", url.c_str());
        return failWith(UpdateError::Network);
    }
    std::error_code error;
    fs::create_directories(folder, error);
    std::string temp = (folder / ".download-XXXXXX.zip").string();
    const int fd = error ? -1 : mkstemps(temp.data(), 4);
    std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!file) {
        if (fd >= 0) {
            ::close(fd);
            std::remove(temp.c_str());
        }
        cclog("ResourceUpdater: cannot write a download file in %s", folder.c_str());
        return failWith(UpdateError::CreateFile);
    }

    PackageDownloader downloader(m_unpackLimit, job->cancelled, [this, job](int percent) {
        deliver(job, [percent](const Listener& l) {
            if (l.onProgress)
                l.onProgress(percent);
        });
    });
    auto failure = downloader.download(url, file);
    if (std::fclose(file) != 0 && !failure)
        failure = UpdateError::CreateFile;
    if (!failure) {
        PackageUnpacker unpacker(m_unpackLimit, job->cancelled);
        if (!unpacker.unpack(temp, folder)) {
            cclog("ResourceUpdater: package from %s not installed: %s", url.c_str(), unpacker.error().c_str());
            failure = unpacker.writeFailed() ? UpdateError::CreateFile : UpdateError::Uncompress;
        }
    }
    std::remove(temp.c_str());
    if (failure)
        return failWith(*failure);
    finish(job, [](const Listener& l) {
        if (l.onSuccess)
            l.onSuccess();
    });
}

}  // namespace platform
