// The card detail page on the real main scene and tab stacks against the demo
// world's team-tab role: opened from the team page, its request, its sections,
// the level line, tooltips, the refresh events, the bar and the take-off.
#include "app/cards/CardDetailCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/team/support/TeamWorld.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIActivityIndicator.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::param;

// Exercises a CardDetailCtrl that is reached in two ways: by a tap event on the team page, or by a
// push through the screen registry with a chosen card and bar. Both ways count the /card/card_info
// requests first and then wait for one more, so they can be used again within one test. After that
// the tests call the page's handlers directly or dispatch custom events, and read the result from
// its nodes, from the recorded requests and from the depth of the stack. The fixture keeps the
// cells it builds and the event listener alive until the test ends. Derived fixtures change the
// server's answers by passing extra routes to the constructor.
class CardDetail : public teamtest::TeamWorld {
protected:
    explicit CardDetail(fakeserver::Json extra = fakeserver::Json()) : TeamWorld({750, 1334}, false, std::move(extra))
    {
    }

    // The detail page of slot 1's card, opened by a tap on the team page, once its reply is in.
    CardDetailCtrl& openFromTeamPage()
    {
        openTab(0);
        const size_t asked = requestsTo("/card/card_info");
        team().pageView->pageEvent(0, TeamListView::kPageTapped, nullptr);
        EXPECT_TRUE(waitForRequests("/card/card_info", asked + 1));
        return *page();
    }
    // A page over `card` with the bar `buttons`, pushed on the team tab's stack.
    CardDetailCtrl& openWith(const Json& card, const Json& buttons)
    {
        openTab(0);
        const size_t asked = requestsTo("/card/card_info");
        ScreenRegistry::Request request;
        // `buttons` lists the codes that onBarButton() takes, and the bar tags its children with
        // the same codes. With {4, 2, 6, 5}, child tag 5 is the take-off button, although it
        // stands fourth.
        request.args = {{"card", card}, {"buttons", buttons}};
        AppContext::get().frame().pushCtrl(app.context().screens().create(screen::CardDetailCtrl, request));
        EXPECT_TRUE(waitForRequests("/card/card_info", asked + 1));
        return *page();
    }
    [[nodiscard]] static CardDetailCtrl* page()
    {
        // Looks up the top controller on each call and gives null when it is of another class.
        // row() and the open helpers dereference the result, so the detail page must be on top
        // when they run.
        return dynamic_cast<CardDetailCtrl*>(TabBarController::getTopCtrl().get());
    }
    // The cell of row `index`, built by the page as the list builds it.
    DetailInfoCell& row(size_t index)
    {
        // The vector shares ownership of the cell, so the returned reference outlives this call
        // even when the vector grows. The cast to a reference throws std::bad_cast on a cell of
        // another class instead of handing back null.
        m_cells.push_back(page()->tableCellAtIndex(*page()->tableView, index));
        return dynamic_cast<DetailInfoCell&>(*m_cells.back());
    }
    [[nodiscard]] static engine::Node* child(const engine::Node& node, const std::string& name)
    {
        return node.getChildByName(name);
    }
    // Records the user data of each need_refresh_equipList.
    std::vector<std::string>& listenForEquipList()
    {
        // The callback captures `this`, so it must not stay registered longer than the fixture
        // lives. Call this once per test: there is one handle, and the destructor removes only
        // that one.
        m_equipListener = app.runtime().getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_equipList, [this](const engine::NamedEvent& event) {
                const auto* data = event.data<std::string>();
                m_equipList.push_back(data ? *data : "<none>");
            });
        return m_equipList;
    }
    ~CardDetail() override
    {
        // This body runs before the members are destroyed, so m_equipList still exists for as long
        // as the callback can fire. The handle is null in tests that never listened.
        if (m_equipListener)
            app.runtime().getEventDispatcher().removeEventListener(m_equipListener);
    }

private:
    std::vector<std::shared_ptr<engine::TableViewCell>> m_cells;
    std::shared_ptr<engine::NamedEventListener> m_equipListener;
    std::vector<std::string> m_equipList;
};

TEST_F(CardDetail, TheTeamPageOpensItWithTheCardsKeyAndItDrawsEverySection)
{
    CardDetailCtrl& detail = openFromTeamPage();
    const auto request = app.requests().back();
    EXPECT_EQ(param(request, "type"), "1");
    EXPECT_EQ(param(request, "bid"), "6001");
    EXPECT_FALSE(detail.isTabBarVisible);
    EXPECT_FALSE(detail.isHeadVisible);
    // Row 0 is the top panel, and one row follows for each of the five sections.
    ASSERT_EQ(detail.tableView->numberOfCells(), 6u);

    // The top panel: the cap is the player's 50, below the card's 60; money and experience both.
    const auto topCell = detail.tableCellAtIndex(*detail.tableView, 0);
    engine::Node& top = *topCell->getChildByTag(10);
    const auto* panel = child(top, "infoPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(child(*panel, "levelLabel"))->getString(), "LV 42/50");
    EXPECT_NE(child(top, "moneyValue"), nullptr);
    EXPECT_NE(child(top, "expValue"), nullptr);
    EXPECT_EQ(detail.btLevelLabel->getString(), "42/50");
    EXPECT_EQ(detail.nickname, "Aria");

    // Each section kind, in the server's order, with its body drawn.
    const char* titles[]{"基础属性", "角色简介", "重生技能", "缘分", "技能"};
    // Because of the top panel, row i shows list entry i - 1: row 3 is checked against titles[2]
    // and against the third entry of the reply's list.
    for (size_t i = 1; i <= 5; ++i) {
        DetailInfoCell& cell = row(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.titleLabel->getString(), titles[i - 1]);
        // An ASSERT is used because the next line dereferences desNode.
        ASSERT_NE(cell.desNode, nullptr);
        EXPECT_GT(cell.desNode->getContentSize().height, 0);
        // The height the list reserves has to equal the height the cell class computes from the
        // same entry and view size, or rows would overlap or leave gaps.
        EXPECT_FLOAT_EQ(detail.cellSizeForTable(*detail.tableView, i).height,
                        DetailInfoCell::getCellHeight(element(field(detail.currentTeam, "list"), i - 1),
                                                      detail.tableView->getViewSize()));
    }
    EXPECT_NE(child(*row(3).desNode, "row2"), nullptr);
    EXPECT_NE(child(*row(4).desNode, "face2"), nullptr);
    EXPECT_NE(row(4).refreshBtn, nullptr) << "section 4 has btn 1";
    EXPECT_EQ(row(5).refreshBtn, nullptr);
    EXPECT_NE(child(*row(5).desNode, "skillFace1"), nullptr);
    EXPECT_TRUE(child(*row(5).desNode, "trainButton")->isVisible());

    // The corner button runs navigation code 90 with the card key's bid.
    detail.onCornerButton(1);
    ASSERT_TRUE(waitForRequests("/card/role_skin_info", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "6001");
}

TEST_F(CardDetail, TheTooltipStandsAtARoleSkillsRightEdgeAndAtAnyOtherFacesCentre)
{
    CardDetailCtrl& detail = openFromTeamPage();
    DetailInfoCell& strip = row(5);
    // The cell from row() was built outside the list. It needs a place under the table before the
    // coordinate conversions below can run through the page's own node tree.
    detail.tableView->addChild(strip.shared_from_this());
    for (const char* name : {"skillFace1", "skillFace2"}) {
        SCOPED_TRACE(name);
        auto* face = dynamic_cast<UIButton*>(child(*strip.desNode, name));
        ASSERT_NE(face, nullptr);
        detail.onFaceTap(face);
        auto* tips = dynamic_cast<PropsDetialView*>(detail.getChildByName("cardTips"));
        ASSERT_NE(tips, nullptr);

        // Where the board would stand beside the expected point.
        const engine::Rect box = face->getBoundingBox();
        // The bounding box is in the space of the face's parent, so its centre goes to world space
        // first and from there into the page's space, where the tooltip is placed.
        const engine::Vec2 centre = detail.convertToNodeSpace(face->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
        // Type 20 marks a role skill. For a face 100 wide with its centre at x 300, the expected
        // point is x 350 for a role skill and x 300 for any other type; y is the centre's in both
        // cases.
        const bool roleSkill = readInt(face->data, "type") == 20;
        const engine::Vec2 point = roleSkill ? engine::Vec2{centre.x + box.size.width / 2, centre.y} : centre;
        // A second view of the same size is given the expected point and the two boards are
        // compared. The check is thus about the point the page passes on, not about how the view
        // lays out its board.
        auto expected = engine::Node::create<PropsDetialView>(detail.getContentSize());
        expected->setInfoNodePosition(point, box.size);
        EXPECT_EQ(tips->backBoard->getPosition().x, expected->backBoard->getPosition().x);
        EXPECT_EQ(tips->backBoard->getPosition().y, expected->backBoard->getPosition().y);
        // The next round finds its tooltip by the same name, so this one has to go first.
        tips->removeFromParent();
    }
    strip.removeFromParent();
    detail.onFaceTap(nullptr);
    EXPECT_EQ(detail.getChildByName("cardTips"), nullptr) << "no button, no tooltip";
}

TEST_F(CardDetail, ASkinRefreshKeepsTheOffsetWithoutTheIndicatorAndLeavingReportsItOnce)
{
    std::vector<std::string>& equipList = listenForEquipList();
    CardDetailCtrl& detail = openFromTeamPage();
    // An offset 200 away from the lowest one, so that a reload which moved the list back to its
    // limit would show.
    const engine::Vec2 scrolled{0, detail.tableView->minContainerOffset().y + 200};
    detail.tableView->setContentOffset(scrolled);
    const size_t asked = requestsTo("/card/card_info");
    app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail, std::string("3"));
    auto* activity = dynamic_cast<UIActivityIndicator*>(app.findByClass("UIActivityIndicator"));
    ASSERT_NE(activity, nullptr);
    // Checked before the reply is awaited, while the request is still under way.
    EXPECT_EQ(activity->indicator->getNumberOfRunningActions(), 0u) << "the refresh goes out without the indicator";
    EXPECT_TRUE(detail.showIndicator) << "for that one call only";
    ASSERT_TRUE(waitForRequests("/card/card_info", asked + 1));
    // The event carried "3", yet the page now holds "2", and that "2" is what the listener
    // receives once the page is popped.
    EXPECT_EQ(detail.updateType, "2");
    EXPECT_FLOAT_EQ(detail.tableView->getContentOffset().y, scrolled.y);
    EXPECT_TRUE(detail.skinChanged());
    // The skin change is noted but not yet reported, since the report belongs to leaving the page.
    EXPECT_TRUE(equipList.empty());

    TabBarController::popCtrl();
    app.advance(0.3);
    EXPECT_EQ(equipList, std::vector<std::string>{"2"});

    EXPECT_FALSE(openFromTeamPage().skinChanged()) << "a new page starts without the last one's change";
    app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail);
    app.advance(0.3);
    TabBarController::popCtrl();
    app.advance(0.3);
    // The log is never cleared, so the single "2" is still the first page's report and the second
    // page added nothing.
    EXPECT_EQ(equipList, std::vector<std::string>{"2"}) << "a page left without a skin change reports nothing";
}

TEST_F(CardDetail, TheRefreshGoesToThePageConstructedLast)
{
    openFromTeamPage();
    // Taken before the push below, because page() would afterwards return the new top page.
    CardDetailCtrl& first = *page();
    ScreenRegistry::Request request;
    request.args = {{"card", {{"type", 3}, {"bid", 7011}}}, {"buttons", Json::array()}};
    AppContext::get().frame().pushCtrl(app.context().screens().create(screen::CardDetailCtrl, request));
    // Two in total: one request for each page.
    ASSERT_TRUE(waitForRequests("/card/card_info", 2));
    const size_t asked = requestsTo("/card/card_info");
    app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail, std::string("1"));
    ASSERT_TRUE(waitForRequests("/card/card_info", asked + 1));
    // Leaves time for a surplus request to turn up before the count is compared.
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/card/card_info"), asked + 1) << "one request, not one per page";
    EXPECT_EQ(param(app.requests().back(), "bid"), "7011");
    EXPECT_EQ(first.updateType, "1");
}

TEST_F(CardDetail, TheBarActsOnlyAfterTheReplyAndTheResetWantsBothIds)
{
    const Json sword{{"type", 3}, {"bid", 7011}};
    // Puts a placeholder behind the reset screen's name, so that the arguments the bar passes can
    // be compared. It has to be registered before button 6 is used.
    app.context().screens().add(screen::CardRebornCtrl, [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(
            BaseCtrl::create<PlaceholderScreen>("CardRebornCtrl", request.args, request.size));
    });
    CardDetailCtrl& detail = openWith(sword, Json{4, 2, 6, 5});
    EXPECT_EQ(detail.sjbt, nullptr);
    EXPECT_EQ(detail.getChildByName("buttonBar")->getChildByTag(5)->getPosition().x, 643.2f);

    // The ids are removed from the page's stored card, first `cid` with `bid` present and then the
    // other way round, so each check fails on one missing id alone. The page reads them at the
    // tap, which is why putting them back is enough.
    detail.currentTeam.erase("cid");
    detail.onBarButton(6);
    app.advance(0.2);
    EXPECT_EQ(main->modalCount(), 0u) << "no reset without cid";
    detail.currentTeam["cid"] = 101;
    detail.currentTeam.erase("bid");
    detail.onBarButton(6);
    app.advance(0.2);
    EXPECT_EQ(main->modalCount(), 0u) << "no reset without bid";
    detail.currentTeam["bid"] = 7011;
    detail.onBarButton(6);
    app.advance(0.2);
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "CardRebornCtrl");
    // The opening arguments held only type and bid, so the title comes from the card in the reply.
    EXPECT_EQ(presented()->args(), (Json{{"cid", 101}, {"bid", 7011}, {"title", "长剑"}}));
    // Clears the modal so that the count of 0 below speaks for button 4 alone.
    main->dismissAllModelViewCtrl();

    // Before the first reply a tap does nothing.
    detail.currentTeam = Json();
    detail.onBarButton(4);
    app.advance(0.2);
    EXPECT_EQ(main->modalCount(), 0u);
}

TEST_F(CardDetail, TheSwordsBarHasNoLevelLine)
{
    CardDetailCtrl& sword = openWith({{"type", 3}, {"bid", 7011}}, Json{4, 2, 6, 5});
    EXPECT_EQ(sword.sjbt, nullptr);
    EXPECT_EQ(sword.btLevelLabel, nullptr) << "no level-up button, no line";
}

// Card 6001 answered without `level`.
class CardWithoutLevel : public CardDetail {
protected:
    // The reply for bid 6001 has level_max but neither `level` nor `list`, which leaves the level
    // line empty and the table with one row.
    CardWithoutLevel()
        : CardDetail({{"routes",
                       {{{"path", "/card/card_info"},
                         {"params", {{"bid", "6001"}}},
                         {"reply", {{"body", {{"ok", 1}, {"data", {{"card_info", {{"type", 1}, {"bid", 6001}, {"level_max", 60}}}}}}}}}}}}})
    {
    }
};

TEST_F(CardWithoutLevel, TheLevelLineStaysEmptyWithoutALevel)
{
    CardDetailCtrl& detail = openFromTeamPage();
    // The button itself is still drawn; only its text is blank.
    ASSERT_NE(detail.sjbt, nullptr);
    EXPECT_EQ(detail.btLevelLabel->getString(), "");
    EXPECT_EQ(detail.tableView->numberOfCells(), 1u) << "no list: the top panel alone";
}

class CardTakeOff : public CardDetail {
protected:
    // Answers the take-off with ok 0 and a message. Without this route the same button succeeds,
    // as the last test shows.
    CardTakeOff()
        : CardDetail({{"routes",
                       {{{"path", "/card/do_off"},
                         {"params", {{"_sid", "2"}}},
                         {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "无法卸下"}}}}}}}}}}})
    {
    }
};

TEST_F(CardTakeOff, AFailedTakeOffKeepsThePage)
{
    CardDetailCtrl& detail = openWith({{"type", 3}, {"bid", 7011}}, Json{4, 2, 6, 5});
    // Measured with the page already open: an equal depth afterwards means it stayed, one less
    // means it was popped.
    const int depth = TabBarController::popCount();
    detail.onBarButton(5);
    ASSERT_TRUE(waitForRequests("/card/do_off", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "7011");
    app.advance(0.5);
    EXPECT_EQ(TabBarController::popCount(), depth);
    // Comparing addresses shows that it is the same page object and not a newly opened one.
    EXPECT_EQ(page(), &detail);
}

TEST_F(CardDetail, ASuccessfulTakeOffPopsThePage)
{
    CardDetailCtrl& detail = openWith({{"type", 3}, {"bid", 7011}}, Json{4, 2, 6, 5});
    const int depth = TabBarController::popCount();
    // A real tap here, where the failing case calls the handler, so the button's own wiring is
    // covered too.
    app.tap(*detail.getChildByName("buttonBar")->getChildByTag(5));
    ASSERT_TRUE(waitForRequests("/card/do_off", 1));
    app.advance(0.5);
    EXPECT_EQ(TabBarController::popCount(), depth - 1);
}

}  // namespace
