// The stage-map tab's two stored lists: when each is asked for, what is sent as
// the copy list's version, what a reply stores, and a reply for a list the
// player has left.
#include "StageTabWorld.h"

#include "app/core/BaseCtrl.h"
#include "app/core/login/VersionedCache.h"
#include "engine/label/Label.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace stagetest {
namespace {

// A list's text and its version lie under separate keys, so one can be written or emptied without
// the other. The tests below set them apart on purpose.
const char* const kNormalText = "key_vorn2_stage_normal_cache_text";
const char* const kNormalVersion = "key_vorn2_stage_normal_cache";
const char* const kCopyText = "key_vorn2_stage_copy_cache_text";
const char* const kCopyVersion = "key_vorn2_stage_copy_cache";

// The version is handed back only together with a decoded object. "5" is valid JSON but a number,
// so it counts as nothing stored, just like an empty or broken text.
TEST(FBCtrlCacheCheck, DecodesOnlyAStoredObject)
{
    struct Case {
        const char* text;
        bool decodes;
    };
    for (const Case& c : {Case{"", false}, Case{"{", false}, Case{"5", false}, Case{R"({"list":[]})", true}}) {
        SCOPED_TRACE(c.text);
        const auto [version, reply] = FBCtrl::cacheCheck(c.text, "7");
        EXPECT_EQ(reply.has_value(), c.decodes);
        // Without a usable text the version is the number 0, whatever was passed in, so a list
        // that cannot be read is not claimed as already held.
        EXPECT_EQ(version, c.decodes ? Json("7") : Json(0));
    }
}

// The served lists differ in length, three chapters and two copies, so the row count tells which
// one is showing. The version reply names "5" for the chapters, against the "4" their list is
// stored with.
class FBCtrlCache : public StageTabTest {
protected:
    FBCtrlCache()
        : StageTabTest(Json::array(
              {listRoute("/game/stage_normal_list", {{"list", chapterRows(3)}, {"ser_ver", "4"}, {"info", ""}}),
               listRoute("/game/stage_copy_list", {{"list", chapterRows(2, 201)}, {"ser_ver", "9"}}),
               {{"path", "/demo/version"},
                {"reply", {{"body", {{"ok", 1}, {"data", Json::object()}, {"data_version", {{"stage_normal", "5"}}}}}}}}}))
    {
    }
};

TEST_F(FBCtrlCache, AStoredTextThatDecodesSavesTheChapterRequestAndSendsItsVersion)
{
    struct Case {
        const char* name;
        bool present;
        const char* text;
        bool requested;
        const char* cliVer;
    };
    // Two rows and version "7", unlike the served chapter list with three rows and "4".
    const std::string valid = Json{{"list", chapterRows(2)}, {"ser_ver", "7"}}.dump();
    const Case cases[] = {{"absent", false, "", true, "0"},
                          {"empty", true, "", true, "0"},
                          {"broken", true, "{", true, "0"},
                          {"valid", true, valid.c_str(), false, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.present) {                          // "absent" runs first, before any key is written
            store().setString(kNormalText, c.text);
            store().setString(kCopyText, c.text);
        }
        // Written in every round, even where the text is missing or broken: the "0" then sent
        // shows that the text decides and not the version key.
        store().setString(kNormalVersion, "7");
        store().setString(kCopyVersion, "7");
        const size_t normalBefore = requestsTo("/game/stage_normal_list").size();
        open();
        ASSERT_TRUE(app.runUntil([&] { return FBCtrl::mode() == 1 && rows() > 0; }, kBound));
        EXPECT_EQ(requestsTo("/game/stage_normal_list").size() - normalBefore, c.requested ? 1u : 0u);

        // The copy list is always asked for, with the stored version only when its text decodes.
        if (c.present) {
            // Written again just before the switch. A round ends once its copy request is
            // recorded, not when it is answered, so an earlier reply can still have stored a list
            // in the meantime.
            store().setString(kCopyText, c.text);
            store().setString(kCopyVersion, "7");
        }
        const size_t copyBefore = requestsTo("/game/stage_copy_list").size();
        tapTitle("langCN1001072");
        ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_copy_list").size() > copyBefore; }, kBound));
        // For the "broken" row the key holds "7" but "{" does not decode, so "0" is sent. The
        // "valid" row sends "7".
        EXPECT_EQ(apptest::param(requestsTo("/game/stage_copy_list").back(), "cli_ver"), c.cliVer);
    }
}

// The four replies are handed out in turn, one for each request, so their order has to match the
// order of the cases in the test.
class FBCtrlStoring : public StageTabTest {
protected:
    static Json reply(Json data) { return {{"body", {{"ok", 1}, {"data", std::move(data)}}}}; }
    FBCtrlStoring()
        : StageTabTest(Json::array({{{"path", "/game/stage_normal_list"},
                                     {"replies", Json::array({reply({{"list", chapterRows(2)}}),
                                                              reply({{"list", chapterRows(3)}, {"ser_ver", ""}}),
                                                              reply({{"ser_ver", "8"}}),
                                                              reply({{"list", chapterRows(4)}, {"ser_ver", "8"}})})}}}))
    {
    }
};

TEST_F(FBCtrlStoring, AReplyIsStoredWithItsListAndVersionAndAnEmptyVersionWritesTheTextAlone)
{
    struct Case {
        const char* name;
        size_t storedRows;                        // 0: nothing stored
        const char* version;                      // the version key afterwards
        size_t shownRows;
    };
    // A list with an empty ser_ver is stored while the version key keeps "old". A list without the
    // field is shown but not stored, and a version without a list stores nothing and shows no
    // rows.
    const Case cases[] = {{"no ser_ver", 0, "old", 2}, {"empty ser_ver", 3, "old", 3}, {"no list", 0, "old", 0},
                          {"both", 4, "8", 4}};
    STAGEDATA() = {{"normal_current", 10}};
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty text makes the build ask the server, and "old" is a mark that shows whether
        // the reply wrote the version key.
        store().setString(kNormalText, "");
        store().setString(kNormalVersion, "old");
        open();
        // One request for each build, checked exactly: an extra one would use up the next row's
        // reply.
        ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_normal_list").size() == asked + 1; }, kBound));
        ++asked;
        app.advance(0.5);
        const std::string text = store().getString(kNormalText);
        // An empty text is not JSON, so it is counted as zero rows without being parsed.
        EXPECT_EQ(text.empty() ? 0u : Json::parse(text)["list"].size(), c.storedRows);
        EXPECT_EQ(store().getString(kNormalVersion), c.version);
        EXPECT_EQ(rows(), c.shownRows) << "shown whether stored or not";
    }
}

TEST_F(FBCtrlCache, AnEmptyServerVersionKeepsTheStoredVersionKey)
{
    // The constructor takes the version key before the text key, and save takes its values in the
    // same order. saveText and saveVersion each leave the other key as it was.
    VersionedCache cache(store(), kNormalVersion, kNormalText);
    cache.save("3", "x");
    cache.saveText(R"({"list":[]})");
    EXPECT_EQ(cache.version(), "3");
    EXPECT_EQ(cache.text(), R"({"list":[]})");
    cache.saveVersion("6");
    EXPECT_EQ(cache.version(), "6");
    EXPECT_EQ(cache.text(), R"({"list":[]})");
}

TEST_F(FBCtrlCache, ANewChapterListVersionMakesTheNextBuildAskAgain)
{
    open();
    // Waits for the text to be stored, as the second build can only do without a request once it
    // is.
    ASSERT_TRUE(app.runUntil([&] { return !store().getString(kNormalText).empty(); }, kBound));
    const size_t asked = requestsTo("/game/stage_normal_list").size();
    open();
    EXPECT_EQ(requestsTo("/game/stage_normal_list").size(), asked) << "the stored list serves";

    // The callback does nothing, so the emptying comes from handling the reply's data_version: "5"
    // is not the stored "4". Any request whose reply carries that field could bring the news.
    tab->sendRequest("/demo/version", [](const Json&) {});
    ASSERT_TRUE(app.runUntil([&] { return store().getString(kNormalText).empty(); }, kBound));
    open();
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_normal_list").size() == asked + 1; }, kBound));
}

// Both lists take a second to answer, which leaves time to change the title while a request is on
// its way.
class FBCtrlLeftList : public StageTabTest {
protected:
    FBCtrlLeftList()
        : StageTabTest(Json::array(
              {listRoute("/game/stage_normal_list", {{"list", chapterRows(3)}, {"ser_ver", "4"}}, 1.0),
               listRoute("/game/stage_copy_list", {{"list", chapterRows(2, 201)}, {"ser_ver", "9"}}, 1.0)}))
    {
    }
};

TEST_F(FBCtrlLeftList, AReplyForAListThePlayerLeftIsNeitherStoredNorShown)
{
    STAGEDATA() = {{"normal_current", 2}, {"copy_limit", 5}, {"copy_disable", 5}};
    // Built and switched before the first frame: the chapter request is still on its way.
    tab = BaseCtrl::create<FBCtrl>(kTabSize, Json());
    app.runtime().replaceScene(createScene(tab));
    // One frame with no time passing: the tab is built and its chapter request goes out, but no
    // reply can have come yet.
    app.runtime().step(0);
    tapTitle("langCN1001072", false);
    // Two rows can only be the copies, since the chapter list has three.
    ASSERT_TRUE(app.runUntil([&] { return rows() == 2; }, kBound)) << "the copies show";
    app.advance(0.5);
    // The chapter request did go out, so the empty text on the next line means its reply was
    // dropped and not that none was sent.
    EXPECT_EQ(requestsTo("/game/stage_normal_list").size(), 1u);
    EXPECT_TRUE(store().getString(kNormalText).empty()) << "the chapter reply is dropped";
    EXPECT_EQ(FBCtrl::mode(), 2);

    // Back to the chapters while the copies are asked again: the copy reply is dropped.
    store().setString(kCopyText, "");
    tapTitle("langCN1001072", false);
    // Follows the tap on the copies at once, so the copy reply is still on its way when the mode
    // changes back.
    tapTitle("langCN1001071", false);
    // The first chapter reply was never stored, so returning has to ask a second time.
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_normal_list").size() == 2; }, kBound));
    app.advance(0.5);
    EXPECT_TRUE(store().getString(kCopyText).empty());
    EXPECT_FALSE(store().getString(kNormalText).empty());
    EXPECT_EQ(FBCtrl::mode(), 1);
    EXPECT_EQ(rows(), 3u) << "the chapters, each of them cleared or current";
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

TEST_F(FBCtrlCache, AKeptFightMessageIsDroppedByANewListAndShownOnAReturnOutsideATutorial)
{
    const Json toast{{"type", 1}, {"content", "Rank 12 now"}};
    // With a stored list the build needs no reply, so the message is already dropped when open()
    // returns.
    store().setString(kNormalText, Json{{"list", chapterRows(2)}, {"ser_ver", "4"}}.dump());
    MSG_NEW_POSITION() = toast;
    open();
    ASSERT_GT(rows(), 0u);
    EXPECT_TRUE(MSG_NEW_POSITION().is_null()) << "the stored list came with the tab and dropped it";
    EXPECT_EQ(app.findByText("Rank 12 now"), nullptr);

    MSG_NEW_POSITION() = toast;
    // onEnter is called directly to stand for a return to the tab without building it anew, as a
    // build would drop the message first.
    MUST_GUIDE_STATE() = true;
    tab->onEnter();
    app.advance(0.2);
    EXPECT_EQ(MSG_NEW_POSITION(), toast) << "kept while a tutorial runs";
    MUST_GUIDE_STATE() = false;
    tab->onEnter();
    EXPECT_TRUE(MSG_NEW_POSITION().is_null()) << "taken at once";
    // The message is taken at once but its toast comes a frame later, so the two are checked on
    // either side of the advance.
    EXPECT_EQ(app.findByText("Rank 12 now"), nullptr) << "shown on the next frame";
    app.advance(0.1);
    EXPECT_NE(app.findByText("Rank 12 now"), nullptr);
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

// A reply with an info text and no list, as for a player whose copies are up to date.
class FBCtrlCopyCurrent : public StageTabTest {
protected:
    FBCtrlCopyCurrent()
        : StageTabTest(Json::array({listRoute("/game/stage_copy_list", {{"info", "The copies are current"}})}))
    {
    }
};

TEST_F(FBCtrlCopyCurrent, ACopyReplyWithoutAListShowsTheStoredListOrWithoutOneNoRowsAndItsInfo)
{
    STAGEDATA() = {{"copy_limit", 5}, {"copy_disable", 5}};
    // Index 2 opens the tab on the copies directly, so no title has to be tapped.
    open(Json{{"index", 2}});
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_copy_list").size() == 1; }, kBound));
    app.advance(0.3);
    EXPECT_EQ(rows(), 0u);
    EXPECT_EQ(tab->infoLabel()->getString(), "The copies are current");

    // The stored info is empty on purpose: it differs from the reply's text, so the label shows
    // which of the two was used.
    store().setString(kCopyText, Json{{"list", chapterRows(3, 201)}, {"ser_ver", "9"}, {"info", ""}}.dump());
    store().setString(kCopyVersion, "9");
    open(Json{{"index", 2}});
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_copy_list").size() == 2; }, kBound));
    app.advance(0.3);
    // The stored text decodes, so its version goes out with the request.
    EXPECT_EQ(apptest::param(requestsTo("/game/stage_copy_list").back(), "cli_ver"), "9");
    EXPECT_EQ(rows(), 3u) << "the stored copies";
    // With a stored list to show, the label takes the stored info as well, and the reply's text
    // stays unseen.
    EXPECT_EQ(tab->infoLabel()->getString(), "");
}

}  // namespace
}  // namespace stagetest
