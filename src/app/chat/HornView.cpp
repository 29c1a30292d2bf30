/*
 * Scrolls the player record's `msglist` through a clipped box as one long strip of labels. Each
 * pass is an action sequence whose last step starts the next pass. A refresh event sets a flag,
 * and the strip is rebuilt between passes, so a moving strip is not replaced halfway. With nothing
 * to show the loop stops, and the event itself has to start it again.
 */
#include "app/chat/HornView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

HornView::HornView(engine::Size size) : m_contentSize(size)
{
    setContentSize(size);
}

void HornView::init()
{
    Layer::init();
    // The clip must exist before the first cycle, which adds the strip to it.
    m_clip = engine::ScissorClip::create({0, 0, m_contentSize.width, m_contentSize.height});
    addChild(m_clip);
    startCycle();
}

void HornView::onEnter()
{
    Layer::onEnter();
    auto* runtime = engine::Runtime::instance();
    // An existing listener is kept, so entering twice does not register a second one.
    if (!runtime || m_updateListener)
        return;
    m_updateListener = runtime->getEventDispatcher().addCustomEventListener(
        MY_CUSTOM_EVENT::need_refresh_horn,
        [this](const engine::NamedEvent&) {
            m_isUpdateHornText = true;
            // An idle view has no running pass that would pick up the flag, so the cycle is
            // started here.
            if (m_idle)
                startCycle();
        },
        1);
}

void HornView::onExit()
{
    // The listener's callback holds a bare `this`, so it is taken off when the view leaves the
    // scene.
    if (auto* runtime = engine::Runtime::instance(); runtime && m_updateListener)
        runtime->getEventDispatcher().removeEventListener(m_updateListener);
    m_updateListener.reset();
    Layer::onExit();
}

void HornView::rebuildStrip()
{
    if (m_richTextNode)
        m_richTextNode->removeFromParent();
    m_richTextNode = Node::create<engine::Node>();
    m_richTextNode->setName("hornStrip");
    float x = 0;
    const Json& lines = readArray(USER_DATA(), "msglist");
    for (const Json& line : lines) {
        if (line.is_array()) {
            for (const Json& segment : line) {
                auto label = display::newLabel(Json(readString(segment, "context")), kTextSize);
                label->setColor(display::ccColor(field(segment, "color")).value_or(engine::Color3B::white()));
                label->enableOutline(1, engine::Label::kBlack);
                label->setLetterSpacing(-2);
                // Measured after outline and spacing are set, since the width places this label's
                // centre and the start of the next.
                const float width = label->getContentSize().width;
                label->setPosition(x + width / 2, m_contentSize.height / 2);
                m_richTextNode->addChild(label);
                x += width;
            }
        }
        // Added after every line, the last one and empty ones included, so the width is 0 only
        // when there are no lines.
        x += kLineGap;
    }
    m_stripWidth = x;
    m_clip->addChild(m_richTextNode);
}

void HornView::startCycle()
{
    bool fresh = false;
    // The flag starts out true, so the first cycle builds a strip and `m_richTextNode` is set
    // before it is used below.
    if (m_isUpdateHornText) {
        m_isUpdateHornText = false;
        rebuildStrip();
        fresh = true;
    }
    m_idle = m_stripWidth <= 0;
    if (m_idle)
        return;                                   // a 0 s pass would loop within one frame
    m_richTextNode->setPosition(m_contentSize.width - (fresh ? kNewStripInset : 0), 0);
    // The strip travels its own width plus the view's, which takes it fully past the left edge. In
    // a view 500 wide, a strip of 600 goes from x = 500 to -600 in 6 seconds. The time depends on
    // the strip's width alone.
    m_richTextNode->runAction(engine::Sequence::create({
        engine::MoveBy::create(m_stripWidth * kSecondsPerPixel, {-(m_stripWidth + m_contentSize.width), 0}),
        engine::Call::create([this] { startCycle(); }),
    }));
}
