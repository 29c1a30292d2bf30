// The home tab's two card screens in the built client under Xvfb, with the
// stand-in art, on the demo world's team-tab role: skill training mid-burst and
// the learning tab's book grid, and both tabs of the card directory.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frametest::findNode;

// The notice board's OK and the start button on server 2: the home tab.
constexpr const char* kToHome = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n";

// Drives the client through growing lists of timed taps and checks the screenshot and scene dump
// each run leaves. A test first runs to the home tab, turns the position of a control found there
// into a tap line with tapOn, and appends that line to the input of the next run. Each later run
// therefore repeats the whole path from the notice board on, and the steps cannot be reordered: a
// tap can only be built once a run has shown its control.
class SkillScreenShots : public glprobe::TeamRoleShots {
protected:
    SkillScreenShots() : TeamRoleShots("skill-probe") {}
};

TEST_F(SkillScreenShots, TheTrainingTabMidBurstAndTheLearningBookGrid)
{
    // This run only serves to find the desk icon; the icon is tapped at 9.5, the moment this run
    // ends.
    run(9.5, kToHome, "standin_skill_home.png");
    const std::string toSkill = tapOn("deskIcon4", 9.5);

    run(11, std::string(kToHome) + toSkill, "standin_skill_train.png");
    const json* screen = node("class", "SkillDetailCtrl");
    ASSERT_NE(screen, nullptr) << "see " << m_client.log();
    for (const char* name : {"topStrip", "stripCard1", "skillPanel", "mainSkill", "skill6", "trainButton", "labelM1"})
        expectDrawn(findNode(*screen, "name", name), name, 0.3);
    const std::string toTrain = tapOn(findNode(*screen, "name", "trainButton"), 11);
    // Both taps are taken from the same dump, though the learning tab is tapped a second later, at
    // 12, to leave the burst time to play.
    const std::string toLearn = tapOn(findNode(*screen, "text", "学习"), 12);

    // Stops half a second after the tap at 11, while the burst sprites are still in the scene.
    run(11.5, std::string(kToHome) + toSkill + toTrain, "standin_skill_burst.png");
    // Looked up again because the earlier pointer belongs to the previous run's dump.
    screen = node("class", "SkillDetailCtrl");
    ASSERT_NE(screen, nullptr);
    const json* burst = findNode(*screen, "name", "burst");
    ASSERT_NE(burst, nullptr) << "the burst plays";
    expectDrawn(burst, "a burst sprite", 0.2);
    size_t sprites = 0;
    // Counts direct children of the screen only, so a burst sprite nested deeper would not be
    // included.
    for (const json& child : (*screen)["children"])
        sprites += child["name"] == "burst";
    EXPECT_EQ(sprites, 6u) << "the main skill and the five skills without stat 2";

    run(13, std::string(kToHome) + toSkill + toTrain + toLearn, "standin_skill_learn.png");
    screen = node("class", "SkillDetailCtrl");
    ASSERT_NE(screen, nullptr);
    for (const char* name : {"bookGrid", "book1", "book5", "learnButton1", "learnButton5"})
        expectDrawn(findNode(*screen, "name", name), name, 0.3);
    EXPECT_EQ(findNode(*screen, "name", "trainButton"), nullptr) << "no training button on the learning tab";
}

TEST_F(SkillScreenShots, BothTabsOfTheCardDirectory)
{
    run(9.5, kToHome, "standin_atlas_home.png");
    const std::string toAtlas = tapOn("deskIcon12", 9.5);

    run(11, std::string(kToHome) + toAtlas, "standin_atlas_roles.png");
    const json* atlas = node("class", "CardAtlasCtrl");
    ASSERT_NE(atlas, nullptr) << "see " << m_client.log();
    for (const char* name : {"topBar", "segmentBar", "face1", "face11", "lineSprite"})
        expectDrawn(findNode(*atlas, "name", name), name, 0.3);
    expectDrawn(findNode(*atlas, "name", "blackOverlay"), "a darkened entry", 0.5);
    // The tap at 11 comes from the roles run, and the next run ends at 12, one second after it.
    const std::string toEquipment = tapOn(findNode(*atlas, "text", "装备"), 11);

    run(12, std::string(kToHome) + toAtlas + toEquipment, "standin_atlas_equipment.png");
    atlas = node("class", "CardAtlasCtrl");
    ASSERT_NE(atlas, nullptr);
    for (const char* name : {"listPanel", "titlePlate", "face1", "face4"})
        expectDrawn(findNode(*atlas, "name", name), name, 0.3);
}

}  // namespace
