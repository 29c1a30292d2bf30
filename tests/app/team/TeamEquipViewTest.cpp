// The equipment and stone panel of the team tab on the real screen: its slots
// and placeholders, the left column's three states, the two action bars and
// their ways out, the hint marks, the forge strips and the strengthen effect.
#include "app/core/support/PlaceholderScreens.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/head/HeadView.h"
#include "app/team/TeamBar.h"
#include "app/team/TeamStoneBar.h"
#include "app/widgets/face/FaceCard.h"
#include "engine/core/NodeQuery.h"
#include "engine/menu/PictureButton.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "support/TeamWorld.h"

#include <gtest/gtest.h>

namespace {

using teamtest::TeamWorld;

// The panel is rebuilt as pages change, so the tests fetch it again through team() after a scroll
// or a reply. The open bar and the stones flag are reached through static functions of
// TeamEquipView, which is why they can outlast one panel and have to be checked or reset apart
// from it.
class TeamPanel : public TeamWorld {
protected:
    // Folding goes through a panel, so the live screen and its panel are checked first. This body
    // runs before the base class's destructor, while the world it sets up is still there.
    ~TeamPanel() override
    {
        // The stones flag outlives every screen; put it back for the next test.
        if (TeamEquipView::stonesExpanded() && TeamCtrl::live() && TeamCtrl::live()->teamEquipView)
            TeamCtrl::live()->teamEquipView->fold();
    }
    // Stone nodes are keyed by number, such as "1BT" for stone 1. at() throws on a missing key, so
    // a stone that was not built fails the test instead of giving null.
    [[nodiscard]] static engine::Node* stoneNode(int n)
    {
        return team().teamEquipView->stoneEquips.at(std::to_string(n) + "BT").get();
    }
    // Collects the heads still listening in a whole subtree, the root included, by walking it
    // depth first. The lambda is a std::function captured by reference so that it can call itself.
    [[nodiscard]] static std::vector<HeadView*> listeningHeads(engine::Node& root)
    {
        std::vector<HeadView*> heads;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* head = dynamic_cast<HeadView*>(&node); head && head->isListening())
                heads.push_back(head);
            for (const auto& child : node.getChildren())
                walk(*child);
        };
        walk(root);
        return heads;
    }
};

TEST_F(TeamPanel, SlotsShowTheirRecordsOrPlaceholders)
{
    openTab(1);                                   // slot 2: one piece of equipment, stones 1-2 filled, 3 open
    EXPECT_EQ(readInt(slot(1)->curEquip, "bid"), 7121);
    // An empty slot holds a placeholder record marked `default`, where slot 1 holds the
    // equipment's own record. The tap below therefore opens the picker and not a bar.
    EXPECT_EQ(slot(2)->curEquip, (Json{{"default", 1}, {"type", 100}, {"ico", 2}}));
    app.tap(*slot(2));
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "ReplaceEquipCtrl");
    // Here `equip_type` is the tapped slot and `position` the card's team slot; both happen to be
    // 2. `cid` names the card on that page.
    EXPECT_EQ(pushed()->args(),
              (Json{{"showType", 3},
                    {"parmter", {{"type", 3}, {"equip_type", 2}, {"position", 2}, {"cid", 305}}},
                    {"position", 2}}));
    clearStacks();

    // The locked stone 4 is a plain face with its level, in the guide's list at 8.
    auto* locked = dynamic_cast<FaceCard*>(team().teamEquipView->guideEquip.at(8).get());
    // Entry 8 is stone 4, after the four equipment slots and stones 1 to 3. The cast also checks
    // that a locked stone is a FaceCard.
    ASSERT_NE(locked, nullptr);
    auto* level = dynamic_cast<engine::Label*>(locked->getChildByName("needLevel"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "50");

    // The open stone 3, once the stones are unfolded.
    team().pageView->scrollToPage(0, false);
    // The tile is tapped on page 0 because slot 2's panel has no "openBT" entry. The unfolded
    // state then carries over to page 1, where stone 3 can be tapped.
    app.tap(*team().teamEquipView->stoneEquips.at("openBT"));
    app.advance(0.3);
    team().pageView->scrollToPage(1, false);
    EXPECT_EQ(slot(7)->curEquip, (Json{{"default", 1}, {"ico", 5}, {"type", 100}}));
    app.tap(*slot(7));
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    // Stones follow the four equipment slots, so slot 7 gives `sub_position` 7 - 4 = 3. The type
    // is 4 here, where an equipment slot sends 3.
    EXPECT_EQ(field(pushed()->args(), "parmter"),
              (Json{{"type", 4}, {"sub_position", 3}, {"position", 2}, {"cid", 305}}));
    clearStacks();
}

TEST_F(TeamPanel, AnOpenCardSlotsTapsOnlyReport)
{
    openTab(6);                                   // slot 7 is open
    // Without a card there is nothing to equip, so the tap must lead neither to a pushed screen
    // nor to an open bar.
    for (const int index : {1, 3}) {
        app.tap(*slot(index));
        app.advance(0.3);
        EXPECT_EQ(pushed(), nullptr) << index;
        EXPECT_EQ(TeamEquipView::openBar(), nullptr);
    }
    EXPECT_EQ(slot(5)->curEquip, (Json{{"default", 1}, {"ico", 5}, {"type", 100}}));
    auto* caption = team().teamEquipView->getChildByName("bottomDesView")->getChildByName("emptyCaption");
    EXPECT_NE(caption, nullptr);
}

TEST_F(TeamPanel, TheLeftColumnsStatesAndTheFlagAcrossPages)
{
    openTab(0);                                   // slot 1: the stones folded into the tile
    // This raw pointer is good only while page 0's panel is in place, so it is read again after
    // the scroll to page 1.
    TeamEquipView* view = team().teamEquipView.get();
    EXPECT_TRUE(view->stoneEquips.at("openBT")->isVisible());
    EXPECT_TRUE(view->leftDesNode->isVisible());
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(stoneNode(n)->isVisible()) << n;
    // The movement is sampled twice: after 0.1 s the stones are still under way, and after 0.3 s
    // in total the flag, the description box and the arrow must show the final state.
    app.tap(*view->stoneEquips.at("openBT"));
    app.advance(0.1);
    EXPECT_FALSE(view->openArrowBt->isVisible()) << "neither tile nor arrow while the stones move";
    app.advance(0.2);
    EXPECT_TRUE(TeamEquipView::stonesExpanded());
    EXPECT_FALSE(view->leftDesNode->isVisible());
    EXPECT_TRUE(view->openArrowBt->isVisible());
    for (int n = 1; n <= 4; ++n) {
        // Stone n takes slot n + 4, so stone 1 is measured against the corner of slot 5. Its y has
        // to be 60.5 less than the corner's, within half a unit.
        const engine::Vec2 corner = view->slotTopLeft(n + 4);
        EXPECT_TRUE(stoneNode(n)->isVisible()) << n;
        EXPECT_NEAR(stoneNode(n)->getPositionY(), corner.y - 60.5f, 0.5f) << n;
    }

    // Slot 2 (`open` 0) opens unfolded too; folding leaves stone slot 1 alone, with no way back.
    team().pageView->scrollToPage(1, false);
    view = team().teamEquipView.get();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(stoneNode(n)->isVisible()) << n;
    EXPECT_FALSE(view->leftDesNode->isVisible());
    app.tap(*view->openArrowBt);
    app.advance(0.3);
    EXPECT_FALSE(TeamEquipView::stonesExpanded());
    EXPECT_TRUE(stoneNode(1)->isVisible());
    for (int n = 2; n <= 4; ++n)
        EXPECT_FALSE(stoneNode(n)->isVisible()) << n;
    // The key is absent, not merely hidden, so code that handles such a panel cannot use at() for
    // the tile.
    EXPECT_EQ(view->stoneEquips.count("openBT"), 0u);
    EXPECT_FALSE(view->openArrowBt->isVisible());

    // Page 3 folded: its stone slot 1 and the description box.
    team().pageView->scrollToPage(2, false);
    EXPECT_TRUE(stoneNode(1)->isVisible());
    EXPECT_TRUE(team().teamEquipView->leftDesNode->isVisible());
    // Page 3's panel has no arrow at all, while slot 2's has one that is hidden after folding.
    // Both forms of "no arrow" have to be expected.
    EXPECT_EQ(team().teamEquipView->openArrowBt, nullptr);
}

TEST_F(TeamPanel, BarsOpenSlideOutReplaceAndCloseOutside)
{
    openTab(1);
    // The equipment bar under slot 1, and its second tap sliding it out to the right.
    app.tap(*slot(1));
    app.advance(0.3);
    // This copy of the smart pointer keeps the bar alive after the view has forgotten it and it
    // has left the tree, which the checks on its position, parent and top bar rely on.
    auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(std::string(bar->className()), "TeamBar");
    EXPECT_EQ(bar->getParent(), slot(1));
    EXPECT_EQ(slot(1)->getChildByTag(TeamBar::kTag), bar.get());
    ASSERT_NE(bar->topBar, nullptr);
    EXPECT_TRUE(bar->topBar->isListening());
    app.tap(*slot(1));
    // The wait covers the delayed click but not the slide. At this point openBar() must already be
    // null although the bar is still on its way out.
    app.advance(0.12);                           // a slot clicks after its press shrinks back
    EXPECT_EQ(TeamEquipView::openBar(), nullptr) << "forgotten at once";
    app.advance(0.1);
    // An equipment bar leaves towards positive x. Only once the slide is over is it taken off its
    // slot and its top bar silenced.
    EXPECT_GT(bar->contentNode->getPositionX(), 0);
    app.advance(0.6);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_FALSE(bar->topBar->isListening());

    // The stone bar under stone slot 1, sliding out to the left.
    app.tap(*slot(5));
    app.advance(0.3);
    bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(std::string(bar->className()), "TeamStoneBar");
    EXPECT_EQ(slot(5)->getChildByTag(TeamStoneBar::kTag), bar.get());
    app.tap(*slot(5));
    // The same 0.22 s as the 0.12 and 0.1 above, which reaches the middle of the slide. The stone
    // bar goes the other way, so its x is negative.
    app.advance(0.22);
    EXPECT_LT(bar->contentNode->getPositionX(), 0);
    app.advance(0.6);
    EXPECT_EQ(bar->getParent(), nullptr);

    // A touch ending outside closes the bar.
    app.tap(*slot(1));
    app.advance(0.3);
    ASSERT_NE(TeamEquipView::openBar(), nullptr);
    app.tap(engine::Vec2{375, 1300});
    app.advance(0.3);
    EXPECT_EQ(TeamEquipView::openBar(), nullptr);
    // The search covers the whole scene, so a head left behind by one of the bars opened earlier
    // in this test would show up as well.
    EXPECT_TRUE(listeningHeads(*main).empty()) << "no top bar is left listening";
}

TEST_F(TeamPanel, AnotherSlotsBarReplacesTheOpenOne)
{
    openTab(1);
    auto* view = team().teamEquipView.get();
    app.tap(*slot(1));
    app.advance(0.3);
    const auto first = TeamEquipView::openBar();
    ASSERT_NE(first, nullptr);
    // The open bar swallows every touch, so the other slot is reached through its handler.
    team().teamEquipView->onSlotTap(*slot(5));
    app.advance(0.3);
    const auto second = TeamEquipView::openBar();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // A replaced bar is removed and its top bar stops listening. The pointer copied above makes
    // the old bar readable after its removal.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(first->topBar->isListening());
    // Freeing the panel's data takes the open bar away at once: no time passes before the checks,
    // unlike the slide after a second tap.
    view->freeCustomData();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(second->topBar->isListening());
}

TEST_F(TeamPanel, MarksOnTheSlotsTheTileAndTheBarButtons)
{
    openTab(0);
    // The marks are read only after the main_team request has been waited for.
    ASSERT_TRUE(waitForRequests("/card/main_team", 1));
    TeamEquipView* view = team().teamEquipView.get();
    ASSERT_NE(slot(3)->faceNode->upStateView, nullptr);
    EXPECT_TRUE(slot(3)->faceNode->upStateView->isVisible());            // key 3: `up2`
    ASSERT_NE(slot(7)->faceNode->betterIcon, nullptr);
    EXPECT_TRUE(slot(7)->faceNode->betterIcon->isVisible());             // key 7: `better`
    EXPECT_TRUE(view->tileBetter()->isVisible());                        // key "10"
    // A slot without a mark has no mark node, so code that reads upStateView must allow for null
    // and not just for an invisible node.
    EXPECT_EQ(slot(1)->faceNode->upStateView, nullptr);

    app.tap(*slot(3));
    app.advance(0.3);
    auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    // Slot 3's strengthen hint appears again on button 3 of its bar. Button 2 must carry no
    // `upEvol` mark, so one hint does not light the other.
    EXPECT_NE(bar->buttons.at(3)->getChildByName("upEquip"), nullptr);
    EXPECT_EQ(bar->buttons.at(2)->getChildByName("upEvol"), nullptr);
    app.tap(*slot(3));
    // Long enough for the bar to slide out and be removed. An open bar swallows touches, so the
    // tap on the tile would otherwise be lost.
    app.advance(0.7);

    app.tap(*view->stoneEquips.at("openBT"));
    app.advance(0.3);
    // Slot 7 is stone 3, hidden while the stones are folded, hence the tile's tap first. Its
    // `better` mark comes back on button 2 of the stone bar.
    app.tap(*slot(7));
    app.advance(0.3);
    bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(std::string(bar->className()), "TeamStoneBar");
    EXPECT_NE(bar->buttons.at(2)->getChildByName("better"), nullptr);
}

TEST_F(TeamPanel, ForgeStripsAndTheNotice)
{
    openTab(0);
    app.tap(*slot(2));                            // 7012: no suggestions
    app.advance(0.3);
    auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    // The notice stands in for the strips when there are no drafts; slot 1 below, with two drafts,
    // must not have it.
    EXPECT_NE(bar->underNode->getChildByName("forgeNotice"), nullptr);
    app.tap(*slot(2));
    app.advance(0.7);

    app.tap(*slot(1));                            // 7011: two drafts
    app.advance(0.3);
    bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->underNode->getChildByName("forgeNotice"), nullptr);
    ASSERT_NE(bar->underNode->getChildByName("forgeRow2"), nullptr);
    // The button is taken from the second strip, so the icon checked below shows that a strip
    // passes on its own draft and not the first one.
    auto* forge = bar->underNode->getChildByName("forgeRow2")->getChildByName("forgeButton");
    ASSERT_NE(forge, nullptr);
    apptest::openAsPlaceholders(app.context().screens(), {screen::StoleMakeCtrl});   // the opener's part only
    app.tap(*forge);
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "StoleMakeCtrl");
    EXPECT_EQ(readInt(pushed()->args(), "ico"), 302);
    EXPECT_FALSE(pushed()->isHeadVisible);
}

TEST_F(TeamPanel, LongNamesAreCutOnThePlateTheBarAndTheForgeStrips)
{
    // Gives the expected text for a name of one repeated letter: kNameChars - 1 letters and an
    // ellipsis, kNameChars characters in total.
    const auto cut = [](char c) { return std::string(display::kNameChars - 1, c) + "\u2026"; };
    // A different letter for each source keeps the searches apart: C for the card, M for its match
    // title, E for the equipment, D for the draft. TEAMEQUIPEXT is keyed by the equipment's number
    // as text.
    openTab(0, [] {
        Json& card = USER_DATA()["team"][0];
        card["name"] = std::string(8000, 'C');
        card["match"][0]["title"] = std::string(8000, 'M');
        card["equip"]["1"]["name"] = std::string(8000, 'E');
        TEAMEQUIPEXT()["7011"][0]["name"] = std::string(8000, 'D');
    });
    TeamEquipView* view = team().teamEquipView.get();
    auto* name = dynamic_cast<engine::Label*>(view->getChildByName("bottomDesView")->getChildByName("cardName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), cut('C'));
    EXPECT_NE(engine::NodeQuery::findByText(*view->getChildByName("leftDesNode"), cut('M')), nullptr);

    app.tap(*slot(1));                            // 7011's bar and its two drafts
    app.advance(0.3);
    auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*bar, cut('E')), nullptr) << "the info box";
    ASSERT_NE(bar->underNode->getChildByName("forgeRow1"), nullptr);
    // The draft at index 0 belongs to forgeRow1: strips are numbered from 1.
    EXPECT_NE(engine::NodeQuery::findByText(*bar->underNode->getChildByName("forgeRow1"), cut('D')), nullptr);
}

TEST_F(TeamPanel, StrengthenShowsItsCostAndTheEffectOutlivesTheRebuild)
{
    TeamCtrl& screen = openTab(0);
    app.tap(*slot(3));
    app.advance(0.3);
    auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    // Holding the old panel keeps its memory in use, so the rebuilt panel cannot get the same
    // address and make the comparison below fail by chance.
    const auto oldPanel = screen.teamEquipView;
    app.tap(*bar->buttons.at(3));
    ASSERT_TRUE(waitForRequests("/card/do_upequip", 1));
    // The cost and the effect are looked up on the screen, not on the panel. As children of the
    // screen they survive when the reply replaces the panel.
    ASSERT_TRUE(app.runUntil([&] { return screen.getChildByName("strengthenCost") != nullptr; }, teamtest::kBound));
    EXPECT_NE(screen.teamEquipView, oldPanel) << "the reply's team rebuilt the panel";
    EXPECT_NE(screen.getChildByName("strengthenEffect"), nullptr);
    EXPECT_NE(app.findByText("-150"), nullptr);
    EXPECT_EQ(page(), 0);
    const auto request = app.requests().back();
    EXPECT_EQ(request["path"], "/card/do_upequip");
}

}  // namespace
