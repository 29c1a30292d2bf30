// The growth screens of the demo world's team-tab role (server 2) in the built client
// under Xvfb, with the stand-in art: the picker in mode 10 with a locked row, the
// advance screen with a picked face, the quality screen, and the equipment reset with
// its choice layer open.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frametest::findNode;

class AdvanceShots : public glprobe::TeamRoleShots {
protected:
    AdvanceShots() : TeamRoleShots("growth-probe-advance") {}
};

// Goes from the team tab to the card detail, the advance screen and the picker, one tap at a time.
// Each run takes the whole input so far, and each new tap is aimed after the run that reached its
// screen and timed at that run's end: 10, then 12.5, then 14.5.
TEST_F(AdvanceShots, ThePickerWithALockedRowAndTheAdvanceWithAPickedFace)
{
    run(10, kToTeamTab, "standin_growth_advance_team.png");
    std::string input = std::string(kToTeamTab) + tapOn("pageArea", 10);
    run(12.5, input, "standin_growth_advance_detail.png");
    input += tapOn("barButton2", 12.5);
    run(14.5, input, "standin_growth_advance.png");
    input += tapOn("addMaterial", 14.5);

    run(16, input, "standin_growth_picker.png");
    const json* picker = node("class", "selectCardCtrl");
    ASSERT_NE(picker, nullptr) << "see " << m_client.log();
    expectDrawn(findNode(*picker, "name", "pickerList"), "the list", 0.3);
    // The row is found by its words, which say that a card already in the lineup cannot be used as
    // material.
    const json* warn = findNode(*picker, "text", "已上阵的卡牌不能作为材料");
    expectDrawn(warn, "the locked row's refusal text", 0.05);
    // Both taps are aimed from the picker as the run to 16 left it. The confirm tap waits until
    // 16.6 so that the row is picked first.
    input += tapOn(findNode(*picker, "name", "rowButton"), 16) + tapOn(findNode(*picker, "name", "confirmButton"), 16.6);

    run(18, input, "standin_growth_advance_picked.png");
    // Looked up after the last run, so the nodes checked belong to the screen as it stands once
    // the pick is confirmed.
    const json* screen = node("class", "CardAdvancedCtrl");
    ASSERT_NE(screen, nullptr);
    for (const char* name : {"currentSide", "nextSide", "fixedMaterial", "addMaterial", "itemFace", "advanceButton"})
        expectDrawn(findNode(*screen, "name", name), name, 0.3);
}

class QualityShots : public glprobe::TeamRoleShots {
protected:
    QualityShots() : TeamRoleShots("growth-probe-quality") {}
};

// Takes the same way to the card detail as the advance test and leaves it through barButton7. The
// left and right buttons and money nodes are checked together, so a screen with just one path
// drawn fails.
TEST_F(QualityShots, TheQualityScreenWithBothPaths)
{
    run(10, kToTeamTab, "standin_growth_quality_team.png");
    std::string input = std::string(kToTeamTab) + tapOn("pageArea", 10);
    run(12.5, input, "standin_growth_quality_detail.png");
    input += tapOn("barButton7", 12.5);
    run(14.5, input, "standin_growth_quality.png");
    const json* screen = node("class", "PzUpgradeCtrl");
    ASSERT_NE(screen, nullptr) << "see " << m_client.log();
    for (const char* name : {"bigCard", "pzLabel", "leftButton", "rightButton", "leftMoneyNode", "rightMoneyNode"})
        expectDrawn(findNode(*screen, "name", name), name, 0.3);
}

class ResetShots : public glprobe::TeamRoleShots {
protected:
    ResetShots() : TeamRoleShots("growth-probe-reset") {}
};

// The slot is tapped at 11.5, half a second after the run that located it ended. The later runs
// end at 13, 15 and 17, which leaves each newly opened layer 1.5 to 2 seconds before it is
// inspected.
TEST_F(ResetShots, TheResetModalWithItsChoiceLayer)
{
    run(11, kToTeamTab, "standin_growth_reset_team.png");
    std::string input = std::string(kToTeamTab) + tapOn("slot1", 11.5);
    run(13, input, "standin_growth_reset_bar.png");
    input += tapOn("barButton1", 13);
    run(15, input, "standin_growth_reset.png");
    const json* modal = node("class", "CardRebornCtrl");
    ASSERT_NE(modal, nullptr) << "see " << m_client.log();
    input += tapOn(findNode(*modal, "name", "rerollButton"), 15);

    run(17, input, "standin_growth_reset_choice.png");
    const json* choice = node("class", "RebornSkillView");
    ASSERT_NE(choice, nullptr) << "see " << m_client.log();
    for (const char* name : {"skillPanel1", "skillPanel2", "checkMark", "choiceConfirm"})
        expectDrawn(findNode(*choice, "name", name), name, 0.3);
}

}  // namespace
