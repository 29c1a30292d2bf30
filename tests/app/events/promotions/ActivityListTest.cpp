// The promotion pages on the real main scene against the demo world: the home's
// top icon 4 opens them; the heights of the cell kinds, the page replies with and
// without a menu or a head title, the refresh after a cell's action, the faces'
// presses and the paths a cell may name.
#include "app/events/promotions/ActivityCellMager.h"
#include "app/events/promotions/ActivityList.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/face/FaceButton.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/CellButton.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "app/items/support/ItemsWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

// The extra JSON is merged into the demo world's setup, which lets a derived fixture replace the
// reply of a single page.
class Promotion : public itemstest::ItemsWorld {
protected:
    explicit Promotion(fakeserver::Json extra = fakeserver::Json()) : ItemsWorld(std::move(extra)) {}
    ActivityList& openPages()
    {
        open();
        // The count is taken before the tap, so the wait is for this tap's own request even if
        // pages were asked for earlier.
        const size_t asked = requestsTo("/activity/promotion");
        app.tap(*HomeCtrl::live()->topIcon(4));
        EXPECT_TRUE(waitForRequests("/activity/promotion", asked + 1));
        app.advance(0.2);
        auto* pages = dynamic_cast<ActivityList*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(pages, nullptr);
        return *pages;
    }
    // Scrolls the body so that cell `idx` stands at the top of the view, and returns it.
    static PromotionCell* showCell(ActivityList& pages, size_t idx)
    {
        engine::TableView& body = *pages.bodyTable();
        const float containerHeight = body.getContainerSize().height;
        // Cell offsets are measured from the container's bottom edge, so this turns one into the
        // distance from the container's top to the cell's top. For cell 2, under cells of 300 and
        // 185, it is 485.
        const float top = containerHeight - body.offsetFromIndex(idx).y -
                          pages.cellSizeForTable(body, idx).height;
        // The minimum offset shows the top of the content, and adding the distance scrolls down to
        // the cell. The cap at 0 is the bottom of the content; a cell near the end then stays
        // lower in the view.
        body.setContentOffset({0, std::min(0.f, body.minContainerOffset().y + top)});
        return dynamic_cast<PromotionCell*>(body.cellAtIndex(idx));
    }
    static const Json& longBody(ActivityList& pages, size_t idx) { return pages.page()["body"][idx]; }
    // The name belongs to a holder node that owns the real button, and taps must go to that
    // button. Null comes back when no holder has the name.
    static UIButton* buttonIn(PromotionCell& cell, const std::string& name)
    {
        auto* holder = dynamic_cast<CellButton*>(cell.content()->getChildByName(name));
        return holder ? holder->button.get() : nullptr;
    }
    static std::string headTitle(ActivityList& pages)
    {
        auto* title = pages.head()->content() ? pages.head()->content()->getChildByName("bannerTitle") : nullptr;
        return title ? static_cast<engine::Label*>(title)->getString() : std::string("<none>");
    }
    // The tap goes to the face inside the menu cell, not to the cell itself. The pause after the
    // request lets the reply redraw the page before the caller looks at it.
    void pressMenu(ActivityList& pages, size_t idx)
    {
        const size_t asked = requestsTo("/activity/promotion");
        auto* cell = pages.menuTable()->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr);
        app.tap(*cell->getChildByName("menuFace"));
        ASSERT_TRUE(waitForRequests("/activity/promotion", asked + 1));
        app.advance(0.2);
    }
};

TEST_F(Promotion, TheHeightsOfTheCellKinds)
{
    open();
    const Json row{{"no", 1}, {"nickname", "A"}};
    const Json longText(std::string(400, 'x'));
    struct Case {
        Json record;
        float height;
    };
    // Three ranking rows make type 7 taller by 540, from 110 to 650. An unlisted type and a record
    // without one both give 0, and a type sent as the text "3" counts as the number.
    const Case cases[]{
        {{{"type", 10}}, 300},
        {{{"type", 4}}, 185},
        {{{"type", 5}}, 185},
        {{{"type", 8}}, 185},
        {{{"type", 6}}, 185},
        {{{"type", 3}}, 180},
        {{{"type", 2}}, 300},
        {{{"type", 7}, {"content", Json::array({row, row, row})}}, 650},
        {{{"type", 7}}, 110},
        {{{"type", 1}, {"content", ""}}, 76},
        {{{"type", 9}}, 0},
        {Json::object(), 0},
        {{{"type", "3"}}, 180},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ActivityCellMager::getCellHeight(c.record, 750), c.height) << c.record.dump();
    const Json wrapped{{"type", 1}, {"content", longText}};
    EXPECT_GT(ActivityCellMager::getCellHeight(wrapped, 750), 76);
    // The same text wraps into more lines at 400 than at 750, so the height must be computed from
    // the width passed in.
    EXPECT_GT(ActivityCellMager::getCellHeight(wrapped, 400), ActivityCellMager::getCellHeight(wrapped, 750));

    // A type the table does not list gives a cell that draws nothing.
    auto empty = ActivityCellMager::createCell({}, {750, 0}, {}, Json{{"type", 9}});
    EXPECT_FALSE(empty->hasSetData());
}

TEST_F(Promotion, ABannerWithoutATitleColourKeepsTheColourItLastHad)
{
    open();
    auto banner = ActivityCellMager::createCell1({750, 280});
    // The title is looked up on each call because setData builds a new label; a pointer kept from
    // an earlier call would not show the current one. Alpha is dropped for the comparison.
    const auto colour = [&] {
        auto* title = static_cast<engine::Label*>(banner->content()->getChildByName("bannerTitle"));
        const engine::Color4B text = title->getTextColor();
        return engine::Color3B{text.r, text.g, text.b};
    };
    banner->setData(Json{{"title", "A"}});
    EXPECT_EQ(colour(), (engine::Color3B{255, 255, 0}));
    banner->setData(Json{{"title", "B"}, {"title_color", "FF0000"}});
    EXPECT_EQ(colour(), (engine::Color3B{255, 0, 0}));
    // Without title_color the banner stays red and does not fall back to the yellow it began with,
    // so the colour is state of the cell. Code that reuses a banner for another record must expect
    // this.
    banner->setData(Json{{"title", "C"}});
    EXPECT_EQ(colour(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(banner->content()->getChildrenCount(), 2u) << "the old title and shadow are gone";
}

// The third page's menu item and head title far longer than their slots.
fakeserver::Json longPageTitles()
{
    using fakeserver::Json;
    const Json item{{"face", {{"type", 9}, {"ico", 1001}, {"sort", 3}}}, {"title", std::string(8000, 'M')},
                    {"parms", {{"page", 1}}}};
    const Json data{{"menu", Json::array({item})}, {"head", {{"title", std::string(8000, 'H')}}}, {"body", Json::array()}};
    // The route matches only the request for page "3", so the pages still open with the demo menu,
    // whose third item leads here.
    const Json route{{"path", "/activity/promotion"}, {"params", {{"page", "3"}}},
                     {"reply", {{"body", {{"ok", 1}, {"data", data}}}}}};
    return {{"routes", Json::array({route})}};
}

class PromotionLongTitles : public Promotion {
protected:
    PromotionLongTitles() : Promotion(longPageTitles()) {}
};

TEST_F(PromotionLongTitles, TheMenuAndHeadTitlesAreCutToTheirSlots)
{
    ActivityList& pages = openPages();
    pressMenu(pages, 2);
    EXPECT_EQ(headTitle(pages), std::string(display::kNameChars - 1, 'H') + "\u2026");
    // The reply replaced the three items with its single one, so the long title is at index 0 and
    // not at the pressed index 2.
    auto* cell = pages.menuTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* title = dynamic_cast<engine::Label*>(cell->getChildByName("menuTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), std::string(display::kNameChars - 1, 'M') + "\u2026");
}

TEST_F(Promotion, TheTopIconOpensThePagesWithTheMenuTheHeadAndEveryKind)
{
    ActivityList& pages = openPages();
    // The first request names no page and leaves the choice to the server, whose reply selects the
    // first menu item.
    EXPECT_EQ(param(apptest::lastTo(app, "/activity/promotion"), "page"), "<none>");
    ASSERT_EQ(pages.menuTable()->numberOfCells(), 3u);
    EXPECT_NE(pages.menuTable()->cellAtIndex(1)->getChildByName("menuBadge"), nullptr);
    EXPECT_EQ(pages.menuTable()->cellAtIndex(0)->getChildByName("menuBadge"), nullptr);
    EXPECT_TRUE(pages.menuTable()->cellAtIndex(0)->getChildByName("chooseFrame")->isVisible());
    EXPECT_EQ(headTitle(pages), "新春庆典");

    engine::TableView& body = *pages.bodyTable();
    ASSERT_EQ(body.numberOfCells(), 10u);
    // The text box has no fixed height. It depends on how its text wraps in the body's width, so
    // the expected value is computed and only bounded here to show that it is a single line.
    const float textBox = ActivityCellMager::cell6Height(longBody(pages, 6), body.getViewSize().width);
    EXPECT_LT(textBox, 150) << "one line";
    const float heights[]{300, 185, 185, 185, 180, 650, textBox, 300, 185, 0};
    // One child name for each cell, which proves that the cell of the right kind was built and
    // filled. The last cell has height 0 and nothing to look for, so its entry is null and the
    // loop skips it.
    const char* marks[]{"bannerTitle", "award2", "exchangeArrow", "exchange1", "rowButton3",
                        "rankRow3", "boxText", "boxRichText", "award1", nullptr};
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(pages.cellSizeForTable(body, i).height, heights[i]);
        if (!marks[i])
            continue;
        PromotionCell* cell = showCell(pages, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(engine::NodeQuery::findByName(*cell, marks[i]), nullptr) << marks[i];
    }
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(Promotion, MenuPressesKeepTheItemsTheSelectionAndTheHeadAsTheRepliesSay)
{
    ActivityList& pages = openPages();
    // Only the address is kept, for comparison. A page with its own background must put in a new
    // node, so the old pointer must no longer match.
    const engine::Node* background = pages.getChildByName("activitybgImg");
    ASSERT_NE(background, nullptr);

    // Page 2: no menu, a head with a background and no title.
    pressMenu(pages, 1);
    EXPECT_EQ(param(apptest::lastTo(app, "/activity/promotion"), "page"), "2");
    // A reply without a menu keeps the three items, and a head without a title keeps the previous
    // one; what a reply leaves out is not cleared.
    EXPECT_EQ(pages.menuItems().size(), 3u);
    EXPECT_EQ(pages.selectedIndex(), 1u);
    EXPECT_TRUE(pages.menuTable()->cellAtIndex(1)->getChildByName("chooseFrame")->isVisible());
    EXPECT_FALSE(pages.menuTable()->cellAtIndex(0)->getChildByName("chooseFrame")->isVisible());
    EXPECT_EQ(headTitle(pages), "新春庆典");
    EXPECT_NE(pages.getChildByName("activitybgImg"), background);
    EXPECT_EQ(pages.bodyTable()->numberOfCells(), 2u);

    // Page 3: a shorter menu; the selected index stays.
    pressMenu(pages, 2);
    EXPECT_EQ(pages.menuItems().size(), 1u);
    // The index may now lie past the end of the menu, 2 with a single item, so the menu must not
    // be read at the selected index without a check.
    EXPECT_EQ(pages.selectedIndex(), 2u);
    EXPECT_EQ(headTitle(pages), "充值返利");
    EXPECT_EQ(pages.parameters(), (Json{{"page", 3}}));
}

// Three buttons of one row cover three outcomes: a reply that only asks for a refresh, a path that
// is refused before sending, and a reply that brings the new body itself. The request counts run
// on through all three.
TEST_F(Promotion, ACellsActionRefreshesTheBodyInPlaceAndARefusedPathSendsNothing)
{
    ActivityList& pages = openPages();
    PromotionCell* row = showCell(pages, 4);
    ASSERT_NE(row, nullptr);
    engine::TableView& body = *pages.bodyTable();

    // A bare refresh asks for the page again with the parameters in use, at the same offset.
    const float offset = body.getContentOffset().y;
    const size_t pagesAsked = requestsTo("/activity/promotion");
    app.tap(*buttonIn(*row, "rowButton2"));
    ASSERT_TRUE(waitForRequests("/activity/promotion", pagesAsked + 1));
    app.advance(0.2);
    EXPECT_EQ(param(apptest::lastTo(app, "/activity/promotion_do"), "op"), "again");
    EXPECT_FLOAT_EQ(body.getContentOffset().y, offset);

    // A path that is neither literal nor an entry is not sent.
    row = showCell(pages, 4);
    const size_t before = app.requests().size();
    app.tap(*buttonIn(*row, "rowButton3"));
    app.advance(0.5);
    EXPECT_EQ(app.requests().size(), before);

    // A refresh with a body replaces the body in place; the menu and background stay.
    row = showCell(pages, 4);
    const engine::Node* background = pages.getChildByName("activitybgImg");
    app.tap(*buttonIn(*row, "rowButton1"));
    // The second request to this path: rowButton2 sent the first and rowButton3 sent none.
    ASSERT_TRUE(waitForRequests("/activity/promotion_do", 2));
    app.advance(0.2);
    EXPECT_EQ(body.numberOfCells(), 4u);
    EXPECT_EQ(headTitle(pages), "已领取");
    EXPECT_EQ(pages.menuItems().size(), 3u);
    EXPECT_EQ(pages.getChildByName("activitybgImg"), background);
    // The count has not moved since the bare refresh, because a reply with a body makes another
    // request for the page needless.
    EXPECT_EQ(requestsTo("/activity/promotion"), pagesAsked + 1);
}

// Replies go straight to the callback, without a tap. A body is used only when refresh is set, so
// the same shorter body is ignored in the first two cases. The text "1" counts as set, just as the
// number does.
TEST_F(Promotion, TheRefreshRepliesKeepTheOffsetRaisedByAShrink)
{
    ActivityList& pages = openPages();
    engine::TableView& body = *pages.bodyTable();
    // A copy is needed, since the page's own body is replaced during the loop while this one
    // restores it.
    const Json longBody = pages.page()["body"];
    // Keeps cells 0, 1, 5, 6 and 7. The dropped ones, 2, 3, 4, 8 and 9, have the heights 185, 185,
    // 180, 185 and 0, or 735 in all.
    Json shorter = Json::array({longBody[0], longBody[1], longBody[5], longBody[6], longBody[7]});

    struct Case {
        const char* name;
        Json reply;
        bool redraws;
        bool asks;
    };
    const Case cases[]{
        {"no refresh", Json{{"body", shorter}}, false, false},
        {"refresh false", Json{{"refresh", false}, {"body", shorter}}, false, false},
        {"no reply", Json(), false, false},
        {"refresh with body", Json{{"refresh", 1}, {"body", shorter}}, true, false},
        {"refresh alone", Json{{"refresh", "1"}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the ten cells back, so that each case starts from the same body whatever the case
        // before it did.
        pages.requestFinishAlertCallback(Json{{"refresh", 1}, {"body", longBody}}, "/x");
        body.setContentOffset({0, body.minContainerOffset().y + 300});
        const float offset = body.getContentOffset().y;
        const float height = body.getContainerSize().height;
        const size_t asked = requestsTo("/activity/promotion");
        pages.requestFinishAlertCallback(c.reply, "/activity/promotion_do");
        if (c.redraws) {
            EXPECT_EQ(body.numberOfCells(), 5u);
            const float shrink = height - body.getContainerSize().height;
            EXPECT_GT(shrink, 0);
            // Offsets count from the bottom, so the same place under the top needs a higher offset
            // once the content is shorter. The body stood 300 above its minimum; when the content
            // loses 735, the minimum rises by 735, and raising the offset equally leaves it 300
            // above.
            EXPECT_FLOAT_EQ(body.getContentOffset().y, offset + shrink);
        } else {
            EXPECT_EQ(body.numberOfCells(), 10u);
        }
        if (c.asks)
            EXPECT_TRUE(waitForRequests("/activity/promotion", asked + 1));
        app.advance(0.3);
        // The count is exact in both directions: a bare refresh asks once, and a reply that brings
        // its body, or is ignored, asks for nothing.
        EXPECT_EQ(requestsTo("/activity/promotion"), asked + (c.asks ? 1 : 0));
    }
}

TEST_F(Promotion, ACustomFaceAsksForThePreviewAndAPlainOneOpensTheTooltip)
{
    ActivityList& pages = openPages();
    PromotionCell* exchange = showCell(pages, 2);
    ASSERT_NE(exchange, nullptr);
    auto* custom = dynamic_cast<FaceButton*>(exchange->content()->getChildByName("exchange1"));
    ASSERT_NE(custom, nullptr);
    app.tap(*custom);
    ASSERT_TRUE(waitForRequests("/bag/custom_ui", 1));
    EXPECT_EQ(pages.getChildByName("faceTips"), nullptr);
    app.advance(0.3);

    auto* plain = dynamic_cast<FaceButton*>(exchange->content()->getChildByName("stuff1"));
    ASSERT_NE(plain, nullptr);
    const size_t previews = requestsTo("/bag/custom_ui");
    // The press is reported to the pages directly, without a tap. The face itself is passed along,
    // so the handler can tell a plain one from a custom one.
    pages.onCellEvent(5, *plain, ActivityCellMager::kFacePressed);
    EXPECT_NE(pages.getChildByName("faceTips"), nullptr);
    app.advance(0.3);
    // The tooltip must not also fetch a preview, so the count stays where the custom face left it.
    EXPECT_EQ(requestsTo("/bag/custom_ui"), previews);
}

}  // namespace
