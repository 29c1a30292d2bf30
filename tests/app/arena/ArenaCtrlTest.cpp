// The server arena: the tier table, the header, the cooldown band and its timer,
// the challenge's parameters, the refresh of each reply and follow-up, the rows
// and their taps, and the post-fight message on the way back.
#include "ArenaWorld.h"

#include "app/arena/ArenaState.h"
#include "app/core/state/AppGlobals.h"

#include "app/arena/ArenaCell.h"
#include "app/core/screens/ScreenNames.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"
#include "app/arena/ArenaCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/LangCN.h"
#include "app/frame/MainScene.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

namespace arenatest {
namespace {

// A null bg or btn leaves the key out altogether, so a test can tell a missing field from a zero
// one.
Json ladderRow(int no, int uid, Json bg, Json btn)
{
    Json row{{"no", no}, {"uid", uid}, {"sid", 3}, {"sname", "S3"}, {"nickname", "P" + std::to_string(no)},
             {"face", 305}, {"t_atk", 1000 * no}};
    if (!bg.is_null())
        row["bg"] = bg;
    if (!btn.is_null())
        row["btn"] = btn;
    return row;
}

// The rows differ on purpose: btn is 0, 1, 2 and absent, the third row has uid 0 and so no player,
// and the last has bg 7, outside the tiers 0 to 3. Tests rely on this order, and the header test
// also on the last row's bg.
const Json kLadder = Json::array({ladderRow(1, 11, 3, 0), ladderRow(4, 14, 2, 1), ladderRow(6, 0, 1, 2),
                                  ladderRow(9, 19, 7, nullptr)});

// Wraps the data in a whole reply, the form the "replies" list of serveIndex takes, while the
// route calls here pass the bare data.
Json indexReply(Json data)
{
    return {{"body", {{"ok", 1}, {"data", std::move(data)}}}};
}

class ArenaCtrlTest : public ArenaWorld {
protected:
    // The index answers each of `replies` in turn, the last one repeating.
    void serveIndex(const Json& replies, Json more = Json::array())
    {
        Json routes = Json::array({{{"path", "/arena/index"}, {"replies", replies}}});
        for (auto& r : more)
            routes.push_back(r);
        routes.push_back(route("/arena/show_reset_time", Json::object()));
        serve(routes);
    }
    std::shared_ptr<ArenaCtrl> open()
    {
        // The former screen is closed first, so one arena at a time is on the stage and each open
        // uses up the next index reply.
        if (m_arena) {
            m_arena->freeCustomData();
            m_arena->removeFromParent();
        }
        m_arena = BaseCtrl::create<ArenaCtrl>(engine::Size{750, 1334});
        m_base->addChild(m_arena);
        settle();
        return m_arena;
    }
    [[nodiscard]] ArenaCell* cell(size_t idx) const
    {
        return dynamic_cast<ArenaCell*>(m_arena->tableView()->cellAtIndex(idx));
    }
    // False both when the band is hidden and when there is no layer at all; tests that must tell
    // the two apart look at alphaLayer itself.
    [[nodiscard]] bool bandShown() const { return m_arena->alphaLayer() && m_arena->alphaLayer()->isVisible(); }

    std::shared_ptr<ArenaCtrl> m_arena;
};

TEST_F(ArenaCtrlTest, EachTierHasItsBackgroundAndDigits)
{
    struct Case {
        Json bg;
        const char* background;
        const char* digits;
        float width, height;
    };
    // The picture numbers run against the tiers: tier 3 uses picture 1, tier 2 picture 2, tier 1
    // picture 3 and tier 0 picture 4. The last three cases, 7, -1 and null, all fall back to tier
    // 0.
    const Case cases[] = {
        {0, "uiHome/list_item_bg_4.png", "uiIcon/ranknum_4.png", 40, 54},
        {1, "uiHome/list_item_bg_3.png", "uiIcon/ranknum_3.png", 48, 64},
        {2, "uiHome/list_item_bg_2.png", "uiIcon/ranknum_2.png", 48, 64},
        {3, "uiHome/list_item_bg_1.png", "uiIcon/ranknum_1.png", 48, 64},
        {7, "uiHome/list_item_bg_4.png", "uiIcon/ranknum_4.png", 40, 54},
        {-1, "uiHome/list_item_bg_4.png", "uiIcon/ranknum_4.png", 40, 54},
        {nullptr, "uiHome/list_item_bg_4.png", "uiIcon/ranknum_4.png", 40, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bg.dump());
        const int tier = ArenaCell::tierOf(c.bg);
        EXPECT_TRUE(shows(ArenaCell::CreateBgSprite(tier).get(), c.background));
        auto digits = ArenaCell::createArtNumLabel(tier);
        // A single digit makes the label's content size that of one glyph, so the expected width
        // and height check how the digit map is cut.
        digits->setString("8");
        EXPECT_TRUE(usesMap(digits->getTexture(), c.digits));
        EXPECT_EQ(digits->getContentSize().width, c.width);
        EXPECT_EQ(digits->getContentSize().height, c.height);
    }
}

TEST_F(ArenaCtrlTest, TheHeaderShowsTheRankInTheLastRowsTier)
{
    struct Case {
        const char* name;
        Json data;
        bool picture;
        const char* digits;
        const char* map;
    };
    // A my_rank of number 0 shows a picture in place of digits, while a text "0" is drawn as a
    // digit and an absent rank as an empty label. In the last case the player's own row has bg 3,
    // which would give ranknum_1; the last row's bg 1 gives ranknum_3 instead.
    const Case cases[] = {
        {"number 0: unranked", {{"list", kLadder}, {"my_rank", 0}}, true, "", ""},
        {"absent: empty digits", {{"list", kLadder}}, false, "", "uiIcon/ranknum_4.png"},
        {"text 0: the digit", {{"list", kLadder}, {"my_rank", "0"}}, false, "0", "uiIcon/ranknum_4.png"},
        {"empty list: tier 0", {{"list", Json::array()}, {"my_rank", 3}}, false, "3", "uiIcon/ranknum_4.png"},
        {"last row's tier, not the player's",
         {{"list", Json::array({ladderRow(1, 1, 3, 0), ladderRow(2, 2, 1, 0)})}, {"my_rank", 1}},
         false, "1", "uiIcon/ranknum_3.png"},
    };
    Json replies = Json::array();
    for (const auto& c : cases)
        replies.push_back(indexReply(c.data));
    serveIndex(replies);
    // Walks the cases in the order their replies were queued, so each pass must open the screen
    // exactly once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arena = open();
        EXPECT_EQ(arena->rankingSprite() != nullptr, c.picture);
        ASSERT_EQ(arena->rankingNum() != nullptr, !c.picture);
        if (c.picture)
            continue;
        EXPECT_EQ(arena->rankingNum()->getString(), c.digits);
        EXPECT_TRUE(usesMap(arena->rankingNum()->getTexture(), c.map));
    }
}

// Opens the screen three times, for a lock_time of 0, 3725 and 61, then lets the last one run out.
// It keeps apart two counters: the band's own seconds and the lock_time in the user's record.
TEST_F(ArenaCtrlTest, TheBandCountsItsOwnSecondsAndHidesAtZero)
{
    serveIndex(Json::array({indexReply({{"list", kLadder}, {"lock_time", 0}}),
                            indexReply({{"list", kLadder}, {"lock_time", 3725}}),
                            indexReply({{"list", kLadder}, {"lock_time", 61}})}));
    auto idle = open();
    ASSERT_NE(idle->alphaLayer(), nullptr) << "the band is added, hidden";
    EXPECT_FALSE(bandShown());
    EXPECT_FALSE(idle->bandTimerRuns());

    auto long_ = open();
    EXPECT_TRUE(bandShown());
    // 3725 seconds are 62 minutes and 5 seconds; the minutes run past 59 and are not turned into
    // hours.
    EXPECT_EQ(long_->bandLabel()->getString(), langCN("langCN1001018") + "62:05");

    // Set to 500 while the reply says 61, so the 01:01 below proves that the band counts from the
    // reply.
    USER_DATA()["arena"] = {{"lock_time", 500}};
    auto arena = open();
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "01:01");
    EXPECT_TRUE(arena->bandTimerRuns());
    m_harness.advance(30);
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "00:31");
    EXPECT_EQ(readInt(USER_DATA()["arena"], "lock_time"), 500) << "the band never touches the user's record";
    MainScene::countdownTick();
    EXPECT_EQ(readInt(USER_DATA()["arena"], "lock_time"), 499) << "the main scene's tick lowers it apart";
    // After 30 of the 61 seconds 31 remain; the extra tenth carries the clock past the last tick.
    m_harness.advance(31.1);
    EXPECT_FALSE(bandShown());
    EXPECT_FALSE(arena->bandTimerRuns());
    EXPECT_FALSE(arena->bandButton()->isTouchEnabled());
}

TEST_F(ArenaCtrlTest, TheResetButtonTakesTapsFromTheFirstTickAndTheBandLetsRowTapsThrough)
{
    serveIndex(Json::array({indexReply({{"list", kLadder}, {"lock_time", 61}})}));
    // A placeholder stands in for the lineup screen, so a row tap has something to present and its
    // args can be read from the recorded call.
    m_app.context().screens().add(screen::EnemyFormationCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PlaceholderScreen>("EnemyFormationCtrl", request.args, request.size);
    });
    auto arena = open();
    m_harness.tap(*arena->bandButton());
    settle();
    EXPECT_TRUE(sent("/arena/show_reset_time").empty()) << "no tap in the first second";
    EXPECT_EQ(calls("presenModelViewCtrl").size(), 1u) << "the disabled button let the row beneath take it";
    // One second brings the band's first tick, which enables the button; the same tap now reaches
    // it and not the row beneath.
    m_harness.advance(1);
    m_harness.tap(*arena->bandButton());
    settle();
    EXPECT_EQ(sent("/arena/show_reset_time").size(), 1u);

    // A row under the band still opens its player's lineup.
    for (size_t i = 0; i < 4; ++i) {
        ArenaCell* row = cell(i);
        // A row without a player opens nothing, so it could not show whether the band lets the tap
        // through.
        if (!row || readInt(row->row(), "uid") == 0)
            continue;
        const engine::Rect band = arena->alphaLayer()->getWorldBoundingBox();
        const engine::Rect box = row->getChildByName("rowTouch")->getWorldBoundingBox();
        // Only a row whose middle lies within the band's height is of use, since the tap below
        // must land on the band and the row at once.
        if (box.midY() < band.minY() || box.midY() > band.maxY())
            continue;
        // Counted afresh, because the first tap of this test has already presented a screen.
        const size_t before = calls("presenModelViewCtrl").size();
        m_harness.tap(engine::Vec2{box.minX() + 60, box.midY()});
        m_harness.advance(0.3);
        ASSERT_EQ(calls("presenModelViewCtrl").size(), before + 1);
        EXPECT_EQ(calls("presenModelViewCtrl").back()["args"]["target"]["uid"], readInt(row->row(), "uid"));
        // One such row is enough. If the loop ends without finding one, the failure below keeps
        // the test from passing with nothing checked.
        return;
    }
    ADD_FAILURE() << "no row with a player lies under the band";
}

TEST_F(ArenaCtrlTest, RowsDrawTheirButtonsArtAndTaps)
{
    serveIndex(Json::array({indexReply({{"list", kLadder}, {"my_rank", 12}})}));
    m_app.context().screens().add(screen::EnemyFormationCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PlaceholderScreen>("EnemyFormationCtrl", request.args, request.size);
    });
    auto arena = open();
    ASSERT_EQ(arena->tableView()->numberOfCells(), 4u);
    struct Case {
        bool button;
        const char* caption;
    };
    // In the ladder's order: btn 0 shows no button, 1 and 2 show one with their own captions, and
    // an absent btn shows none.
    const Case cases[] = {{false, ""}, {true, "langCN1001351"}, {true, "langCN1001352"}, {false, ""}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ArenaCell* row = cell(i);
        ASSERT_NE(row, nullptr);
        UIButton* button = row->rightButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible() && button->isTouchEnabled(), cases[i].button);
        if (cases[i].button) {
            EXPECT_NE(engine::NodeQuery::findByText(*button, langCN(cases[i].caption)), nullptr);
        }
        EXPECT_EQ(readInt(row->row(), "type"), 1) << "a row without type is drawn as a card";
        // ladderRow sets neither type nor ico, so both values were filled in on the way to the
        // cell, ico from face.
        EXPECT_EQ(row->row()["ico"], row->row()["face"]);
    }
    auto* rowBg = dynamic_cast<engine::Sprite*>(cell(3)->content()->getChildByName("rowBackground"));
    EXPECT_TRUE(shows(rowBg, "uiHome/list_item_bg_4.png")) << "tier 7 looks like tier 0";

    // The player-less row opens nothing; a row with a player opens its lineup.
    m_harness.tap(*cell(2)->getChildByName("rowTouch"));
    m_harness.advance(0.3);
    EXPECT_TRUE(calls("presenModelViewCtrl").empty());
    m_harness.tap(*cell(1)->getChildByName("rowTouch"));
    m_harness.advance(0.3);
    ASSERT_EQ(calls("presenModelViewCtrl").size(), 1u);
    EXPECT_EQ(calls("presenModelViewCtrl")[0]["args"]["target"]["uid"], 14);
    EXPECT_EQ(calls("presenModelViewCtrl")[0]["args"]["target"]["bg"], 2);
}

TEST_F(ArenaCtrlTest, AFaceOfZeroDrawsTheEmptySlot)
{
    Json rows = Json::array({ladderRow(1, 1, 0, 0), ladderRow(2, 2, 0, 0)});
    // The two rows are alike but for rank, uid and face: 305 from ladderRow draws the art, 0 the
    // empty slot.
    rows[1]["face"] = 0;
    serveIndex(Json::array({indexReply({{"list", rows}})}));
    open();
    EXPECT_NE(cell(0)->content()->getChildByName("artClip")->getChildByName("rowArt"), nullptr);
    auto* empty = cell(1)->content()->getChildByName("artClip")->getChildByName("rowEmptySlot");
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(empty), "uiHome/jjc_kw.png"));
}

TEST_F(ArenaCtrlTest, AHostileStarCountDrawsOneRowOfStarsAtMost)
{
    Json rows = Json::array({ladderRow(1, 1, 0, 0), ladderRow(2, 2, 0, 0), ladderRow(3, 3, 0, 0)});
    rows[0]["star"] = 2147483647;
    // The smallest int is written as a difference because 2147483648 does not fit an int, and its
    // negation would have a wider type.
    rows[1]["star"] = -2147483647 - 1;
    rows[2]["star"] = "99999999999999";
    rows[0]["nickname"] = std::string(8000, 'N');
    serveIndex(Json::array({indexReply({{"list", rows}})}));
    open();
    ASSERT_EQ(m_arena->tableView()->numberOfCells(), 3u);
    // The limit comes from the display code itself, so the test follows if the number of stars
    // that fit changes.
    const size_t most = static_cast<size_t>(display::mostStars(3));
    auto* largest = cell(0)->content()->getChildByName("rowStars");
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->getChildrenCount(), most);
    EXPECT_EQ(cell(1)->content()->getChildByName("rowStars"), nullptr) << "a negative count draws none";
    auto* text = cell(2)->content()->getChildByName("rowStars");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getChildrenCount(), most) << "a number in a text, clamped as a number";
    EXPECT_EQ(cell(0)->nameLabel()->getString(), std::string(display::kNameChars - 1, 'N') + "\u2026")
        << "a long name is cut before layout";
}

TEST_F(ArenaCtrlTest, TheChallengeSendsEmptyTextsForMissingFields)
{
    // The first row has nothing but btn, and the first index reply has no my_rank, so all three
    // parameters of its challenge lack a source. They must still be sent, as empty texts.
    Json rows = Json::array({{{"btn", 1}}, ladderRow(4, 14, 2, 1)});
    serveIndex(Json::array({indexReply({{"list", rows}}), indexReply({{"list", rows}, {"my_rank", 7}})}),
               Json::array({route("/arena/fight", {{"list", rows}})}));
    auto arena = open();
    // The index counts from 1: this is the row without fields, not the one with uid 14.
    arena->buttonClickAtIndex(1);
    settle();
    ASSERT_EQ(sent("/arena/fight").size(), 1u);
    const auto first = sent("/arena/fight")[0];
    for (const char* key : {"no", "tono", "ruid"}) {
        ASSERT_TRUE(first.count(key)) << key;
        EXPECT_EQ(first.at(key), "") << key;
    }
    // A foreground reply keeps the rows but gives the next challenge its rank.
    engine::Runtime::instance()->getEventDispatcher().dispatchCustomEvent(engine::Runtime::kForegroundEvent);
    settle();
    EXPECT_EQ(arena->tableView()->numberOfCells(), 2u);
    m_harness.tap(*cell(1)->rightButton());
    settle();
    ASSERT_EQ(sent("/arena/fight").size(), 2u);
    // The fight reply brought no my_rank, so the 7 can only come from the second index reply. The
    // player's rank goes out as no, the row's rank 4 as tono and its uid as ruid.
    EXPECT_EQ(sent("/arena/fight")[1].at("no"), "7");
    EXPECT_EQ(sent("/arena/fight")[1].at("tono"), "4");
    EXPECT_EQ(sent("/arena/fight")[1].at("ruid"), "14");
}

// Runs one screen through opening, fight, foreground and follow-ups. Each reply has its own texts,
// N1 to N3 and A1 to A4, so a text on the screen tells which reply wrote it last, and a field left
// alone keeps an older number.
TEST_F(ArenaCtrlTest, EachReplyRefreshesItsShareOfTheScreen)
{
    const Json opening{{"list", kLadder}, {"my_rank", 12}, {"notice", "N1"}, {"notice2", "A1"}, {"lock_time", 61},
                       {"fight_times", 5}};
    const Json foreground{{"list", Json::array({ladderRow(1, 1, 0, 0)})}, {"my_rank", 2}, {"notice", "N3"},
                          {"notice2", "A3"}, {"lock_time", 45}};
    serveIndex(Json::array({indexReply(opening), indexReply(foreground)}),
               Json::array({route("/arena/fight", {{"list", Json::array({ladderRow(3, 3, 1, 1)})},
                                                   {"my_rank", 3},
                                                   {"notice", "N2"},
                                                   {"notice2", "A2"},
                                                   {"fight_times", 4}})}));
    // Values that no reply contains, so a write to the user's record by the index would show.
    USER_DATA()["arena"] = {{"lock_time", 33}, {"buy_times", 2}};
    auto arena = open();
    EXPECT_EQ(arena->endtime()->getString(), "N1");
    EXPECT_EQ(arena->buyTimes()->getString(), "A1");
    EXPECT_EQ(USER_DATA()["arena"], (Json{{"lock_time", 33}, {"buy_times", 2}})) << "the index leaves it";

    // The fight: rows, notice2 and digits; the band redrawn hidden without lock_time.
    arena->buttonClickAtIndex(2);
    settle();
    EXPECT_EQ(arena->tableView()->numberOfCells(), 1u);
    // The fight reply carries N2, yet this label keeps N1: of the two notices a fight renews only
    // notice2.
    EXPECT_EQ(arena->endtime()->getString(), "N1");
    EXPECT_EQ(arena->buyTimes()->getString(), "A2");
    EXPECT_EQ(arena->rankingNum()->getString(), "3");
    EXPECT_FALSE(bandShown());
    EXPECT_FALSE(arena->bandTimerRuns());
    // The fight adds its fight_times to the record and leaves the other two fields as they were.
    EXPECT_EQ(USER_DATA()["arena"], (Json{{"lock_time", 33}, {"buy_times", 2}, {"fight_times", 4}}));

    // The foreground: the band only.
    engine::Runtime::instance()->getEventDispatcher().dispatchCustomEvent(engine::Runtime::kForegroundEvent);
    settle();
    EXPECT_EQ(sent("/arena/index").size(), 2u);
    EXPECT_EQ(arena->tableView()->numberOfCells(), 1u);
    // The fight's list and the foreground's both have one row, so the count alone proves nothing;
    // rank 3 shows that the fight's row stayed, as the foreground's has rank 1.
    EXPECT_EQ(readInt(cell(0)->row(), "no"), 3);
    EXPECT_EQ(arena->buyTimes()->getString(), "A2");
    EXPECT_EQ(arena->rankingNum()->getString(), "3");
    EXPECT_TRUE(bandShown());
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "00:45");
    // The stored reply is the new one although the digits still show 3; this is the rank that a
    // next challenge would send.
    EXPECT_EQ(moduleState<ArenaState>().reply["my_rank"], 2);

    // Follow-ups: each changes its own fields; others and none change nothing.
    arena->requestFinishAlertCallback(Json(), "/x");
    arena->requestFinishAlertCallback({{"from", "other"}, {"notice2", "no"}, {"lock_time", 1}}, "/x");
    EXPECT_EQ(arena->buyTimes()->getString(), "A2");
    // The from field decides what is taken: buying a fight renews notice2 but ignores the
    // lock_time of 0, so the band stays up and the record keeps 33.
    arena->requestFinishAlertCallback({{"from", "buy_arena_fight_once"}, {"notice2", "A4"}, {"lock_time", 0}}, "/x");
    EXPECT_EQ(arena->buyTimes()->getString(), "A4");
    EXPECT_TRUE(bandShown());
    EXPECT_EQ(readInt(USER_DATA()["arena"], "lock_time"), 33);
    arena->requestFinishAlertCallback({{"from", "buy_arena_reset_time"}, {"lock_time", 0}, {"buy_times", 3}}, "/x");
    // Buying the reset removes the layer altogether, where a fight without lock_time only leaves
    // the band hidden.
    EXPECT_EQ(arena->alphaLayer(), nullptr);
    EXPECT_FALSE(arena->bandTimerRuns());
    // lock_time and buy_times are replaced one by one, and the fight_times of 4 from the earlier
    // fight survives.
    EXPECT_EQ(USER_DATA()["arena"], (Json{{"lock_time", 0}, {"buy_times", 3}, {"fight_times", 4}}));
    EXPECT_EQ(arena->buyTimes()->getString(), "A4");
}

TEST_F(ArenaCtrlTest, TheKeptFightMessageShowsOnceOnEnterUnlessATutorialRuns)
{
    serveIndex(Json::array({indexReply({{"list", kLadder}})}));
    MSG_NEW_POSITION() = {{"type", 1}, {"content", "earlier"}};
    auto arena = open();
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION())) << "opening discards an earlier message";

    // Set only after open, which would have discarded it. onEnter is then called by hand, as on
    // the way back from a fight.
    MSG_NEW_POSITION() = {{"type", 1}, {"content", "You climbed to 8."}};
    MUST_GUIDE_STATE() = true;
    arena->onEnter();
    m_harness.advance(0.2);
    EXPECT_FALSE(isAbsent(MSG_NEW_POSITION())) << "kept during a tutorial";
    EXPECT_EQ(m_harness.findByText("You climbed to 8."), nullptr);

    MUST_GUIDE_STATE() = false;
    // The same message, kept through the tutorial, is now shown; it is cleared within onEnter
    // itself, so entering again would not repeat it.
    arena->onEnter();
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION()));
    m_harness.advance(0.2);
    EXPECT_NE(m_harness.findByText("You climbed to 8."), nullptr);

    // This one is never shown: freeCustomData clears it with no onEnter between, so it cannot turn
    // up at a later opening.
    MSG_NEW_POSITION() = {{"type", 1}, {"content", "late"}};
    arena->freeCustomData();
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION())) << "closing discards it too";
}

}  // namespace
}  // namespace arenatest
