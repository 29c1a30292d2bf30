/*
 * Builds one of three node trees in init(), chosen by the kind the constructor has settled, from
 * the JSON parameters the view keeps. The dialog lays out its background, texts and button row,
 * and sends each tap through pressed() to the callback. The toasts measure their text first,
 * centre it on a node of the screen's size and run a timed sequence. show() attaches the finished
 * view to a parent and then registers its touch listener. A view must be owned by a shared_ptr,
 * because pressed() and show() call shared_from_this().
 */
#include "quillkit/alert/AlertView.h"

#include "data/JsonRead.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kDialogHeading = "提示";
constexpr float kButtonMargin = 30;
constexpr float kButtonMiddle = 85;
constexpr float kToastWrap = 540;
constexpr float kRowGap = 10;
constexpr float kRowDefaultSize = 29;

void centreIn(engine::Node& node, engine::Size box)
{
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(box.width / 2, box.height / 2);
}

}  // namespace

std::shared_ptr<AlertView> AlertView::create(const Json& params, Callback callback, std::optional<int> kind)
{
    return Node::create<AlertView>(params, std::move(callback), kind.value_or(kDialog));
}

// A kind other than the two toast values becomes kDialog, so a 7 from a caller builds a dialog and
// swallows touches like one.
AlertView::AlertView(Json params, Callback callback, int kind)
    : type(kind == kTextToast || kind == kRichToast ? kind : kDialog),
      m_params(std::move(params)),
      m_callback(std::move(callback))
{
}

AlertView::~AlertView() = default;

void AlertView::init()
{
    setAnchorPoint({0.5f, 0.5f});
    // The toasts fade this node; cascading carries its opacity down to the labels and the
    // background, which would otherwise stay opaque.
    setCascadeOpacityEnabled(true);
    if (type == kTextToast)
        buildTextToast();
    else if (type == kRichToast)
        buildRichToast();
    else
        buildDialog();
}

std::string AlertView::dumpText() const
{
    const Json& message = field(m_params, "message");
    return toText(message);
}

void AlertView::buildDialog()
{
    const Theme& sys = Theme::get();
    const engine::Size size = kDialogSize;
    setContentSize(size);
    display::scale9MsgBg(this, size, kDialogHeading, {size.width / 2, size.height});

    if (has(m_params, "title")) {
        auto title = display::newLabel(toText(field(m_params, "title")), 31, sys.fontBold);
        title->enableOutline(2, engine::Label::kBlack);
        title->setDimensions({size.width - 30, 80});
        title->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
        title->setPosition(size.width / 2, size.height - 36);
        addChild(title);
    }
    if (has(m_params, "message")) {
        auto message = display::newLabel(toText(field(m_params, "message")), 29, sys.fontName);
        message->enableOutline(2, engine::Label::kBlack);
        message->setLetterSpacing(-1);
        message->setDimensions({size.width - 40, 180});
        message->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
        message->setPosition(size.width / 2, 225);
        addChild(message);
    }

    const Json& items = field(m_params, "itemsTitle");
    if (!items.is_array() || items.empty())
        return;
    // Each button sits in the middle of an equal slot of the 690 units between the margins: two
    // entries give slots of 345 and centres at 202.5 and 547.5.
    const float slot = (size.width - 2 * kButtonMargin) / static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Json& entry = items[i];
        // The position counted from 1 stands in when the entry gives no tag, so the callback still
        // receives a usable number.
        const int tag = readInt(entry, "tag", static_cast<int>(i) + 1);
        CaptionOptions caption;
        caption.label = toText(field(entry, "name"));
        // `this` is captured as a plain pointer because the view owns the button, as a child and
        // in m_buttons; a shared_ptr here would close a cycle and keep both alive. The entry is
        // copied into the closure.
        auto button = display::createLabelButton(sys.btnMidYellow, caption,
                                                 [this, entry, tag](UIButton&) { pressed(entry, tag); });
        button->setTag(tag);
        button->setPosition(kButtonMargin + slot * (static_cast<float>(i) + 0.5f), kButtonMiddle);
        addChild(button);
        m_buttons.push_back(button);
    }
}

void AlertView::pressed(const Json& entry, int tag)
{
    const auto keepAlive = shared_from_this();   // the callback removes the view
    // Stored before the call, so the callback can read the tapped entry from the view it is
    // handed.
    callbackData = entry;
    if (m_callback)
        m_callback(*this, tag);
}

void AlertView::buildTextToast()
{
    const Theme& sys = Theme::get();
    const engine::Size screen = display::size();
    setContentSize(screen);

    auto text = display::newLabel(toText(field(m_params, "message")), static_cast<float>(sys.fontSize24), sys.fontName);
    text->enableOutline(2, engine::Label::kBlack);
    text->setLetterSpacing(-2);
    text->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    // The label is measured on one line first, and only a text wider than 540 is given a fixed
    // width, so a short toast keeps a background that fits it.
    if (text->getContentSize().width > kToastWrap)
        text->setDimensions({kToastWrap, 0});
    // Measured again because wrapping changes the size; a text of 200 by 30 gets a background of
    // 230 by 70.
    const engine::Size textSize = text->getContentSize();
    auto background = engine::NineSliceSprite::create("uiHome/tip_fight_bg.png", {0, 0, 76, 76}, {35, 35, 6, 6},
                                                   {textSize.width + 30, textSize.height + 40});
    centreIn(*background, screen);
    centreIn(*text, screen);
    addChild(background);
    addChild(text);

    // Starts transparent and at scale 0. The spawn lasts as long as its longer action, 0.5 s, so
    // the view is full size at 0.2 s and fully opaque at 0.5 s.
    setOpacity(0);
    setScale(0);
    runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeIn::create(0.5f), engine::ScaleTo::create(0.2f, 1)}),
        engine::Delay::create(3),
        engine::FadeOut::create(0.3f),
        engine::RemoveSelf::create(),
    }));
}

std::shared_ptr<engine::Node> AlertView::createContentWithMsgContent(const Json& row)
{
    auto node = Node::create<Node>();
    node->setCascadeOpacityEnabled(true);
    float width = 0, height = 0;
    // A row that is not an array gives an empty node of size 0 by 0, which buildRichToast() still
    // counts as a row with its gap.
    if (row.is_array()) {
        for (const Json& segment : row) {
            auto label = display::newLabel(toText(field(segment, "text")),
                                           static_cast<float>(readNumber(segment, "size", kRowDefaultSize)),
                                           Theme::get().fontBold);
            label->setColor(display::ccColor(field(segment, "color")).value_or(engine::Color3B::black()));
            label->enableOutline(4, engine::Label::kBlack);
            // With the anchor at the lower left, the running width is the next x: segments 40 and
            // 60 wide sit at 0 and 40 and make a row of 100.
            label->setAnchorPoint({0, 0});
            label->setPosition(width, 0);
            node->addChild(label);
            width += label->getContentSize().width;
            height = std::max(height, label->getContentSize().height);
        }
    }
    node->setContentSize({width, height});
    return node;
}

void AlertView::buildRichToast()
{
    const engine::Size screen = display::size();
    setContentSize(screen);

    std::vector<std::shared_ptr<Node>> rows;
    float widest = 0, total = 0;
    const Json& content = field(field(m_params, "message"), "content");
    if (content.is_array()) {
        for (const Json& row : content) {
            rows.push_back(createContentWithMsgContent(row));
            widest = std::max(widest, rows.back()->getContentSize().width);
            total += rows.back()->getContentSize().height;
        }
    }
    // Gaps lie only between rows, so three rows add 20. The check also keeps the unsigned size() -
    // 1 from wrapping round when there are no rows.
    if (!rows.empty())
        total += kRowGap * static_cast<float>(rows.size() - 1);

    auto stack = Node::create<Node>();
    stack->setCascadeOpacityEnabled(true);
    stack->setContentSize({widest, total});
    // Rows are placed from the top down, as y grows upwards. Heights 30 and 40 total 80 with the
    // gap, so the first row lands at y 50 and the second at y 0.
    float top = total;
    for (const auto& row : rows) {
        const engine::Size rowSize = row->getContentSize();
        row->setPosition((widest - rowSize.width) / 2, top - rowSize.height);
        stack->addChild(row);
        top -= rowSize.height + kRowGap;
    }
    centreIn(*stack, screen);
    addChild(stack);

    setScale(0.1f);
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, 1),
        engine::Delay::create(2),
        engine::FadeOut::create(0.3f),
        engine::RemoveSelf::create(),
    }));
}

void AlertView::show(engine::Node* parent)
{
    // A view that already has a parent is left as it is, so a repeated call neither adds it twice
    // nor registers a second listener.
    if (!parent || getParent())
        return;
    const engine::Size box = parent->getContentSize();
    setPosition(box.width / 2, box.height / 2);
    parent->addChild(shared_from_this(), kDepth);

    // Registered after addChild(), since scene-graph priority follows the node's place in the
    // tree. Without a runtime the view is attached all the same, only with no listener registered.
    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(type == kDialog);
    m_listener->onTouchBegan = [](const engine::Touch&) { return true; };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}
