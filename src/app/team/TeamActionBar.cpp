/*
 * Builds what the action bars share and runs both ways a bar leaves the screen. init stacks the
 * layers and lets the subclass fill in strips, buttons and info box through its virtual hooks. A
 * touch that ends outside frees the bar, calls the close handler and removes it at once; slideOut
 * frees it first, animates for half a second, then removes it and calls its callback. Both go
 * through freeCustomData, which stops the bar from taking further touches.
 */
#include "app/team/TeamActionBar.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/head/HeadView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "app/core/state/LangCN.h"

TeamActionBar::TeamActionBar(engine::Size size, ButtonHandler handler, Json record, CloseHandler close, HintInfo hint)
    : closeback(std::move(close)), m_size(size), m_handler(std::move(handler)), m_record(std::move(record)),
      m_hint(std::move(hint))
{
}

void TeamActionBar::init()
{
    // The hooks are called from here and not from the constructor, where a virtual call would not
    // reach the subclass.
    setContentSize(m_size);
    selectedIndex = m_hint.equipIndex;
    contentNode = engine::Node::create<engine::Node>();
    contentNode->setContentSize(m_size);
    contentNode->setName("contentNode");
    addChild(contentNode, 1);
    ToptNode = engine::Node::create<engine::Node>();
    ToptNode->setContentSize(m_size);
    ToptNode->setName("ToptNode");
    addChild(ToptNode, 3);
    underNode = makeUnderNode(m_size, m_record);
    underNode->setName("underNode");
    addChild(underNode, 0);

    auto background = display::scale9Sprite("uiHome/kj_bg.png", {0, 0, 4, 264}, {1, 100, 2, 64}, m_size);
    background->setPosition(0, 0);
    contentNode->addChild(background, -1);
    addAllButton(m_size, m_hint);
    addCardinfo(m_size, m_record);

    // The bar takes every touch that reaches it; one that ends outside closes it.
    m_listener = engine::TouchCatcher::attach(*this, [this](const engine::Touch& touch) {
        const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
        if (engine::Rect(0, 0, m_size.width, m_size.height).containsPoint(point))
            return;
        // closeback or removeFromParent may drop the last outside reference to the bar; this one
        // keeps it until the handler returns.
        const auto keepAlive = shared_from_this();
        freeCustomData();
        if (closeback)
            closeback();
        removeFromParent();
    });
}

void TeamActionBar::freeCustomData()
{
    // topBar is null unless addOwnTopBar was called. The listener pointer is dropped after the
    // removal, so a second call does not remove it again.
    if (topBar)
        topBar->freeCustomData();
    if (m_listener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_listener);
        m_listener.reset();
    }
}

void TeamActionBar::slideOut(float panelWidth, std::function<void()> done)
{
    // Freed before the motion starts, so a touch during the slide does not also run the close
    // handler.
    freeCustomData();
    const float sign = slideSign();
    for (const auto& layer : {contentNode, underNode})
        layer->runAction(engine::MoveBy::create(0.2f, {750 * sign, 0}));
    ToptNode->runAction(engine::MoveTo::create(0.5f, {sign * panelWidth / 2, panelWidth + 82}));
    // The wait equals the longest motion, the 0.5 s of ToptNode; the other two layers have
    // finished after 0.2 s. The bar is off the tree when done runs, so the callback can build a
    // new one in its place.
    runAction(engine::Sequence::create({engine::Delay::create(0.5f), engine::Call::create([this, done] {
                                            const auto keepAlive = shared_from_this();
                                            removeFromParent();
                                            if (done)
                                                done();
                                        })}));
}

void TeamActionBar::addOwnTopBar()
{
    topBar = BaseCtrl::create<HeadView>(std::weak_ptr<engine::Node>(ToptNode));
    topBar->setName("topBar");
    topBar->setAnchorPoint({0.5f, 1});
    ToptNode->addChild(topBar);
    engine::Size screen{750, 1334};
    if (auto* runtime = engine::Runtime::instance())
        screen = runtime->getVisibleSize();
    // The middle of the screen's top edge in ToptNode's coordinates, so the bar must already be at
    // its place in the tree. With its anchor at the top, a head 80 high starts 80 above the edge
    // and slides down to it.
    const engine::Vec2 top = ToptNode->convertToNodeSpace({screen.width / 2, screen.height});
    topBar->setPosition(top.x, top.y + topBar->getContentSize().height);
    topBar->runAction(engine::MoveTo::create(0.2f, top));
}

engine::PictureButton& TeamActionBar::addButton(int tag, const std::string& picture, engine::Vec2 at, float fromX,
                                                float seconds)
{
    auto button = display::createControButton(picture);
    button->setTag(tag);
    button->setName("barButton" + std::to_string(tag));
    button->addTouchUpInsideHandler([this, tag](engine::PictureButton&) {
        if (m_handler)
            m_handler(tag);
    });
    // Waits hidden at fromX on its final row; the sequence shows it and then flies it in.
    button->setPosition(fromX, at.y);
    button->setVisible(false);
    button->runAction(engine::Sequence::create({engine::Show::create(), engine::MoveTo::create(seconds, at)}));
    contentNode->addChild(button, 1);
    buttons[tag] = button;
    return *button;
}

void TeamActionBar::addInfoBox(const Json& record, const InfoBox& box)
{
    constexpr float kWidth = 170;
    auto frame = display::scale9Sprite("uiHome/kj_bg_0.png", {0, 0, 20, 20}, {8, 8, 4, 4}, {kWidth, box.height});
    frame->setName("infoBox");
    frame->setPosition(box.centreX - kWidth / 2, box.bottom);
    contentNode->addChild(frame, 0);

    auto name = display::newLabel(display::nameText(field(record, "name")), 21);
    name->setTextColor({display::nickNameColor(field(record, "sort")), 255});
    name->setPosition(kWidth / 2, box.height - 20);
    frame->addChild(name);
    auto line = engine::Sprite::create("uiHome/cardmessage_line.png");
    // The line is stretched to 158 of the box's 170; the lower bound of 1 keeps a picture of no
    // width from causing a division by zero.
    line->setScaleX(158 / std::max(1.0f, line->getContentSize().width));
    line->setPosition(kWidth / 2, box.height - 40);
    frame->addChild(line);
    auto base = display::newLabel(readString(record, "base"), 21);
    base->setDimensions({160, 0});
    base->setHorizontalAlignment(engine::TextHAlign::Centre);
    if (box.baseBottom > 0) {
        base->setAnchorPoint({0.5f, 0});
        base->setPosition(kWidth / 2, box.baseBottom);
    } else {
        base->setPosition(kWidth / 2, box.height / 2);
    }
    frame->addChild(base);
    if (box.quality) {
        auto quality = display::newLabel(langCN("langCN1003") + readString(record, "apt", "0"), 19);
        quality->setTextColor({gameSys().blueColor, 255});
        quality->enableOutline(2);
        quality->setAnchorPoint({1, 0});
        quality->setPosition(kWidth - 8, 6);
        frame->addChild(quality);
    }
}
