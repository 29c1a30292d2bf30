/*
 * Computes screen points from the overlay's size and fixed offsets. Whether the screen is short is
 * settled once in the constructor, and the methods that depend on it then choose their offset,
 * scale or content size by that flag.
 */
#include "app/frame/GuidePositions.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/team/TeamLayout.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kHeadMargin = 14;                 // the small title bar's margin below its room

float teamHeadHeight()
{
    // The height comes from the image itself, so another title picture shifts the equipment slots
    // too; it is held at zero or above.
    const auto bar = engine::Sprite::create("uiHome/title_bg_0.png");
    return std::max(0.0f, bar->getContentSize().height - kHeadMargin);
}

}  // namespace

GuidePositions::GuidePositions(engine::Size overlay) : m_size(overlay), m_short(TeamLayout::isShort(overlay)) {}

engine::Vec2 GuidePositions::getTeamPos() const
{
    return {m_size.width / 2, m_size.height / 2 + (m_short ? 457.0f : 435.0f)};
}

engine::Vec2 GuidePositions::getGHPos(int button) const
{
    const float y = m_size.height / 4 + (m_short ? 135.0f : 102.0f);
    // Buttons 1 and 3 stand 226 either side of the middle; any other number gives the middle.
    const float x = button == 1 ? m_size.width / 2 - 226 : button == 3 ? m_size.width / 2 + 226 : m_size.width / 2;
    return {x, y};
}

engine::Vec2 GuidePositions::getOneEquipPos(int which) const
{
    switch (which) {
    case 1:
        return {m_size.width / 2 - 147, 277};
    case 2:
        return {m_size.width / 2 - 49, 279};
    default:
        return {m_size.width - 80, 229};
    }
}

float GuidePositions::getTeamBarItemPosX(int item) const
{
    // Items count from 1. At a width of 750 the step is 180, giving 110, 290, 470 and 650 for
    // items 1 to 4.
    return 110 + static_cast<float>(item - 1) * (m_size.width - 210) / 3;
}

std::pair<engine::Vec2, float> GuidePositions::getRightEquipPos(int slot) const
{
    const float s = m_short ? TeamLayout::kShortScale : 1.0f;
    const GameSys& sys = gameSys();
    const engine::Size tab = (m_short ? sys.contentSize2 : sys.contentSize3).value_or(m_size);
    const float contentHeight = tab.height - (m_short ? 0.0f : teamHeadHeight());
    const engine::Vec2 corner = TeamLayout::panelToScreen(TeamLayout::panelSlotTopLeft(tab.width, slot), tab.width,
                                                          contentHeight, s);
    const float half = TeamLayout::kSlotSize / 2;
    // From the slot's top left corner the centre lies half a scaled slot to the right and half a
    // slot down, and y grows upwards.
    return {{corner.x + half * s, corner.y - half * s + 70}, s};
}
