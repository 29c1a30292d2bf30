#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct zip;

namespace platform {

// Unpacks a zip package into a folder, all or nothing. Every entry is checked
// first: an absolute name, a ".." step, a link or other special file, or a
// total size over the limit refuses the whole package. The entries are then
// written to a staging folder beside the target and moved in only once all of
// them have been read back intact, so a refused or broken package changes
// nothing in the target.
class PackageUnpacker {
public:
    PackageUnpacker(std::uint64_t maxBytes, const std::atomic<bool>& cancelled);

    // False on any failure; error() then says why.
    bool unpack(const std::filesystem::path& archive, const std::filesystem::path& folder);
    [[nodiscard]] const std::string& error() const { return m_error; }
    // True when the failure was a local write (full disk, unwritable folder), not the package.
    [[nodiscard]] bool writeFailed() const { return m_writeFailed; }

    [[nodiscard]] static bool isSafeEntryName(std::string_view name);

private:
    bool checkEntries(zip* archive);
    bool extractAll(zip* archive, const std::filesystem::path& staging);
    bool extractFile(zip* archive, std::uint64_t index, const std::filesystem::path& target);
    bool moveInto(const std::filesystem::path& staging, const std::filesystem::path& folder);
    bool fail(std::string why);
    bool failWrite(std::string why);

    std::uint64_t m_maxBytes;
    const std::atomic<bool>& m_cancelled;
    std::uint64_t m_written = 0;
    std::string m_error;
    bool m_writeFailed = false;
};

}  // namespace platform
