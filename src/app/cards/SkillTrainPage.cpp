/*
 * Builds a whole page from a reply, then lets a later training reply refresh the card and counters
 * while the rows stay.
 */
#include "app/cards/SkillTrainPage.h"

#include "data/JsonRead.h"

SkillTrainPage SkillTrainPage::read(const Json& payload)
{
    SkillTrainPage page;
    if (const Json& card = readObject(payload, "card_info"); card.is_object() && !card.empty())
        page.card_info = card;
    page.need_item_num = readInt(payload, "need_item_num");
    page.have_item_num = readInt(payload, "have_item_num");
    page.skill_list = readArray(payload, "skill_list");
    if (!page.skill_list.is_array())
        page.skill_list = Json::array();
    return page;
}

void SkillTrainPage::takeTraining(const Json& payload)
{
    const Json& card = readObject(payload, "card_info");
    // Without a card the payload changes nothing, not even the counters it carries.
    if (!card.is_object() || card.empty())
        return;
    card_info = card;
    // An absent counter keeps its old value.
    if (has(payload, "need_item_num"))
        need_item_num = readInt(payload, "need_item_num");
    if (has(payload, "have_item_num"))
        have_item_num = readInt(payload, "have_item_num");
}
