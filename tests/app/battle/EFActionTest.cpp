/*
 * Runs effect lists, which are arrays of key and value pairs, on a combatant placed in a battle
 * field and checks what shows, what is logged and when it goes again. show() turns a list into an
 * action through EFAction and runs it on the view; the fixture's event log and the marked nodes on
 * the field's layer then tell the outcome. Fight times are divided by gameSys().fightSpeed and
 * plain seconds are not, so a test sets the speed before it builds a list. Moments are checked a
 * few frames before and after they are due, not on the exact frame.
 */
#include "app/battle/EFAction.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "engine/core/Runtime.h"
#include "engine/progress/ProgressTimer.h"

#include <functional>

namespace {

using battletest::effects;
using battletest::heroRecord;
using battletest::marked;
using Kind = FightEvent::Kind;

// One frame at 60 frames a second, used as the margin around expected moments.
constexpr double kFrame = 1.0 / 60;

class EFActionTest : public battletest::BattleWorld {
protected:
    // The first letter of the slot picks the side, so "r1" passes true and "l1" false. The default
    // point is the first right slot, 533 = 750 - 217; a left combatant has to bring its own point.
    std::shared_ptr<HeroShadowView> place(const std::string& no = "r1", engine::Vec2 at = {533, 509})
    {
        return field().place(heroRecord(no), no[0] == 'r', at);
    }
    // Builds the list's action and runs it on the combatant.
    void show(HeroShadowView& view, const Json& list)
    {
        // The list is a local that ends with this call, while the action runs on in later frames,
        // so the action must not point into the list once it is built.
        const EffectList ef = effects(list);
        view.runAction(EFAction::efAction(&ef, view, field().layer()));
    }
    // Counts by hero id on the field's layer, because the floating nodes hang there and not on the
    // card.
    int floating(const HeroShadowView& view) { return marked(field().layer(), view.heroId()); }
    float bar(const HeroShadowView& view) { return view.getHeroSprite()->bloodBar()->getPercentage(); }

    // Collects events over a whole test, so a step that expects exact lines, or none, after
    // earlier lists clears it first.
    battletest::FightEvents log;
};

// One row of the golden table: what a list logs, and how long its floating nodes
// stay (fight seconds plus plain seconds).
struct Golden {
    // JSON text, parsed anew for each speed; it also names the row in a failure.
    const char* list;
    std::vector<std::string> lines;
    // Divided by the speed: 0.4 lasts 0.4 s at speed 1 and about 0.133 s at speed 3.
    float fightLife;
    // Added undivided: the clear row lasts 0.2 + 0.3 = 0.5 s at speed 1, but 0.2 / 3 + 0.3, about
    // 0.367 s, at speed 3.
    float plainLife;
    float numberAt = 0;                         // fight seconds until the number shows
};

TEST_F(EFActionTest, GoldenListsLogAndLastInFightTime)
{
    // The sign of the value picks the character before the digits, ';' below zero and ':' from
    // zero up, while the key picks the digit picture. A number given as text, as in sub_fire,
    // still shows as a number but is logged with its quotes. The cure row waits 0.6 before its
    // number comes and then floats for 0.4, hence its sum and its numberAt.
    const std::vector<Golden> table{
        {R"([["sub",-120],["blood",40]])", {"shown sub -120", "number ;120 fight/num_fight_1.png", "shown blood 40"}, 0.4f, 0},
        {R"([["add",0]])", {"shown add 0", "number :0 fight/num_fight_2.png"}, 0.4f, 0},
        {R"([["sub2",-300]])", {"shown sub2 -300", "number ;300 fight/crit_num_1.png"}, 0.6f, 0},
        {R"([["add2",55]])", {"shown add2 55", "number :55 fight/crit_num_2.png"}, 0.6f, 0},
        {R"([["sub_poison",-50]])", {"shown sub_poison -50", "number ;50 fight/num_fight_1.png"}, 0.7f, 0},
        {R"([["sub_fire","-7"]])", {"shown sub_fire \"-7\"", "number ;7 fight/num_fight_1.png"}, 0.7f, 0},
        {R"([["cure",80]])", {"shown cure 80", "number :80 fight/num_fight_2.png"}, 0.6f + 0.4f, 0, 0.6f},
        {R"([["clear",1]])", {"shown clear 1"}, 0.2f, 0.3f},
        {R"([["revive","x"]])", {"shown revive \"x\""}, 0.6f, 0},
        {R"([["dodge",0]])", {"shown dodge 0"}, 0.4f, 0},
        {R"([["dodge",1]])", {"shown dodge 1"}, 0.4f, 0},
        {R"([["s_atk",-1]])", {"shown s_atk -1"}, 0.7f, 0},
        {R"([["s_atk",5]])", {"shown s_atk 5"}, 0.7f, 0},
    };
    for (const int speed : {1, 3}) {
        for (const Golden& row : table) {
            SCOPED_TRACE(std::string(row.list) + " at speed " + std::to_string(speed));
            gameSys().fightSpeed = speed;
            auto view = place();
            // Drops the lines of the row before, since the row's lines are compared as a whole.
            log.clear();
            const double start = engine::Runtime::instance()->getGameTime();
            show(*view, Json::parse(row.list));
            const double life = row.fightLife / speed + row.plainLife;
            // The end is boxed in from three frames before it to one frame after it (-3 + 4 = 1).
            engine().advance(life - 3 * kFrame);
            EXPECT_GT(floating(*view), 0) << "still floating just before its end";
            engine().advance(4 * kFrame);
            EXPECT_EQ(floating(*view), 0) << "gone by " << life;
            EXPECT_EQ(log.lines({Kind::PairShown, Kind::Number}), row.lines);
            for (const FightEvent& e : log.all())
                if (e.kind == Kind::Number) {
                    // For cure this is 0.6 s at speed 1 and 0.2 s at speed 3; the other numbers
                    // come at once, give or take two frames.
                    EXPECT_NEAR(e.time - start, row.numberAt / speed, 2 * kFrame);
                }
            view->removeFromParent();
        }
    }
}

TEST_F(EFActionTest, BarsFollowTheFightSpeed)
{
    // The looks at 0.15, 0.25 and 0.35 fight seconds lie 0.05 either side of the rage delay of 0.2
    // and the bar's end at 0.3. At speed 3 that margin is 0.05 / 3 s, a single frame.
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        auto view = place();
        show(*view, Json::parse(R"([["sub",-120],["blood",40],["rage",4]])"));
        engine().advance(0.15 / speed);
        EXPECT_GT(bar(*view), 40) << "the bar is still running";
        EXPECT_EQ(view->rageAnimation(), nullptr) << "rage waits T(0.2)";
        engine().advance(0.1 / speed);
        EXPECT_NE(view->rageAnimation(), nullptr);
        engine().advance(0.1 / speed);
        EXPECT_NEAR(bar(*view), 40, 1e-3) << "at 40 % by T(0.3)";
        view->removeFromParent();
    }
}

TEST_F(EFActionTest, StatArrowsFallForMinusOneAndRiseOtherwise)
{
    // Zero counts as a rise: -1 alone sends the arrow down.
    for (const auto& [value, direction] : {std::pair{-1, -1.0f}, std::pair{5, 1.0f}, std::pair{0, 1.0f}}) {
        auto view = place();
        show(*view, Json::array({Json::array({"s_def", value})}));
        const auto children = field().layer().getChildren();
        ASSERT_FALSE(children.empty());
        // The newest child of the layer is the arrow, as nothing else is added after the list is
        // built.
        const auto arrow = children.back();
        EXPECT_EQ(arrow->getOpacity(), 0) << "transparent until it fades in";
        const float y = arrow->getPositionY();
        engine().advance(0.45);
        // Multiplying by the direction lets one check serve both ways: a fall of 50 gives -50 * -1
        // = 50, which passes, and a rise of 50 for -1 would give -50.
        EXPECT_GT((arrow->getPositionY() - y) * direction, 40) << "value " << value;
        // With the 0.45 s before, this is well past the 0.7 fight seconds an arrow lives, so it is
        // gone before the next value's turn.
        engine().advance(1);
        view->removeFromParent();
    }
}

TEST_F(EFActionTest, BadPairsAreSkippedWithTheirLinesAndTheRestShows)
{
    auto view = place();
    const size_t before = field().layer().getChildren().size();
    // In order: 5 is no pair, "sub" has no value, "zz" is an unknown key, a status has no value 3,
    // and "lots" is no number. The fourth and the sixth entry fail alike, with the same line. The
    // two good entries, sub and death, stand among the bad ones to show that a skip does not end
    // the list.
    show(*view, Json::parse(R"([5, ["sub"], ["zz", 1], ["poison", 3], ["sub", -1], ["add", "lots"], ["death", "x"]])"));
    // No frame has run yet, so the skips are logged without waiting for the action to play.
    EXPECT_EQ(log.lines({Kind::Skip}), (std::vector<std::string>{
                                           "skip error: ..............type error",
                                           "skip error: ...............key=nil or value=nil",
                                           "skip error: ...............action don't exist",
                                           "skip error: ...............action create failed",
                                           "skip error: ...............action create failed",
                                       }));
    EXPECT_EQ(field().layer().getChildren().size(), before + 1) << "only the last sub made a number";
    engine().advance(kFrame);
    EXPECT_EQ(log.lines({Kind::PairShown}), (std::vector<std::string>{"shown sub -1", "shown death \"x\""}))
        << "death never reads its value";
}

TEST_F(EFActionTest, MissingAndEmptyListsEndAtOnce)
{
    auto view = place();
    const EffectList empty;
    // The cast gives both entries one type, without which the loop's list could not be deduced. A
    // null list, an empty one and, below, one with nothing but an unknown key still return an
    // action, so a caller can run the result without a check.
    for (const EffectList* ef : {static_cast<const EffectList*>(nullptr), &empty}) {
        auto action = EFAction::efAction(ef, *view, field().layer());
        EXPECT_FLOAT_EQ(action->getDuration(), 0);
    }
    const EffectList junk = effects(Json::parse(R"([["nothing", 1]])"));
    EXPECT_FLOAT_EQ(EFAction::efAction(&junk, *view, field().layer())->getDuration(), 0);
}

TEST_F(EFActionTest, StatusLoopsComeGoAndCue)
{
    auto view = place();
    // A status loop is a child of the card named after its key, so counting the names finds
    // doubles that getChildByName would hide.
    auto loops = [&] {
        int n = 0;
        for (const auto& child : view->getChildren())
            n += child->getName() == "poison";
        return n;
    };
    show(*view, Json::parse(R"([["poison", 1]])"));
    show(*view, Json::parse(R"([["poison", 1]])"));
    EXPECT_EQ(loops(), 1) << "the second replaces the first when built";
    engine().advance(0.1);
    EXPECT_TRUE(view->getChildByName("poison")->isVisible());
    EXPECT_EQ(log.lines({Kind::StatusOn}), (std::vector<std::string>{"on poison"}));

    gameSys().fightSpeed = 3;   // the blink-out is plain seconds
    show(*view, Json::parse(R"([["poison", 0]])"));
    // Still there at 0.7 s and gone by 0.9 s although the speed is 3; a blink-out divided by the
    // speed would have ended within 0.3 s.
    engine().advance(0.7);
    EXPECT_EQ(loops(), 1) << "still blinking out";
    engine().advance(0.2);
    EXPECT_EQ(loops(), 0);
    EXPECT_EQ(log.lines({Kind::StatusOff}), (std::vector<std::string>{"off poison"}));

    log.clear();
    show(*view, Json::parse(R"([["poison", 0]])"));
    engine().advance(0.1);
    EXPECT_TRUE(log.lines({Kind::StatusOff}).empty()) << "no loop: nothing happens";

    // For a status, 1 starts the loop, 0 ends it and 2 shows a floating cue on the layer without
    // touching the loop.
    show(*view, Json::parse(R"([["poison", 2]])"));
    EXPECT_EQ(floating(*view), 1) << "the cue";
    EXPECT_EQ(loops(), 0) << "a cue is no loop";
    engine().advance(0.4 / 3 + 2 * kFrame);
    EXPECT_EQ(floating(*view), 0);
}

TEST_F(EFActionTest, BuffIconsFormARowAboveTheCard)
{
    auto view = place();
    show(*view, Json::parse(R"([["buff_atk", 1]])"));
    // The second buff comes in a list of its own and still joins the row of the first, 27 away
    // from it.
    show(*view, Json::parse(R"([["buff_def", 1]])"));
    engine().advance(kFrame);
    ASSERT_NE(view->buffTopIcon, nullptr);
    EXPECT_EQ(view->buffTopIcon->getPosition(), (engine::Vec2{40, view->getContentSize().height + 30}));
    const auto& icons = view->buffTopIcon->icons;
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_NEAR(std::fabs(icons.at("buff_def")->getPositionX() - icons.at("buff_atk")->getPositionX()), 27, 1e-3);
    show(*view, Json::parse(R"([["buff_atk", 0]])"));
    engine().advance(2);
    // Counts what can be seen, not the map's entries, so the check holds whether or not a
    // blinked-out icon stays in the map.
    int shown = 0;
    for (const auto& [key, icon] : view->buffTopIcon->icons)
        shown += icon->getParent() != nullptr && icon->isVisible();
    EXPECT_EQ(shown, 1) << "the attack icon blinked out";
    EXPECT_TRUE(view->buffTopIcon->icons.count("buff_def"));
}

TEST_F(EFActionTest, DeathClearsAtTPointThreeAndFadesTheCard)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        auto view = place();
        show(*view, Json::parse(R"([["poison", 1]])"));
        // Lets the poison loop start before the death, which has to clear it too.
        engine().advance(kFrame);
        log.clear();
        show(*view, Json::parse(R"([["sub", -500], ["death", 1]])"));
        engine().advance(0.3 / speed - 2 * kFrame);
        EXPECT_EQ(floating(*view), 1) << "the number shows until the clean-up";
        engine().advance(3 * kFrame);
        EXPECT_EQ(floating(*view), 0);
        EXPECT_EQ(view->getChildByName("poison"), nullptr);
        EXPECT_EQ(log.lines({Kind::Death}), (std::vector<std::string>{"death"}));
        // The sub pair only shows a number; it is the death that empties the bar, as the list has
        // no blood pair.
        EXPECT_NEAR(bar(*view), 0, 1e-3);
        // The 0.1 between the clean-up and the fade is in plain seconds, so at speed 3 the whole
        // takes 0.1 + 0.1 + 0.167 s, not 0.9 / 3 = 0.3 s.
        engine().advance(0.1 + 0.5 / speed);
        EXPECT_EQ(view->getOpacity(), 0) << "faded by T(0.3) + 0.1 + T(0.5), speed " << speed;
        view->removeFromParent();
    }
}

TEST_F(EFActionTest, InjuredAnimationWithoutHurtShowsOnlyTheEffects)
{
    auto view = place();
    // nohurt holds for one call: injuredAnimation puts it back to 0 and empties efTab, so neither
    // leaks into the next hit.
    view->nohurt = 1;
    view->efTab = effects(Json::parse(R"([["sub", -9]])"));
    const size_t before = field().layer().getChildren().size();
    EFAction::injuredAnimation(*view, field().layer());
    EXPECT_TRUE(view->showHurt);
    EXPECT_EQ(view->nohurt, 0);
    EXPECT_TRUE(view->efTab.empty());
    EXPECT_EQ(field().layer().getChildren().size(), before + 1) << "the number alone, no hit sprite";
    // The effects wait 0.1 s after the hit: there is no number two frames before that moment, and
    // one is there a frame after it.
    engine().advance(0.1 - 2 * kFrame);
    EXPECT_TRUE(log.lines({Kind::Number}).empty());
    engine().advance(3 * kFrame);
    EXPECT_EQ(log.lines({Kind::Number}), (std::vector<std::string>{"number ;9 fight/num_fight_1.png"}));
    EXPECT_EQ(log.lines({Kind::Hit}), (std::vector<std::string>{"hit"}));
    // The hit is first in the log and carries 1, the value nohurt had before the call reset it.
    EXPECT_EQ(log.all().front().value, 1) << "the hit is logged with its nohurt";
    EXPECT_NEAR(view->getRotation(), 0, 1e-4) << "no recoil";
}

TEST_F(EFActionTest, InjuredAnimationRepeatsTheRecoil)
{
    auto view = place("l1", {217, 509});
    view->efTab = effects(Json::parse(R"([["sub", -9]])"));
    EFAction::injuredAnimation(*view, field().layer(), "animation/herteffect_1.plist", 3, 1, 0.1f, 0.1f);
    EXPECT_EQ(floating(*view), 2) << "the hit sprite and the number";
    EXPECT_TRUE(view->efTab.empty());
    // Each beat: a recoil of 0.26 s, then 0.1 s plain; the card is turned inside each recoil.
    int turned = 0;
    // Counts the changes from upright to turned, so a recoil that lasts several frames counts
    // once.
    bool wasTurned = false;
    // 90 frames are 1.5 s, longer than three beats of 0.36 s (1.08 s), so a fourth recoil would be
    // caught.
    for (int i = 0; i < 90; ++i) {
        engine().advance(kFrame);
        const bool now = std::fabs(view->getRotation()) > 1;
        turned += now && !wasTurned;
        wasTurned = now;
    }
    EXPECT_EQ(turned, 3);
    // The recoils must bring the card back to its place, or repeated hits would make it drift.
    EXPECT_NEAR(view->getPositionX(), 217, 1e-3);
}

}  // namespace

namespace {

TEST_F(EFActionTest, BuildingPlacesHiddenNodesAndFixesTheirFightTime)
{
    gameSys().fightSpeed = 1;
    auto view = place();
    const EffectList ef = effects(Json::parse(R"([["sub", -5]])"));
    auto action = EFAction::efAction(&ef, *view, field().layer());
    const auto label = field().layer().getChildren().back();
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getLocalZOrder(), EFAction::kFloatZ);
    EXPECT_EQ(label->getPosition(), (engine::Vec2{533, 509}));
    view->setPosition(600, 300);   // where the combatant stood when the list was built counts
    gameSys().fightSpeed = 3;      // and so does the speed of that moment
    view->runAction(action);
    // Built at speed 3 the label would be gone after 0.4 / 3, about 0.133 s; seeing it at 0.3 s
    // shows that the speed was fixed at building.
    engine().advance(0.3);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getPosition(), (engine::Vec2{533, 509}));
    engine().advance(0.15);
    EXPECT_EQ(label->getParent(), nullptr) << "gone by 0.4 s, built at speed 1";
}

}  // namespace

namespace {

TEST_F(EFActionTest, HostileValuesGetDefinedDefaults)
{
    auto view = place();
    // 1e300 is held to 1e15 and, being positive, gets ':' even under sub. -9.6 rounds to 10, the
    // text "12" counts as 12, and the third element of the last pair is ignored.
    show(*view, Json::parse(R"([["sub", 1e300], ["sub", "nan"], ["add", "12"], ["rage", -1e20], ["blood", 1e9],
                                ["poison", "1"], ["buff_atk", {"a": 1}], ["s_atk", []], ["freeze", 1.5],
                                ["sub2", -9.6], ["death", null], [null, 1], ["sub", 1, 2]])"));
    engine().advance(kFrame);
    EXPECT_EQ(log.lines({Kind::Number}), (std::vector<std::string>{"number :1000000000000000 fight/num_fight_1.png",
                                                                    "number :12 fight/num_fight_2.png",
                                                                    "number ;10 fight/crit_num_1.png",
                                                                    "number :1 fight/num_fight_1.png"}));
    EXPECT_EQ(log.lines({Kind::Skip}).size(), 6u) << "nan, an object, a list, 1.5 for a status, and two missing halves";
    engine().advance(1);
    // The blood value 1e9 is held to 100. It also shows that the death with a null value was
    // skipped, since a death empties the bar.
    EXPECT_NEAR(bar(*view), 100, 1e-3) << "a percentage stays within 0 to 100";
    EXPECT_NE(view->getChildByName("poison"), nullptr) << "a number as text counts";
}

}  // namespace
