#pragma once

#include "data/Json.h"
#include "quillkit/Theme.h"

#include <string>
#include <string_view>

// The theme of the toolkit's own tests, installed for the life of the object:
// the default fonts and colours, each text as "text:<id>" so that a test sees
// which id was asked, and the switches and player fields that the test sets.
// The defaults come back after it.
class StandInTheme {
public:
    StandInTheme()
    {
        Theme theme;
        theme.textOf = [](std::string_view id) { return "text:" + std::string(id); };
        theme.soundSwitch = [this] { return soundOn; };
        theme.musicSwitch = [this] { return musicOn; };
        theme.userFieldOf = [this](std::string_view key) {
            const auto found = userData.find(key);
            return found == userData.end() ? Json() : *found;
        };
        Theme::install(std::move(theme));
    }
    ~StandInTheme() { Theme::install({}); }
    StandInTheme(const StandInTheme&) = delete;
    StandInTheme& operator=(const StandInTheme&) = delete;

    Json userData = Json::object();
    bool soundOn = true;
    bool musicOn = true;
};
