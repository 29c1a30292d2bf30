/*
 * Presents the founding dialog and the emblem picker, drives them by taps and typed text, and
 * checks what the strip shows against what a confirm hands on. The picker's outcome is read from a
 * callback, the founding's from the recorded /guild/create_guild request and a count of callback
 * runs. Marks and selection are checked apart, since the strip can show no mark and still hold a
 * selection. A second fixture replaces the founding's answer to cover a success without a message.
 */
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/login/LoginWorld.h"
#include "app/guild/joining/EmblemHead.h"
#include "app/guild/joining/EmblemStrip.h"
#include "app/guild/joining/GuiCreateCtrl.h"
#include "app/guild/joining/GuiResetHeadCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/views/ScrollView.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

// Emblem i of the list has ico 100 + i, so icons()[2] is ico 103; type and sort are the same
// throughout, which leaves ico as the only thing that tells two emblems apart.
Json emblems(int count)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back({{"type", 5}, {"ico", 100 + i}, {"sort", 4}});
    return list;
}

// The founding dialog and the picker on the real modal stack, against the demo world.
class EmblemDialogs : public GuildWorld {
protected:
    // The world is opened inside this constructor, so a derived fixture has to pass its options up
    // here; a change made in its own body would come too late.
    explicit EmblemDialogs(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options))
    {
        open();
    }

    // The reference returned does not own the dialog, as the shared_ptr parameter ends with the
    // call. Use it only while the modal stack still holds the dialog.
    template <class T>
    T& present(std::shared_ptr<T> dialog)
    {
        main->presenModelViewCtrl(dialog);
        app.advance(0.1);
        return *dialog;
    }
    // Reads the visible check of each icon in strip order, which is what the player sees and not
    // what selection() returns.
    [[nodiscard]] static std::vector<bool> marks(const EmblemStrip& strip)
    {
        std::vector<bool> shown;
        for (const auto& icon : strip.icons())
            shown.push_back(icon->check()->isVisible());
        return shown;
    }
    void tapConfirm(engine::Node& dialog)
    {
        app.tap(*dialog.getChildByName("emblemConfirm"));
        app.advance(0.3);
    }
    [[nodiscard]] fakeserver::Json lastCreate() const { return apptest::lastTo(app, "/guild/create_guild"); }
};

TEST_F(EmblemDialogs, ThePickerScrollsItsEmblemIntoViewByItsPlace)
{
    // Two icons of 140 stand before place 3, hence -280. Place 8 would need -980, but ten icons
    // are 1400 wide and the scroll ends at -750.
    EXPECT_FLOAT_EQ(EmblemStrip::offsetFor(3, 10), -280) << "to the left edge";
    EXPECT_FLOAT_EQ(EmblemStrip::offsetFor(8, 10), -750) << "one of the last four: the end";
    EXPECT_FLOAT_EQ(EmblemStrip::offsetFor(1, 10), 0);

    Json list{{"list", emblems(10)}, {"newIco", 103}};
    auto& picker = present(GuiResetHeadCtrl::create(list, {}));
    EXPECT_FLOAT_EQ(picker.strip()->scroll()->getContentOffset().x, -280);
    EXPECT_EQ(marks(*picker.strip()), std::vector<bool>({false, false, true, false, false, false, false, false, false,
                                                         false}));
    // Icons are centred 70 into cells of 140, so the third sits at 350.
    EXPECT_FLOAT_EQ(picker.strip()->icons()[2]->getPosition().x, 70 + 140 * 2);
    EXPECT_FLOAT_EQ(picker.strip()->scroll()->getContainerSize().width, 1400);
}

TEST_F(EmblemDialogs, AnUnknownEmblemMarksNothingAndConfirmingThenOnlyCloses)
{
    std::vector<Json> chosen;
    auto& picker = present(GuiResetHeadCtrl::create({{"list", emblems(4)}, {"newIco", 999}},
                                                    [&chosen](const Json& ico) { chosen.push_back(ico); }));
    EXPECT_EQ(marks(*picker.strip()), std::vector<bool>(4, false));
    EXPECT_FLOAT_EQ(picker.strip()->scroll()->getContentOffset().x, 0) << "not moved";
    tapConfirm(picker);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(main->modalCount(), 0u);

    // The same strip: a tap selects, and an unknown ico hides the marks and keeps the selection.
    auto& again = present(GuiResetHeadCtrl::create({{"list", emblems(4)}, {"newIco", 101}},
                                                   [&chosen](const Json& ico) { chosen.push_back(ico); }));
    app.tap(*again.strip()->icons()[1]->tapArea());
    app.advance(0.1);
    EXPECT_EQ(marks(*again.strip()), std::vector<bool>({false, true, false, false}));
    // Ico 555 is not in the list, so the marks go, but the 102 tapped before stays selected and is
    // what the confirm below hands over.
    again.updateCheck(Json(555));
    EXPECT_EQ(marks(*again.strip()), std::vector<bool>(4, false));
    EXPECT_EQ(again.strip()->selection(), 102);
    tapConfirm(again);
    // One entry also proves that the first picker, confirmed without a selection, added nothing.
    EXPECT_EQ(chosen, std::vector<Json>{Json(102)});
    EXPECT_EQ(main->modalCount(), 0u);
}

TEST_F(EmblemDialogs, FoundingSendsTheChosenEmblemAndTheNameAsTypedCappedAtTwelve)
{
    int created = 0;
    auto& dialog = present(GuiCreateCtrl::create({{"list", emblems(3)}, {"need_money", 500}, {"tips", "T"}},
                                                 [&created] { ++created; }));
    EXPECT_EQ(marks(*dialog.strip()), std::vector<bool>({true, false, false})) << "the first starts selected";
    EXPECT_EQ(dialog.costLabel()->getString(), "500");
    EXPECT_EQ(dialog.tipsLabel()->getString(), "T");

    app.tap(*dialog.nameBox());
    app.typeText("一二三四五六七八九十壹贰叁");
    // The cap counts characters and not bytes: the twelve kept here take 36 bytes in UTF-8.
    EXPECT_EQ(dialog.nameBox()->getText(), "一二三四五六七八九十壹贰") << "a 13th character is refused";
    // Sent raw, this name would split into a second parameter called type; the check for kNotSent
    // below would catch that.
    dialog.nameBox()->setText("a&type=16");
    app.tap(*dialog.strip()->icons()[2]->tapArea());
    app.advance(0.1);
    tapConfirm(dialog);
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 1));
    const auto request = lastCreate();
    EXPECT_EQ(apptest::param(request, "join"), "1");
    EXPECT_EQ(apptest::param(request, "ico"), "103");
    EXPECT_EQ(apptest::param(request, "name"), "a&type=16") << "one value, through the percent-encoding";
    EXPECT_EQ(apptest::param(request, "type"), apptest::kNotSent);
    EXPECT_EQ(created, 1) << "the demo's founding carries a message";
    EXPECT_EQ(main->modalCount(), 0u) << "the dialog closed itself";
}

TEST_F(EmblemDialogs, AFormWithoutEmblemsCostOrTipsSendsNoIco)
{
    auto& dialog = present(GuiCreateCtrl::create(Json::object(), {}));
    EXPECT_EQ(dialog.costLabel()->getString(), "0");
    EXPECT_EQ(dialog.tipsLabel()->getString(), "");
    tapConfirm(dialog);
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 1));
    // Looks for the parameter's name in the recorded pairs, so an ico sent with an empty value
    // would count as sent too.
    bool hasIco = false;
    const auto request = lastCreate();
    for (const auto& pair : request["params"])
        hasIco = hasIco || pair[0] == "ico";
    EXPECT_FALSE(hasIco);
}

// A founding answered without a message.
class EmblemDialogsQuiet : public EmblemDialogs {
protected:
    // The answer has ok 1 and an empty data object: the founding succeeds, but brings no message.
    EmblemDialogsQuiet()
        : EmblemDialogs(hometest::demoWith(logintest::cases(
              {logintest::route("/guild/create_guild", {{"ok", 1}, {"data", Json::object()}}, {{"join", "1"}})})))
    {
    }
};

TEST_F(EmblemDialogsQuiet, ASuccessWithoutAMessageKeepsTheDialogOpen)
{
    int created = 0;
    auto& dialog = present(GuiCreateCtrl::create({{"list", emblems(2)}}, [&created] { ++created; }));
    tapConfirm(dialog);
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 1));
    // Leaves time for the reply to be handled, so a late callback or a closing dialog would show
    // in the checks below.
    app.advance(0.3);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(dialog.isFreed());
    EXPECT_EQ(main->modalCount(), 1u);
}

}  // namespace
