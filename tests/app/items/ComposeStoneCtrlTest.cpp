// Stone composition against the demo world: the recipe cache in the store, the
// red dot rule, the chosen level and the grid, one composition at a time, and
// the events on the way back.
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/GameState.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/HomeCtrl.h"
#include "app/items/ComposeStoneCtrl.h"
#include "app/items/ComposeStoneDetailCtrl.h"
#include "app/items/StoneRecipeCache.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "app/items/support/ItemsWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

// The first composition fails, the later ones succeed.
fakeserver::Json failingCompositionOnce()
{
    // Replies are used in the order they are listed: the first body answers ok 0 with a message,
    // the second ok 1 with new stones.
    fakeserver::Json route{{"path", "/stone/combin"}};
    route["replies"] = fakeserver::Json::array();
    route["replies"].push_back({{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "宝石不足"}}}}}});
    // Stone 202 falls to num 0 with btn_status 0, which the composing test reads back as the count
    // "x0" and no button, and as a cleared dot on its level.
    fakeserver::Json after{{"202", {{"num", 0}, {"btn_status", 0}}}, {"204", {{"num", 6}, {"btn_status", 1}}}};
    route["replies"].push_back({{"body", {{"ok", 1}, {"data", {{"my_stone", after}}}}}});
    return {{"routes", fakeserver::Json::array({route})}};
}

// Drives the composing screen on the real stacks. The scripted route is installed for each test,
// so a test's first composition is refused and its second one changes the stones.
class ComposeStone : public itemstest::ItemsWorld {
protected:
    ComposeStone() : ItemsWorld(failingCompositionOnce()) {}
    // Can be called repeatedly in one test: the first call opens the main scene, later ones clear
    // the stacks, and both then push a new screen. The store is kept between calls, so a later
    // opening can find what an earlier one saved.
    ComposeStoneCtrl& openCompose()
    {
        if (!main)
            open();
        else
            clearStacks();
        // Counted before the push, so that a request from an earlier opening cannot satisfy the
        // wait: with one already recorded, the wait is for the second.
        const size_t asked = requestsTo("/stone/");
        AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::ComposeStoneCtrl, {gameSys().contentSize3, Json()}));
        EXPECT_TRUE(waitForRequests("/stone/", asked + 1));
        app.advance(0.2);
        EXPECT_NE(ComposeStoneCtrl::live(), nullptr);
        return *ComposeStoneCtrl::live();
    }
    // The grid's face j (from 0) of row k: its count text ("" none) and whether it has a compose button.
    struct Entry {
        // The defaults stand for a stone without a count and without a button; a row or face that
        // does not exist gives the same result.
        std::string count;
        engine::Node* button = nullptr;
    };
    // The row's children carry the same names for every stone, so a face is matched with its count
    // and button by x position. The button pointer belongs to the current drawing of the row; ask
    // again after a redraw.
    [[nodiscard]] static Entry entry(ComposeStoneCtrl& screen, size_t rowIndex, size_t j)
    {
        Entry found;
        engine::TableViewCell* row = screen.gridTable()->cellAtIndex(rowIndex);
        if (!row)
            return found;
        // Sorted by name first, because the matching below needs the face's x before it can judge
        // the counts and buttons.
        std::vector<engine::Node*> faces, counts, buttons;
        for (const auto& child : row->getChildren()) {
            if (child->getName() == "stoneFace")
                faces.push_back(child.get());
            if (child->getName() == "stoneCount")
                counts.push_back(child.get());
            if (child->getName() == "composeButton")
                buttons.push_back(child.get());
        }
        if (j >= faces.size())
            return found;
        const float x = faces[j]->getPositionX();
        // The count sits to the right of its face, within 120. For a face at x = 50, a count at 51
        // or 169 is taken, one at 50 or 170 is not.
        for (auto* count : counts)
            if (count->getPositionX() > x && count->getPositionX() < x + 120)
                found.count = static_cast<engine::Label*>(count)->getString();
        // The button shares the face's x; a difference below 1 still counts as the same column.
        for (auto* button : buttons)
            if (std::abs(button->getPositionX() - x) < 1)
                found.button = button;
        return found;
    }
    // Counts the stones drawn in one grid row by adding 1 for each child named stoneFace; a row
    // without a cell gives 0.
    [[nodiscard]] static size_t faces(ComposeStoneCtrl& screen, size_t rowIndex)
    {
        size_t n = 0;
        if (auto* row = screen.gridTable()->cellAtIndex(rowIndex))
            for (const auto& child : row->getChildren())
                n += child->getName() == "stoneFace";
        return n;
    }
    // The level is an index from 0, so "level two" is 1. False covers a missing cell, a missing
    // dot node and a hidden dot alike.
    [[nodiscard]] static bool dotShown(ComposeStoneCtrl& screen, size_t level)
    {
        auto* row = screen.levelTable()->cellAtIndex(level);
        auto* dot = row ? engine::NodeQuery::findByName(*row, "redDot") : nullptr;
        return dot && dot->isVisible();
    }
};

// Walks the cache through its two halves, ask before a request and keep after a reply, directly on
// the store and without a screen.
TEST_F(ComposeStone, TheRecipeCacheAsksWithTheStoredVersionWhileItsTextIsAList)
{
    platform::KvStore& store = AppContext::get().store();
    const std::string versionKey = gameSys().KEY_COMPOSESTONE_CACHE;
    const std::string textKey = gameSys().KEY_COMPOSESTONE_CACHE_TEXT;
    // The text put in the store, the version that ask must then send, and whether it must hand
    // back cached levels.
    struct Case {
        const char* text;
        Json cliVer;
        bool cached;
    };
    // The stored version is "s1" in every case, so the text alone decides: a JSON list sends "s1",
    // the others send 0 and give no cached levels.
    const Case cases[]{
        {"", 0, false},
        {R"([{"level":1}])", "s1", true},
        {"[{\"level\":", 0, false},               // does not decode
        {R"({"level":1})", 0, false},              // not a list
    };
    for (const Case& c : cases) {
        // Both keys are written anew for each case, so no case depends on what the one before it
        // left in the store.
        store.setString(versionKey, "s1");
        store.setString(textKey, c.text);
        const StoneRecipeCache::Ask ask = StoneRecipeCache(store).ask();
        EXPECT_EQ(ask.cliVer, c.cliVer) << c.text;
        EXPECT_EQ(ask.cached.has_value(), c.cached) << c.text;
    }

    // A reply's list and version are stored; a reply without a list keeps the stored one.
    StoneRecipeCache cache(store);
    const Json levels = Json::array({{{"level", 7}}});
    // The reply's version is the number 12, while the store holds text, hence the "12" read back
    // below.
    EXPECT_EQ(cache.keep({{"ser_ver", 12}, {"list", levels}}, std::nullopt), levels);
    EXPECT_EQ(store.getString(versionKey), "12");
    EXPECT_EQ(decodeJson(store.getString(textKey)), levels);
    // Without a list in the reply, the levels passed as the second argument come back: these are
    // the ones ask found in the store.
    EXPECT_EQ(cache.keep({{"my_stone", Json::object()}}, levels), levels);
    EXPECT_EQ(cache.keep(Json::object(), std::nullopt), Json::array()) << "no list anywhere: no levels";
    // Replies without a list leave the stored version alone, so it still matches the stored text.
    EXPECT_EQ(store.getString(versionKey), "12");

    // Another stone list version announced by any reply: the next ask sends 0.
    gameState().updateCommondData({{"ok", 1}, {"data_version", {{"card_stone", "13"}}}});
    // The stored text is a list by now, so the 0 does not come from a bad cache: the announced
    // card_stone "13" differs from the stored "12".
    EXPECT_EQ(StoneRecipeCache(store).ask().cliVer, 0);
}

// Tests the static rules on plain JSON, with no screen open: the limit, whether a level is marked,
// the level chosen first and the number of grid rows.
TEST_F(ComposeStone, TheRedDotRuleCountsUnderCidWithTheLimit)
{
    struct LimitCase {
        Json reply;
        int limit;
    };
    // Absent, zero, negative and unreadable limits all fall back to 3; a number given as text
    // counts, so "4" gives 4.
    const LimitCase limits[]{
        {Json::object(), 3}, {{{"combin_limit", 0}}, 3}, {{{"combin_limit", -2}}, 3},
        {{{"combin_limit", "x"}}, 3}, {{{"combin_limit", "4"}}, 4}, {{{"combin_limit", 2}}, 2},
    };
    for (const LimitCase& c : limits)
        EXPECT_EQ(ComposeStoneCtrl::combinLimit(c.reply), c.limit) << c.reply.dump();

    // cid and ico differ on purpose: a lookup under the wrong one finds another stone's count and
    // fails the cases below.
    const Json level{{"right", Json::array({{{"cid", 1}, {"ico", 2}}})}};
    struct DotCase {
        Json myStone;
        int limit;
        bool marked;
    };
    // A level is marked once a stone's number reaches the limit: 2 of 3 is not enough, 3 of 3 is,
    // and with a limit of 1 a single stone will do. A number given as text counts too.
    const DotCase dots[]{
        {{{"1", {{"num", 2}}}}, 3, false},
        {{{"1", {{"num", 3}}}}, 3, true},
        {{{"1", {{"num", "3"}}}}, 3, true},
        {{{"2", {{"num", 9}}}}, 3, false},        // the grid's key is not the dot's
        {{{"1", {{"num", 1}}}}, 1, true},
        {Json::object(), 3, false},
    };
    for (const DotCase& c : dots)
        EXPECT_EQ(ComposeStoneCtrl::isMarked(level, c.myStone, c.limit), c.marked) << c.myStone.dump();

    // Its cid 5 does not occur in the stones passed below, so this level stays unmarked.
    const Json plain{{"right", Json::array({{{"cid", 5}}})}};
    const Json levels = Json::array({plain, level, plain, level});
    // Levels 1 and 3 of the four are marked here, and the lower index wins.
    EXPECT_EQ(ComposeStoneCtrl::firstMarked(levels, {{"1", {{"num", 3}}}}, 3), 1u);
    // With nothing marked the result is 0, the first level, so there is no special value for
    // "none".
    EXPECT_EQ(ComposeStoneCtrl::firstMarked(levels, Json::object(), 3), 0u);
    // Seven stones in rows of three: 3 + 3 + 1 makes three rows.
    EXPECT_EQ(ComposeStoneCtrl::gridRows(7), 3u);
}

TEST_F(ComposeStone, TheFirstOpeningStoresTheListAndTheNextDrawsFromTheStore)
{
    ComposeStoneCtrl& first = openCompose();
    // No list has been stored yet, so the first opening asks with version 0.
    EXPECT_EQ(param(app.requests().back(), "cli_ver"), "0");
    EXPECT_TRUE(first.panel()->isVisible());
    // The reply's version is kept together with its list; the second opening below sends it back.
    EXPECT_EQ(AppContext::get().store().getString(gameSys().KEY_COMPOSESTONE_CACHE), "s1");
    ASSERT_EQ(first.levelTable()->numberOfCells(), 4u);
    EXPECT_EQ(ComposeStoneCtrl::live()->selected(), 1u) << "levels two and four are marked: the second";
    const bool expectedDots[]{false, true, false, true};
    for (size_t level = 0; level < 4; ++level)
        EXPECT_EQ(dotShown(first, level), expectedDots[level]) << level;
    EXPECT_EQ(first.infoLabel()->getString(), "三颗同级宝石合成一颗高一级宝石");

    // Four stones: rows of three and one; counts under `ico`, buttons by status.
    ASSERT_EQ(first.gridTable()->numberOfCells(), 2u);
    EXPECT_EQ(faces(first, 0), 3u);
    EXPECT_EQ(faces(first, 1), 1u);
    struct Shown {
        size_t row, j;
        const char* count;
        bool button;
    };
    // Count and button are independent: the third stone shows "x1" without a button, and the
    // fourth, alone in the second row, has neither.
    const Shown shown[]{{0, 0, "x3", true}, {0, 1, "x4", true}, {0, 2, "x1", false}, {1, 0, "", false}};
    for (const Shown& s : shown) {
        const Entry e = entry(first, s.row, s.j);
        EXPECT_EQ(e.count, s.count) << s.row << "," << s.j;
        EXPECT_EQ(e.button != nullptr, s.button) << s.row << "," << s.j;
    }

    // Choosing level 1 redraws the grid from its entries.
    auto* levelOne = engine::NodeQuery::findByName(*first.levelTable()->cellAtIndex(0), "levelButton");
    ASSERT_NE(levelOne, nullptr);
    tapAndSettle(*levelOne);
    EXPECT_EQ(ComposeStoneCtrl::live()->selected(), 0u);
    // The first row held three stones before the tap; level 1 has two, so the change shows that
    // the grid was redrawn.
    EXPECT_EQ(faces(first, 0), 2u);

    // The stacks are cleared here but the store stays, which is why this opening can ask with "s1"
    // and still have its four levels.
    ComposeStoneCtrl& second = openCompose();
    EXPECT_EQ(param(app.requests().back(), "cli_ver"), "s1");
    EXPECT_EQ(second.levelTable()->numberOfCells(), 4u) << "the levels from the store";
    // The first screen was left on level 1; a new screen picks the first marked level again and
    // does not carry that choice over.
    EXPECT_EQ(ComposeStoneCtrl::live()->selected(), 1u);
}

TEST_F(ComposeStone, ComposesOneAtATimeAndTellsTheListsOnTheWayBack)
{
    // Both listeners append to this one list, so the test can check the order of the events as
    // well as their number.
    std::vector<std::string> events;
    auto& dispatcher = app.runtime().getEventDispatcher();
    auto stoneDetail = dispatcher.addCustomEventListener(MY_CUSTOM_EVENT::need_refresh_stoneDetail,
                                                         [&events](const engine::NamedEvent&) { events.push_back("stoneDetail"); });
    auto equipList = dispatcher.addCustomEventListener(MY_CUSTOM_EVENT::need_refresh_equipList,
                                                       [&events](const engine::NamedEvent& event) {
                                                           // The payload may be missing, in which case the
                                                           // pointer is null and the entry ends after the
                                                           // blank.
                                                           const auto* mode = event.data<std::string>();
                                                           events.push_back("equipList " + (mode ? *mode : ""));
                                                       });
    // Closing without a composition tells nobody.
    ComposeStoneCtrl& idle = openCompose();
    tapAndSettle(*itemstest::backButtonOf(idle));
    EXPECT_TRUE(events.empty());

    ComposeStoneCtrl& screen = openCompose();
    // Taken before either tap, so that both taps hit buttons of the same drawing.
    engine::Node* yellow = entry(screen, 0, 0).button;
    engine::Node* red = entry(screen, 0, 1).button;
    ASSERT_NE(yellow, nullptr);
    ASSERT_NE(red, nullptr);
    app.tap(*yellow);                                 // both answer in the same frame: the second meets the busy flag
    app.tap(*red);
    ASSERT_TRUE(waitForRequests("/stone/combin", 1));
    app.advance(0.3);
    // The 0.3 s above give a second request time to show up, so a count of 1 means the second tap
    // sent nothing.
    EXPECT_EQ(requestsTo("/stone/combin"), 1u);
    // 202 is the stone of the first tap.
    EXPECT_EQ(param(app.requests().back(), "cid"), "202");
    EXPECT_FALSE(ComposeStoneCtrl::live()->busy()) << "the failure clears it";
    EXPECT_FALSE(ComposeStoneCtrl::live()->changed());
    // Clears from the modal stack whatever the refusal put there, so that the next tap reaches the
    // grid.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // Looked up again instead of reusing `yellow`, since a redraw may replace the row's nodes.
    tapAndSettle(*entry(screen, 0, 0).button);
    // The total includes the refused composition, so the successful one is the second.
    ASSERT_TRUE(waitForRequests("/stone/combin", 2));
    app.advance(0.3);
    EXPECT_TRUE(ComposeStoneCtrl::live()->changed());
    // A count of zero is still drawn as "x0"; it is the button that goes.
    EXPECT_EQ(entry(screen, 0, 0).count, "x0");
    EXPECT_EQ(entry(screen, 0, 0).button, nullptr);
    EXPECT_FALSE(dotShown(screen, 1)) << "level two has nothing left to compose";

    tapAndSettle(*itemstest::backButtonOf(screen));
    // The idle screen left the list empty, so both entries come from this close: stoneDetail
    // first, then equipList with the text "1".
    EXPECT_EQ(events, (std::vector<std::string>{"stoneDetail", "equipList 1"}));
    EXPECT_EQ(TabBarController::popCount(), 1);
    // The listeners hold a reference to the local `events`, so they must be gone before it is.
    dispatcher.removeEventListener(stoneDetail);
    dispatcher.removeEventListener(equipList);
}

TEST_F(ComposeStone, AServerPopupsFollowUpMarksTheChangeAndRefreshesWithItsStones)
{
    ComposeStoneCtrl& screen = openCompose();
    // A reply with just a message already counts as a change, although it brings no stones to
    // draw.
    screen.requestFinishAlertCallback(Json{{"msg", "ok"}}, "/stone/combin");
    EXPECT_TRUE(ComposeStoneCtrl::live()->changed());
    EXPECT_EQ(entry(screen, 0, 0).count, "x3") << "no stones in the reply: nothing redrawn";
    // Status 2 keeps the button, as opposed to the status 0 that removes it after a composition.
    screen.requestFinishAlertCallback(Json{{"my_stone", {{"202", {{"num", 7}, {"btn_status", 2}}}}}}, "/stone/combin");
    EXPECT_EQ(entry(screen, 0, 0).count, "x7");
    EXPECT_NE(entry(screen, 0, 0).button, nullptr);
    EXPECT_FALSE(ComposeStoneCtrl::live()->busy());
}

}  // namespace

namespace {

// Drives the stone popup, which hangs on the home screen as a child and not on a stack. Derived
// fixtures pass extra routes through the constructor.
class StonePopup : public itemstest::ItemsWorld {
protected:
    explicit StonePopup(fakeserver::Json extra = fakeserver::Json()) : ItemsWorld(std::move(extra))
    {
        standIn({screen::ReplaceEquipCtrl});
    }
    ComposeStoneDetailCtrl& openPopup(int mode)
    {
        if (!main)
            open();
        else
            clearStacks();
        const size_t asked = requestsTo("/card/card_info");
        Json stone{{"type", 4}, {"bid", 8301}, {"cid", 202}};
        auto popup = AppContext::get().screens().create(screen::ComposeStoneDetailCtrl, {std::nullopt, {{"card", stone}, {"mode", mode}}});
        // Added directly as a child, so the tests tell whether the popup is still open by its
        // parent, not by a stack count.
        HomeCtrl::live()->addChild(popup, 20);
        EXPECT_TRUE(waitForRequests("/card/card_info", asked + 1));
        app.advance(0.2);
        m_popup = std::static_pointer_cast<ComposeStoneDetailCtrl>(popup);
        return *m_popup;
    }
    // Keeps the popup alive after it has left its parent, so that a test can still ask it for
    // getParent and isFreed. The next openPopup replaces it, so a reference from an earlier call
    // must not be used after that.
    std::shared_ptr<ComposeStoneDetailCtrl> m_popup;
};

// In mode 3 the buttons are 0 for compose, 1 for unequip and 2 for replace.
TEST_F(StonePopup, ModeThreeComposesUnequipsAndReplaces)
{
    ComposeStoneDetailCtrl& popup = openPopup(3);
    EXPECT_EQ(param(app.requests().back(), "bid"), "8301");
    ASSERT_NE(popup.button(2), nullptr);

    // The refresh event asks again with the same body.
    app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_stoneDetail);
    ASSERT_TRUE(waitForRequests("/card/card_info", 2));
    EXPECT_EQ(param(app.requests().back(), "type"), "4");

    // Compose leaves it open.
    tapAndSettle(*popup.button(0));
    ASSERT_TRUE(waitForRequests("/stone/", 1));
    EXPECT_NE(popup.getParent(), nullptr);
    // Takes the composing screen off the stacks; the popup stays, being a child of the home
    // screen, and its next button can be tapped.
    clearStacks();

    // Unequip frees it 0.2 s after the success.
    tapAndSettle(*popup.button(1));
    ASSERT_TRUE(waitForRequests("/card/do_off", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "8301");
    // Longer than the 0.2 s delay, so the popup has been freed by the time it is checked.
    app.advance(0.3);
    EXPECT_EQ(popup.getParent(), nullptr);
    EXPECT_TRUE(popup.isFreed());

    // Replace: the slot picker with the stone's place, the popup gone.
    ComposeStoneDetailCtrl& again = openPopup(3);
    tapAndSettle(*again.button(2));
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "ReplaceEquipCtrl");
    EXPECT_EQ(readInt(pushed()->args(), "showType"), 4);
    // The popup was opened with type, bid and cid alone, so position and sub_position must come
    // from the card_info reply.
    EXPECT_EQ(readInt(pushed()->args(), "position"), 1);
    EXPECT_EQ(readInt(field(pushed()->args(), "parmter"), "sub_position"), 2);
    EXPECT_EQ(again.getParent(), nullptr);
    EXPECT_TRUE(app.errors().empty());
}

// The stone's reply with a name and a stat row far longer than their slots.
fakeserver::Json longStone()
{
    using fakeserver::Json;
    const Json row{{"title", std::string(8000, 'T')}, {"content", std::string(8000, 'C')}};
    const Json card{{"type", 4}, {"bid", 8301}, {"cid", 202}, {"ico", 202}, {"sort", 2}, {"name", std::string(8000, 'N')},
                    {"position", 1}, {"sub_position", 2}, {"base", Json::array({row})}};
    // Matched on type 4, the type that openPopup puts into its stone.
    const Json route{{"path", "/card/card_info"}, {"params", {{"type", "4"}}},
                     {"reply", {{"body", {{"ok", 1}, {"data", {{"card_info", card}}}}}}}};
    return {{"routes", Json::array({route})}};
}

class StonePopupLongTexts : public StonePopup {
protected:
    StonePopupLongTexts() : StonePopup(longStone()) {}
};

TEST_F(StonePopupLongTexts, TheNameAndTheStatRowAreCutToTheirSlots)
{
    ComposeStoneDetailCtrl& popup = openPopup(3);
    // The cut text is kNameChars long in all: kNameChars - 1 letters and the ellipsis. One letter
    // per field shows which of name, title and content was found.
    for (const char c : {'N', 'T', 'C'})
        EXPECT_NE(engine::NodeQuery::findByText(popup, std::string(display::kNameChars - 1, c) + "\u2026"), nullptr)
            << c << " is cut to its slot";
}

}  // namespace
