// The daily list and a quiz panel drawn by the GL renderer with the build's
// stand-in art: the list's rows with their icons and go buttons, and the
// panel's board with its answer buttons.
#include "app/core/state/LangCN.h"
#include "app/events/menus/ActivityOneDay.h"
#include "app/events/menus/ExamAnswerView.h"
#include "app/widgets/shop/FoundationCell.h"
#include "data/JsonRead.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "ScreenProbe.h"

#include <fstream>
#include <iterator>
#include <sstream>

using namespace engine;

namespace {

// Both shots are cleared to black, so a pixel counts once one channel is above 30; very dark art
// is taken for background.
bool drawn(Color4B c) { return c.r > 30 || c.g > 30 || c.b > 30; }

// Takes the list's data from the fake server's demo case, so the rows drawn here are the ones that
// server replies with. Text that does not decode falls back to an empty object, and a case without
// the route gives a null Json.
Json demoDayList()
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/home.json");
    std::stringstream text;
    text << in.rdbuf();
    const Json home = decodeJson(text.str()).value_or(Json::object());
    for (const auto& route : readArray(home, "routes"))
        if (readString(route, "path") == "/main/day_list")
            return field(field(field(route, "reply"), "body"), "data");
    return Json();
}

class DailyListProbe : public ScreenProbe {
protected:
    // The base fixture is set up first, then the language file is read into the shared LangCN
    // instance, before a test builds its views.
    void SetUp() override
    {
        ScreenProbe::SetUp();
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
        LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(DailyListProbe, TheListDrawsItsRowsWithIconsAndGoButtons)
{
    auto list = BaseCtrl::create<ActivityOneDay>(Size{kWidth, kHeight - 200}, demoDayList());
    scene().addChild(list);
    harness().advance(0.3);
    const Image shot = shoot("daily_list.png", {0, 0, 0, 1});
    auto* first = dynamic_cast<FoundationCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // The first row of the demo data must be one that has a button; the fatal check keeps the
    // pixel count below from dereferencing null.
    ASSERT_NE(first->claimButton(), nullptr);
    EXPECT_GT(pixelsIn(shot, *first->iconButton(), drawn), 5000) << "the first row's icon";
    EXPECT_GT(pixelsIn(shot, *first->claimButton(), drawn), 3000) << "the first row's go button";
    EXPECT_GT(pixelsIn(shot, *list->closeButton(), drawn), 1000) << "the close button";
    list->freeCustomData();
    list->removeFromParent();
}

TEST_F(DailyListProbe, AQuizPanelDrawsItsBoardAndAnswerButtons)
{
    // Title and answers are arrays of text pieces, the form ExamMessage::from is given here; three
    // answers are the fewest that let the test compare the first with one further down than its
    // neighbour.
    const Json step{{"ico", 330},
                    {"title", Json::array({{{"type", 0}, {"content", "星图上最亮的星星叫什么？"}}})},
                    {"button", Json::array({{{"title", Json::array({{{"content", "A"}}})}},
                                            {{"title", Json::array({{{"content", "B"}}})}},
                                            {{"title", Json::array({{{"content", "C"}}})}}})}};
    // The answer callback does nothing, as no button is pressed here.
    auto panel = BaseCtrl::create<ExamAnswerView>(ExamMessage::from(step), [](ExamAnswerView&, const Json&) {});
    scene().addChild(panel);
    harness().advance(0.3);
    const Image shot = shoot("quiz_panel.png", {0, 0, 0, 1});
    // Fatal, because the order check below indexes buttons 0 and 2.
    ASSERT_EQ(panel->buttons().size(), 3u);
    for (const auto& button : panel->buttons())
        EXPECT_GT(pixelsIn(shot, *button, drawn), 20000) << button->getName();
    EXPECT_GT(pixelsIn(shot, *panel->board(), drawn), 100000) << "the board";
    // World y grows upwards, so the first answer's bottom edge must lie above the third's top
    // edge. This rules out both a reversed order and an overlap.
    EXPECT_GT(panel->buttons()[0]->getWorldBoundingBox().minY(), panel->buttons()[2]->getWorldBoundingBox().maxY())
        << "the first answer stands at the top";
    panel->freeCustomData();
}

}  // namespace
