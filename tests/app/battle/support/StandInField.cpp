/*
 * Stands in for the fight's field in tests: it builds the field node, the animation layer over it
 * and a hidden actor marker, and keeps the combatants placed there. Both ways of placing end in
 * place(), which records the view in one list; lookups walk that list and pass over views that
 * have left the node tree. Slot ids are turned into points by standInPoint(), which the stage's
 * slot table shares.
 */
#include "app/battle/support/StandInField.h"

#include <algorithm>

namespace battletest {

StandInField::StandInField(engine::Node& parent) : m_scene(parent)
{
    // The centre is at (375, 599), so the field covers y 255 to 943 of the parent.
    const engine::Vec2 middle{375, 1334.0f / 2 - 68};
    // Field and layer get the same size, anchor and position, so a point has the same coordinates
    // in both. The layer is added second and draws over the field.
    for (auto* node : {&m_field, &m_layer}) {
        *node = engine::Node::create<engine::Node>();
        (*node)->setContentSize({kWidth, kHeight});
        (*node)->setAnchorPoint({0.5f, 0.5f});
        (*node)->setPosition(middle);
        parent.addChild(*node);
    }
    m_marker = engine::Node::create<engine::Node>();
    m_marker->setVisible(false);
    m_field->addChild(m_marker, -5);
}

// A view without a parent counts as gone although the list still holds it; with duplicate ids the
// one placed first wins.
std::shared_ptr<HeroShadowView> StandInField::combatant(const std::string& no)
{
    for (const auto& view : m_combatants)
        if (view->getParent() && view->heroId() == no)
            return view;
    return nullptr;
}

std::vector<std::shared_ptr<HeroShadowView>> StandInField::combatantsInDrawingOrder()
{
    std::vector<std::shared_ptr<HeroShadowView>> order;
    for (const auto& view : m_combatants)
        if (view->getParent())
            order.push_back(view);
    // A stable sort keeps the order of placing among views of equal z, as equal siblings are drawn
    // in the order they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    return order;
}

std::optional<engine::Vec2> StandInField::slotPoint(const std::string& no)
{
    // The length is checked first, so the two characters can be read. Unlike standInPoint(), a bad
    // id gives no point here instead of the middle.
    if (no.size() != 2 || (no[0] != 'l' && no[0] != 'r') || no[1] < '1' || no[1] > '8')
        return std::nullopt;
    return standInPoint(no);
}

void StandInField::clearCombatants()
{
    // Views are detached before the list lets go of them; a test that still holds one sees it
    // without a parent.
    for (const auto& view : m_combatants)
        view->removeFromParent();
    m_combatants.clear();
}

void StandInField::placeCombatant(const HeroRecord& record, bool isEnemy, engine::Vec2 at, bool bloodHidden)
{
    place(record, isEnemy, at, 0, {}, bloodHidden);
}

std::shared_ptr<HeroShadowView> StandInField::place(const HeroRecord& record, bool isEnemy, engine::Vec2 at, int z,
                                                    HeroShadowView::TipsCallback tips, std::optional<bool> bloodHidden)
{
    auto view = engine::Node::create<HeroShadowView>(std::make_shared<Hero>(record, isEnemy, bloodHidden),
                                                     std::move(tips));
    // The rest takes the same z as the child below, so both agree on the drawing order.
    view->setRest(at, z);
    view->superAniNode = m_layer;
    m_field->addChild(view, z);
    m_combatants.push_back(view);
    return view;
}

engine::Vec2 standInPoint(const std::string& no)
{
    static const engine::Vec2 left[]{{217, 509}, {80, 600}, {217, 329}, {80, 420},
                                     {217, 149}, {80, 240}, {217, -31}, {80, 60}};
    if (no.size() != 2 || (no[0] != 'l' && no[0] != 'r') || no[1] < '1' || no[1] > '8')
        return {StandInField::kWidth / 2, StandInField::kHeight / 2};
    // The digit picks the entry: "l3" gives left[2], (217, 329), and "r3" its mirror, (750 - 217,
    // 329) = (533, 329).
    const engine::Vec2 point = left[no[1] - '1'];
    return no[0] == 'l' ? point : engine::Vec2{StandInField::kWidth - point.x, point.y};
}

HeroRecord heroRecord(const std::string& no, const std::string& name)
{
    HeroRecord record;
    record.no = no;
    record.name = name;
    record.ico = 205;
    return record;
}

}  // namespace battletest
