#include "app/battle/support/StandInField.h"

namespace battletest {

StandInField::StandInField(engine::Node& parent)
{
    const engine::Vec2 middle{375, 1334.0f / 2 - 68};
    for (auto* node : {&m_field, &m_layer}) {
        *node = engine::Node::create<engine::Node>();
        (*node)->setContentSize({kWidth, kHeight});
        (*node)->setAnchorPoint({0.5f, 0.5f});
        (*node)->setPosition(middle);
        parent.addChild(*node);
    }
}

std::shared_ptr<HeroShadowView> StandInField::place(const HeroRecord& record, bool isEnemy, engine::Vec2 at, int z,
                                                    HeroShadowView::TipsCallback tips, std::optional<bool> bloodHidden)
{
    auto view = engine::Node::create<HeroShadowView>(std::make_shared<Hero>(record, isEnemy, bloodHidden),
                                                     std::move(tips));
    view->setRest(at, z);
    view->superAniNode = m_layer;
    m_field->addChild(view, z);
    m_combatants.push_back(view);
    return view;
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
