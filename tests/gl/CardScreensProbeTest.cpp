// The card screens of the demo world's team-tab role (server 2) in the built client
// under Xvfb, with the stand-in art: the detail page of slot 1's card with every
// section kind and an open tooltip, and the level-up screen with a preview.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frametest::findNode;

class CardScreenShots : public glprobe::TeamRoleShots {
protected:
    CardScreenShots() : TeamRoleShots("card-probe") {}
};

TEST_F(CardScreenShots, TheDetailPageWithEverySectionKindAndAnOpenTooltip)
{
    run(10, kToTeamTab, "standin_card_team.png");
    const std::string toDetail = tapOn("pageArea", 10);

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
    run(10, kToTeamTab, "standin_card_levelup_team.png");
    const std::string toLevelUp = tapOn("centreButton1", 10);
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
