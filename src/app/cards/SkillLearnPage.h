#pragma once

#include "app/cards/SkillTrainPage.h"
#include "data/Json.h"

// The learning page of the skill screen: the card and a flat list of the books
// it can learn, kept as a page whose only row is the book list.
struct SkillLearnPage {
    [[nodiscard]] static SkillTrainPage read(const Json& payload);
    // The books of a kept learning page; empty when it holds none.
    [[nodiscard]] static const Json& books(const SkillTrainPage& page);
};
