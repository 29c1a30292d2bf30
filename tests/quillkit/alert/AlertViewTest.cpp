/*
 * Checks alert views in their dialog, text toast and rich toast kinds: how they fade and scale
 * over game time, whether touches get past them, and how a dialog lays out and reports its
 * buttons. The fixture puts a layer with a counting touch listener under the views, and
 * touchReaches() taps and tells whether that count moved. Time passes only through the harness's
 * advance(), so a view's age at each check is exact. Most tests are tables of cases, each with a
 * view of its own.
 */
#include "quillkit/alert/AlertView.h"

#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/WidgetFixture.h"
#include "engine/core/NodeQuery.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"

#include <vector>

namespace {

// Alert views over a scene whose layer below counts the touches reaching it.
class AlertViewTest : public WidgetFixture {
protected:
    AlertViewTest()
    {
        auto layer = engine::Node::create<engine::Node>();
        scene().addChild(layer);
        m_listener = engine::TouchListener::create();
        // Counts the touch and, as the count is then above zero, returns true to claim it.
        m_listener->onTouchBegan = [this](const engine::Touch&) { return ++reached > 0; };
        h().runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, layer.get());
    }
    bool touchReaches(engine::Vec2 point = {375, 100})
    {
        // The count runs on through the whole test, so a tap is judged by the change it makes and
        // not by the total.
        const int before = reached;
        h().tap(point);
        return reached > before;
    }

    int reached = 0;

private:
    std::shared_ptr<engine::TouchListener> m_listener;
};

// What a toast should look like at one point of its life. An opacity range of 1 to 254 means
// somewhere within a fade, while equal bounds ask for an exact value. Where shown is false the
// view must have left its parent, and the other fields are not read.
struct Moment {
    double at;                     // game seconds after show
    int minOpacity, maxOpacity;
    float scale;                   // < 0: not checked
    bool shown;
};

TEST_F(AlertViewTest, ToastTimelinesOnTheVirtualClock)
{
    struct Case {
        const char* name;
        int kind;
        Json params;
        std::vector<Moment> moments;
    };
    // The text toast grows from scale 0 to 1 in 0.2 s while its fade-in runs on longer, is opaque
    // from 0.5 s to 3.5 s at least, and is gone by 3.85 s. The rich toast is opaque from the
    // start, grows from 0.1 to 1 in 0.1 s, still stands in full at 2.1 s and is gone by 2.45 s.
    const Case cases[] = {
        {"text toast", AlertView::kTextToast, Json{{"message", "saved"}},
         {{0, 0, 0, 0, true},
          {0.1, 1, 254, 0.5f, true},
          {0.2, 1, 254, 1, true},
          {0.5, 255, 255, 1, true},
          {3.5, 255, 255, 1, true},
          {3.65, 1, 254, 1, true},
          {3.85, 0, 0, -1, false}}},
        {"rich toast", AlertView::kRichToast,
         Json::parse(R"({"message": {"content": [[{"text": "a"}], [{"text": "b"}]]}})"),
         {{0, 255, 255, 0.1f, true},
          {0.1, 255, 255, 1, true},
          {2.1, 255, 255, 1, true},
          {2.25, 1, 254, 1, true},
          {2.45, 0, 0, -1, false}}},
    };
    for (const auto& c : cases) {
        auto view = AlertView::create(c.params, {}, c.kind);
        view->show(&scene());
        double now = 0;
        for (const auto& m : c.moments) {
            // Moments count from show(), so the clock moves by the difference: from 3.5 to 3.65 it
            // advances 0.15 s. The rows must therefore stand in rising order.
            h().advance(m.at - now);
            now = m.at;
            // The local shared pointer keeps the view alive after it has left the scene, so its
            // parent can still be asked for.
            EXPECT_EQ(view->getParent() != nullptr, m.shown) << c.name << " at " << m.at;
            if (!m.shown)
                continue;
            const auto* label = engine::NodeQuery::findByClass(*view, "Label");
            ASSERT_NE(label, nullptr) << c.name;
            EXPECT_GE(label->getDisplayedOpacity(), m.minOpacity) << c.name << " at " << m.at;   // contents fade too
            EXPECT_LE(label->getDisplayedOpacity(), m.maxOpacity) << c.name << " at " << m.at;
            if (m.scale >= 0) {
                EXPECT_NEAR(view->getScale(), m.scale, 0.02) << c.name << " at " << m.at;
            }
        }
    }
}

TEST_F(AlertViewTest, OnlyTheDialogSwallows)
{
    const struct {
        int kind;
        bool reaches;
    } cases[] = {{AlertView::kDialog, false}, {AlertView::kTextToast, true}, {AlertView::kRichToast, true}};
    for (const auto& c : cases) {
        auto view = AlertView::create(Json{{"message", "m"}}, {}, c.kind);
        view->show(&scene());
        EXPECT_EQ(view->getLocalZOrder(), AlertView::kDepth);
        EXPECT_EQ(touchReaches(), c.reaches) << c.kind;
        view->removeFromParent();
        // The same tap with the view gone proves that the layer was listening all along, so a
        // touch missed above was held back by the view.
        EXPECT_TRUE(touchReaches()) << c.kind;
    }
}

TEST_F(AlertViewTest, DialogButtonsShareTheWidthAndReportTheirTags)
{
    struct Case {
        Json items;
        std::vector<float> middles;
        std::vector<int> tags;
    };
    // One button sits in the middle at 375; three stand 230 apart around it, at 145, 375 and 605.
    // An item's own tag wins, as 7 does for "b", and the others report their place counted from 1,
    // so "c" gives 3 whether or not it has a url.
    const Case cases[] = {
        {Json::parse(R"([{"name": "OK"}])"), {375}, {1}},
        {Json::parse(R"([{"name": "a"}, {"name": "b", "tag": 7}, {"name": "c", "url": "x"}])"), {145, 375, 605},
         {1, 7, 3}},
    };
    for (const auto& c : cases) {
        // Declared before the view, whose callback refers to it, so that it outlives that
        // callback.
        std::vector<int> reported;
        auto view = AlertView::create(Json{{"title", "T"}, {"message", "M"}, {"itemsTitle", c.items}},
                                      [&](AlertView&, int tag) { reported.push_back(tag); });
        view->show(&scene());
        EXPECT_EQ(view->getContentSize(), AlertView::kDialogSize);
        EXPECT_EQ(view->getPosition(), (engine::Vec2{375, 667}));   // centred on the scene
        ASSERT_EQ(view->getButtons().size(), c.middles.size());
        for (size_t i = 0; i < c.middles.size(); ++i) {
            const auto& button = view->getButtons()[i];
            EXPECT_FLOAT_EQ(button->getPositionX(), c.middles[i]);
            EXPECT_FLOAT_EQ(button->getPositionY(), 85);
            h().tap(*button);
            h().advance(0.2);
            // callbackData holds the whole item of the button last tapped, so it has to be
            // compared before the next tap.
            EXPECT_EQ(view->callbackData, c.items[i]);
        }
        EXPECT_EQ(reported, c.tags);
        EXPECT_NE(view->getParent(), nullptr) << "the dialog never closes itself";
        view->removeFromParent();
    }
}

TEST_F(AlertViewTest, ADialogWithoutParametersIsItsBoardAndHeading)
{
    // Null parameters are accepted: there are no buttons, and the heading is the one label, so no
    // empty label is made for the missing message.
    auto view = AlertView::create(Json());
    EXPECT_TRUE(view->getButtons().empty());
    EXPECT_NE(engine::NodeQuery::findByText(*view, "提示"), nullptr);
    const auto labels = engine::NodeQuery::findAll(
        *view, [](const engine::Node& node) { return std::string(node.className()) == "Label"; });
    EXPECT_EQ(labels.size(), 1u);

    // Showing on no parent does nothing, and the view stays out of any tree.
    view->show(nullptr);
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(AlertViewTest, RichRowsRunLeftToRightInBlackByDefault)
{
    // The first piece takes the defaults, the second sets its own size and colour, and the empty
    // object still becomes a child, with empty text.
    const Json row = Json::parse(R"([{"text": "ab"}, {"text": "c", "size": 40, "color": "#ff0000"}, {}])");
    auto node = AlertView::createContentWithMsgContent(row);
    ASSERT_EQ(node->getChildrenCount(), 3u);
    const auto& children = node->getChildren();
    auto* first = static_cast<engine::Label*>(children[0].get());
    auto* second = static_cast<engine::Label*>(children[1].get());
    EXPECT_EQ(first->getColor(), engine::Color3B::black());
    EXPECT_EQ(first->getOutlineWidth(), 4);
    EXPECT_EQ(first->getFontSize(), 29);
    EXPECT_EQ(second->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(second->getFontSize(), 40);
    EXPECT_EQ(second->getPositionX(), first->getContentSize().width);
    EXPECT_EQ(children[2]->dumpText(), "");
    // Pieces stand side by side, so their widths add up, while the row is as high as its tallest
    // piece, here the one of size 40.
    EXPECT_FLOAT_EQ(node->getContentSize().width,
                    first->getContentSize().width + second->getContentSize().width + children[2]->getContentSize().width);
    EXPECT_FLOAT_EQ(node->getContentSize().height, second->getContentSize().height);
}

TEST_F(AlertViewTest, ToastsDoNotQueue)
{
    auto first = AlertView::create(Json{{"message", "one"}}, {}, AlertView::kTextToast);
    first->show(&scene());
    h().advance(1);
    auto second = AlertView::create(Json{{"message", "two"}}, {}, AlertView::kTextToast);
    second->show(&scene());
    EXPECT_EQ(scene().getChildren().back(), second);   // drawn over the earlier one
    // The first toast is now 4 s old, past its end before 3.85 s. The second is 3 s old and still
    // at full strength, so its time ran from its own show() and did not wait for the first.
    h().advance(3);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(second->getParent(), nullptr);
}

}  // namespace
