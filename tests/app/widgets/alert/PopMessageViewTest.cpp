/*
 * Checks the message popup by its measured layout and by what it hands to its answer callback.
 * `show` builds a popup from a JSON record, adds it to the scene and collects each answer in
 * `answers`, so a test taps and then compares that list. One test covers a record with three
 * answer buttons, the other a record with none, where only the close button may answer.
 */
#include "app/widgets/alert/PopMessageView.h"

#include "app/widgets/support/WithTestApp.h"
#include "engine/core/NodeQuery.h"
#include "engine/menu/MenuItem.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/WidgetFixture.h"

#include <vector>

namespace {

class PopMessageViewTest : public apptest::WithTestApp<WidgetFixture> {
protected:

    std::shared_ptr<PopMessageView> show(const Json& record)
    {
        // The callback gets a null button when the popup is closed without an answer; that is
        // stored as "closed" to tell it from a button's data.
        auto view = PopMessageView::create(record, [this](PopMessageView&, UIButton* button) {
            answers.push_back(button ? button->data : Json("closed"));
        });
        scene().addChild(view, 99);
        return view;
    }

    std::vector<Json> answers;
};

TEST_F(PopMessageViewTest, AnswersStandFromTheTopAndCountFromTheBottom)
{
    const Json record = Json::parse(R"({"ico": 405, "name": "Ann", "sort": 3,
        "title": [{"type": 0, "content": "Hello"}],
        "button": [{"title": [{"content": "first"}]}, {"title": [{"content": "second"}]},
                   {"title": [{"content": "third"}], "action": 2, "url": "x"}]})");
    auto view = show(record);
    // Three answers make the list 320 high against 20 with none, so each takes 100. With the
    // header's 220 the board comes to 540.
    EXPECT_EQ(view->getListSize(), (engine::Size{630, 320}));
    EXPECT_FLOAT_EQ(view->getHeaderHeight(), 220);
    EXPECT_EQ(view->getBoard()->getContentSize(), (engine::Size{750, 540}));
    const auto& buttons = view->getButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const float middles[] = {255, 155, 55};
    for (size_t i = 0; i < 3; ++i) {
        // Tags run against the list order: the first button, at the top, has 3 and the last has 1.
        EXPECT_EQ(buttons[i]->tagIndex, static_cast<int>(3 - i));
        EXPECT_EQ(buttons[i]->data, record["button"][i]);
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), middles[i]);
        EXPECT_FLOAT_EQ(buttons[i]->scaleByValue, 1.04f);
    }
    EXPECT_NE(engine::NodeQuery::findByText(*view, "Ann"), nullptr);
    h().tap(*buttons[2]);
    h().advance(0.2);
    EXPECT_EQ(answers, (std::vector<Json>{record["button"][2]}));
}

TEST_F(PopMessageViewTest, WithoutAnswersOnlyTheCloseButtonAnswers)
{
    auto view = show(Json{{"title", Json::array()}});
    EXPECT_EQ(view->getListSize(), (engine::Size{630, 20}));
    EXPECT_FLOAT_EQ(view->getHeaderHeight(), 220);
    // One tap in the middle of the window and one near its corner: neither may close the popup or
    // count as an answer.
    h().tap({375, 667});
    h().tap({20, 20});
    h().advance(0.2);
    EXPECT_TRUE(answers.empty());
    auto* close = dynamic_cast<engine::MenuItem*>(engine::NodeQuery::findByClass(*view->getBoard(), "MenuItemImage"));
    ASSERT_NE(close, nullptr);
    close->activate();
    EXPECT_EQ(answers, (std::vector<Json>{"closed"}));

    EXPECT_EQ(view->record(), (Json{{"title", Json::array()}}));
    view->freeCustomData();
    EXPECT_TRUE(view->record().is_null());
}

}  // namespace
