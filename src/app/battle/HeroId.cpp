#include "app/battle/HeroId.h"

#include "engine/core/Node.h"

#include <any>

namespace {

// Its own type, so no other user data is ever taken for a slot id.
struct HeroIdMark {
    std::string heroId;
};

}  // namespace

void HeroId::set(engine::Node& node, std::string heroId)
{
    node.setUserData(HeroIdMark{std::move(heroId)});
}

const std::string& HeroId::get(const engine::Node& node)
{
    static const std::string none;
    const auto* mark = std::any_cast<HeroIdMark>(&node.getUserData());
    return mark ? mark->heroId : none;
}

void HeroId::removeMarked(engine::Node& layer, const std::string& heroId)
{
    if (heroId.empty())
        return;   // nodes without a mark must not be taken for a combatant's own
    const auto children = layer.getChildren();   // a snapshot: removal changes the list
    for (const auto& child : children)
        if (get(*child) == heroId)
            layer.removeChild(child);
}
