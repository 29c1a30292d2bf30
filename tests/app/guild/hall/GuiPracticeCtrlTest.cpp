/*
 * Covers the guild practice board: the skill menu with its green mark, the experience bar, the
 * currency amounts and the level-up effect with its sound. Some tests feed the board a built
 * payload and call updateinfo() directly; others tap rows and training buttons and let server
 * replies do the updating. The fixture puts an audio engine with a fake backend behind the
 * toolkit, so plays can be counted. The mark moves when a reply arrives, not on the tap.
 */
#include "app/guild/hall/GuiPracticeCell.h"
#include "app/guild/hall/GuiPracticeCtrl.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

Json skill(int id)
{
    return {{"id", id}, {"name", "Skill" + std::to_string(id)}, {"face", {{"type", 9}, {"ico", 1002}, {"sort", 3}}}};
}

// The ids run from 1 and the rows from 0, so the default menu_current of 2 marks row 1.
Json practice(Json info, Json current = 2)
{
    return {{"menu", Json::array({skill(1), skill(2), skill(3), skill(4)})},
            {"menu_current", std::move(current)},
            {"info", std::move(info)}};
}

class GuildPractice : public GuildWorld {
protected:
    // The sound is written under the search path that the engine's Files looks in. The raw backend
    // pointer is taken before ownership moves to the engine, and is meant for use while that
    // engine is installed.
    GuildPractice()
    {
        sounds.write(display::SOUND_PATH_LIANHUA);
        files.setSearchPaths({sounds.path()});
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), files));
    }
    // The engine refers to files, a member of this fixture, so it is taken out here, before the
    // members are destroyed and the base class tears down the rest.
    ~GuildPractice() override { ToolkitAudio::install(nullptr); }

    GuiPracticeCtrl& present(const Json& payload)
    {
        if (!main)
            open();
        dialog = GuiPracticeCtrl::create(payload);
        main->presenModelViewCtrl(dialog);
        app.advance(0.2);
        return *dialog;
    }
    [[nodiscard]] GuiPracticeCell* row(size_t idx) const
    {
        return dynamic_cast<GuiPracticeCell*>(dialog->menuTable()->cellAtIndex(idx));
    }
    // The menu rows drawn green, by index.
    [[nodiscard]] std::vector<size_t> greenRows() const
    {
        std::vector<size_t> green;
        // Rows without a cell are skipped, so a green row that the table has not built would be
        // missing from the result.
        for (size_t idx = 0; idx < dialog->menu().size(); ++idx)
            if (GuiPracticeCell* cell = row(idx); cell && cell->nameLabel()->getColor() == gameSys().greenColor)
                green.push_back(idx);
        return green;
    }
    // The backend logs plays by the position of the path in loadedPaths: a sound loaded first is
    // counted from calls reading playSound 0. A sound that was not loaded has no plays.
    [[nodiscard]] size_t lianhuaPlays() const
    {
        const auto& paths = audio->loadedPaths;
        const auto found = std::find_if(paths.begin(), paths.end(), [](const std::string& path) {
            return path.ends_with(display::SOUND_PATH_LIANHUA);
        });
        if (found == paths.end())
            return 0;
        const std::string call = "playSound " + std::to_string(found - paths.begin());
        return static_cast<size_t>(audio->callCount(call));
    }

    TempDir sounds;
    engine::Files files;                          // the audio engine reads through it
    engine::FakeAudioBackend* audio = nullptr;
    std::shared_ptr<GuiPracticeCtrl> dialog;
};

TEST(GuiPracticeBar, FillsByTheShareOfTheNextLevel)
{
    // 30 of 120 is 25 percent. A next level of 0 counts as full whatever the current value, which
    // also settles 0/0.
    const struct {
        double current, next;
        float percent;
    } cases[]{{30, 120, 25}, {0, 0, 100}, {5, 0, 100}, {120, 120, 100}, {0, 50, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GuiPracticeCtrl::barPercent(c.current, c.next), c.percent) << c.current << "/" << c.next;
}

TEST_F(GuildPractice, OpensOnTheCurrentSkillWithItsBarAndTheCurrencyOfAbsentCostsIsKindTwo)
{
    // The shown skill's and the last row's names are far longer than their slots.
    Json payload = practice({{"name", std::string(8000, 'K')}, {"exp_current", 30}, {"exp_next", 120},
                             {"attr_current", "+3%"}, {"attr_current_color", "480405"},
                             {"have_money", {{"type", 8}, {"num", 560}}}});
    payload["menu"][3]["name"] = std::string(8000, 'M');
    GuiPracticeCtrl& board = present(payload);
    // A cut name is kNameChars characters in all: one fewer of the name's own, then the ellipsis.
    const auto cut = [](char c) { return std::string(display::kNameChars - 1, c) + "\u2026"; };
    EXPECT_EQ(greenRows(), (std::vector<size_t>{1}));
    EXPECT_EQ(board.label("practiceSkillName")->getString(), cut('K'));
    EXPECT_EQ(row(2)->nameLabel()->getString(), "Skill3");
    ASSERT_NE(row(3), nullptr);
    EXPECT_EQ(row(3)->nameLabel()->getString(), cut('M'));
    EXPECT_FLOAT_EQ(board.bar()->progress->getPercentage(), 25);
    EXPECT_EQ(board.label("practiceExp")->getString(), "30/120");
    EXPECT_EQ(board.label("practiceAttrCurrent")->getColor(), (engine::Color3B{0x48, 0x04, 0x05}));
    // The payload has no need_money, so kind 2 and the amount 0 are defaults, while have_money
    // gives its own kind 8.
    EXPECT_EQ(board.needKind(), 2);
    EXPECT_EQ(board.label("practiceNeed")->getString(), "0");
    EXPECT_EQ(board.haveKind(), 8);
    EXPECT_EQ(board.label("practiceHave")->getString(), "560");
    EXPECT_EQ(board.levelUpEffects(), 0);

    // The update offers kind 3 with amount 9; the amount is taken and the kind is not.
    board.updateinfo({{"need_money", {{"type", 3}, {"num", 9}}}}, 0);
    EXPECT_EQ(board.needKind(), 2) << "the icons stay as opened";
    EXPECT_EQ(board.label("practiceNeed")->getString(), "9");
}

TEST_F(GuildPractice, TheGreenRowSendsNothingAndTheMarkWaitsForTheReply)
{
    // menu_current is 2, so row 1 is the current skill and tapping it asks for nothing.
    present(practice({{"name", "Skill2"}}));
    app.tap(*row(1)->tapArea());
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/guild/xiulian"), 0u);

    app.tap(*row(2)->tapArea());
    EXPECT_EQ(greenRows(), (std::vector<size_t>{1})) << "not on the tap alone";
    ASSERT_TRUE(waitForRequests("/guild/xiulian", 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "id"), "3");
    app.advance(0.2);
    EXPECT_EQ(greenRows(), (std::vector<size_t>{2}));
    EXPECT_EQ(dialog->label("practiceSkillName")->getString(), "生命修炼") << "the reply's info";
    EXPECT_EQ(dialog->levelUpEffects(), 0) << "a skill change never plays it";
    EXPECT_EQ(lianhuaPlays(), 0u);
}

TEST_F(GuildPractice, OnlyAnUplevelOfOnePlaysTheEffectWithItsSound)
{
    // A fresh board is presented for each value; a null uplevel must act like 0.
    const struct {
        Json uplevel;
        int effects;
    } cases[]{{1, 1}, {0, 0}, {Json(), 0}};
    for (const auto& c : cases) {
        GuiPracticeCtrl& board = present(practice(Json::object()));
        Json info{{"exp_current", 1}, {"exp_next", 2}};
        board.updateinfo(info, toInt(c.uplevel));
        EXPECT_EQ(board.levelUpEffects(), c.effects) << c.uplevel.dump();
        engine::Node* effect = guildtest::findIn(board, "practiceLevelUp");
        EXPECT_EQ(effect != nullptr, c.effects == 1);
        if (effect) {
            EXPECT_FLOAT_EQ(effect->getScale(), 2);
            EXPECT_EQ(effect->getPosition(), board.label("practiceExp")->getPosition());
        }
        // Three seconds outlast the effect, which takes itself off the board.
        app.advance(3);
        EXPECT_EQ(guildtest::findIn(board, "practiceLevelUp"), nullptr) << "removed when it ends";
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
    // The total over the three boards, so the 0 and null cases added no sound.
    EXPECT_EQ(lianhuaPlays(), 1u);
}

TEST_F(GuildPractice, TheHallsPracticeChoosesASkillAndTrainsTenTimesWithTheLevelUp)
{
    GuildHallCtrl& hall = openHall();
    app.tap(*hall.button(14));
    ASSERT_TRUE(waitForRequests("/guild/xiulian", 1));
    dialog = std::dynamic_pointer_cast<GuiPracticeCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
    ASSERT_NE(dialog, nullptr) << "the practice button presents the board";
    EXPECT_EQ(greenRows(), (std::vector<size_t>{1}));

    // Row 3 holds the skill with id 4, the id the training request must carry.
    app.tap(*row(3)->tapArea());
    ASSERT_TRUE(waitForRequests("/guild/xiulian", 2));
    app.advance(0.2);
    EXPECT_EQ(greenRows(), (std::vector<size_t>{3}));
    EXPECT_EQ(toText(dialog->currentId()), "4");

    const engine::Node* button = guildtest::findIn(*dialog, "practiceTrain10");
    ASSERT_NE(button, nullptr);
    app.tap(*button);
    ASSERT_TRUE(waitForRequests("/guild/do_xiulian", 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "type"), "10");
    EXPECT_EQ(apptest::param(app.requests().back(), "id"), "4");
    app.advance(0.2);
    EXPECT_EQ(dialog->levelUpEffects(), 1);
    EXPECT_EQ(lianhuaPlays(), 1u);
    // Skill 4 was trained, yet the reply names another current skill and the mark goes to row 1.
    EXPECT_EQ(greenRows(), (std::vector<size_t>{1})) << "the reply's menu_current";
    EXPECT_EQ(dialog->label("practiceHave")->getString(), "340");

    app.tap(*guildtest::findIn(*dialog, "practiceTrain1"));
    ASSERT_TRUE(waitForRequests("/guild/do_xiulian", 2));
    EXPECT_EQ(apptest::param(app.requests().back(), "type"), "1");
    app.advance(0.2);
    // levelUpEffects() is a running count, so staying at 1 means the second training added none.
    EXPECT_EQ(dialog->levelUpEffects(), 1) << "no uplevel: silent";
    EXPECT_EQ(dialog->label("practiceExp")->getString(), "50/120");
}

}  // namespace
