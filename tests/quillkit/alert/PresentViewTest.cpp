/*
 * Checks the backdrop that centres a view and holds touches back, and the picture view that can
 * change its image. The first test taps beside the content, with a listening layer underneath. The
 * second writes two small pictures of different sizes to a temp folder, so the content size tells
 * which one is shown.
 */
#include "quillkit/alert/ImageView.h"
#include "quillkit/alert/PresentView.h"

#include "quillkit/ui/WidgetFixture.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Image.h"

namespace {

using PresentViewTest = WidgetFixture;

TEST_F(PresentViewTest, CentresItsViewAndSwallowsEveryTouch)
{
    int below = 0;
    auto layer = engine::Node::create<engine::Node>();
    scene().addChild(layer);
    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](const engine::Touch&) { return ++below > 0; };
    h().runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer.get());

    auto content = engine::Node::create<engine::Node>();
    content->setContentSize({200, 100});
    auto present = engine::Node::create<PresentView>(content);
    scene().addChild(present);
    EXPECT_EQ(present->getOpacity(), 127);
    // The scene's centre is (375, 667), so a 200 by 100 view starts at 375 - 100 = 275 and 667 -
    // 50 = 617.
    EXPECT_EQ(content->getWorldBoundingBox().origin, (engine::Vec2{275, 617}));
    h().tap({10, 10});
    EXPECT_EQ(below, 0);
}

TEST_F(PresentViewTest, AnImageViewReplacesItsPicture)
{
    TempDir pictures;
    pictures.write("a.png", "");
    pictures.write("b.png", "");
    ASSERT_TRUE(engine::Image(4, 4, {255, 0, 0, 255}, false).savePng(pictures / "a.png"));
    ASSERT_TRUE(engine::Image(8, 2, {0, 255, 0, 255}, false).savePng(pictures / "b.png"));
    auto& files = engine::Files::instance();
    // The file registry is shared beyond this test, so its search paths are kept here and put back
    // at the end. The ASSERTs, which would leave the test early, come before the change.
    const auto searchPaths = files.searchPaths();
    files.addSearchPath(pictures.path(), true);

    auto image = ImageView::create("a.png");
    EXPECT_EQ(image->getContentSize(), (engine::Size{4, 4}));
    EXPECT_TRUE(image->setImage("b.png"));
    EXPECT_EQ(image->getContentSize(), (engine::Size{8, 2}));
    EXPECT_FALSE(image->setImage("missing.png"));   // the picture shown stays
    EXPECT_EQ(image->getContentSize(), (engine::Size{8, 2}));
    files.setSearchPaths(searchPaths);
}

}  // namespace
