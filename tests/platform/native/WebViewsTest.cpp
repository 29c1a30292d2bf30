/*
 * Checks which addresses CreateWebview passes on to the maker set through setMaker; it gives
 * nullptr for the others, and also while no maker is set. The maker is shared static state, so the
 * test looks at the default first and clears its own maker at the end.
 */
#include "platform/native/WebViews.h"

#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only http and https addresses reach the platform's web view; the desktop has none.
TEST(WebViews, OnlyWebAddressesReachTheMakerAndTheDesktopMakesNoPage)
{
    EXPECT_EQ(platform::WebViews::CreateWebview("https://example.com/notice"), nullptr) << "no maker on desktop";

    std::vector<std::string> asked;
    platform::WebViews::setMaker([&asked](const std::string& address) {
        asked.push_back(address);
        return engine::Node::create<engine::Node>();
    });
    struct Case {
        std::string address;
        bool made;
    };
    const std::vector<Case> cases{
        {"http://127.0.0.1:8080/init/promoterpost", true},
        {"HTTPS://example.com/a?b=c", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://example.com/x", false},
        {"/init/promoterpost", false},
        {"http://example.com/a b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::WebViews::CreateWebview(c.address) != nullptr, c.made) << c.address;
    EXPECT_EQ(asked.size(), 2u);
    // The maker holds a reference to asked, which is gone once this test returns.
    platform::WebViews::setMaker({});
}

}  // namespace
