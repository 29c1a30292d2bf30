// The login and start-up screens, the guild's, the events', the arena's and the chat's
// as a player meets them, on a tall and on a short window: each visible control lies on
// the screen and wins a tap at its centre, each visible label lies on the screen and on
// its panel. One client run per family; each screen is opened by the taps that open it.
#include "LayoutWalk.h"
#include "SocialWalks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using layouttest::Checked;
using layouttest::windowName;

using LoginLayout = Checked<layouttest::LoginWalks>;

TEST_P(LoginLayout, TheTitleTheServerListAndTheRoleCreation)
{
    walkLogin();
}

INSTANTIATE_TEST_SUITE_P(Windows, LoginLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

// The guild boss's rooms and raid, with the real push socket.
using RaidLayout = Checked<layouttest::RaidWalks>;

TEST_P(RaidLayout, TheGuildBossRoomsAndItsRaid)
{
    walkRaid();
}

INSTANTIATE_TEST_SUITE_P(Windows, RaidLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

using SocialLayout = Checked<layouttest::SocialWalks>;

TEST_P(SocialLayout, TheGuildsScreens)
{
    walkAll(layouttest::guildWalks());
}

TEST_P(SocialLayout, TheOperatingEvents)
{
    walkAll(layouttest::operatingWalks());
}

TEST_P(SocialLayout, TheArenasScreens)
{
    walkAll(layouttest::arenaWalks(), 4);
}

TEST_P(SocialLayout, TheDailyListsScreens)
{
    walkDailyLists();
}

// The role skins, from the bag's skin row: the card picker, then a card's skin screen.
TEST_P(SocialLayout, TheRoleSkinScreens)
{
    walkRoleSkins();
}

TEST_P(SocialLayout, TheChatPanel)
{
    walkChat();
}

INSTANTIATE_TEST_SUITE_P(Windows, SocialLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

}  // namespace
