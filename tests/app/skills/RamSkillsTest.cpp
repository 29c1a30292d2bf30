// The rams: their jump points, the flight's direction and row, its length at each
// speed, and, through the real playback with the contact test, the hits of the
// row in the frame the boxes meet and the catch-up of the targets off it.
#include "app/battle/FightPlayback.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/HeroSprite.h"
#include "app/battle/support/SkillWorld.h"
#include "app/skills/SkillRegistry.h"
#include "app/skills/families/RamTable.h"
#include "engine/actions/Call.h"
#include "engine/core/Runtime.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using battletest::heroRecord;

using battletest::standInPoint;
using Kind = FightEvent::Kind;

// The ram table's row of the named class; a name it does not list fails the test.
const RamSkill::Row& ramRow(std::string_view name)
{
    const RamSkill::Row* row = findRow(ramTable(), name);
    // Throwing here keeps a null row from being dereferenced; the exception ends the test with the
    // missing name in its message.
    if (row == nullptr)
        throw std::out_of_range("no ram row " + std::string(name));
    return *row;
}

TEST(RamSkillSpanTest, JumpPointsFollowTheNominalFrameAndTheActorsOwnScale)
{
    // The start and end are measured along the line of flight: x for a row, y for a column.
    struct Case {
        const char* name;
        const RamSkill::Row& row;
        float scale;
        bool leftward;
        float start, end;
    };
    const float h = 1334;
    // Rightward at scale 1 the comet starts 216 px outside the 750 px width and ends as far beyond
    // it, at 750 + 216 = 966. Scale 1.2 widens the margin to 259.2, giving -259.2 and 1009.2.
    // Leftward is no plain mirror: the start is 324 px outside, at 1074, and the end at -216. The
    // bare column keeps its 120 px even at scale 2.
    const Case cases[]{
        {"comet rightward", ramRow("CometCollisionSkill"), 1, false, -216, 966},
        {"comet leftward", ramRow("CometCollisionSkill"), 1, true, 1074, -216},
        {"comet of an actor at scale 1.2", ramRow("CometCollisionSkill"), 1.2f, false, -259.2f, 1009.2f},
        {"drill column", ramRow("ElecticalDragonDrillOnVerticalSkill"), 1, false, h + 204, -306},
        {"bare row leftward", ramRow("HorizontallySkill"), 1, true, 870, -120},
        {"bare column", ramRow("VerticalSkill"), 2, false, h + 120, -120},
    };
    for (const Case& c : cases) {
        const RamSkill::Span span = RamSkill::span(c.row, c.scale, c.leftward, h);
        EXPECT_NEAR(span.start, c.start, 1e-3) << c.name;
        EXPECT_NEAR(span.end, c.end, 1e-3) << c.name;
    }
}

// Flights are measured from outside, by looking at the actor's position as the engine runs, so the
// times found are only as fine as a frame.
class RamSkillsTest : public battletest::SkillWorld {
protected:
    // Plays the skill to its end, noting where the actor was set down, when it was last
    // seen there and when it was next seen at home (it is set home as the flight ends).
    struct Flight {
        engine::Vec2 start{};
        // A value of -1 means that the moment was not seen.
        double leftStart = -1, arrived = -1, done = -1;
    };
    // The caller passes the expected start, startAlong, as x for a row and y for a column. If the
    // actor never comes within half a pixel of it, leftStart and arrived both stay at -1.
    Flight fly(std::shared_ptr<SkillModel> skill, float startAlong, bool column)
    {
        bool done = false;
        Flight flight;
        const double begin = now();
        skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        skill.reset();
        // Home is read before the engine runs on, so it is right only while play() itself leaves
        // the actor where it stood. The arrival check compares with it exactly.
        const engine::Vec2 home = m_actor->getPosition();
        const auto along = [&] { return column ? m_actor->getPositionY() : m_actor->getPositionX(); };
        engine().runUntil(
            [&] {
                // Both values are written again at each look while the actor is still at the
                // start, so leftStart ends as the last time it was seen there, not the first.
                if (std::fabs(along() - startAlong) < 0.5f) {
                    flight.start = m_actor->getPosition();
                    flight.leftStart = now() - begin;
                }
                // The actor also stands at home before the jump, so the arrival counts only once
                // the start has been seen. The second condition keeps the first such moment.
                if (flight.leftStart >= 0 && flight.arrived < 0 && m_actor->getPosition() == home)
                    flight.arrived = now() - begin;
                return done;
            },
            10);
        // A cast that has not called back within 10 s gives -1, which the speed test asserts
        // against.
        flight.done = done ? now() - begin : -1;
        return flight;
    }
};

TEST_F(RamSkillsTest, TheRowComesFromTheNearestTargetAndTheDirectionFromTheFirst)
{
    struct Case {
        const char* name;
        int id;
        const char* actor;
        std::vector<std::string> targets;
        bool revolt;
        // The start also tells the direction: -216 and -120 lie left of the field and fly
        // rightward, 1074 lies right of it and flies leftward.
        float start;
        // With targets r4 and r1, skill 21 takes the row of r1, the nearer to l1, at y 509, while
        // the bare row takes the first listed, r4, at 420. Under revolt the row is again that of
        // r4, the target furthest right, though r1 is listed first.
        float rowY;
    };
    // l3 (217, 329) and l1 (217, 509) stand level; r1 (533, 509), r4 (670, 420), l2 (80, 600).
    const std::vector<Case> cases{
        {"nearest of the right team", 21, "l1", {"r4", "r1"}, false, -216, 509},
        {"the bare row takes the first target", 1, "l1", {"r4", "r1"}, false, -120, 420},
        {"a first target further left flies leftward", 21, "l1", {"l2"}, false, 1074, 600},
        {"revolt: nearest by the inverted side", 21, "l1", {"r1", "r4", "l2"}, true, -216, 420},
    };
    for (const Case& c : cases) {
        stand(c.actor, c.targets, c.revolt);
        // No id selects the bare row: it is made by its name.
        auto skill = c.id == 1 ? SkillRegistry::shared().create(std::string("HorizontallySkill"), field().layerNode())
                               : SkillRegistry::shared().create(c.id, field().layerNode());
        const Flight flight = fly(skill, c.start, false);
        EXPECT_NEAR(flight.start.x, c.start, 0.5) << c.name;
        EXPECT_NEAR(flight.start.y, c.rowY, 0.5) << c.name;
        // The flight moves, turns and fades the actor, so position, rotation and opacity are each
        // checked for being put back.
        EXPECT_NEAR(m_actor->getPositionX(), standInPoint(c.actor).x, 0.5) << c.name << ": home again";
        EXPECT_NEAR(m_actor->getRotation(), 0, 1e-3) << c.name;
        EXPECT_EQ(m_actor->getOpacity(), 255) << c.name;
    }
}

TEST_F(RamSkillsTest, FlightsFollowTheSpeedWhileThePauseBeforeTheScaleBackDoesNot)
{
    struct Case {
        int id;
        bool column;
        int speed;
        double flight;
    };
    // Doubling the speed halves the flight: 0.6 s to 0.3 s for the row, 0.8 s to 0.4 s for the
    // column.
    const Case cases[]{{21, false, 1, 0.6}, {21, false, 2, 0.3}, {22, true, 1, 0.8}, {22, true, 2, 0.4}};
    for (const Case& c : cases) {
        gameSys().fightSpeed = c.speed;
        stand("l1", {"r1"});
        auto skill = SkillRegistry::shared().create(c.id, field().layerNode());
        // The row is looked up by class name and the skill made by id, so the two have to name the
        // same ram; otherwise fly would wait at the wrong start.
        const RamSkill::Row& row = c.column ? ramRow("CometCollisionOnVerticalSkill") : ramRow("CometCollisionSkill");
        // The false for leftward holds because r1 stands to the right of l1. The 1334 is the field
        // height from which a column's start is reckoned.
        const Flight f = fly(skill, RamSkill::span(row, 1, false, 1334).start, c.column);
        const std::string name = std::to_string(c.id) + " at speed " + std::to_string(c.speed);
        // Without this a timed-out cast would put its -1 into the differences below.
        ASSERT_GE(f.done, 0) << name;
        // Both moments are seen only at frames, hence the tolerance of one and a half. The check
        // after it is a lower bound, about 0.583 s at speed 1 and 0.383 s at speed 2, because the
        // fade and the actor's list add time of their own.
        EXPECT_NEAR(f.arrived - f.leftStart, c.flight, 1.5 / 60) << name;
        // After the flight: the fade in, the actor's own list, 0.2 s plain, the scale back.
        EXPECT_GT(f.done - f.arrived, 0.2 + 0.4 / c.speed - 1.0 / 60) << name << ": the plain pause stays";
    }
}

class RamPlaybackTest : public battletest::SkillWorld {
protected:
    // Places the heroes first and then builds the playback on the field they stand on. The process
    // array is wrapped under the "process" key before it goes to the parser. Nothing plays until
    // the test calls processAction().
    std::shared_ptr<FightPlayback> start(const Json& process, const std::vector<std::string>& slots)
    {
        for (const std::string& no : slots)
            field().place(heroRecord(no), no[0] == 'r', standInPoint(no));
        m_playback = FightPlayback::create(field(), FightRecordParser().parse(Json{{"process", process}}));
        // The flight test checks hits against the frame in which boxes meet, so the contact test
        // has to be scheduled before the first action.
        m_playback->scheduleContactTest(field().field());
        return m_playback;
    }
    // The fixture shares ownership, so the playback lives on even if a test drops the returned
    // pointer.
    std::shared_ptr<FightPlayback> m_playback;
};

TEST_F(RamPlaybackTest, TheRowIsHitNearestFirstAsTheBoxesMeetAndTheRestAtTheFlightsEnd)
{
    // l1 rams the row of r1 (533, 509); r2 (670, 600) is close enough to it, r5 (533, 149) is not.
    const Json ram = Json::parse(R"([{"t":2,"do":{"no":"l1","atk":21,"ef":[["sub",-1]]},"tag":[
        {"no":"r1","ef":[["sub",-30],["blood",70]]},{"no":"r2","ef":[["sub",-20],["blood",80]]},
        {"no":"r5","ef":[["sub",-10],["blood",90]]}]},
        {"t":2,"do":{"no":"l1","atk":12},"tag":[{"no":"r5","ef":[["sub",-5],["blood",85]]},
        {"no":"r1","ef":[["sub",-5],["blood",65]]}]}])");
    auto playback = start(ram, {"l1", "r1", "r2", "r5"});
    std::map<std::string, std::shared_ptr<HeroShadowView>> views;
    for (const auto& view : field().combatants())
        views[view->heroId()] = view;
    // Holds the first time for each hero: when its box first met the actor's, and when it was
    // first hit. The second ram must not overwrite the times of the first.
    std::map<std::string, double> met, hit;
    std::map<std::string, int> hits;
    double ownShown = -1;
    // The listener is set before the first action so that no event is missed. It writes to locals
    // by reference, so it is removed before the first ASSERT, which could leave the test early.
    FightEventLog::setListener([&](const FightEvent& e) {
        if (e.kind == Kind::Hit)
            ++hits[e.who];
        if (e.kind == Kind::Hit && !hit.count(e.who))
            hit[e.who] = e.time;
        if (e.kind == Kind::PairShown && e.who == "l1" && ownShown < 0)
            ownShown = e.time;
    });
    playback->processAction();
    const auto actor = views["l1"];
    const bool ended = engine().runUntil(
        [&] {
            // Meetings are noted only during the first ram. The second runs down the column of r5,
            // and its overlap there would spoil the check that r5 stands off the row.
            if (playback->fightIndex() == 1)
                for (const char* no : {"r1", "r2", "r5"})
                    if (!met.count(no) && actor->getBoundingBox().intersectsRect(views[no]->getBoundingBox()))
                        met[no] = now();
            return playback->ended();
        },
        30);
    // Two more seconds let what still runs after the end play out before the layer is expected to
    // be empty.
    engine().advance(2);
    FightEventLog::setListener({});
    ASSERT_TRUE(ended);
    // Reading a missing key with [] would insert a zero time, so the meetings are asserted first.
    ASSERT_TRUE(met.count("r1") && met.count("r2"));
    EXPECT_FALSE(met.count("r5")) << "r5 stands off the row";
    EXPECT_NEAR(hit["r1"], met["r1"], 1.5 / 60) << "in the frame the boxes meet";
    EXPECT_NEAR(hit["r2"], met["r2"], 1.5 / 60);
    EXPECT_LT(hit["r1"], hit["r2"]) << "nearest to the start first";
    EXPECT_GT(hit["r5"], hit["r2"]) << "the catch-up at the flight's end";
    EXPECT_LT(hit["r5"], ownShown) << "before the actor's own list";
    // The column of the second ram, r5's x, meets r5 and r1; r2 is not a target of it.
    const std::map<std::string, int> once{{"r1", 2}, {"r2", 1}, {"r5", 2}};
    // Comparing whole maps also proves that l1 has no entry, although its own effect list takes 1
    // from it.
    EXPECT_EQ(hits, once) << "each target once a step, the actor never";
    // The last value given for each hero wins: r1 goes from 70 to 65 and r5 from 90 to 85, while
    // r2 is hit only in the first step and stays at 80.
    const std::map<std::string, float> lastBlood{{"r1", 65}, {"r2", 80}, {"r5", 85}};
    for (const auto& [no, blood] : lastBlood)
        EXPECT_NEAR(views[no]->getHeroSprite()->bloodBar()->getPercentage(), blood, 1e-3) << no;
    EXPECT_NEAR(actor->getPositionX(), standInPoint("l1").x, 0.5);
    EXPECT_EQ(field().layer().getChildrenCount(), 0u);
}

}  // namespace
