#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Where resources are found and where the client may write. Relative names
// resolve through the search paths in order, the first match winning, so the
// hot-update folder (searched first) shadows the packaged "res". A missing file
// is an empty result, never an error. Used from the engine thread.
//
// A relative name, once found, is remembered, since sprites ask for the same
// few pictures over and over. Only finds are kept, so a file that appears where
// nothing matched is seen at once. What is kept is forgotten whenever the search
// paths or the art path change and whenever Files creates or removes anything;
// code that puts files below a search path by other means (the hot-update
// install) calls forgetResolvedPaths() once it is done.
class Files {
public:
    Files() = default;
    static Files& instance();

    // The writable folder: the one set here (--data-dir; a relative one is taken from
    // the current directory when set), else $XDG_DATA_HOME/<app>, else
    // ~/.local/share/<app>. Created with its parents on first use; the path ends with '/'.
    void setAppName(std::string name);
    void setWritablePath(std::string path);
    [[nodiscard]] const std::string& writablePath();
    [[nodiscard]] std::string hotUpdatePath();            // writablePath() + "hotupdate/", not created

    // Empty entries are ignored; each kept entry ends with '/'.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return m_searchPaths; }

    // The stand-in art, searched after every search path, so the packaged and the
    // downloaded resources shadow it. The build's generated folder by default
    // (--art-dir points elsewhere); "" searches none.
    void setArtPath(const std::string& path);
    [[nodiscard]] const std::string& artPath() const { return m_artPath; }
    [[nodiscard]] static std::string defaultArtPath();

    // The first search path holding `file` as a regular file; an absolute path is
    // taken as it is. "" when nothing matches.
    [[nodiscard]] std::string fullPathForFilename(std::string_view file) const;
    [[nodiscard]] bool isFileExist(std::string_view file) const;
    [[nodiscard]] bool isDirectoryExist(std::string_view dir) const;   // absolute, or below a search path
    // A file that another file names (an atlas its texture): in the namer's folder
    // first; a name that already carries its folder is kept when only it exists.
    [[nodiscard]] std::string siblingPath(std::string_view namer, std::string_view name) const;
    void forgetResolvedPaths() { m_resolved.clear(); }

    [[nodiscard]] std::optional<std::vector<unsigned char>> readBytes(std::string_view file) const;
    [[nodiscard]] std::optional<std::string> readText(std::string_view file) const;
    // The whole of the file at exactly `path`, with no search-path lookup.
    [[nodiscard]] static std::optional<std::vector<unsigned char>> readPath(const std::string& path);

    // Write operations take absolute paths, or paths relative to the writable folder.
    bool createDirectory(std::string_view dir);               // with its parents; true when it exists after
    [[nodiscard]] bool isWritableDirectory(std::string_view dir);   // a folder this process may create files in
    // Removal is refused (false) for anything not strictly inside the writable
    // folder once "..", "." and symlinks are resolved. Links met inside a removed
    // folder are removed, never followed. Nothing there counts as removed (true).
    bool removeDirectory(std::string_view dir);
    bool removeFile(std::string_view file);
    [[nodiscard]] bool isInsideWritablePath(std::string_view path);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    [[nodiscard]] std::string searchFor(std::string_view file) const;
    [[nodiscard]] std::string writeTarget(std::string_view path);
    bool removeInside(std::string_view path, bool directory);

    std::string m_appName = "cardclient";
    std::string m_writablePath;
    bool m_writableReady = false;
    std::vector<std::string> m_searchPaths;
    std::string m_artPath = defaultArtPath();
    mutable std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> m_resolved;   // name -> path found
};

} // namespace engine
