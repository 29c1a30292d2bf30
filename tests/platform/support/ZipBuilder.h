#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::test {

// Writes a real zip file with libzip, entries in the order added.
class ZipBuilder {
public:
    ZipBuilder& file(std::string name, std::string content);
    ZipBuilder& folder(std::string name);
    ZipBuilder& symlink(std::string name, std::string target);
    ZipBuilder& stored();                   // no compression, so content bytes show in the file

    void write(const std::filesystem::path& path) const;
    [[nodiscard]] std::string bytes() const;

private:
    enum class Kind { File, Folder, Link };
    struct Entry {
        Kind kind;
        std::string name;
        std::string content;
    };
    std::vector<Entry> m_entries;
    bool m_stored = false;
};

}  // namespace platform::test
