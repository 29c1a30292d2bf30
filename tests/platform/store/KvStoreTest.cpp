/*
 * Checks a key-value store kept as a JSON object in the file store.json of a given folder. The
 * tests set values or plant a file, write with flush(), and open the folder again with a new
 * KvStore to see what reached the disk. They cover typed reads with defaults, unreadable files
 * that are set aside under another name, temporary files left by an interrupted write, and links
 * planted where a write might go.
 */
#include "platform/store/KvStore.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using platform::KvStore;
using platform::test::TempFolder;

namespace {

std::vector<std::string> brokenCopies(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const auto name = entry.path().filename().string();
        // Position 0 makes this a prefix test. The folder is listed in no particular order, so
        // callers use the count or the single name.
        if (name.rfind("store.json.broken-", 0) == 0)
            names.push_back(name);
    }
    return names;
}

}  // namespace

TEST(KvStore, KeepsTypedValuesAcrossAFlush)
{
    TempFolder folder;
    {
        KvStore store(folder.path());
        store.setString("lastServer", "s12");
        store.setInteger("fightSpeedValue", 2);
        store.setBool("music_on", false);
        // The byte 0xff never occurs in valid UTF-8, which JSON text requires, so it may come back
        // altered. The flush must still succeed and the key must keep some text.
        store.setString("raw", "bad \xff utf-8");
        ASSERT_TRUE(store.flush());
    }
    KvStore store(folder.path());
    EXPECT_EQ(store.getString("lastServer"), "s12");
    EXPECT_EQ(store.getInteger("fightSpeedValue"), 2);
    // The default is the opposite of the stored value, so a lost key would show.
    EXPECT_FALSE(store.getBool("music_on", true));
    EXPECT_FALSE(store.getString("raw").empty());
    EXPECT_EQ(store.getString("missing", "dflt"), "dflt");
    EXPECT_EQ(store.getInteger("missing", -3), -3);
    EXPECT_TRUE(store.getBool("missing", true));
}

TEST(KvStore, ReadsAcrossTypesOnlyWhereTheValueSaysTheSame)
{
    // `stored` is raw JSON placed after the key, so quotes in it make the value a string.
    struct Case {
        const char* stored;
        std::optional<std::string> asString;   // nullopt: the default
        std::optional<std::int64_t> asInteger;
        std::optional<bool> asBool;
    };
    // A string reads as an integer only if the whole of it is a number: "-12" does, "2x" does not.
    // The integers 0 and 1 read as booleans, but 2 does not. A boolean does not read as text,
    // while the string "true" reads as both text and boolean.
    const Case cases[] = {
        {R"("2")", "2", 2, std::nullopt},
        {R"("-12")", "-12", -12, std::nullopt},
        {"2", "2", 2, std::nullopt},
        {"1", "1", 1, true},
        {"0", "0", 0, false},
        {"true", std::nullopt, std::nullopt, true},
        {R"("true")", "true", std::nullopt, true},
        {R"("false")", "false", std::nullopt, false},
        {R"("2x")", "2x", std::nullopt, std::nullopt},
        {R"("")", "", std::nullopt, std::nullopt},
        {"2.5", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt, std::nullopt},
        {R"({"a":1})", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("store.json", std::string(R"({"k":)") + c.stored + "}");
        const KvStore store(folder.path());
        EXPECT_EQ(store.getString("k", "D"), c.asString.value_or("D")) << c.stored;
        EXPECT_EQ(store.getInteger("k", -7), c.asInteger.value_or(-7)) << c.stored;
        // Both defaults are tried, because with one alone a stored value equal to it would look
        // the same as a fallback.
        EXPECT_EQ(store.getBool("k", true), c.asBool.value_or(true)) << c.stored;
        EXPECT_EQ(store.getBool("k", false), c.asBool.value_or(false)) << c.stored;
    }
}

TEST(KvStore, KeepsAWrongTypedValueUntilItIsOverwritten)
{
    TempFolder folder;
    folder.write("store.json", R"({"fightSpeedValue":[1],"lastServer":"s3"})");
    {
        KvStore store(folder.path());
        EXPECT_EQ(store.getInteger("fightSpeedValue", 1), 1);
        EXPECT_EQ(store.getString("lastServer"), "s3");   // the other keys still load
        store.setString("lastServer", "s4");
        // This rewrites the file although the array was never set here, so the store has to carry
        // along values it cannot read as the requested type.
        ASSERT_TRUE(store.flush());
    }
    {
        KvStore store(folder.path());
        // Asks for presence alone; the value is still the array.
        EXPECT_TRUE(store.contains("fightSpeedValue"));
        store.setInteger("fightSpeedValue", 3);
        ASSERT_TRUE(store.flush());
    }
    const KvStore store(folder.path());
    EXPECT_EQ(store.getInteger("fightSpeedValue"), 3);
    EXPECT_EQ(store.getString("lastServer"), "s4");
}

TEST(KvStore, SetsABrokenFileAsideAndStartsEmpty)
{
    // Three kinds of broken: an object cut short, valid JSON that is not an object, and text that
    // is not JSON.
    for (const std::string text : {R"({"lastServer": "s1",)", "[1,2]", "\x01garbage"}) {
        TempFolder folder;
        folder.write("store.json", text);
        KvStore store(folder.path());
        EXPECT_FALSE(store.contains("lastServer")) << text;
        const auto copies = brokenCopies(folder);
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(folder.read(copies.front()), text);

        store.setString("lastServer", "s2");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KvStore(folder.path()).getString("lastServer"), "s2");
        EXPECT_EQ(folder.read(copies.front()), text);   // the kept copy is never touched again
    }
}

TEST(KvStore, SetsAsideAStoreNestedTooDeep)
{
    // The brackets balance, so the text is well-formed and depth is the only reason to refuse it.
    // At 200000 levels, code that recurses once per level could run out of stack.
    for (const std::size_t depth : {std::size_t{129}, std::size_t{200000}}) {
        TempFolder folder;
        const std::string text = R"({"lastServer":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
        folder.write("store.json", text);
        KvStore store(folder.path());
        EXPECT_FALSE(store.contains("lastServer")) << depth;
        ASSERT_EQ(brokenCopies(folder).size(), 1u) << depth;
        store.setString("openUDID", "u1");
        EXPECT_TRUE(store.flush()) << depth;
        EXPECT_EQ(KvStore(folder.path()).getString("openUDID"), "u1");
    }
}

TEST(KvStore, AFlushNeverWritesThroughAPlantedLinkAndLeftoversAreSwept)
{
    TempFolder folder;
    // Lies outside the store's folder and holds the file that the links point to.
    TempFolder elsewhere;
    elsewhere.write("victim", "precious");
    folder.write("store.json.4242-1-1.tmp", "half a write");
    folder.write("store.json.tmp", "an older client's half write");
    folder.write("store.json.broken-1", "kept aside");
    KvStore store(folder.path());
    // Opening the store removes the leftovers of unfinished writes, but the copy set aside has to
    // survive.
    EXPECT_FALSE(std::filesystem::exists(folder.file("store.json.4242-1-1.tmp")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("store.json.tmp")));
    EXPECT_EQ(folder.read("store.json.broken-1"), "kept aside");

    // Links planted under the names a flush might choose.
    std::filesystem::create_symlink(elsewhere.file("victim"), folder.file("store.json.tmp"));
    std::filesystem::create_symlink(elsewhere.file("victim"), folder.file("store.json.link.tmp"));
    store.setString("lastServer", "s9");
    ASSERT_TRUE(store.flush());
    // Opening a planted name for writing would have followed the link and overwritten this file.
    EXPECT_EQ(elsewhere.read("victim"), "precious");
    // Renaming a planted link onto the store would have made the store itself a link.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("store.json")));
    // Opening the folder again also sweeps it, and the checks below look at the result.
    EXPECT_EQ(KvStore(folder.path()).getString("lastServer"), "s9");
    EXPECT_TRUE(std::filesystem::exists(elsewhere.file("victim"))) << "the sweep removes the link, not its target";
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("store.json.link.tmp")));
}

TEST(KvStore, AFlushCutShortBeforeTheRenameLeavesTheOldFileValid)
{
    TempFolder folder;
    {
        KvStore store(folder.path());
        store.setString("Key_ResVersion", "8");
        ASSERT_TRUE(store.flush());
    }
    // The new content never took the store's name, so store.json still holds the complete old
    // version.
    folder.write("store.json.tmp", R"({"Key_ResVersion":"9","half)");   // killed mid-write

    KvStore store(folder.path());
    EXPECT_EQ(store.getString("Key_ResVersion"), "8");
    // A half-written temporary file is not a broken store and must not leave a copy aside.
    EXPECT_TRUE(brokenCopies(folder).empty());
    store.setString("Key_ResVersion", "9");
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(folder.file("store.json.tmp")));
    EXPECT_EQ(KvStore(folder.path()).getString("Key_ResVersion"), "9");
}

TEST(KvStore, ReportsAFlushIntoAMissingFolder)
{
    // Opening a folder that does not exist is no error in itself, and values can still be set; the
    // failure shows at flush().
    KvStore store("/nonexistent-folder-for-kvstore-test");
    store.setInteger("a", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.lastFlushFailed());
}
