#pragma once

#include "data/Json.h"
#include "quillkit/Palette.h"

#include <functional>
#include <string>
#include <string_view>

// What the toolkit takes from the game it serves: fonts, named colours, the
// button style of its confirm buttons, the interface texts by id, the sound
// switches and the player fields that number the music tracks. The game
// installs one at start-up. Until then, and for any hook left empty, the
// defaults hold: these fonts, the palette's colours, every text "", sound and music on,
// no player fields. The hooks are asked at each call, since the switches and
// the player record change while the game runs.
class Theme : public Palette {
public:
    [[nodiscard]] static const Theme& get();
    // Puts the theme in place; Theme{} brings the defaults back.
    static void install(Theme theme);

    [[nodiscard]] std::string text(std::string_view id) const;
    [[nodiscard]] bool soundOn() const;
    [[nodiscard]] bool musicOn() const;
    // A field of the player record; null when absent.
    [[nodiscard]] Json userField(std::string_view key) const;

    std::string fontName = "common/Hei.ttf";
    std::string fontBold = "common/FZHuPo-M04S.TTF";
    int fontSize24 = 24;
    int fontSize30 = 30;
    int btnMidYellow = 9;


    std::function<std::string(std::string_view id)> textOf;
    std::function<bool()> soundSwitch;
    std::function<bool()> musicSwitch;
    std::function<Json(std::string_view key)> userFieldOf;
};
