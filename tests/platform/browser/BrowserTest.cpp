/*
 * Checks that an address is opened only if it is a well-formed http or https one, and that it
 * reaches the launcher as a single argument. The first two tests put in a launcher of their own,
 * so no browser starts there; the last one runs the default spawnDetached with small commands.
 */
#include "platform/browser/Browser.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Browser, OpensOnlyWebAddressesAsOneArgument)
{
    struct Case {
        std::string address;
        bool opened;
    };
    const std::vector<Case> cases{
        {"http://example.com/notice?id=1&x=a b", false},          // a blank is no address
        {"http://example.com/notice?id=1&x=2", true},
        {"https://example.com/$(reboot);`id`", true},             // reaches xdg-open as inert text
        {"HTTPS://Example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"http://", false},
        {"http:example.com", false},
        {"", false},
        {"-http://example.com", false},
        {"http://example.com/\nsecond line", false},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, so the comparison below also catches a refused address that
        // still reached the launcher.
        std::vector<std::vector<std::string>> launched;
        Browser browser([&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        EXPECT_EQ(browser.openURL(c.address), c.opened) << c.address;
        const auto expected = c.opened ? std::vector<std::vector<std::string>>{{"xdg-open", c.address}}
                                       : std::vector<std::vector<std::string>>{};
        EXPECT_EQ(launched, expected) << c.address;
    }
}

TEST(Browser, ReportsALauncherThatFails)
{
    Browser browser([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(browser.openURL("https://example.com/"));
}

TEST(Browser, DefaultLauncherRunsAnArgumentVector)
{
    // Through a shell, ";false" would run as a second command and turn the result false; as an
    // argument, true ignores it.
    EXPECT_TRUE(Browser::spawnDetached({"true", "https://example.com/;false"}));
    EXPECT_FALSE(Browser::spawnDetached({"no-such-program-here-at-all"}));
    EXPECT_FALSE(Browser::spawnDetached({}));
}

}  // namespace
}  // namespace platform
