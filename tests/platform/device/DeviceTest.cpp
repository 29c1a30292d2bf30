/*
 * Covers the facts a desktop build reports about itself and the state it keeps on disk. Device and
 * NativeFunctions both get a folder and a KvStore, and the tests prove persistence by opening
 * another KvStore on the same folder, which can see only what was already written. TempFolder
 * gives a test its own folder, so no id or value carries over.
 */
#include "platform/device/Device.h"
#include "platform/native/NativeFunctions.h"
#include "platform/store/KvStore.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::Device;
using platform::KvStore;
using platform::test::TempFolder;

TEST(Device, MapsTheLocaleLanguageToTheGameCode)
{
    // The codes are the game's own, not ISO ones: de gives gr, es gives sp. Only the language part
    // counts, in upper or lower case and up to the first _ - . or @, and a language without a
    // code, such as nl, falls back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "cn"}, {"zh_TW", "cn"}, {"fr_FR.UTF-8", "fr"}, {"it_IT", "it"}, {"de_DE@euro", "gr"},
        {"es_ES.UTF-8", "sp"}, {"ru_RU.KOI8-R", "ru"}, {"ko_KR", "kr"}, {"ja_JP.eucJP", "jp"},
        {"hu_HU", "hu"}, {"pt_BR.UTF-8", "pt"}, {"ar_EG", "ar"}, {"en_US.UTF-8", "en"}, {"nl_NL", "en"},
        {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"}, {"DE", "gr"}, {"zh-Hans", "cn"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(Device::languageFromLocale(locale), code) << '"' << locale << '"';
}

TEST(Device, WritesTheScreenSizeInDesignUnits)
{
    struct Case {
        double width, height;
        const char* text;
    };
    // The width is scaled to 750 and the height by the same factor: 1280x720 gives 720 * 750 /
    // 1280 = 421.875. A zero width gives height 0 instead of a division by zero.
    const Case cases[] = {
        {750, 1334, "750x1334"}, {375, 667, "750x1334"}, {1080, 1920, "750x1333.3333333333"},
        {1280, 720, "750x421.875"}, {0, 720, "750x0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::screenSize(c.width, c.height), c.text) << c.width << "x" << c.height;
}

TEST(Device, ReportsTheDesktopFacts)
{
    TempFolder folder;
    KvStore store(folder.path());
    const Device device(folder.path(), store);
    EXPECT_EQ(device.platform(), "unknown");
    EXPECT_EQ(device.model(), "unknown");
    EXPECT_EQ(device.writablePath(), folder.path());
    EXPECT_EQ(device.deviceName(), std::to_string(Device::kPlatformCode));
    EXPECT_EQ(device.deviceVersion(), "");
    EXPECT_EQ(device.getDeviceInfo()["DEVICE"], Device::kPlatformCode);
}

TEST(Device, KeepsOneRandomIdPerInstall)
{
    TempFolder first, second;
    std::string id;
    {
        KvStore store(first.path());
        Device device(first.path(), store);
        id = device.getOpenUDID();
        EXPECT_EQ(device.getOpenUDID(), id);
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    KvStore reloaded(first.path());                                   // flushed when made
    EXPECT_EQ(Device(first.path(), reloaded).getOpenUDID(), id);

    KvStore other(second.path());
    EXPECT_NE(Device(second.path(), other).getOpenUDID(), id);        // another install, another id
}

TEST(Device, NativeStandInsUseTheDownloadFolderAndQuitThroughTheHandler)
{
    TempFolder folder;
    KvStore store(folder.path());
    platform::NativeFunctions native(folder.path(), store, "");
    EXPECT_EQ(native.getDownloadDir(), folder.file("hotupdate"));
    EXPECT_EQ(native.createDownloadDir(), folder.file("hotupdate"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("hotupdate")));
    EXPECT_EQ(native.getPackageVersion(), "");

    int quits = 0;
    native.setQuitHandler([&] { ++quits; });
    store.setString("lastServer", "s9");
    native.endToGame();
    EXPECT_EQ(quits, 1);
    // store is still open here, so the second KvStore finds s9 only if endToGame wrote it out.
    EXPECT_EQ(KvStore(folder.path()).getString("lastServer"), "s9");   // flushed before leaving
}
