#pragma once

#include "data/Json.h"

#include <string>
#include <vector>

// One row of the training page under the card: a title, a described face
// (`data_1`) and a strip of faces (`data_2`), which may be empty.
struct SkillTrainGroup {
    Json title;
    Json describedTitle;                          // data_1.title
    Json described;                               // data_1.data: a face whose `info` is its text
    Json stripTitle;                              // data_2.title
    std::vector<Json> strip;                      // data_2.list

    [[nodiscard]] static SkillTrainGroup read(const Json& group);
};
