/*
 * Drives the raid controller with the packets a server would send, then checks the result in two
 * shots. The state read from the demo case file goes in first, then the room list fills the crowd,
 * and a still shot is taken before six attack packets arrive. The still proves the avatars, while
 * the difference between the shots, together with a count of the fireball nodes, proves the
 * attacks. The order matters because the still must hold no fireballs.
 */
#include "ScreenProbe.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "data/JsonRead.h"
#include "platform/random/Random.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

using namespace engine;

namespace {

// The demo world's first fighting state of the world raid.
Json demoFight()
{
    // The path is joined by literal concatenation, so CLIENT_SOURCE_DIR must be defined as a
    // quoted string.
    std::ifstream in(CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo/raid.json");
    std::stringstream text;
    text << in.rdbuf();
    // Text that does not decode becomes an empty object. The loop then finds no route and the
    // function returns an empty state instead of throwing.
    const Json cases = decodeJson(text.str()).value_or(Json::object());
    for (const Json& route : field(cases, "routes"))
        if (asText(field(route, "path")).value_or("") == "/worldboss/index" && field(route, "replies").is_array())
            return field(field(element(field(route, "replies"), 0), "body"), "data");
    return Json::object();
}

// Players differ by index but stay repeatable: index 13 gives uid 300013, level 33, ico 302 and
// sort 2. The uid is what ties an attack packet to an avatar already in the crowd.
Json crowdPlayer(int index)
{
    return {{"uid", 300000 + index},
            {"nickname", "P" + std::to_string(index)},
            {"level", 20 + index},
            {"face", {{"type", 1}, {"ico", 301 + index % 12}, {"sort", 1 + index % 4}, {"level", 20 + index}}}};
}

// The world raid drawn by the GL renderer with its crowd in all fifteen slots
// beside the local player's, and six of them throwing fireballs at once.
TEST_F(ScreenProbe, AFullRaidCrowdAttacksTheBoss)
{
    // Seeded before the raid is created, so that draws from the shared generator repeat from run
    // to run.
    platform::Random::shared().seed(3);
    auto raid = WordBossCtrl::create();
    scene().addChild(raid);
    harness().advance(0.1);
    raid->updateData(demoFight());
    Json crowd = Json::array();
    for (int i = 0; i < 15; ++i)
        crowd.push_back(crowdPlayer(i));
    raid->socketReceiveCallback(static_cast<int>(raid->variant().roomListPacket), {{"ok", 1}, {"data", crowd}});
    harness().advance(1.0);   // the entry effects end
    // The cast is to a reference, so a node of another type throws here and ends the test.
    auto& group = dynamic_cast<OtherRolesGroup&>(*raid->otherRolesNode);
    ASSERT_EQ(group.shownCount(), 15u);
    const Image still = shoot("raid_crowd_still_probe.png", {0, 0, 0, 1});

    // The attackers are players 0, 2, 4, 6, 8 and 10, all from the list sent above. The attack
    // count rises and the boss's blood falls by one with each packet, so no two packets are alike.
    for (int k = 0; k < 6; ++k) {
        Json user = crowdPlayer(k * 2);
        user["t_atk"] = {1200, 900, 700};
        Json data{{"wbb_state", 2},
                  {"atk_num", 500 + k},
                  {"atk_len", 1},
                  {"atk_user", user},
                  {"boss", {{"blood", 4000000 - k}, {"blood_max", 5000000}, {"card_name", "Ashen Wyrm"}}}};
        raid->socketReceiveCallback(static_cast<int>(raid->variant().attackPushPacket), {{"ok", 1}, {"data", data}});
    }
    // Short enough that the fireballs are still on their way when the shot is taken.
    harness().advance(0.15);
    const Image shot = shoot("raid_crowd_attack_probe.png", {0, 0, 0, 1});

    // Every slot but the first holds a drawn avatar (slots 8 and 12 partly outside the screen).
    for (size_t slot = 1; slot < group.entries().size(); ++slot) {
        const auto role = group.roleOf(BossRoleRecord::uid(group.entries()[slot].userData));
        ASSERT_NE(role, nullptr) << "slot " << slot;
        EXPECT_GT(pixelsIn(still, *role, [](Color4B c) { return c.r + c.g + c.b > 120; }), 300) << "slot " << slot;
    }
    // The fireballs in flight change the picture over the crowd.
    int balls = 0;
    // A std::function, because the lambda has to call itself by name. It looks at the whole tree
    // under the group, since the balls need not be its direct children.
    std::function<void(const Node&)> visit = [&](const Node& node) {
        for (const auto& child : node.getChildren()) {
            if (child->getName() == "fireball" && child->isVisible())
                ++balls;
            visit(*child);
        }
    };
    visit(group);
    EXPECT_GE(balls, 6) << "each attacker's first wave is in flight";
    int changed = 0;
    // Every second pixel in both directions is compared, a quarter of the screen, so 200 changed
    // samples stand for about 800 pixels.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            const Color4B a = pixelFromBottom(still, x, y);
            const Color4B b = pixelFromBottom(shot, x, y);
            // The channel differences are added up before the comparison: (200, 80, 20) against
            // (170, 60, 5) gives 30 + 20 + 15 = 65 and counts as changed.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
        }
    EXPECT_GT(changed, 200) << "the attacks are drawn";
    raid->removeFromParent();
}

}  // namespace
