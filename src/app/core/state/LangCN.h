#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// The user-interface texts by id ("langCN1001030"), read from
// "lang/langCN.json" through the resource search paths on first use and again
// when the first start hands over to the login screen, so that a table the
// download brought takes effect.
// Texts with variable parts carry "{1}", "{2}" ... placeholders. An id without
// a text reads as "".
class LangCN {
public:
    static constexpr const char* kFile = "lang/langCN.json";

    static LangCN& instance();

    // Replaces the table with the texts of a JSON object of id -> text;
    // false (table unchanged) when the text is not such an object.
    bool loadText(std::string_view json);
    // Reads the file again; false (texts in use kept) when it is missing or broken.
    bool reload();
    [[nodiscard]] const std::string& text(std::string_view id);
    [[nodiscard]] std::size_t size() const { return m_texts.size(); }

private:
    void loadOnce();

    std::unordered_map<std::string, std::string> m_texts;
    bool m_loaded = false;
};

// The text of one id, e.g. langCN("langCN10027") is "世界".
[[nodiscard]] const std::string& langCN(std::string_view id);
