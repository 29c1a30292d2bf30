// The team tab of the demo world's team-tab role (server 2) in the built client
// under Xvfb, with the stand-in art: a filled page with its panel and marks, the
// equipment bar with its forge rows, and the unfolded stones.
#include "DumpProbe.h"
#include "GLPixelProbe.h"
#include "app/frame/support/ClientRun.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using frametest::findNode;
using nlohmann::json;

using dumpprobe::Box;
using dumpprobe::boxOf;
using dumpprobe::drawnShare;

class TeamScreenShots : public ::testing::Test {
protected:
    // The notice board's OK, the start button on server 2, then tab 2 of the tab bar.
    static constexpr const char* kToTeamTab =
        "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n{\"t\": 9, \"tap\": [189, 40]}\n";

    void run(double seconds, const std::string& input, const std::string& shotName)
    {
        m_client.writeStore({{"lastServer", "Crimson Peak"}});
        m_shotPath = std::string(CLIENT_BINARY_DIR) + "/" + shotName;
        ASSERT_TRUE(m_client.run(m_server, seconds, input, "--screenshot " + m_shotPath)) << "see " << m_client.log();
        const auto shot = engine::Image::load(m_shotPath);
        ASSERT_TRUE(shot.has_value()) << m_shotPath;
        m_shot = *shot;
    }
    [[nodiscard]] const json* node(const char* key, const std::string& value) const
    {
        return findNode(m_client.dump(), key, value);
    }
    void expectDrawn(const json* found, const std::string& what, double share = 0.5)
    {
        ASSERT_NE(found, nullptr) << what;
        EXPECT_TRUE((*found)["visible"]) << what;
        EXPECT_GT(drawnShare(m_shot, boxOf(*found)), share) << what << " is not drawn in " << m_shotPath;
    }
    // A tap at the centre of a node of the last dump, as an input line at `t`.
    [[nodiscard]] std::string tapOn(const std::string& name, double t) const
    {
        const json* found = node("name", name);
        EXPECT_NE(found, nullptr) << name;
        const Box box = found ? boxOf(*found) : Box{};
        return "{\"t\": " + std::to_string(t) + ", \"tap\": [" + std::to_string(box.x + box.w / 2) + ", " +
               std::to_string(box.y + box.h / 2) + "]}\n";
    }

    frametest::ServerProcess m_server{CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo"};
    frametest::ClientRun m_client{"team-probe"};
    std::string m_shotPath;
    engine::Image m_shot;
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
