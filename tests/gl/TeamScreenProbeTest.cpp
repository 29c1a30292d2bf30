// The team tab of the demo world's team-tab role (server 2) in the built client
// under Xvfb, with the stand-in art: a filled page with its panel and marks, the
// equipment bar with its forge rows, and the unfolded stones.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frametest::findNode;

class TeamScreenShots : public glprobe::TeamRoleShots {
protected:
    TeamScreenShots() : TeamRoleShots("team-probe") {}
};

TEST_F(TeamScreenShots, APageWithItsPanelTheEquipmentBarAndTheUnfoldedStones)
{
    run(11, kToTeamTab, "standin_team.png");
    ASSERT_NE(node("class", "TeamCtrl"), nullptr) << "see " << m_client.log();
    const json* panel = node("class", "TeamEquipView");
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"slot1", "slot2", "slot3", "slot4", "openBT", "gridFace1", "gridFace7", "bottomDesView"})
        expectDrawn(findNode(*panel, "name", name) ? findNode(*panel, "name", name) : node("name", name), name);
    expectDrawn(findNode(*findNode(*panel, "name", "slot3"), "name", "upState"), "the upgrade mark of slot 3", 0.2);
    const std::string slot1 = tapOn("slot1", 11.5);
    const std::string tile = tapOn("openBT", 11.5);

    run(13, std::string(kToTeamTab) + slot1, "standin_team_bar.png");
    const json* bar = node("class", "TeamBar");
    ASSERT_NE(bar, nullptr);
    for (const char* name : {"barButton1", "barButton3", "barButton6", "forgeRow1", "forgeRow2", "topBar"})
        expectDrawn(findNode(*bar, "name", name), name);

    run(13, std::string(kToTeamTab) + tile, "standin_team_stones.png");
    const json* stones = node("class", "TeamEquipView");
    ASSERT_NE(stones, nullptr);
    for (const char* name : {"slot5", "slot6", "slot7", "openArrowBt"})
        expectDrawn(findNode(*stones, "name", name), name, 0.3);
}

}  // namespace
