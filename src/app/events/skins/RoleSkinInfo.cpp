/*
 * Turns one server answer into the fields a skin screen draws from, reading them one by one under
 * the answer's own key names.
 */
#include "app/events/skins/RoleSkinInfo.h"

#include "data/JsonRead.h"

namespace {

std::optional<std::string> countText(const Json& answer, const char* key)
{
    // Kept empty when absent, so a missing count stays distinct from one whose text is "0".
    if (isAbsent(field(answer, key)))
        return std::nullopt;
    return toText(field(answer, key));
}

}  // namespace

RoleSkinInfo RoleSkinInfo::from(const Json& answer)
{
    RoleSkinInfo skin;
    // Anything but an object leaves cardInfo unset, which hasCard() then reports.
    if (const Json& card = field(answer, "card_info"); card.is_object())
        skin.cardInfo = card;
    skin.info = field(answer, "info");
    skin.btnUrl = readString(answer, "btn_url");
    skin.btnName = readString(answer, "btn_name");
    skin.needItemNum = countText(answer, "need_item_num");
    skin.haveItemNum = countText(answer, "have_item_num");
    skin.equip = field(answer, "equip");
    skin.targetParam = field(answer, "targetParam");
    return skin;
}
