#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class KvStore;
}

class AppContext;

// The entry's version checks: the build check and the client check compare
// the stored versions with this install's and wipe the hot-update folder when
// an older download could shadow newer packaged files. Both write through the
// store and flush it.
class StartupChecks {
public:
    static constexpr const char* kBaseBuildVersion = "BASE_BUILD_VERSION";
    static constexpr const char* kBaseCodeVersion = "BASE_CODE_VERSION";
    static constexpr const char* kOldClientVersion = "key_vorn2_old_client_version";

    using RemoveFolder = std::function<void()>;

    // The resource search paths: the hot-update folder and its subfolders
    // first, then the packaged resources and theirs.
    [[nodiscard]] static std::vector<std::string> searchPaths(const std::string& downloadDir,
                                                              const std::string& resDir);
    // Sets the search paths that exist (the two roots always) and remembers
    // the roots; refreshSearchPaths() adds the subfolders a package brought.
    static void applySearchPaths(const std::string& downloadDir, const std::string& resDir);
    static void refreshSearchPaths();

    // Each returns true when it removed the download folder.
    static bool buildCheck(platform::KvStore& store, const std::string& buildVersion,
                           const std::string& clientVersion, const RemoveFolder& removeFolder);
    static bool clientCheck(platform::KvStore& store, const std::string& clientVersion,
                            const RemoveFolder& removeFolder);

    // Both checks on the context's store, with the guarded removal of its
    // download folder, then the sweep of an interrupted install's leftovers;
    // true when either check wiped it.
    static bool run(AppContext& context);
};
