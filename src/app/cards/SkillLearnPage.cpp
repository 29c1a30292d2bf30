/*
 * Wraps the flat book list into a one-row page when reading and unwraps it again in books, which
 * gives an empty array for other shapes.
 */
#include "app/cards/SkillLearnPage.h"

#include "data/JsonRead.h"

SkillTrainPage SkillLearnPage::read(const Json& payload)
{
    SkillTrainPage page = SkillTrainPage::read(payload);
    page.need_item_num = 0;
    page.have_item_num = 0;
    page.skill_list = Json::array({page.skill_list});
    return page;
}

const Json& SkillLearnPage::books(const SkillTrainPage& page)
{
    static const Json kNone = Json::array();
    const Json& list = element(page.skill_list, 0);
    return list.is_array() ? list : kNone;
}
