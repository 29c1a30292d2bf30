#pragma once

#include "Json.h"
#include "Placeholders.h"

#include <optional>
#include <string>
#include <string_view>

namespace fakeserver {

// A file of the case folder served by GET, such as a resource package; optionally cut short,
// either as a complete short answer or as a connection dropped part-way through the announced size.
struct FileEntry {
    std::string url;
    std::string file;                       // absolute path, inside the case folder
    std::optional<size_t> truncate;         // bytes sent
    bool drop = false;                      // announce the whole size, then drop the connection
    std::string contentType = "application/zip";

    // Refuses absolute names and names with "..": a case serves files of its own folder only,
    // or of the generated stand-in folder for a name under "{{standins}}/".
    [[nodiscard]] static FileEntry fromJson(const Json& value, const std::string& baseDir, std::string_view where,
                                             const Placeholders& placeholders = {});
};

} // namespace fakeserver
