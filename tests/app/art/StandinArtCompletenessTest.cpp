// The demo world's flows, headless, with the stand-in art of the build: every
// picture, atlas, frame, layout and sound a screen asks for is there.
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "harness/LoggedInWorld.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/face/FaceButton.h"
#include "app/items/EquipDetailCtrl.h"
#include "app/items/EquipListCtrl.h"
#include "engine/views/TableView.h"
#include "engine/files/Files.h"
#include "engine/resources/MissingResources.h"
#include "engine/resources/ResourceContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "app/frame/support/ClientRun.h"
#include "app/frame/support/MainSceneFixture.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/support/TextIds.h"
#include "app/widgets/item/EquipCell.h"
#include "data/JsonRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using logintest::kBound;

std::string joined(const std::vector<std::string>& names)
{
    std::ostringstream out;
    for (const std::string& name : names)
        out << "\n  " << name;
    return out.str();
}

// A sprite-frame atlas, not a particle definition: it has a frames dictionary.
bool isAtlas(const std::filesystem::path& plist)
{
    std::ifstream in(plist);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("<key>frames</key>") != std::string::npos;
}

// The demo world, with nothing counted missing yet: cleared before the harness boots,
// since the title screen loads its pictures while it starts.
AppHarness::Options demoWorldCleared()
{
    engine::MissingResources::instance().clear();
    return AppHarness::demoWorld();
}

// The real screens of the client over the demo world.
class StandinArtCompleteness : public apptest::LoggedInWorld<> {
protected:
    StandinArtCompleteness() : LoggedInWorld(demoWorldCleared()) {}

    void expectNothingMissing()
    {
        const auto missing = engine::MissingResources::instance().list();
        EXPECT_TRUE(missing.empty()) << missing.size() << " missing from the stand-in set:" << joined(missing);
    }

    // Every screen a flow passes through shows its captions as texts, never as their ids.
    void TearDown() override
    {
        std::vector<std::string> shown(watch.found().begin(), watch.found().end());
        EXPECT_TRUE(shown.empty()) << "shown as text ids:" << joined(shown);
    }

    apptest::TextIdWatch watch{app.runtime()};
};

TEST_F(StandinArtCompleteness, TheBuildHasAStandinFolder)
{
    const std::string art = engine::Files::instance().artPath();
    ASSERT_FALSE(art.empty());
    EXPECT_TRUE(engine::Files::instance().isDirectoryExist(art + "welcome"));
}

TEST_F(StandinArtCompleteness, TitleDownloadServerListMainFrameTabsAndModals)
{
    ASSERT_NE(logIn(1, true, 1), nullptr);   // through the download, the server list and the login

    TabBar& bar = main->tabBarController()->tabbar();
    for (const int tab : {2, 3, 4, 5, 6, 1}) {
        SCOPED_TRACE(tab);
        app.tap(*bar.button(tab));
        app.advance(0.5);
        EXPECT_EQ(main->tabBarController()->currentIndex(), tab);
    }

    main->crateUserInfoNode();   // the player's panel under the top bar
    app.advance(1);
    app.back();   // at the home tab's root: the quit dialog
    app.advance(0.5);
    EXPECT_TRUE(main->exitDialogShown());
    app.back();
    app.advance(0.5);

    // The reward screens the demo world's replies open, one after the other.
    const std::vector<std::pair<std::string, std::string>> rewards{{"/demo/award_reveal", "AwardShowCtrl"},
                                                                   {"/demo/award_list", "AwardPopView"},
                                                                   {"/demo/award_draft", "DrawingView"},
                                                                   {"/demo/custom_pop", "CustomPopView"}};
    for (const auto& [path, viewClass] : rewards) {
        SCOPED_TRACE(path);
        main->sendRequest(path, [](const Json&) {});
        EXPECT_TRUE(app.runUntil([&] { return app.findByClass(viewClass) != nullptr; }, kBound));
        app.advance(3);
        if (engine::Node* view = app.findByClass(viewClass))
            view->removeFromParent();
        app.advance(0.2);
    }

    expectNothingMissing();
}

TEST_F(StandinArtCompleteness, RoleCreation)
{
    driver.pick(1, false);   // a server without a role for this account
    auto* role = driver.waitFor<RegisterRoleCtrl>("RegisterRoleCtrl");
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return role->randomNickname().has_value(); }, kBound));
    driver.tapAndSettle(*role->confirmButton());
    app.advance(2);
    driver.tapAndSettle(*role->confirmButton());
    ASSERT_NE(driver.waitFor<MainScene>("MainScene"), nullptr);
    app.advance(1);
    expectNothingMissing();
}

// The built client, headless, through the title screen, the download, the login and
// the six tabs: its log names no picture, atlas, frame, layout, particle picture or
// sound that it could not load.
TEST(StandinArtHeadlessRun, TheScriptedDemoRunLogsNothingMissing)
{
    frametest::ServerProcess server(CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo");
    frametest::ClientRun client("standin-run");
    std::string input = R"({"t": 3.8, "tap": [375, 302]})" "\n" R"({"t": 4, "tap": [375, 180]})" "\n";   // the start button
    for (const int tab : {2, 3, 4, 5, 6, 1})
        input += R"({"t": )" + std::to_string(7 + tab) + R"(, "tap": [)" + std::to_string(62.5 + 125 * (tab - 1)) +
                 ", 70]}\n";
    ASSERT_TRUE(client.run(server, 16, input, "--headless")) << "see " << client.log();
    ASSERT_NE(frametest::findNode(client.dump(), "class", "TabBar"), nullptr) << "the main frame is on screen";

    std::ifstream log(client.log());
    std::vector<std::string> complaints;
    for (std::string line; std::getline(log, line);)
        for (const char* topic : {"texture: ", "sprite frames: ", "layout: ", "particles: ", "audio: "})
            if (line.find(topic) != std::string::npos)
                complaints.push_back(line);
    EXPECT_TRUE(complaints.empty()) << joined(complaints);
}

// --art-dir replaces the build's stand-in folder: pointed at an empty one, the title
// screen finds no background.
TEST(StandinArtHeadlessRun, ArtDirPointsTheClientElsewhere)
{
    frametest::ServerProcess server(CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo");
    frametest::ClientRun client("standin-elsewhere");
    const auto empty = std::filesystem::temp_directory_path() / ("standin-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    ASSERT_TRUE(client.run(server, 2, "", "--headless --art-dir " + empty.string())) << "see " << client.log();
    std::filesystem::remove_all(empty);
    std::ifstream log(client.log());
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("texture: missing: welcome/login_bg.png"), std::string::npos) << text;
}

// What the generator writes, the engine reads: every picture decodes and every
// sprite-frame atlas loads with its sheet, nothing counted missing.
TEST(StandinArtSet, EveryPictureAndAtlasOfTheSetLoads)
{
    auto& missing = engine::MissingResources::instance();
    missing.clear();
    EngineHarness harness;
    harness.runEmptyScene();
    const std::filesystem::path art = engine::Files::instance().artPath();
    ASSERT_FALSE(art.empty());
    auto& resources = engine::ResourceContext::current();
    int pictures = 0;
    int atlases = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        const std::string name = entry.path().lexically_relative(art).generic_string();
        SCOPED_TRACE(name);
        if (entry.path().extension() == ".png") {
            const auto texture = resources.textures().get(name);
            ASSERT_NE(texture, nullptr);
            EXPECT_GT(texture->width(), 0);
            ++pictures;
        } else if (entry.path().extension() == ".plist" && isAtlas(entry.path())) {
            EXPECT_TRUE(resources.spriteFrames().addSpriteFramesWithFile(name));
            ++atlases;
        }
    }
    EXPECT_GT(pictures, 100);
    EXPECT_GT(atlases, 3);
    EXPECT_TRUE(missing.list().empty()) << joined(missing.list());
    missing.clear();
}

TEST(StandinArtMissing, APictureOutsideTheSetIsCountedOnceByName)
{
    auto& missing = engine::MissingResources::instance();
    missing.clear();
    EngineHarness harness;
    harness.runEmptyScene();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(engine::ResourceContext::current().textures().get("missing/none.png"), nullptr);
    EXPECT_FALSE(engine::ResourceContext::current().spriteFrames().addSpriteFramesWithFile("missing/none.plist"));
    EXPECT_EQ(engine::ResourceContext::current().spriteFrames().getSpriteFrameByName("missing_frame.png"), nullptr);
    EXPECT_EQ(missing.list(), (std::vector<std::string>{"atlas: missing/none.plist", "frame: missing_frame.png",
                                                        "picture: missing/none.png"}));
    missing.clear();
}

TEST_F(StandinArtCompleteness, RechargeMonthlyCardsOffersAndTheFund)
{
    ASSERT_NE(logIn(1, true, 1), nullptr);
    const auto openAndClose = [&](ScreenName name, ScreenRegistry::Request request, const std::string& path) {
        SCOPED_TRACE(name.str());
        const size_t before = requestCount(path);
        main->presenModelViewCtrl(app.context().screens().create(name, std::move(request)));
        EXPECT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound));
        app.advance(1);
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
    };
    openAndClose(screen::PayCtrl, {std::nullopt, Json(true)}, "/pay/product_list");
    openAndClose(screen::YuekaCtrl, {}, "/pay/mooncard");
    openAndClose(screen::FoundationCtrl, {engine::Size{750, 1100}, Json()}, "/activity/licai");
    main->sendRequest("activitylimitpay", [&](const Json& payload) {
        main->presenModelViewCtrl(app.context().screens().create(screen::LimitTimePayCtrl, {std::nullopt, payload}));
    });
    EXPECT_TRUE(app.runUntil([&] { return main->modalCount() > 0; }, kBound));
    app.advance(1);
    expectNothingMissing();
}

TEST_F(StandinArtCompleteness, TheOwnedListsTheStrengtheningPanelAndThePicker)
{
    ASSERT_NE(logIn(1, true, 1), nullptr);
    // The card, equipment and stone lists from the home's desk, each with its rows drawn.
    for (const int code : {1, 3, 2}) {
        SCOPED_TRACE(code);
        TabBarController::popRootCtrl();
        app.advance(0.3);
        app.tap(*HomeCtrl::live()->deskButton(code));
        EXPECT_TRUE(app.runUntil([&] { return EquipListCtrl::live() && !EquipListCtrl::live()->rows().empty(); }, kBound) ||
                    code == 3);
        app.advance(0.5);
    }
    // The equipment's strengthening panel, one strengthening with its effect, and a fragment's tip.
    auto list = EquipListCtrl::live();
    ASSERT_NE(list, nullptr);
    auto* row = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    app.tap(*row->rightButton());
    EXPECT_TRUE(app.runUntil([&] { return app.findByClass("EquipDetailCtrl") != nullptr; }, kBound));
    app.advance(1);
    auto* panel = dynamic_cast<EquipDetailCtrl*>(app.findByClass("EquipDetailCtrl"));
    ASSERT_NE(panel, nullptr);
    app.tap(*panel->oneButton());
    app.advance(1.5);
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    list->segmentSelected(2);
    EXPECT_TRUE(app.runUntil([&] { return !list->rows().empty(); }, kBound));
    app.advance(0.5);
    if (auto* fragment = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0))) {
        app.tap(*fragment->faceButton());
        app.advance(0.5);
    }
    // The slot picker with its rows.
    ScreenRegistry::Request request;
    request.args = {{"showType", 1}, {"parmter", {{"type", 1}, {"position", 2}}}, {"position", 2}};
    TabBarController::pushCtrl(app.context().screens().create(screen::ReplaceEquipCtrl, request));
    app.advance(1);
    expectNothingMissing();
}

TEST_F(StandinArtCompleteness, TheDrawRankingTheExchangeShopAndTheCollections)
{
    ASSERT_NE(logIn(1, true, 1), nullptr);
    const auto shown = [&](const std::string& path, size_t before) {
        EXPECT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound)) << path;
        app.advance(1);
    };
    // The draw ranking page from the home menu (the demo's second answer opens it).
    auto icon = engine::Node::create<engine::Node>();
    icon->setTag(109);
    for (size_t i = 0; i < 2; ++i) {
        HomeCtrl::openPanel(*icon, Json());
        shown("/activity/shenjiang", i);
    }
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    // The exchange shop on both tabs, and the collections on both segments.
    app.tap(*HomeCtrl::live()->deskButton(9));
    shown("/shop/topcard", 0);
    auto& screens = app.context().screens();
    ScreenRegistry::Request collect;
    collect.args = {{"subTitles", {"1", "2"}}, {"page", 2}};
    main->presenModelViewCtrl(screens.create(screen::GetCollectCtrl, collect));
    shown("/shop/topcard_part", 0);
    main->dismissModelViewCtrl();
    app.advance(0.3);
    collect.args["page"] = 1;
    main->presenModelViewCtrl(screens.create(screen::GetCollectCtrl, collect));
    shown("/shop/topcard_part", 1);
    main->dismissModelViewCtrl();
    app.advance(0.3);
    if (auto* shop = dynamic_cast<BaseCtrl*>(main->getViewCtrlByIndex(1).get()))
        if (auto* tab = shop->getChildByName("content") ? shop->getChildByName("content")->getChildByName("tab2") : nullptr)
            app.tap(*tab);
    shown("/shop/topcard", 1);
    expectNothingMissing();
}

}  // namespace

namespace {

TEST_F(StandinArtCompleteness, TheOperatingMenuTheFundFrameAndTheRewardLists)
{
    ASSERT_NE(logIn(1, true, 1), nullptr);
    ASSERT_NE(HomeCtrl::live(), nullptr);
    for (const auto& [icon, path] : {std::pair{110, "/activity/index"}, std::pair{2, "/award/login_award_list"},
                                     std::pair{3, "/award/level_award_list"}}) {
        SCOPED_TRACE(path);
        const size_t before = requestCount(path);
        app.tap(*HomeCtrl::live()->topIcon(icon));
        EXPECT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound));
        app.advance(1);
        if (icon == 110) {
            // The fund frame opens on the menu.
            if (auto* fund = app.findByName("icon5"))
                app.tap(*fund);
            app.advance(1);
        }
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
    }
    expectNothingMissing();
}

}  // namespace
