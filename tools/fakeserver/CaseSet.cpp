/*
 * Loads case documents into one set and answers lookups from it. A folder is read in sorted order
 * and handed to fromDocuments, which fills placeholders, appends routes and files, and merges the
 * socket and checks sections before parsing them. Afterwards take picks a route and advances its
 * reply sequence, so lookups through it change state.
 */
#include "CaseSet.h"

#include "CaseField.h"
#include "FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fakeserver {
namespace {

// Sections that several files may each give a part of; later files override key by key.
void mergeSection(Json& into, const Json& doc, const char* key, const std::string& where)
{
    const auto it = doc.find(key);
    if (it == doc.end())
        return;
    CaseField::expectObject(*it, where + "." + key);
    // The merge is one level deep: {"a":{"x":1}} followed by {"a":{"y":2}} leaves only y under a.
    for (const auto& [name, value] : it->items())
        into[name] = value;
}

} // namespace

CaseSet CaseSet::loadDirectory(const std::string& dir, const Placeholders& placeholders)
{
    if (!std::filesystem::is_directory(dir))
        throw std::runtime_error("no case folder " + dir);
    std::vector<std::filesystem::path> names;
    for (const auto& item : std::filesystem::directory_iterator(dir))
        if (item.is_regular_file() && item.path().extension() == ".json")
            names.push_back(item.path());
    // Directory iteration has no fixed order, and order decides which section key wins and which
    // of two equal routes is found.
    std::sort(names.begin(), names.end());

    std::vector<std::pair<std::string, Json>> documents;
    for (const auto& name : names) {
        try {
            documents.emplace_back(name.filename().string(), Json::parse(FileBytes::read(name.string()).value_or("")));
        } catch (const std::exception& e) {
            // Parse errors don't know their file, so the path is added here.
            throw std::runtime_error(name.string() + ": " + e.what());
        }
    }
    return fromDocuments(documents, dir, placeholders);
}

CaseSet CaseSet::fromDocuments(const std::vector<std::pair<std::string, Json>>& documents, const std::string& baseDir,
                               const Placeholders& placeholders)
{
    CaseSet set;
    Json socket = Json::object();
    Json checks = Json::object();
    for (const auto& [name, raw] : documents) {
        // Filling comes before the key checks, so everything below sees the final values.
        const Json doc = placeholders.fill(raw);
        CaseField::expectKeys(doc, {"comment", "routes", "files", "socket", "checks"}, name);
        if (const Json* routes = CaseField::list(doc, "routes", name))
            for (size_t i = 0; i < routes->size(); ++i)
                set.m_routes.push_back(Route::fromJson((*routes)[i], name + ".routes[" + std::to_string(i) + "]", baseDir));
        if (const Json* files = CaseField::list(doc, "files", name))
            for (size_t i = 0; i < files->size(); ++i)
                set.m_files.push_back(
                    FileEntry::fromJson((*files)[i], baseDir, name + ".files[" + std::to_string(i) + "]", placeholders));
        mergeSection(socket, doc, "socket", name);
        mergeSection(checks, doc, "checks", name);
    }
    // Parsed once after the loop, since a single file may hold just part of a section.
    set.m_socket = SocketScript::fromJson(socket, "socket");
    set.m_checks = CheckRules::fromJson(checks, "checks");
    return set;
}

Route* CaseSet::findRoute(std::string_view method, std::string_view path, const FormBody& form)
{
    Route* best = nullptr;
    // The strict comparison keeps the earlier route on a tie. The returned pointer aims into
    // m_routes.
    for (auto& route : m_routes)
        if (route.matches(method, path, form) && (!best || route.specificity() > best->specificity()))
            best = &route;
    return best;
}

std::optional<CaseSet::Taken> CaseSet::take(std::string_view method, std::string_view path, const FormBody& form)
{
    Route* route = findRoute(method, path, form);
    if (!route)
        return std::nullopt;
    // Read before route->take() so it reflects the count before this request. It stays on the last
    // reply: with 3 replies and served at 5, the index is 2. The replies list must not be empty,
    // or size() - 1 wraps around.
    const size_t index = std::min(route->served, route->replies.size() - 1);
    return Taken{route->take(), route->describe(), index};
}

const FileEntry* CaseSet::file(std::string_view url) const
{
    // The first entry with the URL wins, unlike the merged sections, where the last one does.
    for (const auto& entry : m_files)
        if (entry.url == url)
            return &entry;
    return nullptr;
}

} // namespace fakeserver
