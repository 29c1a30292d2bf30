#pragma once

#include <compare>
#include <string>
#include <string_view>

// The registry's key of a screen ("BagCtrl", "FightCtrl" ...). The names the
// client opens are the constants of ScreenNames.h; a text from elsewhere (a
// server reply) becomes a name only through screen::find().
class ScreenName {
public:
    constexpr ScreenName() = default;
    // The text must outlive the name: a literal, or a constant's text.
    constexpr explicit ScreenName(std::string_view text) : m_text(text) {}

    [[nodiscard]] constexpr std::string_view text() const { return m_text; }
    [[nodiscard]] std::string str() const { return std::string(m_text); }
    [[nodiscard]] constexpr bool empty() const { return m_text.empty(); }

    friend constexpr bool operator==(ScreenName a, ScreenName b) { return a.m_text == b.m_text; }
    friend constexpr auto operator<=>(ScreenName a, ScreenName b) { return a.m_text <=> b.m_text; }

private:
    std::string_view m_text;
};
