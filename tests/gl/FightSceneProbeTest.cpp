// The demo world's recorded fight in the fight scene, drawn by the GL renderer
// with the build's stand-in art at four beats: the opening banner, a named
// attack's banner, a death and the result board.
#include "ScreenProbe.h"
#include "app/battle/FightCtrl.h"
#include "app/battle/FightEventLog.h"
#include "app/core/state/AppGlobals.h"
#include "engine/sprites/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace engine;

namespace {

bool drawn(Color4B c)
{
    return c.r > 4 || c.g > 4 || c.b > 4;
}

bool reddish(Color4B c)
{
    return c.r > c.g + 40 && c.r > c.b + 40;
}

int area(const Node& node)
{
    const Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
    return static_cast<int>(box.size.width * box.size.height);
}

// Pixels of `node`'s box that differ clearly between two shots.
int changedIn(const Image& before, const Image& after, const Node& node)
{
    const Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
    int count = 0;
    for (int y = std::max(0, static_cast<int>(box.minY())); y < std::min(1334, static_cast<int>(box.maxY())); ++y)
        for (int x = std::max(0, static_cast<int>(box.minX())); x < std::min(750, static_cast<int>(box.maxX())); ++x) {
            const Color4B a = pixelFromBottom(before, x, y);
            const Color4B b = pixelFromBottom(after, x, y);
            count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    return count;
}

class FightSceneProbe : public ScreenProbe {
protected:
    void SetUp() override
    {
        ScreenProbe::SetUp();
        if (HasFatalFailure())
            return;                                   // no GL context: the failure stands, nothing to build on
        std::ifstream in(CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo/fights/fight_8v8.json");
        Json reply = Json::parse(in);
        reply["fight"]["info"].erase("stage_id");   // no request leaves the probe
        gameSys().fightSpeed = 1;
        m_fight = BaseCtrl::create<FightCtrl>(reply);
        scene().addChild(m_fight);
        FightEventLog::setListener([this](const FightEvent& e) {
            if (e.kind == FightEvent::Kind::Death && m_dead.empty())
                m_dead = e.who;
        });
    }
    void TearDown() override
    {
        FightEventLog::setListener({});
        m_fight.reset();
        ScreenProbe::TearDown();
    }
    // Steps frames until `done`, at most `seconds` of game time.
    bool until(const std::function<bool()>& done, double seconds)
    {
        return harness().runUntil(done, seconds);
    }

    std::shared_ptr<FightCtrl> m_fight;
    std::string m_dead;                         // the first combatant to fall
};

TEST_F(FightSceneProbe, TheRecordedFightDrawsItsBannersItsDeathAndItsBoard)
{
    harness().advance(1.1);   // the banner has come in and its word has grown
    auto* banner = m_fight->getChildByName("fightBeginBg");
    ASSERT_NE(banner, nullptr);
    const Image opening = shoot("fight_opening_probe.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(opening, *banner, reddish), area(*banner) / 3) << "the opening banner is drawn";

    ASSERT_TRUE(until([&] { return harness().findByName("skillName") != nullptr; }, 60));
    harness().advance(0.3);
    Node* named = harness().findByName("skillName");
    ASSERT_NE(named, nullptr);
    const Image attack = shoot("fight_named_attack_probe.png", {0, 0, 0, 1});
    ASSERT_FALSE(named->getChildren().empty());
    const Node& plate = *named->getChildren().front();   // the banner's background, the name on it
    EXPECT_GE(plate.getContentSize().width, 132);
    EXPECT_GT(changedIn(opening, attack, plate), area(plate) / 3) << "the attack's name banner is drawn";

    ASSERT_TRUE(until([&] { return !m_dead.empty(); }, 120));
    const auto fallen = m_fight->combatant(m_dead);
    ASSERT_NE(fallen, nullptr);
    harness().advance(1.5);
    const Image death = shoot("fight_death_probe.png", {0, 0, 0, 1});
    EXPECT_GT(changedIn(opening, death, *fallen->getHeroSprite()), area(*fallen->getHeroSprite()) / 4)
        << m_dead << " has left its slot";

    ASSERT_TRUE(until([&] { return m_fight->getChildByName(FightCtrl::kResultName) != nullptr; }, 300));
    harness().advance(1.5);
    const Image board = shoot("fight_board_probe.png", {0, 0, 0, 1});
    auto* result = m_fight->getChildByName(FightCtrl::kResultName);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(drawn(pixelFromBottom(board, kWidth / 2, kHeight / 2))) << "the result board is drawn";
}

}  // namespace
