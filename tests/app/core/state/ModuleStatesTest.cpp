// Module states: made on first use, replaced whole by their module's reset or by
// the logout, and a state freed by a reset may reach the table while it goes.
#include "app/core/state/ModuleStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct PicksState {
    static constexpr std::string_view kModule = "PickerCtrl";
    std::string picked;
};

struct RecordState {
    static constexpr std::string_view kModule = "HallCtrl";
    int count = 0;
    std::function<void()> onFreed;
    ~RecordState()
    {
        if (onFreed)
            onFreed();
    }
};

TEST(ModuleStates, AResetReplacesItsModulesStateWholeAndTheLogoutEveryState)
{
    ModuleStates states;
    EXPECT_FALSE(states.has<PicksState>());
    states.get<PicksState>().picked = "card 7";
    states.get<RecordState>().count = 3;
    EXPECT_EQ(states.get<PicksState>().picked, "card 7");   // one object per class
    EXPECT_EQ(states.size(), 2u);

    constexpr const char* kHomeResets[]{"ShopCtrl", "PickerCtrl"};   // a module without state does nothing
    states.replace(kHomeResets);
    EXPECT_FALSE(states.has<PicksState>());
    EXPECT_EQ(states.get<PicksState>().picked, "");
    EXPECT_EQ(states.get<RecordState>().count, 3);          // another module's state stays

    states.replaceAll();
    EXPECT_EQ(states.size(), 0u);
    EXPECT_EQ(states.get<RecordState>().count, 0);
}

TEST(ModuleStates, AResetRunsOnToTheModulesItIsChainedToAndTheChainOutlivesTheLogout)
{
    ModuleStates states;
    constexpr const char* kHallOpens[]{"RankCtrl", "HallCtrl"};
    constexpr const char* kRankOpens[]{"PickerCtrl", "LobbyCtrl"};   // a loop back to the hall below
    constexpr const char* kLoop[]{"LobbyCtrl"};
    states.chain("LobbyCtrl", kHallOpens);
    states.chain("RankCtrl", kRankOpens);
    states.chain("PickerCtrl", kLoop);

    states.get<PicksState>().picked = "card 7";
    states.get<RecordState>().count = 3;
    states.replace("LobbyCtrl");                  // a module without state: its chain still runs, each once
    EXPECT_FALSE(states.has<PicksState>());
    EXPECT_FALSE(states.has<RecordState>());

    states.replaceAll();
    states.get<PicksState>().picked = "card 8";
    states.replace("RankCtrl");
    EXPECT_FALSE(states.has<PicksState>());
}

TEST(ModuleStates, AStateFreedByAResetMayReachTheTable)
{
    ModuleStates states;
    bool reached = false;
    states.get<RecordState>().onFreed = [&] {
        states.get<PicksState>().picked = "from a freed node";   // a node the state held, going
        reached = true;
    };
    states.replaceAll();
    EXPECT_TRUE(reached);
    EXPECT_EQ(states.get<PicksState>().picked, "from a freed node");
}

}  // namespace
