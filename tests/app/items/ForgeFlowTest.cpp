// Dismantling and forging through the login screens on the demo world: the
// dismantle screen from the home tab filled through the real picker, previewed,
// confirmed and revealed, its market button; the forge from the home tab through
// a draft, a short material's guide and a make; the drawing reward's draft tap
// that opens the forge on its draft. None of it asks for art the set lacks.
#include "app/core/login/LoginWorld.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/ForgeCentreButton.h"
#include "app/items/ForgeTierBar.h"
#include "app/items/ResolveAwardCtrl.h"
#include "app/items/ResolveEquipCtrl.h"
#include "app/items/StoleMakeCtrl.h"
#include "app/items/StolePaperCtrl.h"
#include "app/items/StolePaperView.h"
#include "app/items/support/ItemsWorld.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/widgets/card/SaleCardCell.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "app/widgets/face/StuffFace.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/DrawingView.h"
#include "engine/resources/MissingResources.h"
#include "engine/views/TableView.h"
#include "harness/LoggedInWorld.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using apptest::param;
using logintest::kBound;

class ForgeFlow : public apptest::LoggedInWorld<> {
protected:
    // Taps and waits for the request; with `twice`, taps again while the reply is held,
    // which sends nothing more.
    bool tapFor(const engine::Node& node, const std::string& path, bool twice = false)
    {
        // Here the helper returns how many requests went out. More than one fails the check, yet
        // the function still returns true, so the test goes on to its later steps.
        if (twice) {
            const size_t sent = app.tapTwiceWhileHeld(node, path);
            EXPECT_EQ(sent, 1u) << "one request for a double tap";
            app.advance(0.1);
            return sent > 0;
        }
        // Counted before the tap, so earlier requests to the same path don't satisfy the wait;
        // "/card/split_submit" is sent twice in one test.
        const size_t asked = requestCount(path);
        app.tap(node);
        const bool sent = app.runUntil([&] { return requestCount(path) > asked; }, kBound);
        app.advance(0.4);
        return sent;
    }
    // Modals sit above index 0, so the number of open ones is also the index of the topmost. With
    // none open this gives what is at index 0, which is why callers cast the result and check the
    // cast for null.
    [[nodiscard]] engine::Node* topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
    }
    void expectNothingMissing()
    {
        std::ostringstream names;
        for (const std::string& name : engine::MissingResources::instance().list())
            names << "\n  " << name;
        EXPECT_TRUE(engine::MissingResources::instance().list().empty()) << "missing from the stand-in set:" << names.str();
    }

    // The list of missing names is shared by the whole process. Building this member clears it for
    // each test, after the base class is built and before the test body logs in, so names left by
    // another test aren't counted.
    struct Cleared {
        Cleared() { engine::MissingResources::instance().clear(); }
    } cleared;
};

TEST_F(ForgeFlow, ThreeRolesDismantledFromTheHomeTabAndTheMarketButton)
{
    ASSERT_NE(logIn(), nullptr);
    ASSERT_NE(HomeCtrl::live(), nullptr);
    app.tap(*HomeCtrl::live()->deskButton(8));
    app.advance(0.7);
    auto screen = ResolveEquipCtrl::live();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), screen);
    ASSERT_EQ(screen->currentTab(), 1);

    // Tapping a slot sends the request that leads to the picker, so the picker is looked up after
    // tapFor has waited.
    ASSERT_TRUE(tapFor(*screen->slots().at(3), "/card/split"));
    auto picker = selectCardCtrl::live();
    ASSERT_NE(picker, nullptr);
    // Rows 0, 2 and 3 hold 6101, 6103 and 6104; skipping row 1 shows that `choose_list` follows
    // the selection and not simply the first rows.
    for (size_t row : {0u, 2u, 3u}) {
        auto* cell = dynamic_cast<SaleCardCell*>(picker->tableView->cellAtIndex(row));
        ASSERT_NE(cell, nullptr);
        app.tap(*cell->button);
        app.advance(0.3);
    }
    app.tap(*picker->confirmButton);
    app.advance(0.4);
    EXPECT_EQ(main->modalCount(), 0u);
    // A filled slot is known by its closeIcon child; the comparison adds 1 for such a slot and 0
    // otherwise.
    size_t filled = 0;
    for (const auto& slot : screen->slots())
        filled += slot->getChildByName("closeIcon") != nullptr;
    EXPECT_EQ(filled, 3u);

    ASSERT_TRUE(tapFor(*screen->splitButton(), "/card/split_submit", true));
    EXPECT_EQ(param(lastTo("/card/split_submit"), "choose_list"), "6101,6103,6104");
    auto* dialog = dynamic_cast<ResolveAwardCtrl*>(topModal());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(main->modalCount(), 1u) << "one preview for a double tap";
    EXPECT_EQ(dialog->tableView()->numberOfCells(), 3u) << "eleven rewards";
    EXPECT_FLOAT_EQ(dialog->box()->getContentSize().height, 230);
    // The same path serves both steps: the first submit brought the preview, and confirming sends
    // it again with `preview` 0 to carry out the dismantling.
    ASSERT_TRUE(tapFor(*dialog->confirmButton(), "/card/split_submit"));
    EXPECT_EQ(param(lastTo("/card/split_submit"), "preview"), "0");
    // Still one modal: the reward has taken the place of the preview and isn't stacked on it.
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_NE(dynamic_cast<AwardShowCtrl*>(topModal()), nullptr);
    for (const auto& slot : screen->slots())
        EXPECT_EQ(slot->getChildByName("closeIcon"), nullptr) << slot->getName();

    // The reward is closed first, as the market button lies on the screen beneath it.
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    app.tap(*screen->marketButton());
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<MarketCtrl*>(topModal()) != nullptr; }, kBound));
    app.advance(0.5);
    auto* market = dynamic_cast<MarketCtrl*>(topModal());
    EXPECT_EQ(market->currentIndex(), 3);

    // The mystery market's get-gold button closes it and pushes a fresh dismantle screen.
    auto* mystery = dynamic_cast<MysteryMarketView*>(market->currentView());
    ASSERT_NE(mystery, nullptr);
    // The button can be null until the view has been filled, so the test waits for the pointer
    // itself.
    ASSERT_TRUE(app.runUntil([&] { return mystery->getGoldButton() != nullptr; }, kBound));
    app.tap(*mystery->getGoldButton());
    app.advance(0.7);
    EXPECT_EQ(main->modalCount(), 0u);
    auto again = ResolveEquipCtrl::live();
    ASSERT_NE(again, nullptr);
    // `screen` still owns the first dismantle screen, so its address can't have been reused and a
    // different pointer does mean a new screen.
    EXPECT_NE(again, screen);
    EXPECT_EQ(TabBarController::getTopCtrl(), again);
    EXPECT_EQ(again->currentTab(), 1);
    EXPECT_TRUE(app.errors().empty());
    expectNothingMissing();
}

TEST_F(ForgeFlow, ADraftItsShortMaterialAndAMakeFromTheHomeTab)
{
    ASSERT_NE(logIn(), nullptr);
    ASSERT_TRUE(tapFor(*HomeCtrl::live()->deskButton(7), "/equip/forge"));
    app.advance(0.3);
    auto forge = StoleMakeCtrl::live();
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(StoleMakeCtrl::live()->currentTier(), 2) << "the login stores 2";
    ASSERT_EQ(forge->tierBar()->buttons().size(), 3u);
    // Buttons count from 0: index 1 stands for tier 3, as the `sort` sent with the draft request
    // below shows.
    app.tap(*forge->tierBar()->buttons().at(1));
    app.advance(0.3);

    ASSERT_TRUE(tapFor(*forge->centre()->button(), "/equip/draft"));
    EXPECT_EQ(param(lastTo("/equip/draft"), "sort"), "3");
    auto* picker = dynamic_cast<StolePaperCtrl*>(topModal());
    ASSERT_NE(picker, nullptr);
    auto* row = dynamic_cast<StolePaperView*>(picker->tableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    // Face 0 of the first row is draft 701. The id chosen here has to come back in the make
    // request further down.
    ASSERT_TRUE(tapFor(*row->faces().at(0), "/equip/choose_draft"));
    EXPECT_EQ(param(lastTo("/equip/choose_draft"), "equip_draft_id"), "701");
    EXPECT_EQ(main->modalCount(), 0u) << "the picker closed";
    ASSERT_EQ(forge->faces().size(), 4u);

    ASSERT_TRUE(tapFor(*forge->faces().at(1)->button, "/equip/stuff_guide"));
    EXPECT_EQ(param(lastTo("/equip/stuff_guide"), "stuff_id"), "9002");
    app.advance(0.5);
    main->dismissAllModelViewCtrl();                  // the guide's message
    app.advance(0.3);

    ASSERT_TRUE(tapFor(*forge->makeButton(), "/equip/make", true));
    EXPECT_EQ(param(lastTo("/equip/make"), "equip_draft_id"), "701");
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<AwardShowCtrl*>(topModal()) != nullptr; }, kBound));
    // A make uses up the draft, so the forge goes back to having no material faces.
    EXPECT_TRUE(forge->faces().empty());
    EXPECT_TRUE(app.errors().empty());
    expectNothingMissing();
}

TEST_F(ForgeFlow, TheDrawingRewardsDraftOpensTheForgeOnIt)
{
    ASSERT_NE(logIn(), nullptr);
    // The callback does nothing: the reward window opens from the reply without its help.
    main->sendRequest("/demo/award_draft", [](const Json&) {});
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<DrawingView*>(topModal()) != nullptr; }, kBound));
    app.advance(0.5);
    auto* drawing = dynamic_cast<DrawingView*>(topModal());
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->draftButtons().size(), 4u);
    EXPECT_NE(app.findByClass("StolePaperView"), nullptr) << "the forge's own row";
    const size_t asked = requestCount("/equip/choose_draft");
    app.tap(*drawing->draftButtons().at(0));
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/equip/choose_draft") > asked; }, kBound));
    app.advance(0.5);
    EXPECT_EQ(param(lastTo("/equip/choose_draft"), "equip_draft_id"), "701");
    auto forge = StoleMakeCtrl::live();
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), forge);
    // The login stores tier 2, so a 3 here has to come from the draft.
    EXPECT_EQ(StoleMakeCtrl::live()->currentTier(), 3);
    // The highlight counts from 1 while the buttons count from 0: tier 3 is button index 1 and
    // highlight 2.
    EXPECT_EQ(forge->tierBar()->shownHighlight(), 2);
    EXPECT_EQ(forge->faces().size(), 4u);
    // Opening the forge has also closed the reward window.
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_TRUE(app.errors().empty());
    expectNothingMissing();
}

}  // namespace
