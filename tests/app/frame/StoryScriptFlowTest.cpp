// The demo world's post-fight dialogue: a fight reply carries script2, and a
// test host plays it the way the chapter map will, tapping through to its end.
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/MainScene.h"
#include "app/widgets/story/StoryView.h"
#include "engine/label/RichText.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using logintest::kBound;

// Sends the fight and, on its reply, plays the merged script2 once.
class StoryHost : public BaseCtrl {
public:
    [[nodiscard]] const char* className() const override { return "StoryHost"; }
    void fight() { sendRequest("/fight/stage_normal", &StoryHost::onFight); }

    std::shared_ptr<StoryView> story;
    std::vector<bool> ends;

private:
    void onFight(const Json&)
    {
        const Json script = field(USER_DATA(), "script2");
        USER_DATA().erase("script2");              // a script plays once
        if (!StoryView::hasLines(script))
            return;
        story = BaseCtrl::create<StoryView>(script, [this](bool done) {
            ends.push_back(done);
            story->removeFromParent();
        });
        addChild(story, 4);
    }
};

using StoryScriptFlow = apptest::LoggedInWorld<>;

TEST_F(StoryScriptFlow, TheDemoFightsDialoguePlaysToItsCallback)
{
    ASSERT_NE(logIn(), nullptr);
    auto host = BaseCtrl::create<StoryHost>();
    main->addChild(host, 100);
    host->fight();
    ASSERT_TRUE(app.runUntil([&] { return host->story != nullptr; }, kBound));
    EXPECT_FALSE(has(USER_DATA(), "script2"));
    StoryView& story = *host->story;
    int taps = 0;
    while (host->ends.empty() && taps < 20) {
        ASSERT_TRUE(app.runUntil([&] { return !story.isTyping(); }, 5)) << "line " << story.lineNumber();
        EXPECT_TRUE(story.nextSprite()->isVisible());
        app.tap(engine::Vec2{375, 900});
        ++taps;
    }
    EXPECT_EQ(host->ends, std::vector<bool>{true});
    EXPECT_EQ(taps, 3) << "the first line starts by itself; the tap after each finished line goes on";
    EXPECT_EQ(story.getParent(), nullptr);
}

}  // namespace
