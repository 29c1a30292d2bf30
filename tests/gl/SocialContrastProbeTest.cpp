// The login screens, the guild's with its boss raid, the events', the arena's, the daily
// boards' and the chat's, drawn by the GL renderer on a tall and on a short window and
// walked as the layout check walks them: every label a player sees reads on what is
// drawn behind it. One client run per family and window.
#include "ReadableWalks.h"
#include "app/layout/SocialWalks.h"

#include <gtest/gtest.h>

namespace {

using layouttest::windowName;

using LoginContrast = ReadableWalks<layouttest::LoginWalks>;

TEST_P(LoginContrast, TheTitleTheServerListAndTheRoleCreation)
{
    walkLogin();
}

INSTANTIATE_TEST_SUITE_P(Windows, LoginContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

using RaidContrast = ReadableWalks<layouttest::RaidWalks>;

TEST_P(RaidContrast, TheGuildBossRoomsAndItsRaid)
{
    walkRaid();
}

INSTANTIATE_TEST_SUITE_P(Windows, RaidContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

using SocialContrast = ReadableWalks<layouttest::SocialWalks>;

TEST_P(SocialContrast, TheGuildsScreens)
{
    walkAll(layouttest::guildWalks());
}

TEST_P(SocialContrast, TheOperatingEvents)
{
    walkAll(layouttest::operatingWalks());
}

TEST_P(SocialContrast, TheArenasScreens)
{
    walkAll(layouttest::arenaWalks(), 4);
}

TEST_P(SocialContrast, TheDailyListsScreens)
{
    walkDailyLists();
}

TEST_P(SocialContrast, TheRoleSkinScreens)
{
    walkRoleSkins();
}

TEST_P(SocialContrast, TheChatPanel)
{
    walkChat();
}

INSTANTIATE_TEST_SUITE_P(Windows, SocialContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

}  // namespace
