#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder below the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
        m_path = std::filesystem::canonical(m_path).string();
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

    // Writes a file (and its folders) below this folder; returns its path.
    std::string write(const std::string& relative, const std::string& content = "x") const
    {
        const std::filesystem::path file = m_path + "/" + relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::string m_path;
};
