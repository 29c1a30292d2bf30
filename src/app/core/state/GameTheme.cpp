#include "app/core/state/GameTheme.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "quillkit/Theme.h"

void installGameTheme()
{
    const GameSys& sys = gameSys();
    Theme theme;
    theme.fontName = sys.fontName;
    theme.fontBold = sys.fontBold;
    theme.fontSize24 = sys.fontSize24;
    theme.fontSize30 = sys.fontSize30;
    theme.btnMidYellow = sys.btnMidYellow;
    static_cast<Palette&>(theme) = sys;   // the one palette
    // The switches and the record change while the game runs: read them when asked.
    theme.textOf = [](std::string_view id) { return langCN(id); };
    theme.soundSwitch = [] { return gameSys().Sound_ON; };
    theme.musicSwitch = [] { return gameSys().Music_ON; };
    theme.userFieldOf = [](std::string_view key) { return field(USER_DATA(), key); };
    Theme::install(std::move(theme));
}
