#pragma once

#include "engine/core/LaunchOptions.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// The writable folder of one benchmark run, removed after everything that writes there.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    [[nodiscard]] engine::LaunchOptions options() const
    {
        engine::LaunchOptions options;
        options.dataDir = path.string();
        return options;
    }

    std::filesystem::path path;
};
