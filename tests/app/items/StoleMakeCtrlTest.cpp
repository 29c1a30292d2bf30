// The forge on the real main scene and home tab against the demo world: the
// tier kept in the store, the tier bar's highlight, the material layouts and
// taps, the make with its animation, sound and reveal, the choices per tier,
// the material refresh, and the draft rows and picker.
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/ForgeCentreButton.h"
#include "app/items/ForgeTierBar.h"
#include "app/items/ForgeWheel.h"
#include "app/items/StolePaperCtrl.h"
#include "app/items/StolePaperView.h"
#include "app/items/support/ForgeWorld.h"
#include "app/widgets/face/StuffFace.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayText.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using apptest::param;

// Passes extra routes down, which lets TwoTierForge and LongPieceForge change single server
// replies while keeping these helpers.
class Forge : public itemstest::ForgeWorld {
protected:
    explicit Forge(fakeserver::Json extra = fakeserver::Json()) : ForgeWorld(std::move(extra)) {}

    // The tier is kept as text, so the tests compare it with "2" and not with 2.
    [[nodiscard]] static std::string stored() { return AppContext::get().store().getString("stoleMake"); }
    // Taps the tier bar's button at `position` (from 1).
    void tapTier(StoleMakeCtrl& forge, size_t position)
    {
        // A position is not a tier: with tiers 2, 3 and 4 open, position 1 is tier 2 and position
        // 3 is tier 4.
        app.tap(*forge.tierBar()->buttons().at(position - 1));
        app.advance(0.3);
    }
    // Opens the picker from the centre and picks the draft at `face` (from 0) of row `row`.
    void pickDraft(StoleMakeCtrl& forge, size_t row, size_t face)
    {
        // Each step depends on the one before: the centre tap asks for the drafts, the picker is
        // then the topmost modal, and tapping a face in it asks for that draft's materials. A
        // failed ASSERT ends this helper only, so the callers check the resulting faces
        // themselves.
        ASSERT_TRUE(tapFor(*forge.centre()->button(), "/equip/draft"));
        auto* picker = dynamic_cast<StolePaperCtrl*>(topModal().get());
        ASSERT_NE(picker, nullptr);
        auto* cell = dynamic_cast<StolePaperView*>(picker->tableView()->cellAtIndex(row));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(tapFor(*cell->faces().at(face), "/equip/choose_draft"));
    }
    [[nodiscard]] static std::vector<engine::Vec2> facePlaces(StoleMakeCtrl& forge)
    {
        std::vector<engine::Vec2> places;
        for (const auto& face : forge.faces())
            places.push_back(face->getPosition());
        return places;
    }
};

TEST_F(Forge, TheStoredTierOpensTheForgeAndATierTapStoresItsOwn)
{
    // An empty stored value makes the forge open on tier 2 and write that tier back.
    AppContext::get().store().setString("stoleMake", "");
    StoleMakeCtrl& forge = openForge();
    EXPECT_EQ(StoleMakeCtrl::live()->currentTier(), 2);
    EXPECT_EQ(forge.wheel()->tier(), 2);
    EXPECT_EQ(stored(), "2");
    ASSERT_EQ(forge.tierBar()->buttons().size(), 3u);
    // The highlight counts positions from 1, so tier 2 shows 1 here and tier 4 shows 3 below.
    EXPECT_EQ(forge.tierBar()->shownHighlight(), 1);
    EXPECT_FALSE(forge.isHeadVisible);
    const engine::Rect bar = forge.getChildByName("topBar")->getWorldBoundingBox();
    EXPECT_LE(bar.maxY(), app.runtime().getVisibleSize().height) << "the bar slid down under the top edge";
    // Together with the check above, this pins the bar's top to within 5 units under the screen's
    // edge, so a slide that stopped short or went too far fails.
    EXPECT_GE(bar.maxY(), app.runtime().getVisibleSize().height - 5);

    tapTier(forge, 3);                                // tier 4
    EXPECT_EQ(stored(), "4");
    EXPECT_EQ(forge.wheel()->tier(), 4);
    EXPECT_EQ(forge.tierBar()->shownHighlight(), 3);

    // The first screen is cleared away and its reference is not used again. The new one can only
    // know tier 4 from the store, which this test no longer writes.
    clearStacks();
    StoleMakeCtrl& again = openForge();
    EXPECT_EQ(StoleMakeCtrl::live()->currentTier(), 4);
    EXPECT_EQ(again.tierBar()->shownHighlight(), 3);
}

TEST_F(Forge, ADraftArgumentOpensOnItsTierWithItsMaterials)
{
    // Stored as 2 on purpose: the 3 expected below must then come from the draft's sort.
    AppContext::get().store().setString("stoleMake", "2");
    StoleMakeCtrl& forge = openForge(Json{{"type", 5}, {"ico", 701}, {"sort", 3}, {"name", "Dragon Helm"}});
    // The draft's ico is what goes out as equip_draft_id.
    EXPECT_EQ(param(last("/equip/choose_draft"), "equip_draft_id"), "701");
    EXPECT_EQ(stored(), "3");
    EXPECT_EQ(forge.tierBar()->shownHighlight(), 2);
    EXPECT_EQ(readInt(StoleMakeCtrl::live()->choiceOf(3).draft, "ico"), 701);
    EXPECT_EQ(forge.faces().size(), 4u);
    EXPECT_FALSE(forge.centre()->plus()->isVisible());
    ASSERT_NE(forge.centrePicture(), nullptr);
    auto* plate = dynamic_cast<engine::Label*>(forge.namePlate()->getChildByName("plateLabel"));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getString(), "Dragon Helm");
    EXPECT_FLOAT_EQ(forge.wheel()->speed(), 0.3f) << "required_stuff 1";
}

TEST_F(Forge, MaterialsStandByTheirCount)
{
    using P = std::vector<engine::Vec2>;
    // Each entry lists the places for as many materials as it has points. A single material sits
    // in the centre, and six, which have no layout of their own, all fall back to the centre as
    // well.
    const P cases[]{
        P{{0, 0}},
        P{{0, 270}, {270, 0}},
        P{{0, 270}, {-230, -150}, {230, -150}},
        P{{-190, 200}, {190, 200}, {-190, -200}, {190, -200}},
        P{{0, 270}, {-260, 80}, {260, 80}, {-190, -200}, {190, -200}},
        P(6, engine::Vec2{0, 0}),
    };
    for (const P& places : cases) {
        const P got = StoleMakeCtrl::stuffPlaces(places.size());
        ASSERT_EQ(got.size(), places.size());
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_TRUE(got[i].x == places[i].x && got[i].y == places[i].y) << places.size() << " face " << i;
    }
    // On the wheel, through the picker: draft 601 needs one material, 604 five.
    StoleMakeCtrl& forge = openForge();
    pickDraft(forge, 0, 0);
    EXPECT_EQ(facePlaces(forge).size(), 1u);
    // A second pick replaces the faces of the first, so five are expected and not six.
    pickDraft(forge, 0, 3);
    EXPECT_EQ(facePlaces(forge).size(), 5u);
    // Face 1 of the five-material layout stands at x -260, which shows that the wheel uses the
    // table checked above.
    EXPECT_FLOAT_EQ(facePlaces(forge).at(1).x, -260);
}

TEST_F(Forge, AShortMaterialAsksForItsGuideAndAFullOneShowsItsTooltip)
{
    StoleMakeCtrl& forge = openForge(Json{{"type", 5}, {"ico", 701}, {"sort", 3}});
    ASSERT_EQ(forge.faces().size(), 4u);
    // Face 1 is material 9002, of which the player has too few: the tap asks the server for its
    // guide and opens no tooltip.
    ASSERT_TRUE(tapFor(*forge.faces().at(1)->button, "/equip/stuff_guide"));
    EXPECT_EQ(param(last("/equip/stuff_guide"), "stuff_id"), "9002");
    EXPECT_EQ(forge.getChildByName("stuffTips"), nullptr);

    // Taken after the first guide request, so an unchanged number proves that the full material
    // sent none.
    const size_t guides = requestsTo("/equip/stuff_guide");
    app.tap(*forge.faces().at(0)->button);
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/equip/stuff_guide"), guides);
    EXPECT_NE(forge.getChildByName("stuffTips"), nullptr);
}

TEST_F(Forge, AMakeGathersTheFacesPlaysOnceAndRevealsOnce)
{
    StoleMakeCtrl& forge = openForge(Json{{"type", 5}, {"ico", 701}, {"sort", 3}});
    ASSERT_EQ(forge.faces().size(), 4u);
    // Created once the forge is open, just before the make, so the count starts at zero for the
    // sound under test. Its destructor takes the fake audio out again at the end.
    itemstest::ForgeSounds sounds;
    const size_t modals = main->modalCount();
    const size_t asked = requestsTo("/equip/make");
    app.tap(*forge.makeButton());
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/equip/make") > asked; }, itemstest::kBound));
    EXPECT_EQ(param(last("/equip/make"), "equip_draft_id"), "701");
    // The buttons lock only some time after the request is sent, so the test runs on until they
    // do. The result is not checked here; the makeButton check half a second later fails if the
    // lock never came.
    app.runUntil([&] { return !forge.makeButton()->isTouchEnabled(); }, itemstest::kBound);
    EXPECT_FALSE(forge.centre()->button()->isTouchEnabled());
    app.advance(0.5);
    // With four materials face 2 starts at x -190, so 0 means that it has really moved.
    EXPECT_EQ(forge.faces().at(2)->getPosition().x, 0) << "gathered at the centre";
    EXPECT_EQ(sounds.count(), 1);
    EXPECT_NE(forge.getChildByName("forgeEffect"), nullptr);
    EXPECT_EQ(main->modalCount(), modals) << "no reveal before the animation ends";
    EXPECT_FALSE(forge.makeButton()->isTouchEnabled());

    // Runs past the end of the animation. The sound count must stay at 1 and the modal count must
    // grow by exactly one, so a repeated finish would fail.
    app.advance(2);
    EXPECT_EQ(sounds.count(), 1);
    ASSERT_EQ(main->modalCount(), modals + 1);
    EXPECT_NE(dynamic_cast<AwardShowCtrl*>(topModal().get()), nullptr);
    EXPECT_TRUE(forge.makeButton()->isTouchEnabled());
    EXPECT_TRUE(forge.centre()->button()->isTouchEnabled());
    // After the reveal the wheel is back in its empty state: no faces, no picture, the plus
    // visible again and the slow speed.
    EXPECT_TRUE(forge.faces().empty());
    EXPECT_EQ(forge.centrePicture(), nullptr);
    EXPECT_TRUE(forge.centre()->plus()->isVisible());
    EXPECT_FLOAT_EQ(forge.wheel()->speed(), ForgeWheel::kSlowSpeed);
    // Only the draft itself is cleared from the tier's choice; its id and detail outlive the make.
    const StoleMakeCtrl::TierChoice& choice = StoleMakeCtrl::live()->choiceOf(3);
    EXPECT_TRUE(isAbsent(choice.draft));
    EXPECT_EQ(display::valueText(choice.draftId), "701") << "the id stays";
    EXPECT_FALSE(isAbsent(choice.detail));

    const size_t makes = requestsTo("/equip/make");
    // The reveal is dismissed first, so that the next tap is meant for the forge and not for the
    // modal above it.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);
    app.tap(*forge.makeButton());
    ASSERT_TRUE(waitForRequests("/equip/make", makes + 1));
    // The choice still holds draftId 701, yet no id is sent: the request follows the draft, which
    // is now absent.
    EXPECT_EQ(param(last("/equip/make"), "equip_draft_id"), "<none>") << "no chosen draft: no parameters";
}

TEST_F(Forge, EachTierKeepsItsDraftAndTheRefreshAsksForIt)
{
    StoleMakeCtrl& forge = openForge();
    ASSERT_EQ(StoleMakeCtrl::live()->currentTier(), 2);
    pickDraft(forge, 0, 1);                           // 602 of tier 2
    EXPECT_EQ(readInt(StoleMakeCtrl::live()->choiceOf(2).draft, "ico"), 602);
    EXPECT_EQ(forge.faces().size(), 2u);

    tapTier(forge, 2);                                // tier 3: nothing chosen yet
    EXPECT_TRUE(forge.faces().empty());
    EXPECT_TRUE(forge.centre()->plus()->isVisible());
    size_t asked = requestsTo("/equip/choose_draft");
    // With no draft chosen on this tier the refresh still sends its request, only without an id.
    // Draft 602 of tier 2 must not leak into it.
    app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_stuff);
    ASSERT_TRUE(waitForRequests("/equip/choose_draft", asked + 1));
    EXPECT_EQ(param(last("/equip/choose_draft"), "equip_draft_id"), "<none>");

    // Position 1 is tier 2, whose choice comes back without going through the picker.
    tapTier(forge, 1);                                // back on tier 2: its draft again
    EXPECT_FALSE(forge.centre()->plus()->isVisible());
    EXPECT_EQ(forge.faces().size(), 2u);
    asked = requestsTo("/equip/choose_draft");
    app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_stuff);
    ASSERT_TRUE(waitForRequests("/equip/choose_draft", asked + 1));
    EXPECT_EQ(param(last("/equip/choose_draft"), "equip_draft_id"), "602");
    // The refreshed reply replaces the two faces instead of adding two more.
    EXPECT_EQ(forge.faces().size(), 2u);
}

TEST_F(Forge, ALockedDraftShowsItsTooltipAndKeepsThePickerOpen)
{
    StoleMakeCtrl& forge = openForge();
    ASSERT_TRUE(tapFor(*forge.centre()->button(), "/equip/draft"));
    EXPECT_EQ(param(last("/equip/draft"), "sort"), "2");
    auto* picker = dynamic_cast<StolePaperCtrl*>(topModal().get());
    ASSERT_NE(picker, nullptr);
    auto* cell = dynamic_cast<StolePaperView*>(picker->tableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    // Counted after the picker is open, so that only the tap on the locked draft could raise it.
    const size_t asked = requestsTo("/equip/choose_draft");
    app.tap(*cell->faces().at(2));                    // 603, locked
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/equip/choose_draft"), asked);
    EXPECT_NE(picker->getChildByName("draftTips"), nullptr);
    EXPECT_EQ(topModal().get(), picker);
    app.tap(*picker->closeButton());                  // the tooltip takes this touch and goes
    app.advance(0.3);
    EXPECT_EQ(picker->getChildByName("draftTips"), nullptr);
    app.tap(*picker->closeButton());
    app.advance(0.3);
    // The old pointer is only compared, never followed, because the picker may already be gone by
    // now.
    EXPECT_NE(topModal().get(), picker);
}

// The forge's open tiers cut to 2 and 3.
fakeserver::Json twoTiers()
{
    // With open_sort cut to 2 and 3 the highest open tier is 3, which lets a stored tier lie above
    // it.
    fakeserver::Json route{{"path", "/equip/forge"}};
    route["reply"] = {{"body", {{"ok", 1}, {"data", {{"open_sort", {2, 3}}}}}}};
    return {{"routes", fakeserver::Json::array({route})}};
}

class TwoTierForge : public Forge {
protected:
    TwoTierForge() : Forge(twoTiers()) {}
};

TEST_F(TwoTierForge, AStoredTierAboveTheLastOpenOneComesDownWithoutARedraw)
{
    // Tier 5 is over the last open one, so the current tier drops to 3 and the highlight to
    // position 2. The wheel's images and the stored value stay at 5: lowering the tier neither
    // redraws nor saves.
    AppContext::get().store().setString("stoleMake", "5");
    StoleMakeCtrl& forge = openForge();
    EXPECT_EQ(StoleMakeCtrl::live()->currentTier(), 3);
    EXPECT_EQ(forge.tierBar()->shownHighlight(), 2);
    EXPECT_EQ(forge.wheel()->tier(), 5) << "the wheel keeps tier 5's images";
    EXPECT_EQ(stored(), "5");
    EXPECT_FLOAT_EQ(forge.wheel()->speed(), ForgeWheel::kSlowSpeed);
}

// A draft whose piece has a name far longer than the plate.
fakeserver::Json longPieceName()
{
    using fakeserver::Json;
    // The player holds 9 of the 5 needed, so this one material is not short.
    const Json stuff{{"id", 9001}, {"type", 9}, {"ico", 1001}, {"sort", 2}, {"name", "Ore 1"}, {"need_num", 5}, {"i_num", 9}};
    const Json data{{"stuff_list", Json::array({stuff})}, {"required_stuff", 0},
                    {"equip_info", {{"type", 3}, {"ico", 101}, {"sort", 3}, {"name", std::string(8000, 'P')}}}};
    // Only the reply for draft 701 is replaced, the draft that the test opens the forge with.
    const Json route{{"path", "/equip/choose_draft"}, {"params", {{"equip_draft_id", "701"}}},
                     {"reply", {{"body", {{"ok", 1}, {"data", data}}}}}};
    return {{"routes", Json::array({route})}};
}

class LongPieceForge : public Forge {
protected:
    LongPieceForge() : Forge(longPieceName()) {}
};

TEST_F(LongPieceForge, ThePiecesNameIsCutToThePlate)
{
    // The argument brings the name "Dragon Helm", but the plate ends up with the letters P of the
    // reply's equip_info: the piece's name takes over from the draft's.
    StoleMakeCtrl& forge = openForge(Json{{"type", 5}, {"ico", 701}, {"sort", 3}, {"name", "Dragon Helm"}});
    auto* plate = dynamic_cast<engine::Label*>(forge.namePlate()->getChildByName("plateLabel"));
    ASSERT_NE(plate, nullptr);
    // The ellipsis counts towards kNameChars, so one letter fewer stands before it.
    EXPECT_EQ(plate->getString(), std::string(display::kNameChars - 1, 'P') + "\u2026");
}

class DraftRows : public itemstest::ForgeWorld {};

TEST_F(DraftRows, StatusAndSortDrawTheRow)
{
    homeOnly();
    // Set up before the row gets its data, because drawing a draft with status 1 plays the sound
    // at once.
    itemstest::ForgeSounds sounds;
    auto row = StolePaperView::create({740, StolePaperView::kRowHeight});
    // The row hangs directly on the main scene, without a forge or a picker, so only its own
    // drawing and taps are tested.
    main->addChild(row, 50);
    // Before it has data the row shows a default title.
    EXPECT_EQ(row->titleLabel()->getString(), langCN("langCN1001266"));
    // One draft for each case: status 0 draws a lock, 1 the unlocking burst, 2 neither of them,
    // and the last has no status at all but must still get a face with its data.
    const Json drafts = Json::array({{{"ico", 11}, {"type", 5}, {"status", 0}},
                                     {{"ico", 12}, {"type", 5}, {"status", 1}},
                                     {{"ico", 13}, {"type", 5}, {"status", 2}},
                                     {{"ico", 14}, {"type", 5}}});
    int tapped = 0;
    // The callback receives the tapped face, whose tag is the draft's ico, so tapping the third
    // face leaves 13.
    row->setCellData({{"sort", 1}, {"title", "Iron set"}, {"list", drafts}}, [&](UIButton& face) { tapped = face.getTag(); });
    ASSERT_EQ(row->faces().size(), 4u);
    EXPECT_EQ(row->titleLabel()->getString(), "Iron set");
    EXPECT_NE(row->faces()[0]->getChildByName("lock"), nullptr);
    EXPECT_EQ(row->faces()[2]->getChildByName("lock"), nullptr);
    EXPECT_NE(row->faces()[1]->getChildByName("unlockBurst"), nullptr);
    EXPECT_EQ(row->faces()[2]->getChildByName("unlockBurst"), nullptr);
    // One sound for the row, as only one of the four drafts has status 1.
    EXPECT_EQ(sounds.count(), 1);
    // The caption is looked for only after 1.5 s, when the burst has had time to run.
    app.advance(1.5);
    EXPECT_NE(row->faces()[1]->getChildByName("unlockCaption"), nullptr);
    EXPECT_EQ(readInt(row->faces()[3]->data, "ico"), 14);
    app.tap(*row->faces()[2]);
    app.advance(0.3);
    EXPECT_EQ(tapped, 13);
    EXPECT_FLOAT_EQ(row->faces()[1]->getPosition().x - row->faces()[0]->getPosition().x, StolePaperView::kFaceGap);

    row->setCellData({{"sort", 1}, {"list", drafts}}, {});   // drawn again: the burst and sound again
    EXPECT_EQ(sounds.count(), 2);

    struct Case {
        Json sort;
        const char* background;
    };
    // A sort of 1, 3 or 4 picks the background of that number, given as a number or as text. 7 and
    // 0 are out of range and fall back to word_dz_4, while an absent sort counts as 1.
    const Case cases[]{{1, "uiHome/dz_xbg_1.png"}, {"3", "uiHome/dz_xbg_3.png"}, {4, "uiHome/dz_xbg_4.png"},
                       {7, "uiHome/word_dz_4.png"}, {0, "uiHome/word_dz_4.png"}, {Json(), "uiHome/dz_xbg_1.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(StolePaperView::backgroundOf(c.sort), c.background) << c.sort.dump();
}

}  // namespace
