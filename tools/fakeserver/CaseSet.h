#pragma once

#include "CheckRules.h"
#include "FileEntry.h"
#include "FormBody.h"
#include "Json.h"
#include "Placeholders.h"
#include "Route.h"
#include "SocketScript.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fakeserver {

// A folder of case files read as one world: routes (first the most specific match), served files,
// the socket script and the check rules. Placeholders are filled while loading. Not thread-safe:
// the HTTP side takes its lock around `take`.
class CaseSet {
public:
    struct Taken {
        ReplyScript reply;
        std::string route;      // the matched route, as text
        size_t index = 0;       // place of the reply in the route's sequence
    };

    // Every *.json file of the folder, in name order. Throws with the file name on a bad file.
    [[nodiscard]] static CaseSet loadDirectory(const std::string& dir, const Placeholders& placeholders);
    // Documents given directly, with files resolved against `baseDir`.
    [[nodiscard]] static CaseSet fromDocuments(const std::vector<std::pair<std::string, Json>>& documents,
                                               const std::string& baseDir, const Placeholders& placeholders);

    [[nodiscard]] std::optional<Taken> take(std::string_view method, std::string_view path, const FormBody& form);
    [[nodiscard]] Route* findRoute(std::string_view method, std::string_view path, const FormBody& form);
    [[nodiscard]] const FileEntry* file(std::string_view url) const;
    [[nodiscard]] const SocketScript& socket() const { return m_socket; }
    [[nodiscard]] const CheckRules& checks() const { return m_checks; }
    [[nodiscard]] size_t routeCount() const { return m_routes.size(); }

private:
    std::vector<Route> m_routes;
    std::vector<FileEntry> m_files;
    SocketScript m_socket;
    CheckRules m_checks;
};

} // namespace fakeserver
