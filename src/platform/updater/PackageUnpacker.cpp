#include "platform/updater/PackageUnpacker.h"

#include <zip.h>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
    void operator()(zip* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file* entry) const { zip_fclose(entry); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool isDirectoryName(std::string_view name)
{
    return !name.empty() && name.back() == '/';
}

// Only plain files and folders may come out of a package.
bool isPlainEntry(zip* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;                                       // no Unix file type recorded
    const auto type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

}  // namespace

PackageUnpacker::PackageUnpacker(std::uint64_t maxBytes, const std::atomic<bool>& cancelled)
    : m_maxBytes(maxBytes), m_cancelled(cancelled)
{
}

bool PackageUnpacker::isSafeEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;                                      // a drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool PackageUnpacker::fail(std::string why)
{
    m_error = std::move(why);
    return false;
}

bool PackageUnpacker::failWrite(std::string why)
{
    m_writeFailed = true;
    return fail(std::move(why));
}

bool PackageUnpacker::unpack(const fs::path& archivePath, const fs::path& folder)
{
    m_written = 0;
    m_error.clear();
    m_writeFailed = false;
    int code = 0;
    std::unique_ptr<zip, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return fail("not a readable zip package (libzip error " + std::to_string(code) + ")");
    if (!checkEntries(archive.get()))
        return false;

    std::string pattern = (folder / ".unpack-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return failWrite("cannot create a staging folder in " + folder.string());
    const fs::path staging = pattern;
    const bool done = extractAll(archive.get(), staging) && moveInto(staging, folder);
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return done;
}

bool PackageUnpacker::checkEntries(zip* archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            return fail("unreadable entry " + std::to_string(i));
        const std::string_view name = stat.name;
        if (!isSafeEntryName(name))
            return fail("refused entry name \"" + std::string(name) + "\"");
        if (!isPlainEntry(archive, static_cast<zip_uint64_t>(i)))
            return fail("refused link or special file \"" + std::string(name) + "\"");
        if (stat.size > m_maxBytes - total)
            return fail("package unpacks to more than " + std::to_string(m_maxBytes) + " bytes");
        total += stat.size;
    }
    return true;
}

bool PackageUnpacker::extractAll(zip* archive, const fs::path& staging)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (m_cancelled)
            return fail("cancelled");
        const auto index = static_cast<zip_uint64_t>(i);
        const std::string name = zip_get_name(archive, index, 0);
        const fs::path target = staging / fs::path(name).relative_path();
        std::error_code error;
        if (isDirectoryName(name)) {
            fs::create_directories(target, error);
            if (error)
                return failWrite("cannot create " + name + ": " + error.message());
            continue;
        }
        fs::create_directories(target.parent_path(), error);
        if (error)
            return failWrite("cannot create the folder of " + name + ": " + error.message());
        if (!extractFile(archive, index, target))
            return false;
    }
    return true;
}

bool PackageUnpacker::extractFile(zip* archive, std::uint64_t index, const fs::path& target)
{
    const std::string name = zip_get_name(archive, index, 0);
    std::unique_ptr<zip_file, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return fail("cannot read entry " + name + ": " + zip_strerror(archive));
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
    if (!out)
        return failWrite("cannot write " + target.string());
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (got < 0)
            return fail("broken entry " + name + ": " + zip_file_strerror(entry.get()));
        if (got == 0)
            break;
        m_written += static_cast<std::uint64_t>(got);
        if (m_written > m_maxBytes)
            return fail("package unpacks to more than " + std::to_string(m_maxBytes) + " bytes");
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out.get()) != static_cast<size_t>(got))
            return failWrite("cannot write " + target.string());
        if (m_cancelled)
            return fail("cancelled");
    }
    if (std::fclose(out.release()) != 0)
        return failWrite("cannot write " + target.string());
    return true;
}

// Moves every staged file over its place in the folder. Type clashes (a file
// where the package has a folder, or the reverse) are found before the first
// move, so the move itself only fails on a disk error.
bool PackageUnpacker::moveInto(const fs::path& staging, const fs::path& folder)
{
    std::vector<std::pair<fs::path, bool>> items;     // relative path, is a folder
    std::error_code error;
    for (fs::recursive_directory_iterator it(staging, error), end; !error && it != end; it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), staging, error);
        if (error)
            break;
        const bool isFolder = it->is_directory(error);
        const fs::path target = folder / relative;
        if (fs::exists(target, error) && fs::is_directory(target, error) != isFolder)
            return fail("\"" + relative.string() + "\" clashes with what is already installed");
        items.emplace_back(relative, isFolder);
    }
    if (error)
        return fail("cannot list the staging folder: " + error.message());

    for (const auto& [relative, isFolder] : items) {
        const fs::path target = folder / relative;
        if (isFolder)
            fs::create_directories(target, error);
        else
            fs::rename(staging / relative, target, error);
        if (error)
            return failWrite("cannot install " + relative.string() + ": " + error.message());
    }
    return true;
}

}  // namespace platform
