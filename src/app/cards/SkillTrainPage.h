#pragma once

#include "data/Json.h"

// The page the skill screen keeps: the card with its skills, the training
// counters, and the rows under the card. A learning page has one row, the
// array of its books.
struct SkillTrainPage {
    Json card_info;                               // null when the payload has none
    int need_item_num = 0;
    int have_item_num = 0;
    Json skill_list = Json::array();              // training groups, or [books]

    [[nodiscard]] static SkillTrainPage read(const Json& payload);
    // After a training with a card in the payload: its card, and its counters each when present.
    void takeTraining(const Json& payload);
};
