/*
 * Checks how Files resolves names over an ordered list of search paths, remembers what it found,
 * picks its writable folder and limits removal to that folder. The tests work on real files in a
 * temporary folder. In the search tests a file's content names the root it lies in, so reading it
 * tells which copy won. The removal tests put the writable folder next to an outside file, which
 * must still exist after each attempt to reach it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/files/Files.h"
#include "engine/files/TempDir.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied at once, because the memory getenv() points to may change with
        // the next setenv().
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value removes the variable, which is not the same as setting it to an empty
        // string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    // Empty means that the variable did not exist before, so the destructor removes it instead of
    // leaving it set to "".
    std::optional<std::string> m_old;
};

struct FilesSearchPaths : ::testing::Test {
    TempDir dir;
    Files files;
    std::string hot, res;

    void SetUp() override
    {
        hot = dir / "hotupdate";
        res = dir / "res";
        dir.write("hotupdate/only_hot.png", "hot");
        dir.write("hotupdate/ui/both.png", "hot");
        dir.write("res/ui/both.png", "res");
        dir.write("res/only_res.png", "res");
        // A folder with an image's name: a lookup that tested for mere existence would take it for
        // a file.
        fs::create_directories(dir / "res/folder.png");
        // An empty entry stands between the two real ones, and lookups still have to reach `res`
        // behind it.
        files.setSearchPaths({hot, "", res});
    }
};

} // namespace

TEST_F(FilesSearchPaths, FirstMatchWins)
{
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"only_hot.png", hot + "/only_hot.png"},
        {"ui/both.png", hot + "/ui/both.png"},          // the hot-update copy shadows the packaged one
        {"only_res.png", res + "/only_res.png"},
        {"missing.png", ""},
        {"folder.png", ""},                             // a folder is not a file
        {"", ""},
        {res + "/only_res.png", res + "/only_res.png"}, // absolute paths are taken as they are
        {res + "/nothing.png", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
        // Both calls must agree: an empty path from the lookup is how a miss is reported.
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
    EXPECT_EQ(files.readText("ui/both.png").value_or(""), "hot");
    EXPECT_EQ(files.readBytes("only_res.png").value_or(std::vector<unsigned char>{}).size(), 3u);
    EXPECT_FALSE(files.readText("missing.png").has_value());
    // Folders are looked up through the search paths too, and a file of the given name does not
    // count as one.
    EXPECT_TRUE(files.isDirectoryExist("ui"));
    EXPECT_FALSE(files.isDirectoryExist("only_res.png"));
}

TEST_F(FilesSearchPaths, TheStandinArtComesAfterEverySearchPath)
{
    // both.png now lies in all three roots, only_res.png in `res` and art, and only_art.png in art
    // alone, so each check below tests another step of the ranking.
    dir.write("art/ui/both.png", "art");
    dir.write("art/only_res.png", "art");
    dir.write("art/standin/only_art.png", "art");
    files.setArtPath(dir / "art");
    EXPECT_EQ(files.readText("ui/both.png").value_or(""), "hot");    // downloads and packaged files shadow it
    EXPECT_EQ(files.readText("only_res.png").value_or(""), "res");
    EXPECT_EQ(files.fullPathForFilename("standin/only_art.png"), dir / "art/standin/only_art.png");
    EXPECT_TRUE(files.isDirectoryExist("standin"));
    EXPECT_EQ(files.fullPathForFilename("missing.png"), "");

    files.setArtPath("");   // none
    EXPECT_EQ(files.fullPathForFilename("standin/only_art.png"), "");
    EXPECT_FALSE(files.isDirectoryExist("standin"));
}

TEST_F(FilesSearchPaths, AddedInFrontAreSearchedFirst)
{
    files.setSearchPaths({res});
    EXPECT_EQ(files.readText("ui/both.png").value_or(""), "res");
    // With true the path goes to the front, so `hot` now shadows the copy that `res` has just
    // delivered. Without the flag it would go to the end.
    files.addSearchPath(hot, true);
    EXPECT_EQ(files.readText("ui/both.png").value_or(""), "hot");
    // Paths are reported with a trailing slash even if they were given without one.
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{hot + "/", res + "/"}));
}

// Found names are remembered; each change below must still be seen by the next lookup.
TEST_F(FilesSearchPaths, RememberedPathsFollowChangesOnDisk)
{
    // Misses are not kept: a file that appears where nothing matched is found at once.
    EXPECT_EQ(files.fullPathForFilename("later.png"), "");
    dir.write("res/later.png");
    EXPECT_EQ(files.fullPathForFilename("later.png"), res + "/later.png");

    // A copy that lands in a higher search path (a hot-update install, which then
    // tells Files) shadows the one found before.
    EXPECT_EQ(files.readText("only_res.png").value_or(""), "res");
    // This write bypasses `files`, which has just resolved the name to `res`, so the remembered
    // paths have to be dropped before the higher copy is sure to be seen.
    dir.write("hotupdate/only_res.png", "hot");
    files.forgetResolvedPaths();
    EXPECT_EQ(files.readText("only_res.png").value_or(""), "hot");

    // Files removed through Files: the next copy down, then nothing.
    files.setWritablePath(dir.path());
    EXPECT_EQ(files.readText("ui/both.png").value_or(""), "hot");
    // No call to forgetResolvedPaths() here: a removal made through Files must itself keep the old
    // path from being returned again.
    ASSERT_TRUE(files.removeFile("hotupdate/ui/both.png"));
    EXPECT_EQ(files.readText("ui/both.png").value_or(""), "res");
    ASSERT_TRUE(files.removeDirectory("res/ui"));
    EXPECT_FALSE(files.isFileExist("ui/both.png"));
}

TEST_F(FilesSearchPaths, RememberedPathsFollowNewSearchPaths)
{
    dir.write("art/only_hot.png", "art");
    files.setArtPath(dir / "art");
    EXPECT_EQ(files.readText("only_hot.png").value_or(""), "hot");
    // The hot copy is still on disk and was resolved a moment ago, so a remembered path that
    // outlived the change of search paths would still read "hot" here.
    files.setSearchPaths({res});
    EXPECT_EQ(files.readText("only_hot.png").value_or(""), "art");
    files.setArtPath("");
    EXPECT_EQ(files.fullPathForFilename("only_hot.png"), "");
    // The name was a miss on the line before, and adding a path must be enough to find it.
    files.addSearchPath(hot);
    EXPECT_EQ(files.readText("only_hot.png").value_or(""), "hot");
}

TEST(FilesWritablePath, FollowsDataDirThenXdgThenHome)
{
    TempDir dir;
    const std::string xdg = dir / "xdg", home = dir / "home", data = dir / "data";
    // The rows run from the strongest source to the weakest. An explicit folder is used as it is,
    // the XDG folder gets the app name added, and with XDG unset or relative the result falls back
    // to the share folder below HOME.
    const struct {
        const char* xdgValue;
        std::string dataDir;
        std::string expected;
    } cases[] = {
        {xdg.c_str(), data, data + "/"},
        {xdg.c_str(), "", xdg + "/game/"},
        {nullptr, "", home + "/.local/share/game/"},
        {"relative/ignored", "", home + "/.local/share/game/"},
    };
    // Set for the whole loop, so the fallback rows create their folders in the temporary folder
    // and not in the real home.
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        // Lives for one row, so the variable is back to its old value before the next row sets it.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        Files files;
        files.setAppName("game");
        files.setWritablePath(c.dataDir);
        EXPECT_EQ(files.writablePath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected)) << "created on first use: " << c.expected;
        EXPECT_EQ(files.hotUpdatePath(), c.expected + "hotupdate/");
    }
}

TEST(FilesCreateDirectory, CreatesParentsBelowTheWritableFolder)
{
    TempDir dir;
    Files files;
    files.setWritablePath(dir.path());
    EXPECT_TRUE(files.createDirectory("hotupdate/res/uiHome"));
    EXPECT_TRUE(fs::is_directory(dir / "hotupdate/res/uiHome"));
    // An absolute path is taken as given, not appended to the writable folder.
    EXPECT_TRUE(files.createDirectory(dir / "abs/deep"));
    EXPECT_TRUE(fs::is_directory(dir / "abs/deep"));
}

namespace {

// A writable folder holding the store, next to an outside folder that must survive.
struct FilesRemoveGuard : ::testing::Test {
    TempDir dir;
    const std::string root = dir / "data";
    // Written while the fixture is being constructed, so `dir` has to be declared above it.
    const std::string outsideFile = dir.write("outside/keep.txt");
    Files files;

    void SetUp() override
    {
        dir.write("data/store.json");
        files.setWritablePath(root);
    }
};

} // namespace

TEST_F(FilesRemoveGuard, RemovesOnlyInsideTheWritableFolder)
{
    // The link's own name lies inside the writable folder but its target does not, so comparing
    // path prefixes alone would let it pass.
    fs::create_symlink(dir / "outside", root + "/link_out");

    // Relative paths start at the writable folder. "hotupdate/../../outside" enters a removable
    // folder, steps up twice to the parent of `data` and ends in `outside`, so it must be refused
    // although it begins well.
    const struct {
        std::string path;
        bool removed;
    } cases[] = {
        {"hotupdate", true},
        {root + "/hotupdate2", true},
        {"nothing_here", true},                                 // nothing to remove is no failure
        {"", false},
        {".", false},                                           // the folder itself holds the store
        {root, false},
        {root + "/", false},
        {"..", false},
        {"../outside", false},
        {"hotupdate/../../outside", false},
        {dir / "outside", false},
        {"/", false},
        {"link_out", false},                                    // resolves outside
        {"link_out/keep.txt", false},
    };
    for (const auto& c : cases) {
        // Both folders are written again for each row, since an earlier row may have removed them.
        dir.write("data/hotupdate/res/a.png");
        dir.write("data/hotupdate2/b.png");
        EXPECT_EQ(files.removeDirectory(c.path), c.removed) << c.path;
        // The empty path is among the refused rows, so front() below is called on a non-empty
        // string.
        if (c.removed) {
            EXPECT_FALSE(fs::exists(c.path.front() == '/' ? c.path : root + "/" + c.path)) << c.path;
        }
    }
    EXPECT_TRUE(fs::exists(outsideFile));
    EXPECT_TRUE(fs::exists(root + "/store.json"));
    // Single files are held to the same limit, whether the way out is an absolute path, a parent
    // step or a link.
    for (const std::string& escape : {outsideFile, std::string("../outside/keep.txt"), std::string("link_out/keep.txt")})
        EXPECT_FALSE(files.removeFile(escape)) << escape;
    EXPECT_TRUE(fs::exists(outsideFile));
    EXPECT_FALSE(files.removeDirectory("store.json"));          // a file is not a folder
    EXPECT_TRUE(files.removeFile("store.json"));
    EXPECT_FALSE(fs::exists(root + "/store.json"));
}

TEST_F(FilesRemoveGuard, LinksInsideARemovedFolderAreNotFollowed)
{
    dir.write("data/hotupdate/res/a.png");
    fs::create_directory_symlink(dir / "outside", root + "/hotupdate/res/evil");

    // The link must go as an entry of the folder. Following it would delete the file outside.
    EXPECT_TRUE(files.removeDirectory("hotupdate"));
    EXPECT_FALSE(fs::exists(root + "/hotupdate"));
    EXPECT_TRUE(fs::exists(outsideFile));
}
