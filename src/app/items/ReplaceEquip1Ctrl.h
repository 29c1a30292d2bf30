#pragma once

#include "app/items/ReplaceEquipCtrl.h"

// The support picker: a role card for one support slot. It asks its own
// paths, never sends `sub_position`, and takes its title from the list reply.
class ReplaceEquip1Ctrl : public ReplaceEquipCtrl {
public:
    ReplaceEquip1Ctrl(engine::Size size, Json options, Json position);

    [[nodiscard]] const char* className() const override { return "ReplaceEquip1Ctrl"; }
    [[nodiscard]] std::string titleText() const override;
    [[nodiscard]] Json pickBody(const Json& record) const override;

protected:
    [[nodiscard]] std::string listPath() const override { return "/card/choose_card_list_team_support"; }
    [[nodiscard]] std::string pickPath() const override { return "/card/do_active_team_support"; }
    void onList(const Json& payload) override;
};
