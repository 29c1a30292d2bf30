/*
 * Collects entries in memory and turns them into a zip archive through libzip. The chained calls
 * just record what is wanted; write() then builds the archive at a path, and bytes() does the same
 * through a temporary file and returns the content. Failures are thrown as std::runtime_error.
 */
#include "platform/support/ZipBuilder.h"

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::test {

ZipBuilder& ZipBuilder::file(std::string name, std::string content)
{
    m_entries.push_back({Kind::File, std::move(name), std::move(content)});
    return *this;
}

ZipBuilder& ZipBuilder::folder(std::string name)
{
    m_entries.push_back({Kind::Folder, std::move(name), {}});
    return *this;
}

ZipBuilder& ZipBuilder::symlink(std::string name, std::string target)
{
    // A zip keeps a link as an entry whose content is the target path.
    m_entries.push_back({Kind::Link, std::move(name), std::move(target)});
    return *this;
}

ZipBuilder& ZipBuilder::stored()
{
    // Applies to the whole archive, whether entries were added before or after this call.
    m_stored = true;
    return *this;
}

void ZipBuilder::write(const std::filesystem::path& path) const
{
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("zip_open failed");
    for (const auto& entry : m_entries) {
        zip_int64_t index = -1;
        if (entry.kind == Kind::Folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip does not copy the buffer, so the content must stay alive until zip_close()
            // reads it; m_entries sees to that.
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // The archive takes over the source only when the add succeeds.
            if (index < 0)
                zip_source_free(source);
        }
        if (index < 0)
            throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
        const auto at = static_cast<zip_uint64_t>(index);
        if (m_stored)
            zip_set_file_compression(archive, at, ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits, and S_IFLNK there is what marks the entry as a
        // link.
        if (entry.kind == Kind::Link)
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    // The archive is written here, and stays open on failure. The message is copied before
    // zip_discard() frees its owner.
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("zip_close failed: " + why);
    }
}

std::string ZipBuilder::bytes() const
{
    char pattern[] = "/tmp/zipbuilder-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    ::close(fd);
    write(pattern);
    std::ifstream in(pattern, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::filesystem::remove(pattern);
    return content.str();
}

}  // namespace platform::test
