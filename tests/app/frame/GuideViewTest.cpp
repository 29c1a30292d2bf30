/*
 * Drives the tutorial overlay over a running main scene and checks who receives a touch, when a
 * guide moves on and when it ends. A typical test puts a guide up with start(), lays a recording
 * control in the hole with placeControl(), plays a gesture with touch(), and then compares the
 * record, the step and the selected tab. start() has to come first, because the control's box is
 * read from the guide's own steps. The running guide and the flags MUST_GUIDE_STATE, ALERT_SHOW
 * and BOXDISABLE are global, so the helpers and tests set them explicitly. Steps that wait for a
 * name are moved by calling netDataRequestFinish directly, and one test at the end of the first
 * block checks the step tables without a scene.
 */
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/frame/GuidePositions.h"
#include "app/frame/GuideTables.h"
#include "app/frame/GuideView.h"
#include "app/widgets/team/TeamLayout.h"
#include "data/JsonRead.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a control under the hole saw of one gesture.
struct Seen {
    // A default Seen means that nothing reached the control. began without ended means that the
    // press got through but the release was withheld from it.
    bool began = false;
    bool ended = false;
    bool click = false;
    // Lets a table row state the whole expected record and compare it in one go.
    bool operator==(const Seen&) const = default;
};

// The real main scene with the real overlay; the tab roots log.
class GuideViewTest : public frametest::MainSceneFixture {
protected:
    void SetUp() override
    {
        MainSceneFixture::SetUp();
        // Takes the guide number from the request's "id" argument, so the overlay under test is
        // the real one and not a placeholder.
        m_app.context().screens().add(screen::GuideView, [](const ScreenRegistry::Request& request) {
            return std::static_pointer_cast<engine::Node>(BaseCtrl::create<GuideView>(readInt(request.args, "id")));
        });
    }
    void TearDown() override
    {
        // The server dialog test finishes with this flag still true; being global, it would
        // otherwise hold back tab actions in the next test.
        ALERT_SHOW() = false;
        MainSceneFixture::TearDown();
    }

    // Guide `id` afresh, at step `step`.
    GuideView& start(int id, int step = 1)
    {
        // showGuide refuses a second guide while one is live, so the old overlay and its flag must
        // both go before a new guide can start.
        if (GuideView* old = GuideView::live())
            old->removeFromParent();
        MUST_GUIDE_STATE() = false;
        GuideView::showGuide(id);
        GuideView* guide = GuideView::live();
        EXPECT_NE(guide, nullptr);
        // A guide opens at step 1, so only other steps need the jump. Step numbers count from 1
        // but steps() from 0: step 12 is steps()[11].
        if (step != 1)
            guide->startGuide(step);
        m_runtime->step(0);                        // touch order follows the last drawn frame
        return *guide;
    }
    // Returns 0 when no guide is live, which the touch table uses as its sign that the guide has
    // ended.
    [[nodiscard]] static int step() { return GuideView::live() ? GuideView::live()->currentGuideIndex() : 0; }

    // A control at `box` under the overlay: a listener that records its touches and a button.
    void placeControl(const engine::Rect& box)
    {
        if (m_control)
            m_control->removeFromParent();
        // A fresh record for each control: the callbacks hold their own shared copy, so an earlier
        // control can never mark the new one.
        m_seen = std::make_shared<Seen>();
        m_control = engine::Node::create<engine::Node>();
        m_control->setContentSize(box.size);
        m_control->setPosition(box.origin);
        auto probe = engine::TouchListener::create();
        // Returning false leaves the gesture unclaimed, so no end is recorded for a press outside
        // the box. Points exactly on the edge count as inside. The node is captured raw, as the
        // listener is tied to that same node.
        probe->onTouchBegan = [seen = m_seen, node = m_control.get()](const engine::Touch& touch) {
            const engine::Vec2 p = node->convertToNodeSpace(touch.getLocation());
            if (p.x < 0 || p.y < 0 || p.x > node->getContentSize().width || p.y > node->getContentSize().height)
                return false;
            seen->began = true;
            return true;
        };
        probe->onTouchEnded = [seen = m_seen](const engine::Touch&) { seen->ended = true; };
        m_runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(probe, m_control.get());
        UIButtonOptions options;
        options.scaleAble = 0;
        // Covers the whole control, so one gesture tests both the raw listener and a real button:
        // a click needs press and release, while began needs the press alone.
        auto button = UIButton::create({{0, 0}, box.size}, [seen = m_seen](UIButton&) { seen->click = true; }, options);
        m_control->addChild(button);
        m_main->addChild(m_control, 110);         // above the frame's bars, under the overlay
        m_probe = probe;
        m_runtime->step(0);
    }

    // Plays one gesture from press to release, then lets 0.3 seconds pass. With moves, going from
    // (100, 50) to (140, 50) sends Moved at (120, 50) and (140, 50). Without moves, a single Moved
    // is sent if the points differ, and none if they are equal, which makes a pure tap.
    void touch(engine::Vec2 from, engine::Vec2 to, bool moves)
    {
        // The main scene's own request has no server here: its retry dialog would lie over everything.
        if (engine::Scene* scene = m_main->getScene())
            for (engine::Node* alert : engine::NodeQuery::findAll(
                     *scene, [](const engine::Node& n) { return std::string(n.className()) == "AlertView"; }))
                alert->removeFromParent();
        m_runtime->handleTouch(engine::TouchPhase::Began, from);
        if (moves)
            m_runtime->handleTouch(engine::TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        if (moves || to != from)
            m_runtime->handleTouch(engine::TouchPhase::Moved, to);
        m_runtime->handleTouch(engine::TouchPhase::Ended, to);
        advance(0.3f);
    }

    // Kept so that the next placeControl can take this control off the scene before adding its
    // own.
    std::shared_ptr<engine::Node> m_control;
    std::shared_ptr<engine::TouchListener> m_probe;
    // Shared with the callbacks of the current control; it is replaced, not cleared, by
    // placeControl.
    std::shared_ptr<Seen> m_seen;
};

// The trace prints these as numbers, so "gesture 2" is ReleaseJustOutside. DragInside is the one
// gesture sent with intermediate moves.
enum class Gesture { TapInside, TapOutside, ReleaseJustOutside, DragInside };

// Runs each kind of step against each gesture. A plain hole passes the full tap through and stays
// on its step. An action hole lets the press through but keeps the release and runs the action
// itself. A touchMove hole passes nothing, and a talk needs no hole at all: a tap anywhere moves
// it on.
TEST_F(GuideViewTest, TheTouchTable)
{
    // Guide 0: step 1 talks, 2 is a plain hole (the first list row), 12 has custom
    // action 1 (the team tab), 22 is the stage tab with touchMove and action 7.
    struct Case {
        // Only labels the trace; the behaviour comes from the step number.
        const char* kind;
        int step;
        Gesture gesture;
        Seen seen;
        int stepAfter;                             // 0: the guide has ended
        int tabAfter;
    };
    // Read {"action", 12, TapInside, {true, false, false}, 13, 2} as: the control saw the press
    // only, the guide went on to step 13, and the second tab was selected. For a talk, the 12-unit
    // slip of ReleaseJustOutside still counts as a tap, while the longer drag does not.
    const std::vector<Case> cases{
        {"plain", 2, Gesture::TapInside, {true, true, true}, 2, 1},
        {"plain", 2, Gesture::TapOutside, {}, 2, 1},
        {"plain", 2, Gesture::ReleaseJustOutside, {true, false, false}, 2, 1},
        {"plain", 2, Gesture::DragInside, {true, true, true}, 2, 1},
        {"action", 12, Gesture::TapInside, {true, false, false}, 13, 2},
        {"action", 12, Gesture::TapOutside, {}, 12, 1},
        {"action", 12, Gesture::ReleaseJustOutside, {true, false, false}, 12, 1},
        {"action", 12, Gesture::DragInside, {true, false, false}, 12, 1},
        {"touchMove", 22, Gesture::TapInside, {}, 0, 3},
        {"touchMove", 22, Gesture::TapOutside, {}, 22, 1},
        {"touchMove", 22, Gesture::ReleaseJustOutside, {}, 22, 1},
        {"touchMove", 22, Gesture::DragInside, {}, 22, 1},
        {"talk", 1, Gesture::TapInside, {}, 2, 1},
        {"talk", 1, Gesture::TapOutside, {}, 2, 1},
        {"talk", 1, Gesture::ReleaseJustOutside, {}, 2, 1},
        {"talk", 1, Gesture::DragInside, {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " gesture " + std::to_string(static_cast<int>(c.gesture)));
        // An earlier row may have left tab 2 or 3 selected, so tabAfter is measured from tab 1
        // each time.
        TabBarController::setSelectedIndex(1);
        GuideView& guide = start(0, c.step);
        // A talk step has no hole: the control stands where the plain step's hole is.
        const engine::Rect box = guide.steps()[static_cast<size_t>(c.step == 1 ? 1 : c.step - 1)].holeRect();
        placeControl(box);
        const engine::Vec2 centre{box.midX(), box.midY()};
        const engine::Vec2 nearEdge{box.maxX() - 3, box.midY()};
        // Aims 30 below the hole, or 30 above it when the hole is too near the bottom of the
        // window. A hole starting at y 300 is missed at y 270; one from 0 to 100 is missed at y
        // 130.
        const engine::Vec2 outside = box.minY() > 40 ? engine::Vec2{box.midX(), box.minY() - 30}
                                                     : engine::Vec2{box.midX(), box.maxY() + 30};
        switch (c.gesture) {
        case Gesture::TapInside:
            touch(centre, centre, false);
            break;
        case Gesture::TapOutside:
            touch(outside, outside, false);
            break;
        // Both branches start 3 inside the edge and let go 9 outside it, so the press lands in the
        // hole and the release does not.
        case Gesture::ReleaseJustOutside:
            if (box.maxX() > 740)                  // a row as wide as the window: leave by its top
                touch({box.midX(), box.maxY() - 3}, {box.midX(), box.maxY() + 9}, false);
            else
                touch(nearEdge, {box.maxX() + 9, box.midY()}, false);
            break;
        // Travels 40 at most and stops at least 5 short of the right edge: a hole 30 wide gives
        // min(40, 20) = 20, so the drag runs from 5 to 25.
        case Gesture::DragInside:
            touch({box.minX() + 5, box.midY()}, {box.minX() + 5 + std::min(40.0f, box.size.width - 10), box.midY()},
                  true);
            break;
        }
        EXPECT_EQ(*m_seen, c.seen) << "began " << m_seen->began << " ended " << m_seen->ended << " click "
                                   << m_seen->click;
        EXPECT_EQ(step(), c.stepAfter);
        // The global flag has to agree with the live guide: set while a step remains, cleared once
        // the guide has ended.
        EXPECT_EQ(MUST_GUIDE_STATE(), c.stepAfter != 0);
        EXPECT_EQ(tabs().currentIndex(), c.tabAfter);
    }
}

// Feeds finished-request names to the frame by hand, in place of real replies, and checks which of
// them move the guide.
TEST_F(GuideViewTest, AwaitedNamesAdvanceOnlyTheirStep)
{
    auto& frame = AppContext::get().frame();
    start(0, 2);                                   // waits "chuangguanselected"
    // One letter short and one letter long, so a prefix match in either direction would be caught.
    frame.netDataRequestFinish("chuangguanselecte");
    frame.netDataRequestFinish("chuangguanselectedX");
    EXPECT_EQ(step(), 2) << "an exact match only";
    frame.netDataRequestFinish("chuangguanselected");
    EXPECT_EQ(step(), 3);
    // Going back with startGuide does not restore the name, so the second arrival finds nothing to
    // match and step 2 stays.
    GuideView::live()->startGuide(2);              // the matched name was cleared from the list
    frame.netDataRequestFinish("chuangguanselected");
    EXPECT_EQ(step(), 2) << "the same name twice advances once";

    // Here the awaited name is the request path itself, looked up in the server table instead of
    // being written into the step by hand.
    start(0, 14);                                  // waits the card choice list's path
    const std::string path = AppContext::get().serverApi()["chooseCardList"];
    EXPECT_EQ(path, "/card/choose_card_list");
    frame.netDataRequestFinish(path);
    EXPECT_EQ(step(), 15);

    // The overlay is still live, since step() goes on reading 15; clearing the flag alone is
    // enough to make arriving names count for nothing.
    MUST_GUIDE_STATE() = false;                    // no guide running: ignored
    frame.netDataRequestFinish(AppContext::get().serverApi()["cardDoActive"]);
    EXPECT_EQ(step(), 15);
}

// resetState takes the hole away but keeps the step. Until the awaited name comes, the overlay has
// no opening and a tap on the old spot reaches neither the control nor the guide.
TEST_F(GuideViewTest, ADroppedHoleSwallowsEverythingTillItsNameArrives)
{
    GuideView& guide = start(0, 13);               // the bottom face of slot 3, waits "zrpostion3"
    const engine::Rect box = guide.steps()[12].holeRect();
    placeControl(box);
    GuideView::resetState();
    EXPECT_FALSE(guide.holeShown());
    touch({box.midX(), box.midY()}, {box.midX(), box.midY()}, false);
    EXPECT_EQ(*m_seen, Seen{});
    EXPECT_EQ(step(), 13);
    AppContext::get().frame().netDataRequestFinish("zrpostion3");
    EXPECT_EQ(step(), 14);

    // There is no later step to wait for, so dropping the hole on step 22 of 22 closes the overlay
    // and clears the flag at once.
    start(0, 22);                                  // on the last step the drop ends the guide
    GuideView::resetState();
    EXPECT_EQ(GuideView::live(), nullptr);
    EXPECT_FALSE(MUST_GUIDE_STATE());
}

// Guards an order of events: the hole is dropped, the guide ends, and only then is the new tab
// root built. A root built earlier would find MUST_GUIDE_STATE still set while constructing
// itself.
TEST_F(GuideViewTest, ActionsThatDropTheHoleFirstEndTheGuideBeforeTheNewRootIsBuilt)
{
    std::vector<bool> stateAtBuild;
    // Replaces both roots with builders that note the flag at the moment of building.
    for (const ScreenName root : {screen::TeamCtrl, screen::FBCtrl})
        m_app.context().screens().add(root, [&stateAtBuild](const ScreenRegistry::Request&) {
            stateAtBuild.push_back(MUST_GUIDE_STATE());
            return std::static_pointer_cast<engine::Node>(BaseCtrl::create<BaseCtrl>());
        });
    for (const int code : {5, 7, 15}) {
        SCOPED_TRACE(code);
        stateAtBuild.clear();
        GuideView& guide = start(0, 22);           // the last step
        guide.crateCustomAction(code);
        // Checks two things at once: a single root was built, and the flag was already false by
        // then. A second build or a true entry fails.
        EXPECT_EQ(stateAtBuild, std::vector<bool>{false});
        EXPECT_EQ(GuideView::live(), nullptr);
    }
}

TEST_F(GuideViewTest, IdsWithoutAListEndAtOnceAndASecondGuideIsRefused)
{
    for (const int id : {3, 5, 99}) {
        SCOPED_TRACE(id);
        // Set beforehand, so that finding it false afterwards proves that showGuide cleared it.
        BOXDISABLE() = true;
        GuideView::showGuide(id);
        EXPECT_EQ(GuideView::live(), nullptr);
        EXPECT_FALSE(MUST_GUIDE_STATE());
        EXPECT_FALSE(BOXDISABLE());
    }
    GuideView& first = start(1, 7);                // the first copy row, with boxDisable
    EXPECT_TRUE(BOXDISABLE());
    // The refused call must leave no trace: same overlay object, same guide number, same step.
    GuideView::showGuide(0);
    EXPECT_EQ(GuideView::live(), &first);
    EXPECT_EQ(first.guideId(), 1);
    EXPECT_EQ(first.currentGuideIndex(), 7);
}

// Ties what the player sees to what can be touched: first the rectangle arithmetic of a step, then
// the drawn stencil against that rectangle.
TEST_F(GuideViewTest, TheStencilIsTheHitRectangleForEachAnchor)
{
    GuideView& guide = start(0, 2);
    for (const float anchor : {0.0f, 0.5f, 1.0f, 0.3f}) {
        SCOPED_TRACE(anchor);
        GuideStep step;
        step.ableBox = {100, 200, 50, 40};
        step.anchorPoint = {anchor, anchor};
        step.scale = 2;
        // The 50 by 40 box at scale 2 becomes 100 by 80, shifted back by the anchor's share.
        // Anchor 0.5 gives origin (50, 160) and anchor 1 gives (0, 120). An anchor such as 0.3 is
        // treated as 0 and leaves the origin at (100, 200).
        const float share = anchor == 0.3f ? 0 : anchor;
        const engine::Rect expected{100 - share * 100, 200 - share * 80, 100, 80};
        EXPECT_EQ(step.holeRect(), expected);
    }
    auto* hole = dynamic_cast<engine::StencilClip*>(guide.getChildByTag(GuideView::kHoleTag));
    ASSERT_NE(hole, nullptr);
    // Inverted clipping draws the dark layer everywhere except inside the stencil, which is what
    // makes the stencil a hole.
    EXPECT_TRUE(hole->isInverted());
    auto* stencil = dynamic_cast<engine::ShapeNode*>(hole->getStencil().get());
    ASSERT_NE(stencil, nullptr);
    // Starts from extremes beyond any screen position, so the first vertex replaces all four and
    // the loop ends with the bounding box of the shape.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& vertex : stencil->getTriangles()) {
        minX = std::min(minX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxX = std::max(maxX, vertex.position.x);
        maxY = std::max(maxY, vertex.position.y);
    }
    const engine::Rect hit = guide.steps()[1].holeRect();
    EXPECT_EQ((engine::Rect{minX, minY, maxX - minX, maxY - minY}), hit);
}

// A tab action tapped while ALERT_SHOW is set must change nothing, neither step nor tab, and must
// keep the hole up, or the player would have nothing to tap once the dialog has closed.
TEST_F(GuideViewTest, UnderAServerDialogATabActionWaitsForTheNextTap)
{
    GuideView& guide = start(0, 12);               // the top-right button, action 1
    const engine::Rect box = guide.steps()[11].holeRect();
    ALERT_SHOW() = true;
    touch({box.midX(), box.midY()}, {box.midX(), box.midY()}, false);
    EXPECT_EQ(step(), 12);
    EXPECT_TRUE(guide.holeShown());
    EXPECT_EQ(tabs().currentIndex(), 1);
    ALERT_SHOW() = false;                          // the dialog closed
    touch({box.midX(), box.midY()}, {box.midX(), box.midY()}, false);
    EXPECT_EQ(step(), 13);
    EXPECT_EQ(tabs().currentIndex(), 2);

    GuideView& market = start(20, 4);              // action 4 presents a modal, not a tab
    ALERT_SHOW() = true;
    // Called directly, without a tap. The dialog flag does not hold this action back: the step
    // moves from 4 to 5 and the modal is presented.
    market.crateCustomAction(4);
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(m_main->modalCount(), 1u);
}

// The position of a slot on another tab has to come from layout arithmetic alone. Building the
// team screen just to measure it would show up here as a counted build or a changed number of
// listeners.
TEST_F(GuideViewTest, TheEquipmentSlotIsReadFromTheTeamLayoutWithoutBuildingTheScreen)
{
    size_t built = 0;
    for (const ScreenName root : {screen::TeamCtrl, screen::Team1Ctrl})
        m_app.context().screens().add(root, [&built](const ScreenRegistry::Request&) {
            ++built;
            return std::static_pointer_cast<engine::Node>(BaseCtrl::create<BaseCtrl>());
        });
    // Taken before the lookup, so that a listener left behind by it would show as a difference.
    const size_t listeners = m_runtime->getEventDispatcher().listenerCount();
    const GuidePositions at({750, 1334});
    const auto [centre, s] = at.getRightEquipPos(3);
    EXPECT_EQ(built, 0u);
    EXPECT_EQ(m_runtime->getEventDispatcher().listenerCount(), listeners);
    // Falls back to the full 750 by 1334 design size when no content size has been stored for this
    // tab.
    const engine::Size tab = gameSys().contentSize3.value_or(engine::Size{750, 1334});
    // the team screen's small title bar, less its margin, stands above the page area
    const float head = std::max(0.0f, engine::Sprite::create("uiHome/title_bg_0.png")->getContentSize().height - 14);
    // The page area is the tab's height less the title bar, so the slot's corner is worked out for
    // that reduced height at scale 1.
    const engine::Vec2 corner =
        TeamLayout::panelToScreen(TeamLayout::panelSlotTopLeft(tab.width, 3), tab.width, tab.height - head, 1);
    EXPECT_FLOAT_EQ(s, 1);
    EXPECT_FLOAT_EQ(centre.x, corner.x + 60.5f);
    // From the slot's top left corner the centre lies 60.5 to the right; vertically, 60.5 down and
    // 70 up leave it 9.5 above the corner.
    EXPECT_FLOAT_EQ(centre.y, corner.y - 60.5f + 70);
    // The second value is the scale: 1 on the 1334 high screen, 0.9 on the 1000 high one.
    EXPECT_FLOAT_EQ(GuidePositions({750, 1000}).getRightEquipPos(3).second, 0.9f);
}

// Pins the tables against accidental edits: a step added or removed shifts the later step numbers,
// and the tests above address steps by number.
TEST(GuideTablesTest, EachListHasItsStepsAndTheShortScreenScalesTheStageHoles)
{
    apptest::TestApp app;
    const GuidePositions tall({750, 1334}), shortScreen({750, 1000});
    // Guide 3 has no steps, which is why showing it ends at once.
    const std::vector<std::pair<int, size_t>> counts{{0, 22}, {1, 18}, {2, 8}, {20, 13}, {21, 5}, {22, 5}, {3, 0}};
    for (const auto& [id, count] : counts)
        EXPECT_EQ(GuideTables::forGuide(id, tall).size(), count) << id;
    // Index 2 is step 3 of guide 0. Its hole is 170 wide on the tall screen and 170 * 0.83 = 141.1
    // on the short one.
    const auto stageOne = [](const GuidePositions& at) { return GuideTables::forGuide(0, at)[2].ableBox; };
    EXPECT_FLOAT_EQ(stageOne(tall).size.width, 170);
    EXPECT_FLOAT_EQ(stageOne(shortScreen).size.width, 170 * 0.83f);
    // Measured from half the screen height: 1000 / 2 + 457 = 957. The next check starts from a
    // quarter of it: 250 + 135 = 385.
    EXPECT_FLOAT_EQ(shortScreen.getTeamPos().y, 500 + 457);
    EXPECT_FLOAT_EQ(shortScreen.getGHPos(1).y, 250 + 135);
    const auto guide1 = GuideTables::forGuide(1, tall);
    EXPECT_TRUE(guide1[6].boxDisable);
    // Step 7 is the only step of guide 1 with this mark, so a copy of it on another step fails
    // too.
    EXPECT_EQ(std::count_if(guide1.begin(), guide1.end(), [](const GuideStep& s) { return s.boxDisable; }), 1);
    for (const int id : {0, 1, 2, 20}) {
        const GuideStep last = GuideTables::forGuide(id, tall).back();
        // These four guides close with the combination that the touch table tries at step 22: a
        // swallowed touch, then action 7, then the end.
        EXPECT_TRUE(last.touchMove) << id;
        EXPECT_EQ(last.customAction, 7) << id;
    }
}

}  // namespace

namespace {

// A reward list opened while a guide runs, and one opened just before a guide starts, lie
// over the overlay and take their own taps: the guide waits under them, its hole shows again
// once the player has closed them, and a view opened from a reward stays above it. Screens
// the guide leads to stay under the overlay, and the back key does nothing.
TEST_F(GuideViewTest, APopupOverTheGuideTakesItsOwnTapsAndTheGuideWaitsUnderIt)
{
    const Json award{{"type", 2}, {"list", Json::array({{{"type", 6}, {"ico", 1}, {"sort", 1}, {"num", 5}}})}};
    // Builds a new reward view on each call but does not present it, so each pass can choose
    // whether that happens before or after the guide starts.
    const auto reward = [this](const Json& a) {
        return m_app.context().screens().create(screen::AwardPopView, {std::nullopt, a});
    };
    for (const bool beforeTheGuide : {false, true}) {
        SCOPED_TRACE(beforeTheGuide ? "opened before the guide" : "opened during the guide");
        if (GuideView* old = GuideView::live())
            old->removeFromParent();
        // Cleared before the early popup is presented, so that this popup really opens with no
        // guide running; start() clears it again later.
        MUST_GUIDE_STATE() = false;
        std::shared_ptr<engine::Node> popup;
        if (beforeTheGuide) {
            popup = reward(award);
            m_main->presenModelViewCtrl(popup);
        }
        GuideView& guide = start(0, 2);            // the first list row
        if (!beforeTheGuide) {
            popup = reward(award);
            m_main->presenModelViewCtrl(popup);
        }
        m_runtime->step(0);
        // Must hold in both orders, so a popup already open has to end up above an overlay that is
        // added after it.
        EXPECT_GT(popup->getLocalZOrder(), guide.getLocalZOrder());
        const engine::Rect hole = guide.steps()[1].holeRect();
        placeControl(hole);
        touch({hole.midX(), hole.midY()}, {hole.midX(), hole.midY()}, false);
        EXPECT_EQ(*m_seen, Seen{}) << "the popup on top swallows the hole's tap";
        // A full press and release, so a handler on either half of the key would be noticed.
        m_runtime->handleKey(engine::KeyCode::Back, true);
        m_runtime->handleKey(engine::KeyCode::Back, false);
        advance(0.2f);
        EXPECT_EQ(m_main->modalCount(), 1u) << "the back key closes nothing during a tutorial";

        // A view opened from the popup stays above it; the player closes both by their buttons.
        auto second = reward(award);
        m_main->presenModelViewCtrl(second);
        EXPECT_GE(second->getLocalZOrder(), popup->getLocalZOrder());
        // Closed from the top down, as the second view covers the first one's button. The zero
        // step in each round redraws, so that touch order follows what is left on screen.
        for (const auto& shown : {second, popup}) {
            m_runtime->step(0);
            engine::Node* ok = shown->getChildByName("awardPopOk");
            ASSERT_NE(ok, nullptr);
            const engine::Vec2 centre{ok->getWorldBoundingBox().midX(), ok->getWorldBoundingBox().midY()};
            touch(centre, centre, false);
        }
        EXPECT_EQ(m_main->modalCount(), 0u);
        // The same overlay object at the same step: the guide waited under the popups and was not
        // restarted.
        EXPECT_EQ(GuideView::live(), &guide);
        EXPECT_EQ(step(), 2);
        EXPECT_TRUE(guide.holeShown());
        touch({hole.midX(), hole.midY()}, {hole.midX(), hole.midY()}, false);
        EXPECT_TRUE(m_seen->click) << "the hole works again";
    }
    // A screen the guide leads to is no popup: it stays under the overlay.
    auto screen = engine::Node::create<engine::Node>();
    // Goes through the same call as the popups, yet must land below the overlay, so the order
    // depends on what is presented and not on the call.
    m_main->presenModelViewCtrl(screen);
    EXPECT_LT(screen->getLocalZOrder(), GuideView::live()->getLocalZOrder());
}

// Every talk of every guide lies inside its box.
TEST_F(GuideViewTest, EveryTalkLiesInsideItsBox)
{
    // The guides that have steps; guide 3 has none, so it is left out.
    for (const int id : {0, 1, 2, 20, 21, 22}) {
        GuideView& guide = start(id);
        const size_t count = guide.steps().size();
        for (size_t i = 0; i < count; ++i) {
            if (!guide.steps()[i].isTalk())
                continue;
            SCOPED_TRACE("guide " + std::to_string(id) + " step " + std::to_string(i + 1));
            // The index counts from 0 and startGuide from 1, hence the added 1.
            guide.startGuide(static_cast<int>(i) + 1);
            engine::Node* talk = guide.getChildByTag(GuideView::kTalkTag);
            ASSERT_NE(talk, nullptr);
            // Relies on the talk's build order: its second child is the box, and the box holds the
            // text as its sole child. A change to that structure stops the test here instead of
            // measuring the wrong node.
            const auto* box = dynamic_cast<engine::Sprite*>(talk->getChildren().at(1).get());
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->getChildren().size(), 1u);
            const engine::Rect frame = box->getWorldBoundingBox();
            const engine::Rect text = box->getChildren().front()->getWorldBoundingBox();
            // An empty text would fit inside any box, so a real height is required before the
            // position is compared.
            EXPECT_GT(text.size.height, 20.0f);
            // Both rectangles are upright, so two opposite corners inside the frame prove that the
            // whole text is inside.
            EXPECT_TRUE(frame.containsPoint(text.origin) &&
                        frame.containsPoint({text.maxX(), text.maxY()}))
                << "text " << text.minX() << "," << text.minY() << " to " << text.maxX() << "," << text.maxY()
                << " in box " << frame.minX() << "," << frame.minY() << " to " << frame.maxX() << "," << frame.maxY();
        }
    }
}

}  // namespace
