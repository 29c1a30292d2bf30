// The role-skin screen and the promotion cells drawn by the GL renderer with the
// build's stand-in art: the skin screen's card, panel and action button, and a
// reward row and a text box of the promotion pages.
#include "ScreenProbe.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/LangCN.h"
#include "app/events/promotions/ActivityCellMager.h"
#include "app/events/skins/ActChristmasUseCtrl.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/ui/UIButton.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Both shots below are cleared to black, so a channel above 30 means something was painted there.
// A dark pixel such as (20, 20, 20) still counts as background.
bool drawn(Color4B c) { return c.r > 30 || c.g > 30 || c.b > 30; }

class PromotionProbe : public ScreenProbe {
protected:
    void SetUp() override
    {
        ScreenProbe::SetUp();
        // The texts come from the client's own source tree, after the base fixture is up and
        // before a test builds its screen. A file that fails to open would leave an empty string
        // to load.
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
        LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(PromotionProbe, TheSkinScreenDrawsTheCardThePanelAndTheActionButton)
{
    // The card and the equip entry carry the same bid, 6001. The button's caption, address and
    // item count sit beside card_info, not inside it.
    const Json answer{{"card_info",
                       {{"type", 1}, {"bid", 6001}, {"ico", 312}, {"sort", 4}, {"star", 3}, {"name", "Aria"},
                        {"base", Json::array({{{"title", "生命"}, {"content", "3100"}}})},
                        {"skin_info", {{"type", 2}, {"title", "时装"}, {"content", "外观改变"}}}}},
                      {"btn_url", "/card/do_use_skin"},
                      {"btn_name", "使用"},
                      {"need_item_num", 1},
                      {"equip", {{"bid", 6001}}}};
    auto screen = BaseCtrl::create<ActChristmasUseCtrl>(Size{750, 900}, RoleSkinInfo::from(answer));
    screen->setPosition(0, (kHeight - 900) / 2.0f);
    scene().addChild(screen);
    harness().advance(0.3);
    const Image shot = shoot("role_skin_screen.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(shot, *screen->actionButton(), drawn), 3000) << "the action button";
    // The panels are found by node name and dereferenced at once, so renaming bigCard or infoPanel
    // in the screen needs the same change here.
    EXPECT_GT(pixelsIn(shot, *NodeQuery::findByName(*screen, "bigCard"), drawn), 20000) << "the card picture";
    EXPECT_GT(pixelsIn(shot, *NodeQuery::findByName(*screen, "infoPanel"), drawn), 20000) << "the info panel";
    screen->removeFromParent();
}

TEST_F(PromotionProbe, ARewardRowAndATextBoxDrawTheirBackgroundsAndContent)
{
    const Json row{{"type", 4},
                   {"content",
                    {{"title", Json::array({{{"type", 0}, {"content", "累计登录3天"}}})},
                     {"btn", {{"btn_name", "领取"}}},
                     {"award", Json::array({{{"type", 9}, {"ico", 1001}, {"sort", 3}, {"name", "金币"}}})}}}};
    // The row's data is passed twice: createCell gets it to make the cell, then setData fills it.
    // Type 4 has to yield nodes named rowBg and cellButton, and type 1 below one named boxText.
    auto reward = ActivityCellMager::createCell({}, {750, 185}, {}, row);
    reward->setData(row);
    reward->setPosition(0, 700);
    scene().addChild(reward);
    const Json text{{"type", 1}, {"content", "活动期间每日登录即可领取奖励。"}};
    auto box = ActivityCellMager::createCell({}, {750, 76}, {}, text);
    box->setData(text);
    // The cells stand 200 apart, more than the row's height of 185, so neither is counted in the
    // other's area.
    box->setPosition(0, 500);
    scene().addChild(box);
    harness().advance(0.2);
    const Image shot = shoot("promotion_cells.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(shot, *NodeQuery::findByName(*reward, "rowBg"), drawn), 40000) << "the row";
    EXPECT_GT(pixelsIn(shot, *NodeQuery::findByName(*reward, "cellButton"), drawn), 3000) << "the button";
    // Glyph strokes cover little of their box, hence a far lower bound than for the row's
    // background.
    EXPECT_GT(pixelsIn(shot, *NodeQuery::findByName(*box, "boxText"), drawn), 200) << "the text";
}

}  // namespace
