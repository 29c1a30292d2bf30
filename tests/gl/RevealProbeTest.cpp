#include "ScreenProbe.h"
#include "app/core/FrameServices.h"
#include "app/widgets/reward/AwardShowCtrl.h"

using namespace engine;

namespace {

// The reward reveal drawn by the GL renderer once skipped to its end: its pictures
// are not packaged here, so the card names in their quality colours show.
TEST_F(ScreenProbe, TheSkippedRevealShowsEveryCardName)
{
    const Json list = Json::array({{{"type", 1}, {"ico", 1}, {"name", "Knight"}, {"sort", 2}},
                                   {{"type", 9}, {"ico", 2}, {"name", "Gold"}, {"sort", 1}},
                                   {{"type", 1}, {"ico", 3}, {"name", "Mage"}, {"sort", 2}},
                                   {{"type", 1}, {"ico", 4}, {"name", "Archer"}, {"sort", 2}}});
    auto reveal = BaseCtrl::create<AwardShowCtrl>(list);
    AppContext::get().frame().presenModelViewCtrl(reveal);
    reveal->onTap();
    harness().advance(0.1);
    ASSERT_TRUE(reveal->aniFinish());

    const Image shot = shoot("reveal_probe.png", {0.5f, 0.5f, 0.5f, 1});
    ASSERT_EQ(reveal->bigCards().size(), 3u);
    for (const auto& card : reveal->bigCards()) {
        const Node* name = card->getChildByName("bigCardName");
        ASSERT_NE(name, nullptr);
        // the quality colour of sort 2
        EXPECT_GT(pixelsIn(shot, *name, [](Color4B c) { return c.b > 200 && c.r < 80; }), 20) << "no name drawn";
    }
}

}  // namespace
