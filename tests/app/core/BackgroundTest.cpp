/*
 * Gives a fresh control a background of several kinds and checks the resulting sprite: its
 * picture, its place behind the other children, its parent, and that freeing the control lets go
 * of it.
 */
#include "app/core/support/TestApp.h"
#include "app/core/support/TestCtrl.h"
#include "engine/resources/ResourceContext.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

namespace {

// The list background of each kind; kinds outside 1..4 read as 1.
TEST(BaseCtrlBackground, KindPicksTheListPicture)
{
    EngineHarness harness;
    apptest::TestApp app;
    const struct {
        int kind;
        const char* file;
    } cases[] = {{0, "uiHome/list_bg1.png"}, {1, "uiHome/list_bg1.png"}, {4, "uiHome/list_bg4.png"},
                 {5, "uiHome/list_bg1.png"}, {-3, "uiHome/list_bg1.png"}};
    for (const auto& c : cases) {
        auto ctrl = BaseCtrl::create<apptest::TestCtrl>();
        ctrl->setBackgroundView({}, c.kind);
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(ctrl->backgroundView_);
        ASSERT_TRUE(sprite) << c.kind;
        const auto picture = engine::ResourceContext::current().textures().get(c.file);   // the stand-in
        ASSERT_NE(picture, nullptr) << c.file;
        // The texture cache hands out one object per file name, so comparing pointers is enough to
        // tell which picture was chosen.
        EXPECT_EQ(sprite->getTexture(), picture) << c.kind;
        EXPECT_EQ(sprite->getLocalZOrder(), -1);
        EXPECT_EQ(sprite->getParent(), ctrl.get());
        // Each pass frees its own control, so the next kind starts without an old background.
        ctrl->freeCustomData();
        EXPECT_FALSE(ctrl->backgroundView_) << "teardown forgets the background";
    }
}

}  // namespace
