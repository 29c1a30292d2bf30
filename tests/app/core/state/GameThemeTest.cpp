/*
 * Checks the link between the game's state and the toolkit's Theme. While a context is installed,
 * the theme gives the game's fonts, colours and texts, and sounds follow the current switches and
 * player record. Once the context goes, the toolkit's own defaults are back.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/support/TestApp.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplaySound.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(GameTheme, AnInstalledContextGivesTheToolkitTheGamesLookAndTexts)
{
    {
        // The inner block ends the app's life before the last two checks, which need no context
        // installed.
        apptest::TestApp app;
        const Theme& theme = Theme::get();
        const GameSys& sys = gameSys();
        EXPECT_EQ(theme.fontName, sys.fontName);
        EXPECT_EQ(theme.fontBold, sys.fontBold);
        EXPECT_EQ(theme.fontSize30, sys.fontSize30);
        EXPECT_EQ(theme.btnMidYellow, sys.btnMidYellow);
        EXPECT_EQ(theme.red1Color, sys.red1Color);
        EXPECT_EQ(theme.WhiteColor, sys.WhiteColor);
        // Without this, the next comparison would also pass if both sides were empty.
        ASSERT_FALSE(langCN("langCN1001297").empty());
        EXPECT_EQ(theme.text("langCN1001297"), langCN("langCN1001297"));
    }
    EXPECT_EQ(Theme::get().text("langCN1001297"), "");   // the context gone, the toolkit's defaults
    EXPECT_TRUE(Theme::get().musicOn());
}

TEST(GameTheme, TheToolkitReadsTheSwitchesAndThePlayerRecordWhenItPlays)
{
    apptest::TestApp app;
    // The record is changed after the app is up, so a track chosen at start-up would fail: 2 must
    // give zhuye2 and then 3 must give zhuye3.
    USER_DATA()["sound_1"] = 2;
    EXPECT_EQ(display::musicTrack(display::MUSIC_PATH_ZHUYE).file, "sound/zhuye2.mp3");
    USER_DATA()["sound_1"] = 3;                          // a later reply changes the choice
    EXPECT_EQ(display::musicTrack(display::MUSIC_PATH_ZHUYE).file, "sound/zhuye3.mp3");

    gameSys().Sound_ON = false;                          // the settings screen turns sound off
    EXPECT_FALSE(Theme::get().soundOn());
    EXPECT_EQ(display::Sound(display::SOUND_PATH_CLICK), std::nullopt);
    gameSys().Music_ON = false;
    EXPECT_FALSE(Theme::get().musicOn());

    app.restart();                                       // a new context: its own record and switches
    // The new record holds no sound_1, so the first track is played.
    EXPECT_EQ(display::musicTrack(display::MUSIC_PATH_ZHUYE).file, "sound/zhuye1.mp3");
}

}  // namespace
