/*
 * Plays one exchange on a small screen: a tap on the button opens a dialog, and a tap on the
 * dialog's first button reports a tag, takes the dialog down and puts up a toast. The fixture's
 * constructor builds the screen and its callbacks collect the tags; the test then drives it with
 * taps and game time through the harness. Alert views come and go in the scene tree, so alerts()
 * searches it afresh at each check.
 */
#include "quillkit/alert/AlertView.h"

#include "engine/core/Layer.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIScene.h"
#include "quillkit/ui/WidgetFixture.h"

#include <string>
#include <vector>

namespace {

// A screen made of the toolkit's helpers: an outlined label, a rich text, and
// a button that opens a dialog whose first button closes it with a toast.
class AlertScreenTest : public WidgetFixture {
protected:
    AlertScreenTest()
    {
        ui = engine::Node::create<UIScene>();
        h().runtime().replaceScene(ui);
        auto layer = engine::Node::create<engine::Layer>();
        ui->addChild(layer);

        auto title = display::newNickNameLabel("Quill", 36);
        title->setPosition(375, 1100);
        layer->addChild(title);

        auto rich = display::newRichText({400, 100});
        display::setRichTextString(RichTextItem::listFromJson(Json::parse(
                                       R"([{"content": "Hello "}, {"content": "world", "color": "ff0000"}])")),
                                   *rich->richText);
        rich->setPosition(175, 900);
        layer->addChild(rich);

        // The layer holds the button and the button holds this closure, so a shared pointer to the
        // layer in here would close a cycle and keep both alive.
        open = UIButton::newButton("uiHome/btn9.png", [this, weak = std::weak_ptr(layer)](UIButton&) {
            auto screen = weak.lock();
            auto dialog = AlertView::create(
                Json{{"message", "Save?"}, {"itemsTitle", Json::parse(R"([{"name": "OK"}, {"name": "No"}])")}},
                [this, weak](AlertView& shown, int tag) {
                    tags.push_back(tag);
                    // With the dialog out of the tree first, the toast is the one alert view that
                    // alerts() finds afterwards.
                    shown.removeFromParent();
                    if (auto screen = weak.lock())
                        AlertView::create(Json{{"message", "Saved"}}, {}, AlertView::kTextToast)->show(screen.get());
                });
            dialog->show(screen.get());
        }, {}, {142, 78});
        open->setPosition(375, 300);
        layer->addChild(open);
    }

    [[nodiscard]] std::vector<AlertView*> alerts()
    {
        std::vector<AlertView*> found;
        // The match on the class name is what makes the static_cast below valid. The pointers
        // found own nothing, so they are good only while their views live.
        for (auto* node : engine::NodeQuery::findAll(*ui, [](const engine::Node& n) {
                 return std::string(n.className()) == "AlertView";
             }))
            found.push_back(static_cast<AlertView*>(node));
        return found;
    }

    std::shared_ptr<UIScene> ui;
    std::shared_ptr<UIButton> open;
    std::vector<int> tags;
};

TEST_F(AlertScreenTest, TheButtonOpensADialogThatEndsInAToast)
{
    auto* title = dynamic_cast<engine::Label*>(h().findByText("Quill"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getOutlineWidth(), 2);
    EXPECT_NE(h().findByText("Hello world"), nullptr);

    h().tap(*open);
    h().advance(0.2);
    ASSERT_EQ(alerts().size(), 1u);
    AlertView* dialog = alerts()[0];
    EXPECT_EQ(dialog->type, AlertView::kDialog);
    EXPECT_EQ(dialog->dumpText(), "Save?");
    h().tap(*open);   // the dialog takes every touch: no second one opens
    h().advance(0.2);
    EXPECT_EQ(alerts().size(), 1u);

    h().tap(*dialog->getButtons()[0]);
    h().advance(0.2);
    // The item "OK" names no tag, so its place in the list, counted from 1, is reported.
    EXPECT_EQ(tags, std::vector<int>{1});
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->type, AlertView::kTextToast);
    EXPECT_EQ(alerts()[0]->dumpText(), "Saved");

    h().tap(*open);   // touches pass the toast
    h().advance(0.2);
    // The toast is still up 0.4 s after the tap that raised it, so it counts beside the new
    // dialog.
    EXPECT_EQ(alerts().size(), 2u);
    EXPECT_TRUE(h().errors().empty());
}

}  // namespace
