/*
 * Turns resource names into paths on disk, reads whole files, and creates or removes files and
 * folders for the client. Lookups go through fullPathForFilename(), which tries m_resolved and
 * then searchFor(); readBytes() and readText() hand its result to readWhole(). Writes go through
 * writeTarget(), which puts relative names below writablePath() and so may create that folder
 * first. Changes to the lookup order and removals empty m_resolved, because its entries are not
 * checked against the disk again.
 */
#include "engine/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty path stays empty: a slash added to it would name the root folder.
std::string withTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

bool isRegularFile(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Resolves symlinks of the part that exists and normalises the rest, so that a
// link or a ".." cannot make an outside path look inside.
fs::path resolved(const fs::path& path)
{
    std::error_code ec;
    fs::path result = fs::weakly_canonical(path, ec);
    if (ec)
        result = path.lexically_normal();
    if (!result.has_filename() && result.has_parent_path())
        result = result.parent_path();                 // drop a trailing separator
    return result;
}

// An empty path means the lookup found nothing and gives nullopt, while a file of zero bytes gives
// an empty container, so callers can tell the two apart.
template <typename Container>
std::optional<Container> readWhole(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A regular file is read in one call; anything that cannot seek (a pipe) byte by byte.
    const std::streamoff size = in.seekg(0, std::ios::end) ? std::streamoff(in.tellg()) : -1;
    if (size < 0 || !in.seekg(0)) {
        in.clear();
        Container data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad())
            return std::nullopt;
        return data;
    }
    Container data(static_cast<size_t>(size), typename Container::value_type{});
    // A short read sets the fail bit, so a file that shrank after it was measured gives nullopt
    // and not a tail of zeros.
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size))
        return std::nullopt;
    return data;
}

} // namespace

Files& Files::instance()
{
    static Files utils;
    return utils;
}

// The name counts only while m_writablePath is empty. writablePath() stores the folder it derives
// there, so a name set later has no effect until setWritablePath("") clears it.
void Files::setAppName(std::string name)
{
    m_appName = std::move(name);
    if (m_writablePath.empty())
        m_writableReady = false;
}

void Files::setWritablePath(std::string path)
{
    if (!path.empty() && path.front() != '/') {
        // Relative to the current directory, once: every later use sees the same folder,
        // and no search path can turn it into another one.
        std::error_code ec;
        const fs::path absolute = fs::absolute(path, ec);
        if (!ec)
            path = absolute.lexically_normal().string();
    }
    // An empty path brings back the default, derived at the next writablePath(). Nothing is
    // created here; clearing the flag leaves that to the next use.
    m_writablePath = path.empty() ? std::string() : withTrailingSlash(std::move(path));
    m_writableReady = false;
}

// The flag is set only once the folder exists. If creation fails the path is still returned and
// the next call tries again, so callers must expect that their writes can fail.
const std::string& Files::writablePath()
{
    if (m_writableReady)
        return m_writablePath;
    if (m_writablePath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::string base;
        if (xdg && *xdg == '/')
            base = xdg;                                   // relative values are invalid by the XDG rules
        else if (home && *home)
            base = std::string(home) + "/.local/share";
        else
            base = fs::temp_directory_path().string();
        // With HOME=/home/u, no XDG_DATA_HOME and the name cardclient, this gives
        // /home/u/.local/share/cardclient/.
        m_writablePath = withTrailingSlash(withTrailingSlash(base) + m_appName);
    }
    std::error_code ec;
    fs::create_directories(m_writablePath, ec);
    m_writableReady = isDirectory(m_writablePath);
    return m_writablePath;
}

bool Files::isWritableDirectory(std::string_view dir)
{
    const std::string path = writeTarget(dir);
    return isDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string Files::hotUpdatePath()
{
    return writablePath() + "hotupdate/";
}

void Files::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths.clear();
    forgetResolvedPaths();
    for (const auto& path : paths)
        addSearchPath(path);
}

void Files::addSearchPath(const std::string& path, bool front)
{
    if (path.empty())
        return;
    std::string entry = withTrailingSlash(path);
    // A new entry can shadow a path already remembered: a name found in the art folder may now
    // match here first.
    forgetResolvedPaths();
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), std::move(entry));
    else
        m_searchPaths.push_back(std::move(entry));
}

void Files::setArtPath(const std::string& path)
{
    m_artPath = path.empty() ? std::string() : withTrailingSlash(path);
    forgetResolvedPaths();
}

std::string Files::defaultArtPath()
{
#ifdef ENGINE_ART_DIR
    return withTrailingSlash(ENGINE_ART_DIR);
#else
    return {};
#endif
}

std::string Files::fullPathForFilename(std::string_view file) const
{
    if (file.empty())
        return {};
    if (file.front() == '/') {
        std::string path(file);
        return isRegularFile(path) ? path : std::string();
    }
    // A hit returns without touching the disk. The transparent hash lets the string_view be looked
    // up without building a string.
    if (const auto found = m_resolved.find(file); found != m_resolved.end())
        return found->second;
    std::string path = searchFor(file);
    if (!path.empty())
        m_resolved.emplace(std::string(file), path);
    return path;
}

// With search paths hot/ and res/, a.png is tried as hot/a.png, then res/a.png, then in the art
// folder. A folder of that name does not match.
std::string Files::searchFor(std::string_view file) const
{
    for (const auto& dir : m_searchPaths) {
        std::string candidate = dir;
        candidate.append(file);
        if (isRegularFile(candidate))
            return candidate;
    }
    if (!m_artPath.empty()) {
        std::string candidate = m_artPath + std::string(file);
        if (isRegularFile(candidate))
            return candidate;
    }
    return {};
}

bool Files::isFileExist(std::string_view file) const
{
    return !fullPathForFilename(file).empty();
}

bool Files::isDirectoryExist(std::string_view dir) const
{
    if (dir.empty())
        return false;
    if (dir.front() == '/')
        return isDirectory(std::string(dir));
    for (const auto& base : m_searchPaths) {
        if (isDirectory(base + std::string(dir)))
            return true;
    }
    return !m_artPath.empty() && isDirectory(m_artPath + std::string(dir));
}

// For the namer ui/cards.plist, cards.png becomes ui/cards.png. The name ui/cards.png would become
// ui/ui/cards.png; if that is missing and ui/cards.png exists, the name is kept. When neither
// exists the path beside the namer is returned, so a result does not prove that the file is there.
std::string Files::siblingPath(std::string_view namer, std::string_view name) const
{
    const size_t slash = namer.rfind('/');
    if (name.empty() || name.front() == '/' || slash == std::string_view::npos)
        return std::string(name);
    std::string beside = std::string(namer.substr(0, slash + 1)) + std::string(name);
    if (isFileExist(beside) || !isFileExist(name))
        return beside;
    return std::string(name);
}

std::optional<std::vector<unsigned char>> Files::readBytes(std::string_view file) const
{
    return readWhole<std::vector<unsigned char>>(fullPathForFilename(file));
}

std::optional<std::vector<unsigned char>> Files::readPath(const std::string& path)
{
    return readWhole<std::vector<unsigned char>>(path);
}

std::optional<std::string> Files::readText(std::string_view file) const
{
    return readWhole<std::string>(fullPathForFilename(file));
}

std::string Files::writeTarget(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return std::string(path);
    return writablePath() + std::string(path);
}

bool Files::createDirectory(std::string_view dir)
{
    if (dir.empty())
        return false;
    const std::string target = writeTarget(dir);
    std::error_code ec;
    fs::create_directories(target, ec);
    forgetResolvedPaths();
    // Judged by the disk, since create_directories() also returns false for a folder that was
    // already there.
    return isDirectory(target);
}

bool Files::isInsideWritablePath(std::string_view path)
{
    if (path.empty())
        return false;
    const fs::path root = resolved(writablePath());
    const fs::path target = resolved(writeTarget(path));
    // For the root /d/app, hotupdate/a gives hotupdate/a and passes, while ../b resolves to /d/b,
    // gives ../b and is refused. Comparing whole path elements keeps /d/app2 from passing as
    // inside /d/app.
    const fs::path relative = target.lexically_relative(root);
    if (relative.empty() || relative == ".")
        return false;                                   // the folder itself holds the store: never removed whole
    return *relative.begin() != "..";
}

bool Files::removeInside(std::string_view path, bool directory)
{
    if (!isInsideWritablePath(path))
        return false;
    forgetResolvedPaths();
    const std::string target = writeTarget(path);
    std::error_code ec;
    // Looks at the link itself: a link to a folder is not a directory here, so removeFile() takes
    // it and removeDirectory() refuses it.
    const auto status = fs::symlink_status(target, ec);
    if (ec || status.type() == fs::file_type::not_found)
        return true;
    if ((status.type() == fs::file_type::directory) != directory)
        return false;
    if (directory)
        fs::remove_all(target, ec);                    // does not follow links inside
    else
        fs::remove(target, ec);
    return !ec;
}

bool Files::removeDirectory(std::string_view dir)
{
    return removeInside(dir, true);
}

bool Files::removeFile(std::string_view file)
{
    return removeInside(file, false);
}

} // namespace engine
