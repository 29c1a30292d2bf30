/*
 * Decides at start-up whether the downloaded resources may stay, and sets the order in which
 * resource folders are searched. run() does the build check, then the client check, then the
 * sweep; the stored versions are the state the two checks share. The search path functions share
 * the remembered roots, so applySearchPaths has to come before refreshSearchPaths.
 */
#include "app/core/startup/StartupChecks.h"

#include "app/core/AppContext.h"
#include "app/core/startup/VersionConfig.h"
#include "engine/files/Files.h"
#include "platform/log/Log.h"
#include "platform/native/NativeFunctions.h"
#include "platform/store/KvStore.h"
#include "platform/updater/ResourceUpdater.h"

namespace {
// Five download entries, 0 to 4, come first in that list; this index must change with them.
constexpr std::size_t kPackagedRoot = 5;   // index of the packaged folder in searchPaths()
}  // namespace

std::vector<std::string> StartupChecks::searchPaths(const std::string& downloadDir, const std::string& resDir)
{
    std::string d = downloadDir;
    // Trailing slashes go, so "/data/dl//" becomes "/data/dl", but a lone "/" is kept.
    while (d.size() > 1 && d.back() == '/')
        d.pop_back();
    std::string res = resDir;
    while (res.size() > 1 && res.back() == '/')
        res.pop_back();
    // The packaged set has no script folder of its own: packages and the install carry data only.
    return {d, d + "/src", d + "/res", d + "/res/cardRole", d + "/res/uiHome",
            res, res + "/cardRole", res + "/uiHome"};
}

namespace {

struct SearchRoots {
    std::string downloadDir;
    std::string resDir;
};

SearchRoots& searchRoots()
{
    static SearchRoots roots;
    return roots;
}

}  // namespace

void StartupChecks::applySearchPaths(const std::string& downloadDir, const std::string& resDir)
{
    searchRoots() = {downloadDir, resDir};
    auto& files = engine::Files::instance();
    const auto all = searchPaths(downloadDir, resDir);
    std::vector<std::string> kept;
    for (const auto& path : all) {
        // The two roots stay even if they do not exist yet; a subfolder missing now is picked up
        // by a later refresh.
        const bool root = path == all.front() || path == all[kPackagedRoot];
        if (root || files.isDirectoryExist(path))
            kept.push_back(path);
    }
    files.setSearchPaths(kept);
}

void StartupChecks::refreshSearchPaths()
{
    // A copy, because applySearchPaths assigns to the shared roots while it still reads its
    // arguments.
    const SearchRoots roots = searchRoots();
    if (!roots.downloadDir.empty())
        applySearchPaths(roots.downloadDir, roots.resDir);
}

bool StartupChecks::buildCheck(platform::KvStore& store, const std::string& buildVersion,
                               const std::string& clientVersion, const RemoveFolder& removeFolder)
{
    if (buildVersion.empty() || buildVersion == store.getString(kBaseBuildVersion))
        return false;
    // The folder goes before the new version is stored, so a start cut short in between finds the
    // old version and removes it again.
    if (removeFolder)
        removeFolder();
    store.setString(kBaseBuildVersion, buildVersion);
    store.setString(KEY_RESVERSION, "");
    store.setString(kBaseCodeVersion, clientVersion);
    store.setString(kOldClientVersion, "");
    store.flush();
    return true;
}

bool StartupChecks::clientCheck(platform::KvStore& store, const std::string& clientVersion,
                                const RemoveFolder& removeFolder)
{
    const std::string stored = store.getString(kOldClientVersion);
    // With no stored version there is nothing to compare, so the current one is recorded and the
    // folder stays.
    if (stored.empty()) {
        store.setString(kOldClientVersion, clientVersion);
        store.flush();
        return false;
    }
    if (stored == clientVersion)
        return false;
    if (removeFolder)
        removeFolder();
    store.setString(kOldClientVersion, clientVersion);
    store.setString(kBaseCodeVersion, clientVersion);
    store.flush();
    store.setString(KEY_RESVERSION, "");
    store.flush();
    return true;
}

bool StartupChecks::run(AppContext& context)
{
    const std::string folder = context.native().getDownloadDir();
    const RemoveFolder remove = [&folder] {
        // Guarded: the file utilities refuse anything outside the writable folder.
        if (!engine::Files::instance().removeDirectory(folder))
            platform::cclog("start-up: the download folder %s was not removed", folder.c_str());
        else
            platform::cclog("start-up: removed the download folder %s", folder.c_str());
    };
    auto& store = context.store();
    // The build check comes first because it rewrites the client version that clientCheck reads.
    // Both results are taken before they are combined, so the second check is not skipped when the
    // first one removed the folder.
    const bool byBuild = buildCheck(store, context.native().getPackageVersion(), ClientVersion, remove);
    const bool byClient = clientCheck(store, ClientVersion, remove);
    if (!folder.empty())
        platform::ResourceUpdater::sweepLeftovers(folder);   // what an interrupted install left
    return byBuild || byClient;
}
