// The owned equipment list of the demo world's team-tab role in the built client
// under Xvfb, with the stand-in art: its head bar, segment tabs, top button,
// rows and bag bar, and the strengthening panel over it; the bag tab's rows.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frametest::findNode;

class ItemScreenShots : public glprobe::TeamRoleShots {
protected:
    ItemScreenShots() : TeamRoleShots("item-probe") {}

    // The notice board's OK and the start button on server 2: the home tab.
    static constexpr const char* kToHome = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n";
};

TEST_F(ItemScreenShots, TheEquipmentListAndItsStrengtheningPanel)
{
    run(9, kToHome, "standin_items_home.png");
    const std::string toList = tapOn("deskIcon2", 9);

    run(11, std::string(kToHome) + toList, "standin_items_list.png");
    const json* list = node("class", "EquipListCtrl");
    ASSERT_NE(list, nullptr) << "see " << m_client.log();
    for (const char* name : {"segmentBar", "topButton", "bagBar", "equipList"})
        expectDrawn(findNode(*list, "name", name), name, 0.3);
    const json* row = findNode(*list, "class", "EquipCell");
    ASSERT_NE(row, nullptr);
    for (const char* name : {"rowBackground", "faceButton", "titleLabel", "rightButton"})
        expectDrawn(findNode(*row, "name", name), name, 0.2);
    const std::string toPanel = tapOn(findNode(*row, "name", "rightButton"), 11);

    run(13, std::string(kToHome) + toList + toPanel, "standin_items_panel.png");
    const json* panel = node("class", "EquipDetailCtrl");
    ASSERT_NE(panel, nullptr) << "see " << m_client.log();
    for (const char* name : {"upperPart", "infoPanel", "autoButton", "oneButton", "levelLabel"})
        expectDrawn(findNode(*panel, "name", name), name, 0.2);
}

TEST_F(ItemScreenShots, TheBagTabDrawsItsRowsAndButtons)
{
    run(11, std::string(kToHome) + "{\"t\": 9, \"tap\": [562, 40]}\n", "standin_items_bag.png");
    const json* bag = node("class", "BagCtrl");
    ASSERT_NE(bag, nullptr) << "see " << m_client.log();
    for (const char* name : {"segmentBar", "saleButton", "bagList"})
        expectDrawn(findNode(*bag, "name", name), name, 0.3);
    const json* row = findNode(*bag, "class", "MallTypeCell");
    ASSERT_NE(row, nullptr);
    expectDrawn(findNode(*row, "name", "bagButton"), "bagButton", 0.2);
}

}  // namespace
