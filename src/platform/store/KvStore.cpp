#include "platform/store/KvStore.h"

#include "platform/json/BoundedJson.h"
#include "platform/log/Log.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Temp files are "store.json.<unique>.tmp" (earlier clients wrote "store.json.tmp");
// leftovers of a write that died are swept at load.
constexpr std::string_view kTempSuffix = ".tmp";

bool isTempName(std::string_view name)
{
    const std::string prefix = std::string(KvStore::kFileName) + ".";
    return name.size() >= prefix.size() + kTempSuffix.size() - 1 && name.starts_with(prefix) &&
           name.ends_with(kTempSuffix);
}

// Creates a temp file next to the store under a fresh name, never through an
// existing file or link: a planted link cannot redirect the write.
int createTempFile(const std::string& storePath, std::string& tempPath)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        tempPath = storePath + "." + std::to_string(::getpid()) + "-" + std::to_string(now.tv_nsec) + "-" +
                   std::to_string(++counter) + std::string(kTempSuffix);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

KvStore::KvStore(std::string folder)
    : m_folder(std::move(folder)), m_path(m_folder + "/" + kFileName)
{
    load();
}

void KvStore::sweepTempFiles()
{
    DIR* folder = ::opendir(m_folder.c_str());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTempName(entry->d_name))
            continue;
        const std::string path = m_folder + "/" + entry->d_name;
        if (::unlink(path.c_str()) == 0)
            cclog("store: removed the leftover %s", path.c_str());
    }
    ::closedir(folder);
}

void KvStore::load()
{
    sweepTempFiles();
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return;   // first start: nothing stored yet
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    auto parsed = parseBoundedJson(text.str());
    if (!parsed || !parsed->is_object()) {
        keepBrokenFile();
        return;
    }
    m_values = std::move(*parsed);
}

void KvStore::keepBrokenFile()
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = m_path + ".broken-" + stamp;
    for (int n = 1; fileExists(aside); ++n)
        aside = m_path + ".broken-" + stamp + "-" + std::to_string(n);
    if (std::rename(m_path.c_str(), aside.c_str()) == 0)
        cclog("store: %s did not parse, kept as %s; starting empty", m_path.c_str(), aside.c_str());
    else
        cclog("store: %s did not parse and could not be moved aside; starting empty", m_path.c_str());
}

std::string KvStore::getString(const std::string& key, const std::string& fallback) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return fallback;
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<std::int64_t>());
    return fallback;
}

std::int64_t KvStore::getInteger(const std::string& key, std::int64_t fallback) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return fallback;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc{} && end == text.data() + text.size() && !text.empty())
            return value;
    }
    return fallback;
}

bool KvStore::getBool(const std::string& key, bool fallback) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        return fallback;
    if (it->is_boolean())
        return it->get<bool>();
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        return value == 0 || value == 1 ? value == 1 : fallback;
    }
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
    }
    return fallback;
}

void KvStore::setString(const std::string& key, const std::string& value)
{
    m_values[key] = value;
}

void KvStore::setInteger(const std::string& key, std::int64_t value)
{
    m_values[key] = value;
}

void KvStore::setBool(const std::string& key, bool value)
{
    m_values[key] = value;
}

bool KvStore::flush()
{
    m_flushFailed = !write();
    return !m_flushFailed;
}

bool KvStore::write()
{
    // Text that is not valid UTF-8 is replaced rather than failing the whole write.
    const std::string text = m_values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string temp;
    const int fd = createTempFile(m_path, temp);
    if (fd < 0) {
        cclog("store: cannot create a temp file beside %s", m_path.c_str());
        return false;
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temp.c_str(), m_path.c_str()) != 0) {
        cclog("store: writing %s failed", m_path.c_str());
        std::remove(temp.c_str());
        return false;
    }
    syncFolder(m_folder);
    return true;
}

}  // namespace platform
