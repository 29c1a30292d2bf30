/*
 * Shows one of three stacked pictures by raising it above the other two, which stay in place
 * beneath. init builds the pictures, caption and listener; touchBegan and touchEnded then change
 * the state through setSelectByTag, which finds the pictures by their tags 1 to 3.
 */
#include "quillkit/ui/UIToggleButton.h"

#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>

UIToggleButton::UIToggleButton(UIToggleButtonOptions options, Callback callback)
    : m_options(std::move(options)), m_callback(std::move(callback))
{
}

void UIToggleButton::init()
{
    auto& images = m_options.imageParam;
    if (images.empty() || images[0].empty())
        return;
    // Drops extra names and pads missing ones with empty texts, which the loop fills from the
    // left: {a} becomes a, a, a.
    images.resize(kStates);
    for (int i = 1; i < kStates; ++i)
        if (images[i].empty())
            images[i] = images[i - 1];

    setAnchorPoint({0, 0});
    for (int tag = 1; tag <= kStates; ++tag) {
        auto picture = engine::Sprite::create(images[tag - 1]);
        // The first picture sets the button's size, and all three are centred in it, so it has to
        // come first.
        if (tag == 1)
            setContentSize(picture->getContentSize());
        picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(picture, 0, tag);
    }
    const std::string caption = m_options.btnLabel.value_or(Theme::get().text("langCN1001297"));
    m_label = engine::Label::create(caption, Theme::get().fontBold, static_cast<float>(Theme::get().fontSize24));
    m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_label, kLabelDepth);

    const int first = m_options.selectTag;
    // Checked here because setSelectByTag would clamp a 5 to state 3 instead of starting at 1.
    setSelectByTag(first >= 1 && first <= kStates ? first : 1);

    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(m_options.swaparamor);
    m_listener->onTouchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    m_listener->onTouchEnded = [this](const engine::Touch&) { touchEnded(); };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}

void UIToggleButton::setSelectByTag(int tag)
{
    m_selectTag = std::clamp(tag, 1, kStates);
    for (int state = 1; state <= kStates; ++state)
        if (Node* picture = getChildByTag(state))
            picture->setLocalZOrder(state == m_selectTag ? 1 : 0);
}

bool UIToggleButton::touchBegan(const engine::Touch& touch)
{
    if (!isVisibleOnScreen())
        return false;
    const engine::Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(touch.getLocation())
                                              : touch.getLocation();
    if (!getBoundingBox().containsPoint(inParent))
        return false;
    setSelectByTag(2);
    return true;
}

void UIToggleButton::touchEnded()
{
    // The callback may release the button, and with it the listener whose handler is still
    // running.
    const auto keepAlive = shared_from_this();
    setSelectByTag(m_options.endTag);
    if (m_callback)
        m_callback();
    display::Sound(display::SOUND_PATH_CLICK);
}
