// The second group's standing ultimates whose effects stand at fixed places or
// beside the first target: the carnelian's times at each speed and its falls'
// sounds, the orb point outside the first target, the mirrored stages and the
// shakes' side for a right actor, the tidal cast that never dims the field, and
// the points that follow the screen's height.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using casttest::Kind;

// Tests here either play a cast to its end and read the recorded nodes and events, or start it and
// look at the live nodes before the engine runs on. The second way is needed for positions that
// exist only at the start.
class SecondGroupSkillsTest : public casttest::CastWorld {
protected:
    // The first character decides: "4020" is turned into a number and made by id, "TidalSkill" is
    // made by its class name. The cast to unsigned char is needed because isdigit is undefined for
    // negative values.
    std::shared_ptr<SkillModel> create(const std::string& what)
    {
        return std::isdigit(static_cast<unsigned char>(what[0]))
                   ? SkillRegistry::shared().create(std::stoi(what), field().layerNode())
                   : SkillRegistry::shared().create(what, field().layerNode());
    }
    // The layer's children at z.
    std::vector<std::shared_ptr<engine::Node>> onLayer(int z)
    {
        std::vector<std::shared_ptr<engine::Node>> out;
        for (const auto& child : field().layer().getChildren())
            if (child->getLocalZOrder() == z)
                out.push_back(child);
        return out;
    }
};

// Seconds in one unit of the carnelian's timing at speed 1, so 10u is 0.72 s, 50u is 3.6 s and 60u
// is 4.32 s. Other casts in these tests use other units.
constexpr double kU = 0.072;

TEST_F(SecondGroupSkillsTest, CarnelianShowsAtTenUnitsHitsAtFiftyAndItsBackdropGoesAtSixtyAtEachSpeed)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r1", "r2", "r3"});
        play(SkillRegistry::shared().create(3120, field().layerNode()));
        ASSERT_TRUE(m_done) << "speed " << speed;
        // The main part begins 0.2 s after the start at speed 1 and about 0.067 s after it at
        // speed 3. The times below count from main and are divided by the speed in the same way.
        const double s = speed, main = m_start + 0.2 / s;
        // The hanging orb and its sound come 5u into the show.
        EXPECT_NEAR(first(Kind::Sound, display::MUSIC_CARNELIAN1) - 5 * kU / s - main, 0.72 / s, 0.03) << speed;
        for (const auto& target : m_targets)
            EXPECT_NEAR(first(Kind::PairShown, target->heroId()) - main, 3.6 / s, 0.03) << speed;
        const auto dark = under(field().field());
        // The backdrop is the only node the cast hangs under the field, so front() can be taken as
        // the backdrop once the count is asserted.
        ASSERT_EQ(dark.size(), 1u);
        EXPECT_NEAR(dark.front().gone - main, 4.32 / s, 0.03) << speed;
        // Each of the four falls jolts the scene and beats every target with a sound of its own.
        EXPECT_EQ(texts(Kind::SceneShake), std::vector<std::string>(4, "10,-10")) << speed;
        // Sounds are grouped by the rounded millisecond. Those of one fall share a key, so four
        // keys with a count of 3 mean four falls, each heard once for each of the three targets.
        std::map<long, int> perFall;
        for (const double t : times(Kind::Sound, display::MUSIC_CARNELIAN2))
            ++perFall[std::lround(t * 1000)];
        ASSERT_EQ(perFall.size(), 4u) << speed;
        for (const auto& [at, count] : perFall)
            EXPECT_EQ(count, 3) << "at " << at << " ms, speed " << speed;
        // The closing: the actor's number for T(0.4), the plain 0.2 s pause, the scale back.
        EXPECT_NEAR(first(Kind::SkillDone) - first(Kind::PairShown, m_actor->heroId()), 0.4 / s + 0.2 + 0.2 / s, 0.03);
        EXPECT_EQ(field().layer().getChildrenCount(), 0u);
    }
}

TEST_F(SecondGroupSkillsTest, TheOrbsFallOnAPointOutsideTheFirstTargetWhicheverSideItStands)
{
    struct Case {
        const char* actor;
        std::vector<std::string> targets;
        int id;
        float px;                                 // the first target's x and 100 px outward
    };
    // The point lies on the far side of the target from the middle of the field: 633 for r1 and
    // 117 for l1.
    const Case cases[]{{"l1", {"r1", "r3"}, 3120, 533 + 100},
                       {"r2", {"l1", "l3"}, 3120, 217 - 100},
                       {"r2", {"l1"}, 4040, 217 - 100}};
    for (const Case& c : cases) {
        stand(c.actor, c.targets);
        // The height is read before the cast starts, so nothing the cast does to the target can
        // shift the expected points.
        const float py = m_targets[0]->getPositionY();
        // The cast is only started here, because its nodes must be picked by their z order while
        // they are still on the layer.
        start(c.id);
        const auto hits = onLayer(102);
        ASSERT_EQ(hits.size(), 4u) << c.actor;
        for (const auto& hit : hits)
            EXPECT_EQ(hit->getPosition(), (engine::Vec2{c.px, py + 50})) << c.actor;
        // The four orbs are spread over two z orders, 99 and 100, and are joined so that all can
        // be followed in one loop.
        auto orbs = onLayer(99);
        const auto hanging = onLayer(100);
        orbs.insert(orbs.end(), hanging.begin(), hanging.end());
        ASSERT_EQ(orbs.size(), 4u);
        // Keeps the position at which each orb was last seen while still attached. The orbs vector
        // shares ownership, so the raw pointers used as keys stay valid after the nodes leave the
        // layer.
        std::map<const engine::Node*, engine::Vec2> last;
        engine().runUntil(
            [&] {
                // Stays false once no orb has a parent, which ends the run; ten seconds is the
                // limit if one is never removed.
                bool any = false;
                for (const auto& orb : orbs)
                    if (orb->getParent()) {
                        last[orb.get()] = orb->getPosition();
                        any = true;
                    }
                return !any;
            },
            10);
        for (const auto& orb : orbs) {
            EXPECT_NEAR(last[orb.get()].x, c.px, 0.01) << c.actor;
            // The orbs vanish at py + 230, which is 180 px above the hits at py + 50.
            EXPECT_NEAR(last[orb.get()].y, py + 230, 0.01) << c.actor;
        }
        engine().advance(4);
        // The cast 4040 shares the points of 3120 but not its beats on the targets or the opening
        // sound, so these checks apply to it alone.
        if (c.id == 4040) {
            EXPECT_TRUE(times(Kind::Beat).empty()) << "no target shake";
            EXPECT_TRUE(times(Kind::Sound, display::MUSIC_CARNELIAN1).empty());
            EXPECT_EQ(texts(Kind::SceneShake), std::vector<std::string>(4, "-10,-10")) << "towards the targets";
        }
    }
}

TEST_F(SecondGroupSkillsTest, TheFixedPointStagesFollowTheActorsSideAndTidalNeverDims)
{
    for (const std::string what : {"4020", "4010", "TidalSkill"}) {
        for (const char* slot : {"l1", "r2"}) {
            const bool right = slot[0] == 'r';
            const std::string name = what + " from " + slot;
            stand(slot, {right ? "l1" : "r1", right ? "l3" : "r3"});
            play(create(what));
            ASSERT_TRUE(m_done) << name;
            std::vector<Seen> stages, projectiles;
            for (const Seen& s : m_seen) {
                // The stage is recognised as a plain Node directly on the layer, so another plain
                // node added there would break the count of one.
                if (s.parent == &field().layer() && s.kind == "Node")
                    stages.push_back(s);
                // The projectiles are told apart by their exact rotation of -30; only the tidal
                // cast uses this list.
                if (s.rotation == -30)
                    projectiles.push_back(s);
            }
            ASSERT_EQ(stages.size(), 1u) << name;
            EXPECT_EQ(stages.front().scaleX < 0, right) << name << ": mirrored for a right actor";
            EXPECT_NEAR(stages.front().at.y, 375, 0.01) << name;
            for (const auto& target : m_targets)
                EXPECT_EQ(times(Kind::PairShown, target->heroId()).size(), 1u) << name;
            const auto shakes = texts(Kind::SceneShake);
            if (what == "4020") {
                // Only the sign of the horizontal part follows the side: "5,-5" for a left actor
                // and "-5,-5" for a right one, sixteen times over.
                EXPECT_EQ(shakes, std::vector<std::string>(16, right ? "-5,-5" : "5,-5")) << name;
                // The first picture hangs on the field from the top of the screen, turned for a left actor.
                std::vector<Seen> pictures;
                for (const Seen& s : under(field().field()))
                    if (s.at == engine::Vec2{375, display::screenSize().height})
                        pictures.push_back(s);
                ASSERT_EQ(pictures.size(), 1u) << name;
                EXPECT_EQ(pictures.front().scaleX < 0, !right) << name;
                EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 2u) << name << ": one per target beat";
            } else {
                EXPECT_TRUE(shakes.empty()) << name;
            }
            if (what == "4010") {
                EXPECT_EQ(times(Kind::Beat).size(), 2u) << name << ": one silent beat a target";
                // The strikes sound five times in all and not once per target, whereas the beats
                // above are counted per target.
                EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 5u) << name << ": one a strike";
                EXPECT_EQ(times(Kind::Sound, display::MUSIC_BERYL1).size(), 1u) << name;
            }
            if (what == "TidalSkill") {
                EXPECT_TRUE(under(field().field()).empty()) << name << ": nothing dims the field";
                ASSERT_EQ(projectiles.size(), 3u) << name;
                // A right actor's stage has a negative x scale, so a projectile flipped inside it
                // shows unflipped on the screen.
                for (const Seen& p : projectiles)
                    EXPECT_EQ(p.flipped, right) << name << ": flipped back on top of the mirror";
                const auto impacts = times(Kind::Sound, display::SOUND_PATH_HXCZ);
                // The unit of this cast is 0.13 s and not kU: from the first impact at 8u to the
                // beats at 11u is 3 * 0.13 = 0.39 s.
                ASSERT_EQ(impacts.size(), 3u) << name;
                // The impacts come at 8, 9 and 10u; the beats under the hit flash at 11u.
                EXPECT_NEAR(first(Kind::Beat) - impacts.front(), 3 * 0.13, 0.03) << name;
                EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 2u) << name;
            }
            EXPECT_EQ(field().layer().getChildrenCount(), 0u) << name << ": the stage goes with the cast";
        }
    }
}

TEST_F(SecondGroupSkillsTest, ATallerScreenMovesOnlyThePointsWrittenWithTheHeight)
{
    // Keyed by screen height, so that the points of the two runs can be compared as sets, whatever
    // order the nodes were added in.
    std::map<float, std::set<std::pair<float, float>>> palms, hits;
    for (const float h : {1334.0f, 1624.0f}) {
        // The size is set before the heroes stand and the cast is built, since points that use the
        // height are fixed at the start.
        engine().runtime().setFrameSize({750, h});
        stand("l1", {"r1"});
        start(3120);
        ASSERT_EQ(onLayer(100).size(), 1u);
        // Expected at 1234 on the 1334 screen and 1524 on the 1624 one; the flash below goes from
        // 1114 to 1404.
        EXPECT_FLOAT_EQ(onLayer(100).front()->getPositionY(), h - 100) << "the hanging orb";
        EXPECT_FLOAT_EQ(onLayer(200).front()->getPositionY(), h - 220) << "the first flash";
        for (const auto& hit : onLayer(102))
            hits[h].insert({hit->getPositionX(), hit->getPositionY()});
        // Lets the first cast run out before the next is set up, so its nodes are not counted with
        // those of 4020.
        engine().advance(8);

        stand("l1", {"r1"});
        const engine::Node* stage = start(4020);
        ASSERT_TRUE(stage);
        // These positions are relative to the stage, so they show that the points within it stay
        // the same, not where the stage itself stands.
        for (const auto& palm : stage->getChildren())
            palms[h].insert({palm->getPositionX(), palm->getPositionY()});
        // One match is enough for each flag: a child of the field at the top of the screen, and
        // one of the layer 250 px below the top.
        bool frame = false, figure = false;
        for (const auto& child : field().field().getChildren())
            frame |= child->getPosition() == engine::Vec2{375, h};
        for (const auto& child : field().layer().getChildren())
            figure |= child->getPosition() == engine::Vec2{375, h - 250};
        EXPECT_TRUE(frame && figure) << "at H " << h;
        engine().advance(8);
    }
    EXPECT_EQ(hits[1334], hits[1624]) << "the hits beside the first target";
    EXPECT_EQ(palms[1334], palms[1624]) << "the stage points";
    // Two empty sets would also compare equal, so the count proves that eight distinct points were
    // compared.
    EXPECT_EQ(palms[1334].size(), 8u);
}

}  // namespace
