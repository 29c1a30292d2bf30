// The barrages that dim the field: where their shots start and hit, how long the
// backdrop holds the step, the emerald timeline at each speed, and what a right
// actor mirrors, and the steps without targets.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using casttest::Kind;

// Adds to the cast frame a run() that plays one skill to its end and keeps, for each sprite built
// hidden, the times it showed and went. The tests read m_hidden, m_actorDrift and the start and
// end times afterwards, so each run() overwrites the results of the one before. Tests that need
// the layer as it was just built play the skill themselves and look before the clock moves.
class DimmedBarrageSkillsTest : public casttest::CastWorld {
protected:
    // A sprite of the skill layer that was built hidden (a shot or a ball): where it stood, when it showed and went.
    struct Hidden {
        // Shared ownership keeps the node readable after the layer has dropped it, which is how
        // its going is noticed.
        std::shared_ptr<engine::Node> node;
        engine::Vec2 at;
        // Seconds on the test clock; -1 means it has not happened yet.
        double shown = -1, gone = -1;
    };

    // Plays the id to its end, following the layer's hidden sprites and the actor's position.
    void run(int id)
    {
        // The test drops its own handle before the clock moves, so the rest of the play has to be
        // kept alive by something other than this variable.
        auto skill = SkillRegistry::shared().create(id, field().layerNode());
        bool done = false;
        m_hidden.clear();
        m_actorDrift = 0;
        m_start = now();
        skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        skill.reset();
        // The layer is read right after play(), before any step: a shot that has already shown, or
        // is built later, would not be collected. The order of m_hidden is the layer's child
        // order, which the emerald test relies on.
        for (const auto& child : field().layer().getChildren())
            if (!child->isVisible() && std::string(child->className()) == "Sprite")   // not the numbers
                m_hidden.push_back({child, child->getPosition()});
        // The actor's place is taken after play() has run, so the drift counts from there.
        const engine::Vec2 rest = m_actor->getPosition();
        m_done = engine().runUntil(
            [&] {
                // Each time is that of the first check that sees the change, so it can be late by
                // up to a step; this is why the tests compare with a small slack.
                for (Hidden& h : m_hidden) {
                    if (h.shown < 0 && h.node->isVisible())
                        h.shown = now();
                    if (h.gone < 0 && !h.node->getParent())
                        h.gone = now();
                }
                const engine::Vec2 at = m_actor->getPosition();
                // The largest distance is kept rather than the last, so a dash that ends back at
                // the start still counts.
                m_actorDrift = std::max(m_actorDrift, std::hypot(at.x - rest.x, at.y - rest.y));
                return done;
            },
            12);
        m_end = now();
    }
    // The layer sprites (hidden or not) built at the point, to within a thousandth.
    [[nodiscard]] int builtAt(const std::vector<std::shared_ptr<engine::Node>>& nodes, engine::Vec2 p) const
    {
        // Each comparison adds 0 or 1, so several nodes on one point count separately.
        int n = 0;
        for (const auto& node : nodes)
            n += std::fabs(node->getPositionX() - p.x) < 1e-3 && std::fabs(node->getPositionY() - p.y) < 1e-3;
        return n;
    }

    std::vector<Hidden> m_hidden;
    float m_actorDrift = 0;
};

TEST_F(DimmedBarrageSkillsTest, LapisShootsFromTheDashPointWhileTheActorStaysPut)
{
    // l1 (217, 509); r3 (533, 329) is the nearer target by x and gives the height.
    stand("l1", {"r3", "r1"});
    run(1120);
    ASSERT_TRUE(m_done);
    ASSERT_EQ(m_hidden.size(), 12u) << "six fists per target";
    // Twelve fists are two targets times three heights times two shots, so each height has four.
    // The start is x 277, 60 px ahead of l1's 217, and the heights are 329, 359 and 299.
    for (const float dy : {0.0f, 30.0f, -30.0f}) {
        const auto starts = std::count_if(m_hidden.begin(), m_hidden.end(), [&](const Hidden& h) {
            return std::fabs(h.at.x - 277) < 1e-3 && std::fabs(h.at.y - (329 + dy)) < 1e-3;
        });
        EXPECT_EQ(starts, 4) << "two shots per target start at y offset " << dy;
    }
    EXPECT_LT(m_actorDrift, 1e-3) << "the actor never leaves its place";
    for (const Hidden& h : m_hidden)
        EXPECT_GT(h.shown, 0) << "every fist flew";
}

TEST_F(DimmedBarrageSkillsTest, TheBackdropHoldsTheStepForItsWholeLength)
{
    for (const int id : {1120, 2180, 3250}) {
        stand("l1", {"r3"});
        play(SkillRegistry::shared().create(id, field().layerNode()));
        ASSERT_TRUE(m_done) << id;
        // Read after the play has ended, this lists what stood on the field during it, with the
        // time each came and went.
        const auto dark = under(field().field());
        ASSERT_EQ(dark.size(), 1u) << id << ": the backdrop alone on the field";
        EXPECT_NEAR(dark.front().born, m_start, 1e-6) << id;
        // The slack is a frame and a half at 60 frames a second, 0.025 s.
        EXPECT_NEAR(dark.front().gone - m_start, 3.36, 1.5 / 60) << id << ": 70 frames of 0.048 s";
        EXPECT_GE(m_end, dark.front().gone) << id << ": the step waits for it";
        // What remains is a card per combatant and the one marker, so the backdrop has taken
        // itself off.
        EXPECT_EQ(field().field().getChildrenCount(), field().combatants().size() + 1) << id;
    }
}

TEST_F(DimmedBarrageSkillsTest, MoonstoneHitsBeyondItsTarget)
{
    struct Case {
        const char* actor;
        const char* target;
        engine::Vec2 hit1, hit2;
    };
    // The hits lie past the target, away from the actor. With r3 at (533, 329) the first is 60 px
    // further and 25 px lower, (593, 304), and the second 50 px further at the same height, (583,
    // 329). For an actor on the right the x offsets turn round: 217 - 60 = 157 and 217 - 50 = 167.
    const Case cases[]{{"l1", "r3", {593, 304}, {583, 329}}, {"r3", "l1", {157, 484}, {167, 509}}};
    for (const Case& c : cases) {
        stand(c.actor, {c.target});
        auto skill = SkillRegistry::shared().create(3050, field().layerNode());
        skill->play(m_actor, m_targets, nullptr);
        // This is a reference to the layer's live list, so both points must be counted before
        // advance() lets the flashes and booms leave.
        const auto& built = field().layer().getChildren();
        // Each hit builds its flash and its boom on the point.
        EXPECT_EQ(builtAt(built, c.hit1), 2) << c.actor;
        EXPECT_EQ(builtAt(built, c.hit2), 2) << c.actor;
        engine().advance(4);
        EXPECT_TRUE(times(Kind::Sound, display::SOUND_PATH_STARBARRAGE).empty()) << "no theme sound";
        EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 2u) << c.actor;
    }
}

TEST_F(DimmedBarrageSkillsTest, EmeraldHoldsABallThenThrowsThreeAtEachSpeed)
{
    for (const int speed : {1, 2}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r3"});
        run(3390);
        ASSERT_TRUE(m_done) << speed;
        const double s = speed;
        // The theme sound starts the cast, T(0.48) after the scale-up.
        const double begun = first(Kind::Sound, display::MUSIC_EMERALD1) - 0.48 / s;
        // The cast begins after a scale-up of 0.2 s divided by the speed, so at speed 2 it is due
        // 0.1 s after the start.
        EXPECT_NEAR(begun - m_start, 0.2 / s, 0.02) << speed;
        ASSERT_EQ(m_hidden.size(), 4u) << "the held ball and three balls";
        const Hidden& held = m_hidden[0];
        EXPECT_NEAR(held.shown - begun, 0.576 / s, 0.02) << speed;
        // The held ball outlasts the first throw: at speed 1 it goes at 1.126 s, while the first
        // thrown ball shows at 0.96 s.
        EXPECT_NEAR(held.gone - begun, 1.126 / s, 0.02) << speed;
        // These gaps are plain seconds and are not divided by the speed. The third ball shows at
        // 0.96 + 0.35 = 1.31 s at speed 1, but at 0.48 + 0.35 = 0.83 s at speed 2.
        const double delays[]{0, 0.2, 0.35};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(m_hidden[i + 1].shown - begun, 0.96 / s + delays[i], 0.02) << speed << ", ball " << i + 1;
        EXPECT_EQ(times(Kind::Sound, display::MUSIC_EMERALD2).size(), 3u) << "a purple hit per ball";
    }
}

TEST_F(DimmedBarrageSkillsTest, AmethystBoomsTakeTheirShotsTurnAndMirrorForARightActor)
{
    struct Case {
        const char* actor;
        const char* target;
        float boomScaleX;
    };
    for (const Case& c : {Case{"l1", "r3", 3.5f}, Case{"r3", "l1", -3.5f}}) {
        stand(c.actor, {c.target});
        auto skill = SkillRegistry::shared().create(3250, field().layerNode());
        skill->play(m_actor, m_targets, nullptr);
        std::vector<float> shotTurns, boomTurns;
        for (const auto& child : field().layer().getChildren()) {
            // Hidden sprites are the shots and nodes 3.5 wide are the booms. The width is compared
            // without its sign, because a right actor's booms are mirrored by a negative x scale.
            if (!child->isVisible() && std::string(child->className()) == "Sprite")
                shotTurns.push_back(child->getRotation());
            else if (std::fabs(child->getScaleX()) == 3.5f) {
                EXPECT_EQ(child->getScaleX(), c.boomScaleX) << c.actor;
                EXPECT_EQ(child->getScaleY(), 3.5f);
                boomTurns.push_back(child->getRotation());
            }
        }
        ASSERT_EQ(shotTurns.size(), 6u) << c.actor;
        // The lists must match in order as well as in value: the first boom has the first shot's
        // turn, and so on.
        EXPECT_EQ(boomTurns, shotTurns) << c.actor;
        // From l1 to r3 is 316 px across and 180 px down, a slope of about 29.67 degrees, or 29.68
        // when 3.14 stands for pi. The turn is positive for both sides; the mirroring shows in the
        // scale alone.
        EXPECT_NEAR(shotTurns.front(), 29.68f, 0.01) << c.actor;
        engine().advance(5);
    }
}

TEST_F(DimmedBarrageSkillsTest, EmeraldFromTheRightStandsOverTheActorAndMovesRight)
{
    stand("r3", {"l1"});
    (void)start(3390);
    // The upper container is the one node the skill put on the field at z 199.
    std::shared_ptr<engine::Node> upper;
    for (const auto& child : field().field().getChildren())
        if (child->getLocalZOrder() == SkillModel::MAX_POS_Z - 1)
            upper = child;
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->getScaleX(), -1);
    // The container is mirrored, so a child's own x runs against the field's. Going through world
    // space gives the place where the child is seen on the field.
    const auto shown = [&](const engine::Node& node) {
        return field().field().convertToNodeSpace(upper->convertToWorldSpace(node.getPosition()));
    };
    std::shared_ptr<engine::Node> smoke, gem;
    for (const auto& child : upper->getChildren()) {
        if (child->getLocalZOrder() == 20)
            smoke = child;
        if (child->getLocalZOrder() == 10)
            gem = child;
    }
    ASSERT_TRUE(smoke && gem);
    const engine::Vec2 actor = m_actor->getPosition();
    EXPECT_NEAR(shown(*smoke).x, actor.x, 1e-3) << "the smoke over the actor";
    EXPECT_NEAR(shown(*smoke).y, actor.y + 100, 1e-3);
    const float before = shown(*gem).x;
    EXPECT_NEAR(before, actor.x - 50, 1e-3) << "offsets point toward the enemy, on the left";
    const float nodeX = gem->getPositionX();
    engine().runUntil([&] { return !gem->getParent(); }, 5);
    // The gem is held here, so its last position can be read once it has left the container. Its
    // own x falls by 80, and the container's x scale of -1 turns that into 80 px to the right on
    // the field.
    EXPECT_NEAR(nodeX - gem->getPositionX(), 80, 1e-3) << "the move of (-80, 0) in the container";
    EXPECT_GT(shown(*gem).x - before, 0) << "which shows to the right";
    EXPECT_NEAR(shown(*gem).x - before, 80, 1e-3);
    engine().advance(5);
    EXPECT_EQ(field().field().getChildrenCount(), field().combatants().size() + 1) << "the containers are gone";
}

TEST_F(DimmedBarrageSkillsTest, WithoutTargetsTheBackdropCastAndClosingStillPlay)
{
    // The lengths come to 3.36 s for the first three ids, 2.12 s for 3050 and 2.24 s for 3390.
    struct Case {
        int id;
        double backdrop;                          // from its building to its going: frames times unit
    };
    // The last two start theirs after the scale-up of T(0.2).
    for (const Case c : {Case{1120, 70 * 0.048}, Case{2180, 70 * 0.048}, Case{3250, 70 * 0.048},
                         Case{3050, 0.2 + 40 * 0.048}, Case{3390, 0.2 + 30 * 0.068}}) {
        stand("l1", {});
        play(SkillRegistry::shared().create(c.id, field().layerNode()));
        ASSERT_TRUE(m_done) << c.id;
        std::vector<Seen> dark;
        // Other kinds of node on the field are passed over, so that just the backdrop's sprite is
        // measured.
        for (const Seen& s : under(field().field()))
            if (s.kind == "Sprite")
                dark.push_back(s);
        ASSERT_EQ(dark.size(), 1u) << c.id;
        EXPECT_NEAR(dark.front().life(), c.backdrop, 1.5 / 60) << c.id << ": the whole backdrop";
        EXPECT_GT(first(Kind::PairShown, m_actor->heroId()), m_start) << c.id << ": the closing";
        EXPECT_TRUE(times(Kind::Sound, display::SOUND_PATH_SHOUJI).empty()) << c.id << ": no shot";
        EXPECT_TRUE(times(Kind::Sound, display::MUSIC_EMERALD2).empty()) << c.id;
    }
}

}  // namespace
