// The card screens of the demo world's team-tab role (server 2) in the built client
// under Xvfb, with the stand-in art: the detail page of slot 1's card with every
// section kind and an open tooltip, and the level-up screen with a preview.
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

class CardScreenShots : public ::testing::Test {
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
    [[nodiscard]] std::string tapOn(const json* found, double t) const
    {
        EXPECT_NE(found, nullptr);
        const Box box = found ? boxOf(*found) : Box{};
        return "{\"t\": " + std::to_string(t) + ", \"tap\": [" + std::to_string(box.x + box.w / 2) + ", " +
               std::to_string(box.y + box.h / 2) + "]}\n";
    }

    frametest::ServerProcess m_server{CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo"};
    frametest::ClientRun m_client{"card-probe"};
    std::string m_shotPath;
    engine::Image m_shot;
};

TEST_F(CardScreenShots, TheDetailPageWithEverySectionKindAndAnOpenTooltip)
{
    run(10, kToTeamTab, "standin_card_team.png");
    const std::string toDetail = tapOn(node("name", "pageArea"), 10);

    // The top of the page: the big card, its panel, the first sections and the bar.
    run(12.5, std::string(kToTeamTab) + toDetail, "standin_card_detail.png");
    const json* page = node("class", "CardDetailCtrl");
    ASSERT_NE(page, nullptr) << "see " << m_client.log();
    for (const char* name : {"bigCard", "infoPanel", "bottomBack", "barButton1", "barButton7"})
        expectDrawn(findNode(*page, "name", name), name, 0.3);

    // Dragged to the end: the face rows and the skill strip; then a tap on the role-skill face.
    const std::string toEnd = "{\"t\": 12.5, \"drag\": [375, 300, 375, 1200, 0.4]}\n";
    run(14, std::string(kToTeamTab) + toDetail + toEnd, "standin_card_detail_end.png");
    page = node("class", "CardDetailCtrl");
    ASSERT_NE(page, nullptr);
    for (const char* name : {"skillFace1", "skillFace2", "face1", "face2", "trainButton", "refreshBtn"})
        expectDrawn(findNode(*page, "name", name), name, 0.3);
    const std::string toTips = tapOn(findNode(*page, "name", "skillFace1"), 14.2);

    run(15, std::string(kToTeamTab) + toDetail + toEnd + toTips, "standin_card_detail_tips.png");
    const json* tips = node("name", "cardTips");
    ASSERT_NE(tips, nullptr) << "the tooltip is open";
    expectDrawn(findNode(*tips, "class", "NineSliceSprite"), "the tooltip's board", 0.5);
}

TEST_F(CardScreenShots, TheLevelUpScreenWithAPreview)
{
    run(10, kToTeamTab, "standin_card_team.png");
    const std::string toLevelUp = tapOn(node("name", "centreButton1"), 10);
    run(12, std::string(kToTeamTab) + toLevelUp, "standin_card_levelup.png");
    const json* screen = node("class", "UpgradeCtrl");
    ASSERT_NE(screen, nullptr) << "see " << m_client.log();
    const std::string picks = tapOn(findNode(*screen, "name", "leftItem"), 12.2) + tapOn(findNode(*screen, "name", "rightItem"), 12.5);

    run(13.5, std::string(kToTeamTab) + toLevelUp + picks, "standin_card_levelup_preview.png");
    screen = node("class", "UpgradeCtrl");
    ASSERT_NE(screen, nullptr);
    for (const char* name : {"bigCard", "levelProgressNode", "upgradeButton", "autoAddButton", "leftItem", "rightItem"})
        expectDrawn(findNode(*screen, "name", name), name, 0.3);
    const json* gain = findNode(*screen, "name", "addlevelLalbel");
    ASSERT_NE(gain, nullptr);
    expectDrawn(gain, "the gain label", 0.05);
}

}  // namespace
