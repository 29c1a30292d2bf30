// The goods row: what each setter draws and clears, the greyed buy button, and
// the sale counter's tap and hold.
#include "app/widgets/shop/MallTypeCell.h"

#include "app/core/state/LangCN.h"
#include "app/shops/support/MallWorld.h"
#include "app/widgets/support/WithTestApp.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/TitledPicture.h"
#include "quillkit/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts one goods row in the widget fixture's scene, where the tests fill it through its setters
// and touch it through the harness. Callbacks write into taps, so an empty list means that no
// button fired.
class MallTypeCellTest : public apptest::WithTestApp<WidgetFixture> {
protected:
    MallTypeCellTest()
    {
        cell = MallTypeCell::create({710, 185});
        scene().addChild(cell);
    }

    [[nodiscard]] static bool showsText(engine::Node& node, const std::string& text)
    {
        return engine::NodeQuery::findByText(node, text) != nullptr;
    }
    // Used to show that setting a button again replaces the old one instead of adding a second.
    [[nodiscard]] static size_t countNamed(engine::Node& root, const std::string& name)
    {
        return engine::NodeQuery::findAll(root, [&name](const engine::Node& node) { return node.getName() == name; }).size();
    }

    std::shared_ptr<MallTypeCell> cell;
    std::vector<int> taps;
};

// Carries info beside tips and a level text beside the plain limit, so each test can see which one
// its setter picks.
const Json kRow = Json::parse(R"({"shop_id": 101, "name": "Potion", "info": "Restores stamina.", "tips": "unused",
    "face": {"type": 9, "ico": 1002, "sort": 2}, "money": {"type": 3, "num": 50}, "limit": "Today 3/3",
    "limit_level_txt": "Level 30"})");

TEST_F(MallTypeCellTest, GoodsDataDrawsTheRowAndTheNextRecordReplacesIt)
{
    // The first argument comes back as the button's tagIndex, 2 here; the 0 leaves the button
    // enabled, and the last value is its caption. The button is set before the data, and its
    // caption must survive setCellData.
    cell->setRightButton(2, [this](UIButton& b) { taps.push_back(b.tagIndex); }, 0, Json("Buy now"));
    cell->setCellData(kRow);
    EXPECT_EQ(cell->nameLabel()->getString(), "Potion");
    EXPECT_EQ(cell->descLabel()->getString(), "Restores stamina.");
    EXPECT_EQ(cell->limitLabel()->getString(), "Level 30");
    EXPECT_TRUE(showsText(*cell->priceNode(), "50"));
    EXPECT_NE(cell->faceButton(), nullptr);
    EXPECT_TRUE(showsText(*cell->rightButton(), "Buy now"));

    h().tap(*cell->rightButton());
    h().advance(0.2);
    EXPECT_EQ(taps, std::vector<int>{2});

    // The same row object draws another record: nothing of the first stays.
    cell->setRightButton(3, {}, 0);
    // This record has tips but no info, face or limit, so the description falls back to the tips,
    // the limit label empties and the face button disappears. The button above was set without a
    // caption and shows the default langCN1001319.
    cell->setCellData(Json::parse(R"({"name": "Chest", "tips": "Gold inside."})"));
    EXPECT_FALSE(showsText(*cell, "Potion"));
    EXPECT_EQ(cell->descLabel()->getString(), "Gold inside.");
    EXPECT_EQ(cell->limitLabel()->getString(), "");
    EXPECT_EQ(cell->faceButton(), nullptr);   // no face, no face button
    EXPECT_TRUE(showsText(*cell->rightButton(), langCN("langCN1001319")));
    EXPECT_EQ(countNamed(*cell, "buyButton"), 1u);
}

TEST_F(MallTypeCellTest, ADisabledRowHasAGreyButtonThatTakesNoTouches)
{
    // The third argument is 1 here, which greys the button and turns its touches off, whatever
    // callback it was given.
    cell->setRightButton(1, [this](UIButton& b) { taps.push_back(b.tagIndex); }, 1);
    cell->setCellData(kRow);
    ASSERT_NE(cell->rightButton(), nullptr);
    EXPECT_FALSE(cell->rightButton()->isTouchEnabled());
    // The grey may sit on the button itself or on its top display node, so either one satisfies
    // the check.
    EXPECT_TRUE(cell->rightButton()->isDisplayedGrey() || display::topNode(*cell->rightButton())->isDisplayedGrey());
    h().tap(*cell->rightButton());
    h().advance(0.2);
    EXPECT_TRUE(taps.empty());
}

TEST_F(MallTypeCellTest, BagRowsCarryTheirRecordAndRedraw)
{
    const Json item = Json::parse(R"({"bid": 9, "name": "Ore", "sort": 3, "num_format": "x12", "desc": "Forge stuff",
        "btn": {"btn_name": "Use", "btn_type": 2}, "money": {"type": 1, "num": 30}})");
    // The button takes the item's record as its data, so a handler can read bid from the button
    // alone, and cellOf leads from the button back to its row.
    cell->setRightButton_Bag(item, [this](UIButton&) { taps.push_back(1); });
    cell->setCellData_Bag(item, 1, {});
    ASSERT_NE(cell->rightButton(), nullptr);
    EXPECT_EQ(cell->rightButton()->data["bid"], 9);
    EXPECT_NE(cell->salePriceNode(), nullptr);
    EXPECT_TRUE(showsText(*cell, "x12"));
    EXPECT_EQ(MallTypeCell::cellOf(*cell->rightButton()), cell.get());

    // Only the name differs from the record drawn before, and updateData alone must bring the new
    // one to the label.
    Json changed = item;
    changed["name"] = "Refined ore";
    cell->updateData(changed);
    EXPECT_EQ(cell->nameLabel()->getString(), "Refined ore");

    // A record without `btn` gets no button.
    cell->setRightButton_Bag(Json::parse(R"({"name": "Plain"})"), {});
    EXPECT_EQ(cell->rightButton(), nullptr);
}

TEST_F(MallTypeCellTest, TheStarMarketButtonCarriesTheRowsIdentityAndItsFaceTheRecord)
{
    std::vector<Json> faces;
    cell->setRightButton_StartMarket(4, [this](UIButton& b) { taps.push_back(b.tagIndex); }, 0, Json("Swap"));
    // The face button carries the full record under cellData, while the buy button's data is cut
    // down to shop_id and type. kRow has no type, so that key stays in the data as an explicit
    // null.
    cell->setCellData_StarMarket(kRow, [&faces](UIButton& face) { faces.push_back(face.data["cellData"]); });
    EXPECT_EQ(cell->rightButton()->data, Json::parse(R"({"shop_id": 101, "type": null})"));
    EXPECT_EQ(cell->descLabel()->getString(), "Restores stamina.");   // no tips in the star market
    EXPECT_EQ(cell->limitLabel()->getString(), "Today 3/3");          // no level text either
    ASSERT_NE(cell->faceButton(), nullptr);
    h().tap(*cell->faceButton());
    h().advance(0.2);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0], kRow);   // the detail popup reads the row and its face
}

TEST_F(MallTypeCellTest, StarGoodsArePricedWithTheStarAndOtherCurrenciesWithTheirOwnIcon)
{
    struct Case {
        int type;
        const char* icon;
    };
    // Type 4 is expected to show the star just as 10 does, while 3 and 1 each show the icon with
    // their own number.
    const Case cases[] = {{10, "uiHome/ico_star.png"}, {3, "uiHome/ico_money_3.png"}, {1, "uiHome/ico_money_1.png"},
                          {4, "uiHome/ico_star.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Json row = kRow;
        row["money"] = Json{{"type", c.type}, {"num", 80}};
        cell->setCellData_StarMarket(row, {});
        EXPECT_TRUE(malltest::priceShows(*cell, c.icon));
        if (c.type == 10)
            EXPECT_FALSE(malltest::priceShows(*cell, "uiHome/ico_money_1.png")) << "never gold for stars";
        EXPECT_TRUE(showsText(*cell->priceNode(), "80"));
    }
    // The goods row keeps its own rule: the code it is given, not the money's type.
    Json row = kRow;
    row["money"] = Json{{"type", 10}, {"num", 80}};
    // The passed 8 decides the icon even though money.type is 10, a type that the star market
    // setter would draw as a star.
    cell->setCellData(row, 8);
    EXPECT_TRUE(malltest::priceShows(*cell, "uiHome/ico_money_8.png"));
}

// Adds the sale counter to the row. Its plus and minus buttons report to one callback, told apart
// by the type in the button's data: 1 for plus and 2 for minus.
class SaleCounter : public MallTypeCellTest {
protected:
    SaleCounter()
    {
        // kItem and steps are initialised before this body runs, although they are declared below
        // it, so both are ready for use here.
        cell->setRightButton_BagSale(kItem, [this](UIButton& button) { steps.push_back(button.data["type"].get<int>()); });
    }

    const Json kItem = Json::parse(R"({"bid": 4, "num": 80, "name": "Ore"})");
    std::vector<int> steps;
};

TEST_F(SaleCounter, ATapStepsOnceAndAHoldStepsEveryTwentiethOfASecond)
{
    EXPECT_EQ(cell->countLabel()->getString(), "0");   // no selectedSaleCount yet
    h().tap(*cell->plusButton());
    h().advance(0.3);
    EXPECT_EQ(steps, std::vector<int>{1});

    steps.clear();
    const engine::Rect box = cell->minusButton()->getBoundingBox();
    // The bounding box is in the parent's coordinates, so the parent, not the button, converts its
    // centre to the world point that press needs.
    const engine::Vec2 centre = cell->minusButton()->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    h().press(centre);
    h().advance(2.0);
    const size_t held = steps.size();
    // A step every 0.05 s would give 40 in 2 s. The range of 28 to 31 allows for a wait of about
    // half a second before the repeat begins: 1.5 / 0.05 = 30.
    EXPECT_GE(held, 28u);
    EXPECT_LE(held, 31u);
    h().release(centre);
    h().advance(0.5);
    EXPECT_EQ(steps.size(), held);   // the release of a long press is no step
    for (int type : steps)
        EXPECT_EQ(type, 2);

    // The number shown is whatever this call passes, here 7, with no regard to how many steps the
    // hold reported.
    cell->updateNumberCallback(Json(7));
    EXPECT_EQ(cell->countLabel()->getString(), "7");
}

TEST_F(SaleCounter, ARowRebuiltMidHoldStopsTheRepeat)
{
    const engine::Rect box = cell->plusButton()->getBoundingBox();
    const engine::Vec2 centre = cell->plusButton()->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    h().press(centre);
    h().advance(1.0);
    EXPECT_FALSE(steps.empty());
    // Rebuilds the counter while the finger is still down. The new callback is empty, so if steps
    // grew from here on, it could only be the old button's repeat still running.
    cell->setRightButton_BagSale(Json::parse(R"({"num": 3, "selectedSaleCount": 2})"), {});
    EXPECT_EQ(cell->countLabel()->getString(), "2");
    const size_t before = steps.size();
    h().advance(1.0);
    EXPECT_EQ(steps.size(), before);
    // Ends the touch that was begun on the replaced button, so the press does not stay open in the
    // harness.
    h().release(centre);
}

}  // namespace
