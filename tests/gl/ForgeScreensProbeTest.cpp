// The dismantle screen and the forge of the demo player in the built client
// under Xvfb, with the stand-in art: the tab bar, the centre board with its
// slots and the bottom buttons; the forge's gear, tier buttons, plus and make
// button.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ForgeScreenShots : public glprobe::TeamRoleShots {
protected:
    ForgeScreenShots() : TeamRoleShots("forge-probe") { m_lastServer = "Azure Coast"; }

    // The notice board's OK and the start button on the demo player's server: the home tab.
    static constexpr const char* kToHome = "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n";
};

TEST_F(ForgeScreenShots, TheDismantleScreenAndTheForgeDrawTheirParts)
{
    run(9, kToHome, "standin_forge_home.png");
    const std::string toResolve = tapOn("deskIcon8", 9);
    const std::string toForge = tapOn("deskIcon7", 9);

    run(11, std::string(kToHome) + toResolve, "standin_forge_resolve.png");
    const json* resolve = node("class", "ResolveEquipCtrl");
    ASSERT_NE(resolve, nullptr) << "see " << m_client.log();
    for (const char* name : {"topBar", "centreArt", "slot1", "slot4", "autoAddButton", "splitButton", "marketButton"})
        expectDrawn(frametest::findNode(*resolve, "name", name), name, 0.3);

    run(11, std::string(kToHome) + toForge, "standin_forge_wheel.png");
    const json* forge = node("class", "StoleMakeCtrl");
    ASSERT_NE(forge, nullptr) << "see " << m_client.log();
    for (const char* name : {"topBar", "gear", "ring3", "tierButton1", "tierButton3", "plus", "makeButton"})
        expectDrawn(frametest::findNode(*forge, "name", name), name, 0.3);
}

}  // namespace
