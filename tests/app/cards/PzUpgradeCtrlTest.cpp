// The quality screen on the real main scene against the demo world: the two paths,
// what a raise rewrites, a card without a path, and the events on leaving.
#include "app/cards/UpgradePzCell.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/LangCN.h"
#include "engine/label/Label.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"
#include "app/cards/support/GrowthWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using apptest::param;

// Opens the quality screen on one fixed card, type 1 and bid 6001, the values the request checks
// below expect. Extra routes passed to the constructor go on to the world, which lets a derived
// fixture change the replies for that card.
class Quality : public cardtest::GrowthWorld {
protected:
    explicit Quality(fakeserver::Json extra = fakeserver::Json()) : GrowthWorld(std::move(extra)) {}
    PzUpgradeCtrl* open()
    {
        return pushGrowth<PzUpgradeCtrl>(screen::PzUpgradeCtrl, {{"type", 1}, {"bid", 6001}, {"name", "Aria"}},
                                         "/card/upapt_info");
    }
    [[nodiscard]] static std::string text(const engine::Node* node)
    {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label ? label->getString() : "<none>";
    }
};

// The four things are the quality line, the first stat and the two prices. Name and maximum are
// read before the first raise and compared after each one, which shows that the raise leaves them
// alone.
TEST_F(Quality, EachPathSendsItsUpTypeAndARaiseRewritesOnlyTheFourThings)
{
    PzUpgradeCtrl* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->pzLabel->getString(), langCN("langCN1001125") + "11");
    const std::string name = text(screen->contentView->getChildByName("nameLabel"));
    const std::string maximum = text(screen->contentView->getChildByName("aptMaxLabel"));

    struct Case {
        const char* button;
        const char* upType;
        const char* apt;
        const char* firstStat;
        const char* left;
        const char* right;
    };
    // The rows build on each other: quality starts at 11, the left raise brings 12 and the right
    // one 13. Either button rewrites both prices, so the right raise also moves the left price
    // from 12000 to 14000.
    const Case cases[]{{"leftButton", "1", "12", "3100", "12000", "120"}, {"rightButton", "2", "13", "3300", "14000", "150"}};
    size_t raises = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = dynamic_cast<UIButton*>(screen->contentView->getChildByName(c.button));
        ASSERT_NE(button, nullptr);
        app.tap(*button);
        // The wait is for the running total, 1 for the first row and 2 for the second, hence the
        // increment inside the call.
        ASSERT_TRUE(waitForRequests("/card/do_upapt", ++raises));
        const auto body = last("/card/do_upapt");
        EXPECT_EQ(param(body, "up_type"), c.upType);
        EXPECT_EQ(param(body, "bid"), "6001");
        EXPECT_EQ(param(body, "type"), "1");
        EXPECT_EQ(screen->pzLabel->getString(), langCN("langCN1001125") + c.apt);
        EXPECT_EQ(screen->valueLabels().front()->getString(), c.firstStat);
        EXPECT_EQ(screen->leftMoneyNode->valueLabel->getString(), c.left);
        EXPECT_EQ(screen->rightMoneyNode->valueLabel->getString(), c.right);
        EXPECT_EQ(text(screen->contentView->getChildByName("nameLabel")), name);
        EXPECT_EQ(text(screen->contentView->getChildByName("aptMaxLabel")), maximum);
    }
    // Two raises have succeeded by now and nothing has been sent. The events come once, on
    // leaving, and not once for each raise.
    EXPECT_TRUE(events.empty());
    TabBarController::popCtrl();
    app.advance(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
}

// A card whose info has no left path, and whose raise is refused.
class QualityWithoutLeft : public Quality {
protected:
    // The info reply has a "right" block but no "left" one, and its quality is 3. The second route
    // refuses a raise with up_type 1, the value the left button sends, so the button can still be
    // tapped on the path that is missing.
    QualityWithoutLeft()
        : Quality(fakeserver::Json::parse(R"({"routes": [
              {"path": "/card/upapt_info", "params": {"bid": "6001"}, "reply": {"body": {"ok": 1, "data": {"card_info":
                  {"type": 1, "bid": 6001, "apt": 3, "base": [{"title": "a", "content": "1"}],
                   "right": {"title": "R", "money": {"num": 9}}}}}}},
              {"path": "/card/do_upapt", "params": {"bid": "6001", "up_type": "1"}, "reply": {"body": {"ok": 0, "msg": "no"}}}]})"))
    {
    }
};

TEST_F(QualityWithoutLeft, AMissingPathShowsEmptyTextsAndARefusedRaiseSendsNoEvents)
{
    PzUpgradeCtrl* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->contentView->getChildByName("leftTitle")), "");
    EXPECT_EQ(text(screen->contentView->getChildByName("leftInfo")), "");
    EXPECT_EQ(screen->leftMoneyNode->valueLabel->getString(), "");
    EXPECT_EQ(screen->rightMoneyNode->valueLabel->getString(), "9");
    app.tap(*dynamic_cast<UIButton*>(screen->contentView->getChildByName("leftButton")));
    ASSERT_TRUE(waitForRequests("/card/do_upapt", 1));
    EXPECT_EQ(screen->pzLabel->getString(), langCN("langCN1001125") + "3") << "a refusal changes nothing";
    TabBarController::popCtrl();
    app.advance(0.3);
    // The events depend on a raise that succeeded, not on the visit: leaving after a refusal sends
    // none.
    EXPECT_TRUE(events.empty());
}

// Positions count upwards from the cell's bottom, so a panel's y plus its height is its upper
// edge. In a cell 300 high that edge must be at 300 - 20 = 280 for both panels.
TEST(UpgradePzCellTest, HangsTwoPanelsTwentyBelowItsTop)
{
    auto cell = UpgradePzCell::create({600, 300});
    for (const char* name : {"panel1", "panel2"}) {
        const engine::Node* panel = cell->getChildByName(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->getContentSize(), UpgradePzCell::kPanelSize);
        EXPECT_EQ(panel->getPosition().y + UpgradePzCell::kPanelSize.height, 280) << name;
    }
}

}  // namespace
