#pragma once

#include <optional>
#include <string>

namespace fakeserver {

// Reads a case or served file whole, in one call rather than byte by byte.
class FileBytes {
public:
    [[nodiscard]] static std::optional<std::string> read(const std::string& path);   // nullopt: unreadable
};

} // namespace fakeserver
