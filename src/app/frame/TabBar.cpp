#include "app/frame/TabBar.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/ActOn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr engine::Size kBarSize{750, 160};
constexpr engine::Size kButtonImageSize{125, 140};
constexpr engine::Size kDotSize{30, 30};
constexpr const char* kDotImage = "uiHome/ico_new_msg.png";

constexpr float kFirstButtonX = 62.5f;
constexpr float kButtonSpacing = 125;           // six 125-wide buttons fill the 750 bar, the last ends on the edge
constexpr float kImageTopCut = 20;                // the image's top 20 is ornament, the dot hangs from below it
// The bar's top 60 lies under the tab screens' bottom edge and is not drawn; its
// buttons take touches only below that edge, so the screens' own controls there keep
// their taps.
constexpr float kOverContent = 60;
constexpr float kDotScale = 0.7f;
constexpr float kDotInsetX = 30;
constexpr float kDotInsetY = 40;
constexpr float kBlinkHalf = 0.5f;

// The selected image draws over the normal one so that the pressed look shows;
// both sit behind the dot.
constexpr int kNormalZ = -2;
constexpr int kDotZ = 1;

}  // namespace

TabBar::TabBar(std::vector<Images> images, std::string background, TapHandler onTap)
    : m_images(std::move(images)), m_background(std::move(background)), m_onTap(std::move(onTap))
{
}

void TabBar::init()
{
    Node::init();
    auto bg = engine::Sprite::create(m_background, kBarSize);
    const engine::Size size = bg->getContentSize();
    setContentSize(size);
    bg->setAnchorPoint({0.5f, 0});
    bg->setPosition(size.width / 2, 0);
    addChild(bg);
    for (int tab = 1; tab <= kTabCount; ++tab)
        if (tab < static_cast<int>(m_images.size()))
            addButton(tab);
}

void TabBar::addButton(int tab)
{
    const Images& images = m_images[static_cast<size_t>(tab)];
    Tab& entry = m_tabs[static_cast<size_t>(tab)];
    entry.normal = engine::Sprite::create(images.normal, kButtonImageSize);
    entry.selected = engine::Sprite::create(images.selected, kButtonImageSize);
    const engine::Size imageSize = entry.normal->getContentSize();

    UIButtonOptions options;
    options.selectdSprite = entry.selected;
    entry.button = UIButton::create({0, 0, imageSize.width, std::min(imageSize.height - kImageTopCut, kBarSize.height - kOverContent)},
                                    [this, tab](UIButton&) { setSelectedIndex(tab); }, std::move(options));
    UIButton& button = *entry.button;
    button.setAnchorPoint({0.5f, 0});
    button.setPosition(kFirstButtonX + kButtonSpacing * static_cast<float>(tab - 1), 0);
    button.setTag(tab);

    // Both images centred on the image's full size, so the cross-fade lines up.
    const engine::Vec2 centre{imageSize.width / 2, imageSize.height / 2};
    entry.normal->setPosition(centre);
    entry.selected->setPosition(centre);
    button.addChild(entry.normal, kNormalZ);

    entry.dot = engine::Sprite::create(kDotImage, kDotSize);
    entry.dot->setScale(kDotScale);
    const engine::Size buttonSize = button.getContentSize();
    entry.dot->setPosition(buttonSize.width - kDotInsetX, imageSize.height - kImageTopCut - kDotInsetY);
    entry.dot->setVisible(false);
    button.addChild(entry.dot, kDotZ);

    addChild(entry.button);
}

const TabBar::Tab* TabBar::tabAt(int tab) const
{
    if (tab < 1 || tab > kTabCount || !m_tabs[static_cast<size_t>(tab)].button)
        return nullptr;
    return &m_tabs[static_cast<size_t>(tab)];
}

void TabBar::setSelectedIndex(int tab)
{
    const auto keepAlive = shared_from_this();    // the handler may tear the bar down
    setTabBarAni(tab, false);
    if (m_onTap)
        m_onTap(tab);
}

void TabBar::setNewMsg(int tab, int count)
{
    if (const Tab* entry = tabAt(tab))
        entry->dot->setVisible(count > 0);
}

void TabBar::setTabBarAni(int tab, bool on)
{
    const Tab* entry = tabAt(tab);
    if (!entry)
        return;
    UIButton& button = *entry->button;
    if (on) {
        if (isBlinking(tab))
            return;                               // one steady blink per button
        button.isAni = true;                      // a press must not hide the fading image
        entry->normal->setOpacity(255);
        entry->selected->setOpacity(0);
        entry->selected->setVisible(true);
        using engine::ActOn;
        auto round = engine::Sequence::create({
            ActOn::create(entry->selected, engine::Show::create()),   // a cancelled press hid it
            engine::Spawn::create({ActOn::create(entry->normal, engine::FadeOut::create(kBlinkHalf)),
                                   ActOn::create(entry->selected, engine::FadeIn::create(kBlinkHalf))}),
            engine::Spawn::create({ActOn::create(entry->selected, engine::FadeOut::create(kBlinkHalf)),
                                   ActOn::create(entry->normal, engine::FadeIn::create(kBlinkHalf))}),
        });
        auto blink = engine::RepeatForever::create(std::move(round));
        blink->setTag(kBlinkActionTag);
        button.runAction(std::move(blink));
        return;
    }
    // The button's own press-and-click action is left alone: cutting it would lose the
    // tap and leave the button refusing touches.
    button.stopAllActionsByTag(kBlinkActionTag);
    entry->normal->stopAllActions();
    entry->selected->stopAllActions();
    entry->normal->setOpacity(255);
    entry->selected->setOpacity(255);
    if (button.isAni)                             // otherwise a press may be showing it
        entry->selected->setVisible(false);       // at rest only a press shows it
    button.isAni = false;
}

UIButton* TabBar::button(int tab) const
{
    const Tab* entry = tabAt(tab);
    return entry ? entry->button.get() : nullptr;
}

engine::Node* TabBar::dot(int tab) const
{
    const Tab* entry = tabAt(tab);
    return entry ? entry->dot.get() : nullptr;
}

bool TabBar::isBlinking(int tab) const
{
    const Tab* entry = tabAt(tab);
    return entry && entry->button->getActionByTag(kBlinkActionTag) != nullptr;
}

engine::Node* TabBar::normalImage(int tab) const
{
    const Tab* entry = tabAt(tab);
    return entry ? entry->normal.get() : nullptr;
}

engine::Node* TabBar::selectedImage(int tab) const
{
    const Tab* entry = tabAt(tab);
    return entry ? entry->selected.get() : nullptr;
}
