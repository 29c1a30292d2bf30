#include "app/core/state/AppGlobals.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/request/RequestSigner.h"
#include "app/core/request/Signatures.h"
#include "app/core/support/TestApp.h"

#include <gtest/gtest.h>

namespace {

// The inputs are cut so that the signed text is an RFC 1321 test string:
//   "1234567890" x 8                                    -> 57edf4a22be3c955ac49da2e2107b67a
//   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
//                                                       -> d174ab98d277d9f5a5611c2c9f419d9f
// Counted from 1, `sc` takes digest characters 12..21 and `_ak` 8..15.
TEST(Signature, KnownAnswersFromTheDigestVectors)
{
    struct Case {
        std::string salt;
        std::string udid, puid;
        std::int64_t time;
        std::string expected;
    };
    const Case scCases[] = {
        {"5678901234567890", "1234567890123456789012345678901234567890", "12345678901234", 5678901234,
         "3c955ac49d_5678901234_2"},
        {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz0", 123456789, "7d9f5a5611_123456789_2"},
    };
    for (const auto& c : scCases)
        EXPECT_EQ(RequestSigner(c.salt, "").sc(c.udid, c.puid, c.time), c.expected);

    struct AkCase {
        std::string salt;
        std::string token, path;
        std::int64_t time;
        std::string pfid, serverId;
        std::string expected;
    };
    const AkCase akCases[] = {
        {"1234567890123456", "1234567890", "7890123456789012345678901234", 5678901234, "56789012", "34567890",
         "22be3c95_5678901234"},
        {"QRSTUVWXYZabcdef", "ABCDEFGHIJKLMNOP", "ghijklmnopqrstuvwxyz0", 123456789, "", "", "8d277d9f_123456789"},
    };
    for (const auto& c : akCases)
        EXPECT_EQ(RequestSigner("", c.salt).ak(c.token, c.path, c.time, c.pfid, c.serverId), c.expected);
}

TEST(Signature, AkMixesTheChannelPfidNotTheServers)
{
    apptest::TestApp app(R"({"requestSalt": "1234567890123456"})");
    app.context().clock().setFixed(5678901234);
    auto channel = std::make_shared<LoggedChannelService>();
    channel->setIds("56789012", "chid");
    app.context().setChannel(channel);
    USER_DATA()["server"] = {{"id", 34567890}, {"pfid", "server-pfid"}, {"host", "h"}};
    EXPECT_EQ(getAKWithPuid("7890123456789012345678901234", "1234567890"), "22be3c95_5678901234");
}

TEST(Signature, AkDiffersOnlyWithItsInputs)
{
    apptest::TestApp app;
    app.context().clock().setFixed(1700000000);
    const std::string base = getAKWithPuid("/main/sync", "tok");
    EXPECT_EQ(getAKWithPuid("/main/sync", "tok"), base);   // same second, same inputs
    EXPECT_NE(getAKWithPuid("/main/index", "tok"), base);
    EXPECT_NE(getAKWithPuid("/main/sync", "tok2"), base);
    USER_DATA()["server"] = {{"id", "2"}};
    EXPECT_NE(getAKWithPuid("/main/sync", "tok"), base);
    EXPECT_EQ(base.substr(8), "_1700000000");
}

TEST(Signature, ScSignsThisDevicesId)
{
    apptest::TestApp app(R"({"loginSalt": "5678901234567890"})");
    app.context().clock().setFixed(5678901234);
    const std::string udid = OpenUdid();
    ASSERT_EQ(udid.size(), 32u);   // the install's own id, not a fixed text
    EXPECT_EQ(getScWithPuid("p"), RequestSigner("5678901234567890", "").sc(udid, "p", 5678901234));
    app.restart();
    EXPECT_EQ(OpenUdid(), udid);   // kept across runs
}

}  // namespace
