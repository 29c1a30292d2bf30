// The team tab of the demo world's level-30 role (server 1) in the built client
// under Xvfb, with the stand-in art: the first support page with its note in its
// box and the grid scrolled to the support faces, and the formation editor.
#include "TeamRoleShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frametest::findNode;

class SupportScreenShots : public glprobe::TeamRoleShots {
protected:
    SupportScreenShots() : TeamRoleShots("support-probe") { m_lastServer = "Azure Coast"; }

    // Two swipes to the right from page 0: the last support page, then the first.
    static constexpr const char* kToFirstSupportPage =
        "{\"t\": 10, \"drag\": [200, 900, 600, 900, 0.3]}\n{\"t\": 11.5, \"drag\": [200, 900, 600, 900, 0.3]}\n";
};

TEST_F(SupportScreenShots, TheFirstSupportPageWithItsNoteBoxAndTheSupportFaces)
{
    run(14, std::string(kToTeamTab) + kToFirstSupportPage, "standin_support_page.png");
    ASSERT_NE(node("class", "Team1Ctrl"), nullptr) << "see " << m_client.log();
    const json* page = nullptr;
    for (const char* name : {"noteBox", "supportTitle", "blockRows"}) {
        page = node("name", name);
        expectDrawn(page, name, 0.3);
    }
    EXPECT_EQ(node("name", "noteLink"), nullptr);
    for (const char* face : {"gridFace9", "gridFace10", "gridFace11"})
        expectDrawn(node("name", face), face);
}

TEST_F(SupportScreenShots, TheFormationEditor)
{
    run(11, kToTeamTab, "standin_support_team.png");
    const std::string formation = tapOn("formationButton", 10.5);
    run(12.5, std::string(kToTeamTab) + formation, "standin_formation_editor.png");
    ASSERT_NE(node("class", "TeamPositionCtrl"), nullptr) << "see " << m_client.log();
    for (const char* name : {"tile1", "tile2", "tile8", "saveButton", "cancelButton", "closeIcon"})
        expectDrawn(node("name", name), name, 0.3);
}

}  // namespace
