// The card screens on the real main scene against replies whose names, info rows and
// titles are far longer than their slots: each screen shows them cut with "…".
#include "app/cards/CardAdvancedCtrl.h"
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/CardRebornCtrl.h"
#include "app/cards/PzUpgradeCtrl.h"
#include "app/cards/RebornSkillView.h"
#include "app/cards/UpgradeCtrl.h"
#include "app/cards/support/GrowthWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/display/DisplayText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Serves replies in which each long text is one letter repeated 8000 times, then opens the card
// screens one after another and searches their node trees for the cut form. The letter links the
// two halves: longWorld() decides which field carries it, and Case::letters names the ones a
// screen must show. The routes go into the fixture's constructor, so they are in place before a
// screen asks for anything. The cases share one world and run in order, and the last one needs the
// modal that the case before it opened.
std::string longText(char c)
{
    return std::string(8000, c);
}

// The ellipsis counts towards the limit: if kNameChars were 10, the result would be nine letters
// and "…", ten characters in all.
std::string cut(char c)
{
    return std::string(display::kNameChars - 1, c) + "\u2026";
}

// Wraps `data` in a successful reply (ok 1). `params` names the request values the route answers
// to, here the bid.
fakeserver::Json route(const std::string& path, fakeserver::Json params, fakeserver::Json data)
{
    return {{"path", path},
            {"params", std::move(params)},
            {"reply", {{"body", {{"ok", 1}, {"data", std::move(data)}}}}}};
}

// Card 6001 and equipment 7012 as the growth screens' replies carry them, every text long:
// N the name, T and C an info row's title and content, S a section or path title,
// K a skill's name or row title, M a material's name.
fakeserver::Json longWorld()
{
    const fakeserver::Json rows = fakeserver::Json::array({{{"title", longText('T')}, {"content", longText('C')}}});
    const fakeserver::Json card{{"type", 1}, {"bid", 6001}, {"cid", 312}, {"ico", 312}, {"sort", 4},
                                {"name", longText('N')}, {"level", 2}, {"level_max", 3}, {"exp", 150},
                                {"apt", 11}, {"apt_max", 15}, {"base", rows}};
    // A copy, so the sections added to it stay out of the card that the upgrade and evolve replies
    // use.
    fakeserver::Json detail = card;
    const fakeserver::Json stats = fakeserver::Json::array({{{"title", longText('T')}, {"content", "1"}}});
    const fakeserver::Json skills = fakeserver::Json::array(
        {{{"face", {{"type", 1}, {"ico", 312}, {"sort", 4}}}, {"title", longText('K')}, {"content", "c"}}});
    // Two kinds of section: the first carries the long section title S with a long row title T,
    // the second a skill whose title is K. The other texts are short, so each letter keeps to its
    // own kind of field.
    detail["list"] = fakeserver::Json::array({{{"type", 1}, {"title", longText('S')}, {"data", stats}},
                                              {{"type", 3}, {"title", "s"}, {"data", skills}}});
    fakeserver::Json quality = card;
    quality["left"] = {{"info", "a"}, {"title", longText('S')}, {"money", {{"type", 1}, {"num", 10}}}};
    quality["right"] = {{"info", "b"}, {"title", "R"}, {"money", {{"type", 2}, {"num", 1}}}};
    // Builds the equipment record around one skill. The reset reply calls it with 31 and 32, so
    // the current and the next record differ, and having a next record with a skill is what brings
    // up the choice layer.
    const auto equip = [&](int skill) {
        return fakeserver::Json{{"type", 3}, {"bid", 7012}, {"cid", 101}, {"ico", 101}, {"sort", 3},
                                {"name", longText('N')}, {"apt", 7}, {"base", rows},
                                {"skill", fakeserver::Json::array({{{"skill_id", skill}, {"skill_value", 1}, {"ico", 1},
                                                                    {"name", longText('K')}, {"content", "c"}}})}};
    };
    const fakeserver::Json stuff = fakeserver::Json::array(
        {{{"type", 9}, {"ico", 1003}, {"cid", 1003}, {"sort", 2}, {"name", longText('M')}, {"num", 2}, {"need_num", 3}}});
    return {{"routes",
             {route("/card/card_info", {{"bid", "6001"}}, {{"card_info", detail}}),
              route("/card/card_upgrade_info", {{"bid", "6001"}},
                    {{"card_info", card}, {"stuff_list", fakeserver::Json::array()}, {"levelup_info", fakeserver::Json::object()}}),
              route("/card/upapt_info", {{"bid", "6001"}}, {{"card_info", quality}}),
              route("/card/evolve_info", {{"bid", "6001"}},
                    {{"card_info", card}, {"card_info_next", card}, {"info", "i"},
                     {"stuff", {{"money", {{"type", 1}, {"num", 5}}}, {"stuff_2", {{"need_num", 1}}}}}}),
              route("/card/equip_reset", {{"bid", "7012"}},
                    {{"curr", equip(31)}, {"next", equip(32)}, {"money", {{"money_type", 1}, {"need_money", 2000}}},
                     {"need_stuff", stuff}})}}};
}

class CardLongTexts : public cardtest::GrowthWorld {
protected:
    CardLongTexts() : GrowthWorld(longWorld()) {}
};

// Each case is checked both ways: the expected texts appear cut, and no label anywhere in the tree
// holds a whole one.
TEST_F(CardLongTexts, EveryCardScreenCutsTheRepliesTextsToTheirSlots)
{
    struct Case {
        const char* screen;
        std::function<engine::Node*()> open;
        // One character per text. A letter may be in the reply and still be left out here, as N is
        // for CardAdvancedCtrl; the size check at the end of the loop covers such texts as well.
        std::string letters;                      // the texts the screen shows, each cut
    };
    const Case cases[]{
        {"CardDetailCtrl",
         [&]() -> engine::Node* {
             openTab(0);
             // Counted at the moment of opening, because the wait is for one request more than
             // were made so far.
             const size_t asked = requestsTo("/card/card_info");
             team().pageView->pageEvent(0, TeamListView::kPageTapped, nullptr);
             EXPECT_TRUE(waitForRequests("/card/card_info", asked + 1));
             app.advance(0.2);
             return TabBarController::getTopCtrl().get();
         },
         "NTCSK"},
        {"UpgradeCtrl",
         [&]() -> engine::Node* {
             openTab(0);
             const size_t asked = requestsTo("/card/card_upgrade_info");
             // Goes through the team page's static button handler, where index 1 leads to the
             // upgrade screen.
             TeamCtrl::controllerButtonSelectedIndex(1);
             EXPECT_TRUE(waitForRequests("/card/card_upgrade_info", asked + 1));
             app.advance(0.2);
             return TabBarController::getTopCtrl().get();
         },
         "NTC"},
        {"PzUpgradeCtrl",
         [&]() -> engine::Node* {
             PzUpgradeCtrl* screen = pushGrowth<PzUpgradeCtrl>(
                 screen::PzUpgradeCtrl, {{"type", 1}, {"bid", 6001}, {"name", "Aria"}}, "/card/upapt_info");
             app.advance(0.2);
             return screen;
         },
         "NTCS"},
        {"CardAdvancedCtrl",
         [&]() -> engine::Node* {
             CardAdvancedCtrl* screen = pushGrowth<CardAdvancedCtrl>(screen::CardAdvancedCtrl, {{"type", 1}, {"bid", 6001}},
                                                                     "/card/evolve_info");
             app.advance(0.2);
             return screen;
         },
         "TC"},
        {"CardRebornCtrl",
         [&]() -> engine::Node* { return presentReset({{"cid", 101}, {"bid", 7012}, {"title", "x"}}); }, "TCKM"},
        {"RebornSkillView", [&]() -> engine::Node* { return app.findByClass("RebornSkillView"); }, "K"},
    };
    // The order matters: the RebornSkillView case opens nothing itself and only finds the choice
    // layer that the pending roll of equipment 7012 put up in the CardRebornCtrl case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        engine::Node* screen = c.open();
        ASSERT_NE(screen, nullptr);
        // Two cases return whatever controller is on top, so the class name shows that the
        // intended screen really opened.
        EXPECT_STREQ(screen->className(), c.screen);
        for (const char letter : c.letters)
            EXPECT_NE(engine::NodeQuery::findByText(*screen, cut(letter)), nullptr) << letter << " is cut";
        EXPECT_EQ(engine::NodeQuery::findAll(*screen,
                                             [](const engine::Node& node) {
                                                 const auto* label = dynamic_cast<const engine::Label*>(&node);
                                                 // size() counts bytes, and "…" takes three of them
                                                 // in UTF-8. The bound of 1000 is far below the 8000
                                                 // bytes of a whole text, so it also catches one that
                                                 // was only partly shortened.
                                                 return label && label->getString().size() > 1000;
                                             })
                      .size(),
                  0u)
            << "no label holds a whole long text";
    }
}

}  // namespace
