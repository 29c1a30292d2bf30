/*
 * Opens the guild's info sheet from the hall and checks what it shows, when it saves and how it
 * closes. Edits go through a text editor and an emblem picker stacked above the sheet; they
 * collect in the sheet while it is open, and its dismissal is what posts them in a single update.
 * Leaving the guild takes another path, through a server confirm popup, and must drop those edits.
 * A second fixture replaces the record with one lacking the edit right.
 */
#include "app/core/AppContext.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/state/LangCN.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/TabBarController.h"
#include "app/guild/joining/EmblemHead.h"
#include "app/guild/joining/EmblemStrip.h"
#include "app/guild/hall/GuiInfoCtrl.h"
#include "app/guild/hall/GuiInfoEdit.h"
#include "app/guild/joining/GuiResetHeadCtrl.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

// The sheet opened from the real hall's button 113 on the real modal stack: the
// demo officer's sheet (notice "Guild boss at eight.", no slogan, emblem 3).
class GuildSheet : public GuildWorld {
protected:
    explicit GuildSheet(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options)) {}

    // The request count is taken before the tap, so the wait is for this opening's own record and
    // not one from an earlier case. A hall that is already live is reused, which lets a test open
    // the sheet repeatedly.
    GuiInfoCtrl& openSheet()
    {
        if (!GuildHallCtrl::live())
            openHall();
        const size_t asked = requestsTo("/guild/info");
        app.tap(*GuildHallCtrl::live()->button(113));
        EXPECT_TRUE(waitForRequests("/guild/info", asked + 1));
        auto* sheet = dynamic_cast<GuiInfoCtrl*>(top());
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }
    // The modal count itself is the index of the topmost controller: with two modals open, the
    // upper one is at 2.
    [[nodiscard]] engine::Node* top() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
    }
    // A failed ASSERT here returns from the helper alone, so the calling test goes on and must not
    // count on the tap having happened.
    void tapNamed(engine::Node& within, const std::string& name)
    {
        engine::Node* node = findIn(within, name);
        ASSERT_NE(node, nullptr) << name;
        app.tap(*node);
        app.advance(0.3);
    }
    static engine::Node* findIn(engine::Node& within, const std::string& name) { return guildtest::findIn(within, name); }
    // Edits the notice (or the slogan) to `text`, then done or the editor's close.
    void edit(GuiInfoCtrl& sheet, const char* button, const std::string& text, bool done)
    {
        tapNamed(sheet, button);
        auto* editor = dynamic_cast<GuiInfoEdit*>(top());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->editBox()->isEditing()) << "the keyboard opens with the editor";
        // Text equal to the box's is not set again, so confirming unchanged means pressing done on
        // an untouched editor.
        if (text != editor->editBox()->getText())
            editor->editBox()->setText(text);
        if (done)
            tapNamed(*editor, "infoEditDone");
        else
            main->dismissModelViewCtrl();
        app.advance(0.2);
    }
    // The index counts from 0 and the emblem numbers from 1, so 2 picks emblem 3 and 4 picks
    // emblem 5. The sheet's emblem button first sends a request to the update path, and the picker
    // is looked up after that.
    void chooseEmblem(GuiInfoCtrl& sheet, size_t index)
    {
        tapNamed(sheet, "infoEmblem");
        ASSERT_TRUE(waitForRequests("/guild/update_guild", 1));
        auto* picker = dynamic_cast<GuiResetHeadCtrl*>(top());
        ASSERT_NE(picker, nullptr);
        app.tap(*picker->strip()->icons()[index]->tapArea());
        app.advance(0.1);
        tapNamed(*picker, "emblemConfirm");
    }
    // The picker's request and the saves share one path. The picker's carries is_ico, so requests
    // without it are the saves, in recorded order.
    [[nodiscard]] std::vector<fakeserver::Json> updates() const
    {
        std::vector<fakeserver::Json> saves;
        for (const auto& request : apptest::requestsTo(app, "/guild/update_guild"))
            if (apptest::param(request, "is_ico") == apptest::kNotSent)
                saves.push_back(request);
        return saves;
    }
};

TEST_F(GuildSheet, ShowsTheRecordWithPlaceholdersForEmptyTexts)
{
    GuiInfoCtrl& sheet = openSheet();
    EXPECT_EQ(sheet.noticeLabel()->getString(), "Guild boss at eight.");
    EXPECT_FALSE(findIn(sheet, "infoNoticePlaceholder")->isVisible());
    EXPECT_EQ(sheet.sloganLabel()->getString(), "");
    EXPECT_TRUE(findIn(sheet, "infoSloganPlaceholder")->isVisible()) << langCN("langCN10079");
    EXPECT_NE(findIn(sheet, "infoNoticeEdit"), nullptr);
    EXPECT_NE(app.findByText(langCN("langCN1001345")), nullptr) << "a member leaves";
    tapNamed(sheet, "infoHelp");
    EXPECT_NE(app.findByName("infoTips"), nullptr);
}

TEST_F(GuildSheet, SavesOnCloseOnlyAfterAChangeWithAllThreeFields)
{
    struct Case {
        const char* what;
        std::function<void(GuiInfoCtrl&)> act;
        bool sent;
        std::string notice, kouhao, ico;
    };
    const std::vector<Case> cases{
        {"the editor confirmed unchanged",
         [this](GuiInfoCtrl& s) { edit(s, "infoNoticeEdit", "Guild boss at eight.", true); }, true,
         "Guild boss at eight.", "", "3"},
        {"the editor closed", [this](GuiInfoCtrl& s) { edit(s, "infoNoticeEdit", "other", false); },
         false},
        {"the same emblem", [this](GuiInfoCtrl& s) { chooseEmblem(s, 2); }, false},
        {"the slogan alone", [this](GuiInfoCtrl& s) { edit(s, "infoSloganEdit", "Onward", true); }, true,
         "Guild boss at eight.", "Onward", "3"},
        {"a notice through the percent-encoding",
         [this](GuiInfoCtrl& s) { edit(s, "infoNoticeEdit", "a&type=16", true); }, true, "a&type=16", "",
         "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests pile up over the whole loop, so each case measures against the count at its own
        // start.
        const size_t before = updates().size();
        GuiInfoCtrl& sheet = openSheet();
        c.act(sheet);
        EXPECT_EQ(updates().size(), before) << "nothing while the sheet is open";
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
        if (!c.sent) {
            EXPECT_EQ(updates().size(), before);
            continue;
        }
        ASSERT_TRUE(waitForRequests("/guild/update_guild", 1));
        ASSERT_EQ(updates().size(), before + 1) << "once";
        const auto saved = updates().back();
        EXPECT_EQ(apptest::param(saved, "notice"), c.notice);
        EXPECT_EQ(apptest::param(saved, "kouhao"), c.kouhao);
        EXPECT_EQ(apptest::param(saved, "ico"), c.ico);
        // The notice a&type=16 would put a separate type parameter in the request if its ampersand
        // went out raw; 16 is the type the leave request uses.
        EXPECT_EQ(apptest::param(saved, "type"), apptest::kNotSent);
    }
}

TEST_F(GuildSheet, AnotherEmblemRedrawsTheSheetAndTheHall)
{
    GuiInfoCtrl& sheet = openSheet();
    // A weak pointer does not keep the old face alive, so its expiry shows that the node was
    // destroyed and not merely hidden.
    const std::weak_ptr<engine::Node> face = sheet.emblem()->shared_from_this();
    chooseEmblem(sheet, 4);
    EXPECT_TRUE(face.expired()) << "the sheet's face is drawn again";
    EXPECT_EQ(sheet.currentIco(), 5);
    EXPECT_TRUE(sheet.changed());
    main->dismissModelViewCtrl();
    app.advance(0.1);
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_EQ(apptest::param(updates().back(), "ico"), "5");
    app.advance(0.3);
    EXPECT_EQ(GuildHallCtrl::live()->record()["ico"]["ico"], 5) << "the hall's emblem record";
}

TEST_F(GuildSheet, AnEditFollowedByLeavingSendsNoUpdateAndClosesTheSheetAndTheHall)
{
    GuiInfoCtrl& sheet = openSheet();
    edit(sheet, "infoNoticeEdit", "lost", true);
    // Leaving takes two requests to the same path: the first brings the popup, and confirming it
    // sends the second.
    tapNamed(sheet, "infoLeave");
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", 1));
    EXPECT_EQ(apptest::param(apptest::requestsTo(app, "/guild/grade_guild").back(), "type"), "16");
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr) << "the server's confirm popup";
    app.tap(*confirm);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", 2));
    app.advance(0.5);
    EXPECT_NE(app.findByText("You left the guild."), nullptr) << "the banner";
    EXPECT_EQ(GuildHallCtrl::live(), nullptr);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), HomeCtrl::live().get());
    EXPECT_TRUE(updates().empty());
}

// A member without the right, the owner's button text, and a failed follow-up.
class GuildSheetMember : public GuildSheet {
protected:
    // The record marks the owner with is_own but grants no edit right and has no figures, which
    // brings out the missing buttons and the 0 defaults.
    GuildSheetMember()
        : GuildSheet(hometest::demoWith(logintest::cases(
              {logintest::route("/guild/info", {{"ok", 1}, {"data", {{"is_own", 1}, {"notice", ""}}}})})))
    {
    }
};

TEST_F(GuildSheetMember, WithoutTheRightThereIsNoEditAndTheEmblemOnlyShowsABanner)
{
    GuiInfoCtrl& sheet = openSheet();
    EXPECT_EQ(findIn(sheet, "infoNoticeEdit"), nullptr);
    EXPECT_EQ(findIn(sheet, "infoSloganEdit"), nullptr);
    EXPECT_TRUE(findIn(sheet, "infoNoticePlaceholder")->isVisible()) << langCN("langCN10076");
    EXPECT_EQ(dynamic_cast<engine::Label*>(findIn(sheet, "info_member"))->getString(), "0") << "figures default to 0";
    EXPECT_NE(app.findByText(langCN("langCN1001346")), nullptr) << "the owner dissolves";
    tapNamed(sheet, "infoEmblem");
    EXPECT_NE(app.findByText(langCN("langCN10069")), nullptr);
    // For an officer this tap sends a request on the update path; here it stops at the banner.
    EXPECT_EQ(requestsTo("/guild/update_guild"), 0u);

    // Calls the callback directly with a null value and an empty string, in place of a follow-up
    // reply that carries data.
    sheet.requestFinishAlertCallback(Json(), "");
    app.advance(0.2);
    EXPECT_FALSE(sheet.isFreed()) << "a failed follow-up changes nothing";
    EXPECT_NE(GuildHallCtrl::live(), nullptr);
}

}  // namespace
