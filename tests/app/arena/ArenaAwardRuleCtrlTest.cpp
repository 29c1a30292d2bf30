// The arena's reward tiers: the defaults, a reply without rows, the faces of a
// row in one line, and a face's tooltip at the right edge.
#include "ArenaWorld.h"

#include "app/arena/ArenaAwardCell.h"
#include "app/arena/ArenaAwardRuleCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace arenatest {
namespace {

Json award(int i)
{
    return {{"type", 6}, {"ico", 1}, {"sort", 2}, {"name", "A" + std::to_string(i)}, {"num", i}};
}

class ArenaAwardRuleCtrlTest : public ArenaWorld {
protected:
    // Creates the screen by name through the registry, as a Request of 700 by 1000, and presents
    // it in the frame. It settles before returning, so the tests find the served reply already
    // applied.
    std::shared_ptr<ArenaAwardRuleCtrl> open(const Json& args)
    {
        ScreenRegistry::Request request{engine::Size{700, 1000}, args};
        auto rules = std::dynamic_pointer_cast<ArenaAwardRuleCtrl>(
            m_app.context().screens().create(screen::ArenaAwardRuleCtrl, request));
        EXPECT_NE(rules, nullptr);
        m_frame->presenModelViewCtrl(rules);
        settle();
        return rules;
    }
};

TEST_F(ArenaAwardRuleCtrlTest, DefaultsAndAReplyWithoutRows)
{
    // Each reply lacks what the other has: the first brings a notice but no list, the second a
    // list but no notice. So 0 cells go with a filled foot label, and 1 cell with an empty one.
    serve(Json::array({route("/arena/award_rank_list", {{"notice", "Sent at 22:00"}}),
                       route("/other/awards", {{"list", Json::array({{{"title", "T"}}})}})}));
    auto rules = open(Json::object());
    EXPECT_EQ(rules->path(), "award_rank_list");
    EXPECT_EQ(rules->title(), langCN("langCN1001017"));
    EXPECT_NE(engine::NodeQuery::findByText(*rules, langCN("langCN1001017")), nullptr);
    EXPECT_EQ(sent("/arena/award_rank_list").size(), 1u);
    EXPECT_EQ(rules->tableView()->numberOfCells(), 0u);
    EXPECT_EQ(rules->footLabel()->getString(), "Sent at 22:00");

    auto other = open(Json{{"path", "/other/awards"}});
    EXPECT_EQ(other->title(), langCN("langCN1001017")) << "a path without a title";
    EXPECT_EQ(other->tableView()->numberOfCells(), 1u);
    EXPECT_EQ(other->footLabel()->getString(), "");
}

TEST_F(ArenaAwardRuleCtrlTest, FacesStandInOneLineAndATipAtTheRightEdgeMovesLeft)
{
    Json many = Json::array();
    for (int i = 1; i <= 7; ++i)
        many.push_back(award(i));
    // Index 6 is the seventh reward, A7, whose name is replaced by one far too long for its slot.
    many[6]["name"] = std::string(8000, 'N');
    // Three tiers: a full one, one with an empty award list and no title, and one with only an
    // overlong title.
    serve(Json::array({route("/arena/award_rank_list",
                             {{"list", Json::array({{{"title", "Place 1"}, {"award", many}}, {{"award", Json::array()}},
                                                    {{"title", std::string(8000, 'T')}}})}})}));
    auto rules = open(Json::object());
    auto* first = dynamic_cast<ArenaAwardCell*>(rules->tableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->titleLabel()->getString(), "Place 1");
    const auto& items = first->awardInfo()->getChildren();
    ASSERT_EQ(items.size(), 7u);
    for (size_t i = 0; i < items.size(); ++i) {
        // Steps of 135 from 10: the faces' items stand at 10, 145, 280 and so on up to 820. The
        // last is past the 700 of the request, so an unchanged y of 38 shows that the line does
        // not wrap.
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), 10 + 135 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), 38);
    }
    auto* second = dynamic_cast<ArenaAwardCell*>(rules->tableView()->cellAtIndex(1));
    EXPECT_EQ(second->titleLabel()->getString(), "");
    EXPECT_TRUE(second->awardInfo()->getChildren().empty());
    // A long tier title and a long reward name are cut to their slots.
    auto* third = dynamic_cast<ArenaAwardCell*>(rules->tableView()->cellAtIndex(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->titleLabel()->getString(), std::string(display::kNameChars - 1, 'T') + "\u2026");
    auto* longName = dynamic_cast<engine::Label*>(items[6]->getChildByName("awardName"));
    ASSERT_NE(longName, nullptr);
    EXPECT_EQ(longName->getString(), std::string(display::kNameChars - 1, 'N') + "\u2026");

    // The fifth face lies near the right edge: its tip's board goes to its left.
    auto* face = dynamic_cast<UIButton*>(items[4]->getChildByName("awardFace"));
    ASSERT_NE(face, nullptr);
    rules->showTip(*face);
    auto* tip = dynamic_cast<PropsDetialView*>(rules->getChildByName("awardTip"));
    ASSERT_NE(tip, nullptr);
    // A position is in the parent's coordinates, so the parent converts it to world space before
    // the table view takes it into its own.
    const engine::Vec2 at = rules->tableView()->convertToNodeSpace(
        face->getParent()->convertToWorldSpace(face->getPosition()));
    const float right = at.x + face->getContentSize().width;
    const float boardWidth = tip->backBoard->getContentSize().width;
    // If the board fitted on the right, the tip would have no reason to move and the next check
    // would test the wrong case. With a right edge at 640, a board of 300 and a width of 700, 940
    // is too far, and the board goes to 340.
    ASSERT_GT(right + boardWidth, tip->cSize.width) << "the case needs a face near the edge";
    EXPECT_FLOAT_EQ(tip->backBoard->getPositionX(), right - boardWidth);
    // The tip shares the table view's origin, which is why an x measured in the table's space can
    // be compared with the board's x.
    EXPECT_EQ(tip->getPosition(), rules->tableView()->getPosition());
}

}  // namespace
}  // namespace arenatest
