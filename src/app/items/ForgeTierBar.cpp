/*
 * Keeps tier buttons and their turning highlights in two parallel lists, where the same index
 * stands in the same slot. setBottomButton() rebuilds both from the open tiers with every
 * highlight hidden, so showHighlight() has to be called again after it. Positions count from 1 in
 * list order, while a tier is the number found in the entry.
 */
#include "app/items/ForgeTierBar.h"

#include "data/JsonRead.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

#include <string>

namespace {

constexpr float kSlot = 187.5f;
constexpr float kButtonY = 52;
constexpr engine::Size kButtonSize{150, 80};
constexpr engine::Size kHighlightSize{170, 170};

}  // namespace

void ForgeTierBar::init()
{
    engine::Node::init();
    setContentSize(kSize);
}

void ForgeTierBar::setBottomButton(const Json& openTiers, TapHandler onTap)
{
    // The old nodes have to leave the tree before the lists forget them, or they would stay drawn
    // under the new ones.
    for (const auto& button : m_buttons)
        button->removeFromParent();
    for (const auto& highlight : m_highlights)
        highlight->removeFromParent();
    m_buttons.clear();
    m_highlights.clear();
    // Anything but an array counts as no open tiers and leaves the bar empty.
    const Json& tiers = openTiers.is_array() ? openTiers : Json::array();
    for (size_t i = 0; i < tiers.size(); ++i) {
        const Json& entry = tiers[i];
        // Slot centres: i = 0 gives 187.5 - 93.75 = 93.75 and i = 3 gives 656.25, so four slots
        // fill the width of 750.
        const engine::Vec2 place{kSlot * static_cast<float>(i + 1) - kSlot / 2, kButtonY};
        auto highlight = engine::Sprite::create("uiHome/btn_back.png", kHighlightSize);
        highlight->setName("highlight" + std::to_string(i + 1));
        highlight->setPosition(place);
        highlight->setVisible(false);
        highlight->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 90)));
        addChild(highlight, 0);
        m_highlights.push_back(highlight);

        const auto value = asInt64(entry);
        // An entry without a readable number still gets a button: it shows picture 2 but reports
        // tier 1.
        const int picture = value ? static_cast<int>(*value) : 2;
        const int tier = value ? static_cast<int>(*value) : 1;
        auto button = UIButton::newButton("uiHome/dz_btn_" + std::to_string(picture) + ".png",
                                          [onTap, tier](UIButton&) {
                                              if (onTap)
                                                  onTap(tier);
                                          },
                                          {}, kButtonSize);
        button->setName("tierButton" + std::to_string(i + 1));
        button->setTag(tier);
        button->setPosition(place);
        addChild(button, 1);
        m_buttons.push_back(button);
    }
}

void ForgeTierBar::showHighlight(int tier)
{
    // Tier 3 lights position 2, while tiers 1 and 2 both light position 1. A position past the
    // last highlight hides them all.
    const int position = tier - 1 <= 0 ? 1 : tier - 1;
    for (size_t i = 0; i < m_highlights.size(); ++i)
        m_highlights[i]->setVisible(static_cast<int>(i) + 1 == position);
}

int ForgeTierBar::shownHighlight() const
{
    for (size_t i = 0; i < m_highlights.size(); ++i)
        if (m_highlights[i]->isVisible())
            return static_cast<int>(i) + 1;
    return 0;
}
