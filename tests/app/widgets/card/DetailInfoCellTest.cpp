// The detail page's section cell: each kind's row height against the body it
// draws, the type-5 body's rows, strip and training button, the title plate
// and the class-wide hide-training flag.
#include "app/core/state/AppGlobals.h"
#include "app/team/support/TeamWorld.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr engine::Size kView{750, 900};

// A skill section with `rows` entries in "data". With `strip` it also gets "data2", whose two
// faces bring the strip with its caption, line and training button; without "data2" none of these
// are drawn.
Json type5(int rows, bool strip)
{
    Json section{{"type", 5}, {"title", "技能"}, {"data", Json::array()}};
    for (int i = 0; i < rows; ++i)
        section["data"].push_back({{"type", 20}, {"ico", 1}, {"sort", 2}, {"title", "技能" + std::to_string(i + 1)},
                                   {"name", "Lv.1"}, {"content", "对前排敌人造成伤害。"}});
    if (strip)
        section["data2"] = Json::array({{{"type", 20}, {"ico", 1}, {"name", "斩"}}, {{"type", 3}, {"ico", 101}}});
    return section;
}

class SectionCell : public teamtest::TeamWorld {
protected:
    SectionCell() : TeamWorld({750, 1334}, false) {}

    // A cell of the view's width drawing `section`, as the page makes it.
    std::shared_ptr<DetailInfoCell> draw(const Json& section, int hideTraining = 0)
    {
        auto cell = DetailInfoCell::create({kView.width, 120}, {}, hideTraining);
        // The title goes in before the body, so the plate is drawn with the final text in its
        // label.
        cell->titleLabel->setString(readString(section, "title"));
        cell->setContentLabelData(section, {}, {});
        return cell;
    }
    // How high the drawn section stands: the panel from 30 units up and half the plate above it.
    static float drawnHeight(const DetailInfoCell& cell)
    {
        // With a panel 200 high and a plate 40 high this gives 30 + 200 + 20 = 250.
        return 30 + cell.bottomScaleBg->getContentSize().height + cell.cardInfo->getContentSize().height / 2;
    }
};

// getCellHeight is static and works from the JSON alone, while draw() builds the real nodes. The
// two must agree, or a row would be given more or less room than its body takes.
TEST_F(SectionCell, EachKindsRowHeightIsTheBodyItDraws)
{
    const Json faces = Json::array({{{"type", 1}, {"ico", 205}, {"name", "森林射手"}, {"info", "已激活"}}});
    const Json block = Json::array({{{"title", "生命："}, {"content", "3000"}}, {{"title", "物攻："}, {"content", "500"}}});
    // The cases pick inputs that change the height: text long enough to wrap, a long entry beside
    // a short one in type 3, and type 4 with and without its second block.
    const Json sections[]{
        {{"type", 1}, {"title", "属性"}, {"data", block}},
        {{"type", 2}, {"title", "简介"}, {"content", std::string(300, 'a')}},
        {{"type", 3}, {"title", "重生"},
         {"data", {{{"face", {{"type", 20}, {"ico", 1}}}, {"title", "斩"}, {"content", std::string(400, 'b')}},
                   {{"face", {{"type", 20}, {"ico", 2}}}, {"title", "守"}, {"content", "短"}}}}},
        {{"type", 4}, {"title", "缘分"}, {"data", faces}, {"data2", block}},
        {{"type", 4}, {"title", "缘分"}, {"data", faces}},
    };
    for (const Json& section : sections) {
        SCOPED_TRACE(section.dump().substr(0, 60));
        const auto cell = draw(section);
        EXPECT_FLOAT_EQ(DetailInfoCell::getCellHeight(section, kView), drawnHeight(*cell));
        EXPECT_GT(cell->desNode->getContentSize().height, 0);
    }
    // Type 5 is measured 40 units narrower than it is drawn: its row is at least 24 taller.
    const Json skills = type5(3, true);
    // The narrower measuring width can only wrap the text earlier, so the row may come out taller
    // than the body but never shorter. That is why this is a lower bound and not an equality.
    EXPECT_GE(DetailInfoCell::getCellHeight(skills, kView), drawnHeight(*draw(skills)) + 24);
    // Any other kind, or none: 120 high with an empty body.
    for (const Json& other : {Json{{"type", 9}, {"title", "?"}}, Json{{"title", "无"}}}) {
        // 120 is the fixed height for a section whose type is unknown or absent.
        EXPECT_FLOAT_EQ(DetailInfoCell::getCellHeight(other, kView), 120);
        EXPECT_FLOAT_EQ(draw(other)->desNode->getContentSize().height, 0);
    }
}

TEST_F(SectionCell, AType5BodyDrawsEveryRowTopDownWithLinesBetweenThem)
{
    Json section = type5(5, true);
    section["data"][2]["title"] = std::string(8000, 'T');   // a title and a name far longer than their row
    section["data"][2]["name"] = std::string(8000, 'N');
    const auto cell = draw(section);
    engine::Node& body = *cell->desNode;
    const auto shown = [&](const char* row, const char* part) {
        // Gives "(none)" when the part is missing or is not a label, so a failed check prints
        // something readable. The row itself has to exist.
        auto* label = dynamic_cast<engine::Label*>(body.getChildByName(row)->getChildByName(part));
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_EQ(shown("row1", "rowTitle"), "技能1");
    // A title of 8000 letters is cut to kNameChars - 1 of them plus an ellipsis; the name in the
    // same row is cut by the same rule.
    EXPECT_EQ(shown("row3", "rowTitle"), std::string(display::kNameChars - 1, 'T') + "\u2026");
    EXPECT_EQ(shown("row3", "rowName"), std::string(display::kNameChars - 1, 'N') + "\u2026");
    int lines = 0;
    // Starts just over the body's top so that the first row passes the strict comparison even if
    // it stands right at the top edge.
    float above = body.getContentSize().height + 1;
    for (int i = 1; i <= 5; ++i) {
        const engine::Node* row = body.getChildByName("row" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_LT(row->getPosition().y, above) << "row " << i << " stands below the one before";
        above = row->getPosition().y;
        // The comparison adds 1 for a row that has a line under it and 0 for one that has none.
        lines += row->getChildByName("rowLine") != nullptr;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(body.getChildByName("row5")->getChildByName("rowLine"), nullptr) << "the lowest row has none";
    EXPECT_GT(body.getChildByName("row5")->getPosition().y, 0) << "the strip lies below the rows";
    for (const char* part : {"skillFace1", "skillFace2", "stripCaption", "stripLine", "trainButton"})
        EXPECT_NE(body.getChildByName(part), nullptr) << part;
}

TEST_F(SectionCell, AType5BodyWithoutAStripStartsItsRowsAtItsFoot)
{
    const auto cell = draw(type5(2, false));
    engine::Node& body = *cell->desNode;
    for (const char* part : {"skillFace1", "stripCaption", "stripLine", "trainButton"})
        EXPECT_EQ(body.getChildByName(part), nullptr) << part;
    // Rows are stacked from the foot of the body upwards, so without a strip the lowest of the two
    // rows stands at exactly 0.
    EXPECT_FLOAT_EQ(body.getChildByName("row2")->getPosition().y, 0);
}

// Up to a title of 184 units the plate keeps its width of 194; beyond that it is the title plus
// 20. The width therefore jumps at the limit: 184 gives 194, but 185 gives 205.
TEST_F(SectionCell, ThePlateWidensOnlyPastA184UnitTitle)
{
    // Titles of the width asked for, from a label of the same style.
    const auto widthOf = [this](const std::string& text) {
        const auto cell = draw({{"type", 2}, {"title", text}});
        return cell->titleLabel->getContentSize().width;
    };
    std::string narrow = "a", wide;
    // Adds one letter at a time and stops when the next would pass 184. `narrow` is then the
    // longest title that still fits and `wide`, one letter more, the shortest that does not.
    // Measuring this way keeps the test free of any font's letter widths.
    while (widthOf(narrow + "a") <= 184)
        narrow += "a";
    wide = narrow + "a";
    ASSERT_LE(widthOf(narrow), 184);
    ASSERT_GT(widthOf(wide), 184);
    const auto atLimit = draw({{"type", 2}, {"title", narrow}});
    EXPECT_FLOAT_EQ(atLimit->cardInfo->getContentSize().width, 194);
    const auto past = draw({{"type", 2}, {"title", wide}});
    EXPECT_FLOAT_EQ(past->cardInfo->getContentSize().width, past->titleLabel->getContentSize().width + 20);
    // The plate begins at x 40 and the title sits at its middle. For a title of 190 the plate is
    // 210 wide and the title stands at 40 + 105 = 145.
    EXPECT_FLOAT_EQ(past->titleLabel->getPosition().x, 40 + past->cardInfo->getContentSize().width / 2);
}

// The hide flag belongs to the class and not to a cell: each construction overwrites it, and a
// body reads it at the moment it is built. A cell can thus change its button because of another
// cell.
TEST_F(SectionCell, TheLastCellConstructedAnywhereDecidesTheTrainingButton)
{
    const auto hidden = draw(type5(1, true), 1);
    EXPECT_FALSE(hidden->desNode->getChildByName("trainButton")->isVisible());
    // A cell made elsewhere with flag 0: bodies built after it show the button again.
    DetailInfoCell::create({kView.width, 120}, {}, 0);
    // The same cell that hid its button draws its body again and now shows it, though nothing was
    // set on the cell itself.
    hidden->setContentLabelData(type5(1, true), {}, {});
    EXPECT_TRUE(hidden->desNode->getChildByName("trainButton")->isVisible());
    DetailInfoCell::create({kView.width, 120}, {}, 1);
    // draw() constructs a cell of its own with flag 0, which overrides the 1 left by the line
    // before.
    const auto shown = draw(type5(1, true), 0);
    EXPECT_TRUE(shown->desNode->getChildByName("trainButton")->isVisible());
    gameState().modules().replace("DetailInfoCell");
    EXPECT_EQ(DetailInfoCell::hideTraining(), 0);
}

TEST_F(SectionCell, TheCornerButtonFollowsBtn)
{
    const auto cell = DetailInfoCell::create({kView.width, 120}, {}, 0);
    cell->setContentLabelData({{"type", 2}, {"content", "x"}, {"btn", 1}}, {}, [](int) {});
    ASSERT_NE(cell->refreshBtn, nullptr);
    EXPECT_EQ(cell->refreshBtn->getTag(), 1);
    // The same cell gets a second section, so the button made for the first has to go from both
    // the field and the content view.
    cell->setContentLabelData({{"type", 2}, {"content", "x"}, {"btn", 2}}, {}, {});
    EXPECT_EQ(cell->refreshBtn, nullptr);
    EXPECT_EQ(cell->contentView->getChildByName("refreshBtn"), nullptr);
}

}  // namespace
