// Zip entry names and the unpacker. The first byte picks the form: the rest as
// a raw archive, or entries "name\0content\0..." packed into a real archive
// (some marked as links). Whatever happens, nothing lands outside the folder
// and no link is made in it.
#include "platform/updater/PackageUnpacker.h"

#include "FuzzSupport.h"

#include <zip.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

void writeRaw(const fs::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void writeEntries(const fs::path& path, const std::string& input)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= input.size() && parts.size() < 64) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        parts.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    static std::vector<std::string> contents;   // libzip reads the buffers when the archive closes
    contents.assign(parts.begin(), parts.end());
    for (std::size_t i = 0; i + 1 < contents.size(); i += 2) {
        const std::string& name = contents[i];
        (void)platform::PackageUnpacker::isSafeEntryName(name);
        if (name.empty())
            continue;
        if (name.back() == '/') {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, contents[i + 1].data(), contents[i + 1].size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        if (!contents[i + 1].empty() && contents[i + 1][0] == 'L')   // a link to its content
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    zip_close(archive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fs::path root = fuzzsupport::scratch() / "unpack";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    const fs::path folder = root / "hotupdate";
    fs::create_directories(folder);
    fs::create_directories(root / "outside");
    const fs::path archive = root / "package.zip";
    if (data[0] & 1)
        writeEntries(archive, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    else
        writeRaw(archive, data + 1, size - 1);

    const std::atomic<bool> cancelled{false};
    platform::PackageUnpacker unpacker(1u << 20, cancelled);
    (void)unpacker.unpack(archive, folder);

    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path() != folder && entry.path() != archive && entry.path() != root / "outside")
            std::abort();   // something landed beside the folder
    if (!fs::is_empty(root / "outside"))
        std::abort();
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_symlink())
            std::abort();   // a link was made
    return 0;
}
