#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServicesPlaceholder.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"
#include "harness/EngineHarness.h"
#include "platform/config/Settings.h"
#include "quillkit/QuillKit.h"

using namespace engine;

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;

// The reward reveal drawn by the GL renderer once skipped to its end: its pictures
// are not packaged here, so the card names in their quality colours show.
TEST(RevealProbe, TheSkippedRevealShowsEveryCardName)
{
    GLTestContext& gl = GLTestContext::instance();
    if (!gl.ok())
        FAIL() << gl.error();
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    FileUtils files;
    files.setSearchPaths({dir.path(), std::string(CLIENT_SOURCE_DIR) + "/res"});
    AppContext::install(std::make_shared<AppContext>(dir / "data/", platform::Settings{}));
    {
        EngineHarness harness;
        QuillKit::init();
        auto scene = harness.runEmptyScene();
        ResourceContext resources(gl.renderer(), files);
        resources.makeCurrent();

        const Json list = Json::array({{{"type", 1}, {"ico", 1}, {"name", "Knight"}, {"sort", 2}},
                                       {{"type", 9}, {"ico", 2}, {"name", "Gold"}, {"sort", 1}},
                                       {{"type", 1}, {"ico", 3}, {"name", "Mage"}, {"sort", 2}},
                                       {{"type", 1}, {"ico", 4}, {"name", "Archer"}, {"sort", 2}}});
        auto reveal = BaseCtrl::create<AwardShowCtrl>(list);
        AppContext::get().frame().presenModelViewCtrl(reveal);
        reveal->onTap();
        harness.advance(0.1);
        ASSERT_TRUE(reveal->aniFinish());

        const Image shot = renderOffscreen(gl.renderer(), {kWidth, kHeight}, kWidth, kHeight, {0.5f, 0.5f, 0.5f, 1},
                                           [&](Renderer& r) { scene->visit(r, AffineTransform::identity(), true); });
        ASSERT_EQ(shot.width(), kWidth);
        EXPECT_TRUE(shot.savePng(std::string(CLIENT_BINARY_DIR) + "/reveal_probe.png"));

        ASSERT_EQ(reveal->bigCards().size(), 3u);
        for (const auto& card : reveal->bigCards()) {
            const Node* name = card->getChildByName("bigCardName");
            ASSERT_NE(name, nullptr);
            const Rect box = name->getParent()->getNodeToWorldTransform().apply(name->getBoundingBox());
            int blue = 0;   // the quality colour of sort 2
            for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
                for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x)
                    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && pixelFromBottom(shot, x, y).b > 200 &&
                        pixelFromBottom(shot, x, y).r < 80)
                        ++blue;
            EXPECT_GT(blue, 20) << "no name drawn at " << box.minX() << "," << box.minY();
        }
    }
    AppContext::install(nullptr);
}

}  // namespace
