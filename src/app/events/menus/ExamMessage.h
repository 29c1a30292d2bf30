#pragma once

#include "data/Json.h"

#include <string>

// One step of the quiz as a reply carries it in `msg`: the speaker, the text and
// the buttons. A button is {`title`, `action`, `url`, `parm`}; `answer` in its
// `parm` makes it an answer to the step's question.
struct ExamMessage {
    int ico = 0;                  // the speaker: a role card picture id
    Json face;                    // a card record; none: an empty face
    std::string name;             // none: no name strip
    Json sort;                    // the quality that colours the name
    Json title = Json::array();   // rich-text items
    Json info = Json::array();    // lines under the board, each a list of rich-text items
    Json button = Json::array();  // top to bottom

    // Lenient: a missing or mistyped field gives its default.
    [[nodiscard]] static ExamMessage from(const Json& msg);
    [[nodiscard]] static bool isAnswer(const Json& button);
};
